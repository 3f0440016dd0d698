// The player and winning number files: what the saves write, what the loads
// accept, and that a bad file or a failed save loses nothing.
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/errors.h"
#include "engine/game_lock.h"
#include "engine/game_state.h"
#include "engine/status.h"
#include "tests/secret/secret_test.h"
#include "tests/support/big_files.h"

namespace {

using namespace keno;
namespace fs = std::filesystem;
using Strings = std::vector<std::string>;

// Twenty different numbers from 1 to 80. They share 17, 22, 35, 48, 61 and 80 with kPlayer, which
// makes six matches with 3 as the one miss.
const std::vector<Int16> kWinning{2, 5, 9, 13, 17, 22, 26, 31, 35, 40, 44, 48, 53, 57, 61, 66, 70, 74, 77, 80};
const std::vector<Int16> kPlayer{3, 17, 22, 35, 48, 61, 80};

// The last value gets its line end too, so {"100", "7"} becomes "100\r\n7\r\n", byte for byte what
// a save has to write.
std::string Lines(const std::vector<std::string>& values) {
  std::string text;
  for (const auto& v : values) text += v + "\r\n";
  return text;
}

std::string NumberLines(const std::vector<Int16>& numbers) {
  std::vector<std::string> values;
  for (Int16 n : numbers) values.push_back(std::to_string(n));
  return Lines(values);
}

// Each test works in a folder of its own, the working folder of the clicks.
class NumberFilesTest : public testing_support::SecretTest {
 protected:
  // The saves and loads use bare file names, so changing the working folder is what keeps them
  // away from real files. mkdtemp fills in the X's in place, which is why the pattern is the
  // folder's name afterwards.
  void SetUp() override {
    SecretTest::SetUp();
    home_ = fs::current_path();
    std::string pattern = (fs::temp_directory_path() / "kenofiles.XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    folder_ = pattern;
    fs::current_path(folder_);
  }
  // The folder is left before it is deleted, and its rights come back first, since a test may have
  // made it read-only and its entries could then not be removed.
  void TearDown() override {
    fs::current_path(home_);
    fs::permissions(folder_, fs::perms::owner_all);
    fs::remove_all(folder_);
    SecretTest::TearDown();
  }

  // Binary mode keeps line ends as given. The stream is a temporary, so the file is closed and
  // complete when the statement ends.
  static void WriteFile(const std::string& name, const std::string& text) {
    std::ofstream(name, std::ios::binary) << text;
  }
  // A file that is missing or cannot be opened reads as "", which fails a comparison with expected
  // text instead of throwing.
  static std::string ReadFile(const std::string& name) {
    std::ifstream in(name, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  }
  // Directory order is unspecified, hence the sort. Comparing the whole listing also catches a
  // scratch file that a save left behind.
  static std::vector<std::string> FolderEntries() {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(".")) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }

  // The game as the files meet it: money, player and winning numbers.
  void GiveState() {
    PlayerMoney = 100;
    GivePlayerNumbers(kPlayer);
    GiveWinningNumbers(kWinning);
  }

  fs::path home_, folder_;
};

TEST_F(NumberFilesTest, SavesWriteOneValueALineAndLoadsReadThemBack) {
  ASSERT_TRUE(OpenPanel());
  SkipResultsWindow();
  GiveState();

  Press("cmdSaveP");
  // The order in the file is money, count, then the numbers: 100, 7 and the seven spots.
  EXPECT_EQ(ReadFile("keno.plr"), Lines({"100", "7", "3", "17", "22", "35", "48", "61", "80"}));
  Strings reported{"Opening player numbers file"};
  for (int i = 1; i <= 7; ++i) reported.push_back("Writing player number: " + std::to_string(i));
  reported.push_back("Closing player numbers file");
  EXPECT_EQ(panelTexts, reported);

  panelTexts.clear();
  Press("cmdSave");
  EXPECT_EQ(ReadFile("keno.sav"), NumberLines(kWinning));
  Strings written{"Opening winning numbers file"};
  for (int i = 1; i <= 20; ++i) written.push_back("Writing winning number: " + std::to_string(i));
  written.push_back("Closing winning numbers file");
  EXPECT_EQ(panelTexts, written);
  EXPECT_EQ(FolderEntries(), (Strings{"keno.plr", "keno.sav"}));

  // Another state, then both files back.
  PlayerMoney = 5;
  // Every value now differs from the saved ones and both flags are cleared, so what is checked
  // after the loads can only have come from the files.
  GivePlayerNumbers({1, 2});
  GiveWinningNumbers({60, 59, 58, 57, 56, 55, 54, 53, 52, 51, 50, 49, 48, 47, 46, 45, 44, 43, 42, 41});
  PlayerNumbersValid = WinningNumbersValid = kFalse;
  const auto drawn = DrawnCells();
  const std::string spots = KenoControl("cboSpots").text();
  panelTexts.clear();
  Press("cmdLoadP");
  EXPECT_EQ(PlayerMoney, 100);
  EXPECT_EQ(NumberOfSpots, 7);
  EXPECT_EQ(Elements(PlayerNumbers), kPlayer);
  EXPECT_EQ(PlayerNumbersValid, kTrue);
  EXPECT_EQ(KenoControl("cboSpots").text(), spots);  // the spots list is not touched

  statusTexts.clear();
  Press("cmdLoad");
  EXPECT_EQ(Elements(WinningNumbers), kWinning);
  EXPECT_EQ(WinningNumbersValid, kTrue);
  EXPECT_EQ(DrawnCells(), drawn);  // the drawn flags stay as the last game left them
  EXPECT_EQ(NumberOfMatches, 6);   // evaluated at once: all but 3
  // The sum shows that the load counted one game, without depending on whether six matches of
  // seven pay as a win.
  EXPECT_EQ(Wins + Losses, 1);

  Strings read{"Opening player numbers file"};
  for (int i = 1; i <= 7; ++i) read.push_back("Reading player number: " + std::to_string(i));
  read.push_back("Closing player numbers file");
  read.push_back("Opening winning numbers file");
  for (int i = 1; i <= 20; ++i) read.push_back("Reading winning number: " + std::to_string(i));
  read.push_back("Closing winning numbers file");
  EXPECT_EQ(panelTexts, read);
}

TEST_F(NumberFilesTest, SavePlayerReportsSaveWinningWrites) {
  ASSERT_TRUE(OpenPanel());
  GiveState();
  // With the system status off, Save Player writes its file in silence, while Save Winning still
  // reports each step.
  SystemStatusOn = kFalse;
  Press("cmdSaveP");
  EXPECT_TRUE(panelTexts.empty());
  EXPECT_EQ(ReadFile("keno.plr"), Lines({"100", "7", "3", "17", "22", "35", "48", "61", "80"}));
  Press("cmdSave");
  EXPECT_EQ(panelTexts.back(), "Closing winning numbers file");

  // A count below the numbers' end writes the count it has; one past their
  // end is no set at all.
  NumberOfSpots = 5;
  // The count line says 5 although all seven numbers follow it. A load takes as many numbers as
  // the count says, so it would read back 3, 17, 22, 35 and 48.
  Press("cmdSaveP");
  EXPECT_EQ(ReadFile("keno.plr"), Lines({"100", "5", "3", "17", "22", "35", "48", "61", "80"}));
  fs::remove("keno.plr");
  // Seven numbers cannot fill a count of 8, so the save is refused as if none were picked.
  NumberOfSpots = 8;
  Press("cmdSaveP");
  PlayerNumbersValid = kFalse;
  // The count is right again, which leaves the cleared flag as the one reason for the second
  // refusal.
  NumberOfSpots = 7;
  Press("cmdSaveP");
  WinningNumbersValid = kFalse;
  fs::remove("keno.sav");
  Press("cmdSave");
  // Refusals are shown even though the status is still off. The entries before these three belong
  // to the winning save above.
  EXPECT_EQ(Strings(panelTexts.end() - 3, panelTexts.end()),
            (Strings{"Cannot save player numbers, none picked", "Cannot save player numbers, none picked",
                     "Cannot save winning numbers, none picked"}));
  // Both files were deleted before the refused saves, so an empty folder proves that those created
  // nothing.
  EXPECT_TRUE(FolderEntries().empty());
}

TEST_F(NumberFilesTest, ABadPlayerFileChangesNothing) {
  ASSERT_TRUE(OpenPanel());
  struct Case {
    const char* name;
    const char* text;  // nullptr: no file
    const char* shown;
  };
  // Running out of values gives 62, a value that is no whole number 13, one too big for its type
  // 6, and one that fits the type but not the game 9.
  const std::string eof = "Untrapped Error # 62, Input past end of file";
  const std::string type = "Untrapped Error # 13, Type mismatch";
  const std::string overflow = "Untrapped Error # 6, Overflow";
  const std::string limits = "Untrapped Error # 9, Subscript out of range";
  // The limits are met from just outside: 2147483648 is one above the largest Int32, -32769 one
  // below the smallest Int16. "count 11" brings eleven numbers, so the count itself is at fault.
  // "count 0" and "count -1" end after the count and still give 9, not 62, so the count is judged
  // before a number is read.
  const Case cases[] = {
      {"missing", nullptr, "Error # 53, File not found"},
      {"empty", "", eof.c_str()},
      {"blank lines only", "\r\n\r\n  \r\n", eof.c_str()},
      {"money only", "100\r\n", eof.c_str()},
      {"fewer numbers than the count", "100\r\n3\r\n5\r\n6\r\n", eof.c_str()},
      {"two values on a line", "100\r\n3\r\n5 6\r\n7\r\n", type.c_str()},
      {"text", "plenty\r\n3\r\n5\r\n6\r\n7\r\n", type.c_str()},
      {"a fraction", "100\r\n3\r\n5\r\n6.5\r\n7\r\n", type.c_str()},
      {"an empty field", "100,,3\r\n", type.c_str()},
      {"money beyond 32 bits", "2147483648\r\n3\r\n5\r\n6\r\n7\r\n", overflow.c_str()},
      {"a count beyond 16 bits", "100\r\n40000\r\n", overflow.c_str()},
      {"a number beyond 16 bits", "100\r\n3\r\n5\r\n6\r\n-32769\r\n", overflow.c_str()},
      {"count 0", "100\r\n0\r\n", limits.c_str()},
      {"count 11", "100\r\n11\r\n1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n8\r\n9\r\n10\r\n11\r\n", limits.c_str()},
      {"count -1", "100\r\n-1\r\n", limits.c_str()},
      {"number 0", "100\r\n3\r\n5\r\n0\r\n7\r\n", limits.c_str()},
      {"number 81", "100\r\n3\r\n5\r\n81\r\n7\r\n", limits.c_str()},
  };
  PlayerMoney = 250;
  GivePlayerNumbers({4, 8, 15});
  // The flag is cleared although numbers are set, so a failing load that marked them valid would
  // be noticed.
  PlayerNumbersValid = kFalse;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove("keno.plr");
    // A null text leaves no file at all, whereas "" makes an empty one; the first gives error 53,
    // the second 62.
    if (c.text) WriteFile("keno.plr", c.text);
    // Reset for each case, so that a nonzero value afterwards comes from this load and not from
    // the one before.
    ErrorNumber = 0;
    Press("cmdLoadP");
    EXPECT_EQ(PanelStatus(), c.shown);
    EXPECT_NE(ErrorNumber, 0);
    // In "number 81" the money 100, the count 3 and the number 5 are good and read before the bad
    // value. The old state still stands, so a load must hold its values aside until the last one
    // has passed.
    EXPECT_EQ(PlayerMoney, 250);
    EXPECT_EQ(NumberOfSpots, 3);
    EXPECT_EQ(Elements(PlayerNumbers), (std::vector<Int16>{4, 8, 15}));
    EXPECT_EQ(PlayerNumbersValid, kFalse);
  }
  EXPECT_TRUE(boxes.empty());

  // The file is closed: the next load of a good one works.
  WriteFile("keno.plr", "100\r\n2\r\n1\r\n80\r\n");
  Press("cmdLoadP");
  EXPECT_EQ(PanelStatus(), "Closing player numbers file");
  EXPECT_EQ(Elements(PlayerNumbers), (std::vector<Int16>{1, 80}));
  EXPECT_EQ(PlayerNumbersValid, kTrue);
}

TEST_F(NumberFilesTest, PlayerFilesWrittenByHandLoadWhenEveryValueIsGood) {
  ASSERT_TRUE(OpenPanel());
  struct Case {
    const char* name;
    const char* text;
    Int32 money;
    std::vector<Int16> numbers;
  };
  // Blanks and tabs around a value and a plus sign are allowed, commas separate like line ends,
  // and the last value needs no line end. In "values past the count" the count 2 takes 9 and 10
  // and leaves 11 unread. Ten numbers are the most a file can give.
  const Case cases[] = {
      {"blanks around values and a sign", " 100 \r\n+3\r\n\t5\r\n6 \r\n7\r\n", 100, {5, 6, 7}},
      {"commas", "100,3,5,6,7", 100, {5, 6, 7}},
      {"line feeds alone and no end", "-50\n2\n1\n80", -50, {1, 80}},
      {"values past the count", "100\r\n2\r\n9\r\n10\r\n11\r\n", 100, {9, 10}},
      {"the extremes", "-2147483648\r\n10\r\n1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n8\r\n9\r\n80\r\n", INT32_MIN,
       {1, 2, 3, 4, 5, 6, 7, 8, 9, 80}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Cleared each time, or the kTrue of the case before would hide a load that failed.
    PlayerNumbersValid = kFalse;
    WriteFile("keno.plr", c.text);
    Press("cmdLoadP");
    EXPECT_EQ(PlayerMoney, c.money);
    EXPECT_EQ(Elements(PlayerNumbers), c.numbers);
    EXPECT_EQ(NumberOfSpots, static_cast<Int16>(c.numbers.size()));
    EXPECT_EQ(PlayerNumbersValid, kTrue);
  }
}

TEST_F(NumberFilesTest, ABadWinningFileChangesNothing) {
  ASSERT_TRUE(OpenPanel());
  std::vector<std::string> nineteen;
  for (int i = 1; i <= 19; ++i) nineteen.push_back(std::to_string(i));
  // Puts one value after nineteen good ones, so the load fails at its very last step, when a load
  // that stored as it read would already have overwritten the rest.
  auto with = [&](const char* last) {
    auto values = nineteen;
    values.push_back(last);
    return Lines(values);
  };
  struct Case {
    const char* name;
    std::string text;
    bool folder;
    const char* shown;
  };
  // An empty text without the folder mark means that no file is made. The last two cases show that
  // a value too long even for 32 bits still counts as an overflow, not as text.
  const Case cases[] = {
      {"missing", "", false, "Error # 53, File not found"},
      {"a folder", "", true, "Untrapped Error # 75, Path/File access error"},
      {"19 lines", Lines(nineteen), false, "Untrapped Error # 62, Input past end of file"},
      {"number 0", with("0"), false, "Untrapped Error # 9, Subscript out of range"},
      {"number 81", with("81"), false, "Untrapped Error # 9, Subscript out of range"},
      {"text", with("x"), false, "Untrapped Error # 13, Type mismatch"},
      {"beyond 16 bits", with("99999"), false, "Untrapped Error # 6, Overflow"},
      {"beyond 32 bits", with("99999999999999999999"), false, "Untrapped Error # 6, Overflow"},
  };
  GiveWinningNumbers(kWinning);
  WinningNumbersValid = kFalse;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The entry may be a file, a folder or absent by now; remove_all copes with all three.
    fs::remove_all("keno.sav");
    if (c.folder) fs::create_directory("keno.sav");
    else if (!c.text.empty()) WriteFile("keno.sav", c.text);
    Press("cmdLoad");
    EXPECT_EQ(PanelStatus(), c.shown);
    EXPECT_EQ(Elements(WinningNumbers), kWinning);
    EXPECT_EQ(WinningNumbersValid, kFalse);
  }
  // A failed load must not evaluate a game, unlike a good one, which adds one to this sum.
  EXPECT_EQ(Wins + Losses, 0);
  EXPECT_TRUE(boxes.empty());
  // Where it stopped shows: the 20th value is the bad one.
  EXPECT_EQ(panelTexts.end()[-2], "Reading winning number: 20");

  fs::remove_all("keno.sav");
  WriteFile("keno.sav", NumberLines(kWinning));
  Press("cmdLoad");
  EXPECT_EQ(WinningNumbersValid, kTrue);
}

TEST_F(NumberFilesTest, LoadsRefuseWhileAGameRuns) {
  ASSERT_TRUE(OpenPanel());
  WriteFile("keno.plr", "100\r\n2\r\n1\r\n80\r\n");
  WriteFile("keno.sav", NumberLines(kWinning));
  {
    // The lock is held until the block ends, so both loads meet a running game.
    GameLock game;
    Press("cmdLoadP");
    Press("cmdLoad");
  }
  // The refusals are the whole list, with no "Opening" text: the lock is asked before the file is
  // touched.
  EXPECT_EQ(panelTexts,
            (Strings{"Cannot load player numbers, system busy", "Cannot load winning numbers, system busy"}));
  EXPECT_EQ(PlayerNumbersValid, kFalse);
  EXPECT_EQ(WinningNumbersValid, kFalse);
}

TEST_F(NumberFilesTest, AFailedSaveIsReportedAndLeavesTheOldFileWhole) {
  ASSERT_TRUE(OpenPanel());
  GiveState();
  // Written before the limit is set, as these 71 bytes would not fit under it either.
  const std::string old = NumberLines({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20});
  WriteFile("keno.sav", old);

  // A full disk: the scratch file cannot take the numbers.
  struct rlimit saved{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
  // Writing past the limit raises SIGXFSZ, which by default ends the process. Ignored, it lets the
  // write fail with an error that the save can report.
  const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
  struct rlimit tiny = saved;
  // Eight bytes end within the third line, "9\r\n". Only the soft limit is lowered, so the old one
  // can be set again without special rights.
  tiny.rlim_cur = 8;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &tiny), 0);
  Press("cmdSave");
  // Limit and handler are restored before any check, since the limit holds for the whole process
  // and would also hit test output that goes to a file.
  setrlimit(RLIMIT_FSIZE, &saved);
  std::signal(SIGXFSZ, oldHandler);
  EXPECT_EQ(PanelStatus(), "Untrapped Error # 75, Path/File access error");
  EXPECT_EQ(ErrorNumber, 75);
  EXPECT_EQ(ReadFile("keno.sav"), old);
  // The scratch file that could not be finished has been removed.
  EXPECT_EQ(FolderEntries(), Strings{"keno.sav"});

  // A folder in the file's place.
  fs::remove("keno.sav");
  fs::create_directory("keno.sav");
  // The file inside shows that the folder was neither emptied nor replaced.
  WriteFile("keno.sav/inside", "kept");
  Press("cmdSave");
  EXPECT_EQ(PanelStatus(), "Untrapped Error # 75, Path/File access error");
  EXPECT_EQ(ReadFile("keno.sav/inside"), "kept");
  EXPECT_EQ(FolderEntries(), Strings{"keno.sav"});
}

TEST_F(NumberFilesTest, ASaveIntoAReadOnlyFolderIsReported) {
  ASSERT_TRUE(OpenPanel());
  GiveState();
  WriteFile("keno.plr", "old");
  // keno.plr itself stays writable. The save fails because its scratch file is a new entry, and
  // the folder takes none.
  fs::permissions(".", fs::perms::owner_read | fs::perms::owner_exec);
  // Rights do not bind a privileged user such as root, so creating a file tells whether this test
  // can mean anything here.
  if (std::ofstream("probe").is_open()) {
    fs::remove("probe");
    GTEST_SKIP() << "this user writes into read-only folders";
  }
  // The error appears although the status is off, which silences just the progress texts of this
  // save.
  SystemStatusOn = kFalse;
  Press("cmdSaveP");
  EXPECT_EQ(PanelStatus(), "Untrapped Error # 75, Path/File access error");
  EXPECT_EQ(ReadFile("keno.plr"), "old");
}

// A load of a file that is there but cannot be read, or of a huge one, stops
// with its error, keeps the numbers, waits for nothing and holds no more of
// the file than a chunk.
TEST_F(NumberFilesTest, LoadsOfUnreadableOrHugeFilesKeepTheNumbers) {
  ASSERT_TRUE(OpenPanel());
  const std::string access = "Untrapped Error # 75, Path/File access error";
  const std::string mb(1 << 20, '9');
  struct Case {
    const char* what;
    std::function<void(const std::string&)> make;
    std::string shown;
  };
  // A pipe without a writer would block a plain open for reading, and /dev/zero has no end, so
  // both must be refused before reading. The 16 MB field is all digits, hence an overflow; the
  // zeros are no digits, hence a type mismatch. The 4 GB file is sparse and takes hardly any disk
  // space.
  const std::vector<Case> cases = {
      {"a folder", [](const std::string& name) { fs::create_directory(name); }, access},
      {"a pipe", [](const std::string& name) { ASSERT_EQ(mkfifo(name.c_str(), 0644), 0); }, access},
      {"a device", [](const std::string& name) { fs::create_symlink("/dev/zero", name); }, access},
      {"mode 000",
       [](const std::string& name) {
         WriteFile(name, NumberLines(kWinning));
         fs::permissions(name, fs::perms::none);
       },
       access},
      {"a 16 MB field",
       [&](const std::string& name) { testing_support::WriteRepeated(name, "", mb, 16, "\r\n"); },
       "Untrapped Error # 6, Overflow"},
      {"16 MB of line ends",
       [&](const std::string& name) { testing_support::WriteRepeated(name, "", std::string(1 << 20, '\n'), 16); },
       "Untrapped Error # 62, Input past end of file"},
      {"4 GB of zeros",
       [](const std::string& name) { ASSERT_TRUE(testing_support::WriteSparse(name, off_t{4} << 30)); },
       "Untrapped Error # 13, Type mismatch"},
  };
  PlayerMoney = 250;
  GivePlayerNumbers({4, 8, 15});
  GiveWinningNumbers(kWinning);
  PlayerNumbersValid = WinningNumbersValid = kFalse;
  for (const auto& c : cases) {
    for (const char* button : {"cmdLoadP", "cmdLoad"}) {
      // One side is made a std::string so that the texts are compared, not two pointers.
      const std::string name = button == std::string("cmdLoadP") ? "keno.plr" : "keno.sav";
      SCOPED_TRACE(std::string(c.what) + " as " + name);
      // Removing the device case deletes the link and not its target.
      fs::remove_all(name);
      c.make(name);
      const auto cost = testing_support::CostOf([&] { Press(button); });
      EXPECT_EQ(PanelStatus(), c.shown);
      // A negative growth means there is no measurement, and the limit is then left out. Holding a
      // 16 MB file whole would take 16384 KB, eight times what is allowed.
      if (cost.peakGrowthKb >= 0) {
        EXPECT_LT(cost.peakGrowthKb, 2048);
      }
      fs::remove_all(name);
    }
  }
  // Nothing resets the numbers between cases, so one check after the loop covers every load in it.
  EXPECT_EQ(PlayerMoney, 250);
  EXPECT_EQ(Elements(PlayerNumbers), (std::vector<Int16>{4, 8, 15}));
  EXPECT_EQ(Elements(WinningNumbers), kWinning);
  EXPECT_EQ(PlayerNumbersValid, kFalse);
  EXPECT_EQ(WinningNumbersValid, kFalse);
  EXPECT_TRUE(boxes.empty());
}

// A save writes the file anew: a read-only file stays as it is, a link keeps
// pointing where it did, and scratch files are never another file.
TEST_F(NumberFilesTest, SavesLeaveReadOnlyFilesAndLinksAsTheyAre) {
  ASSERT_TRUE(OpenPanel());
  GiveState();
  // The folder is writable here, so replacing the file would succeed; the save has to respect the
  // rights of the file itself.
  const auto readOnly = fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
  WriteFile("keno.plr", "old");
  fs::permissions("keno.plr", readOnly);
  Press("cmdSaveP");
  EXPECT_EQ(PanelStatus(), "Untrapped Error # 75, Path/File access error");
  EXPECT_EQ(ErrorNumber, 75);
  EXPECT_EQ(ReadFile("keno.plr"), "old");
  EXPECT_EQ(fs::status("keno.plr").permissions(), readOnly);

  // keno.sav is a link into a folder of the player's; a link planted at a
  // scratch name and a file of the player's named like one lie beside the
  // real file.
  fs::create_directory("saves");
  WriteFile("saves/mine.sav", "old");
  WriteFile("victim", "mine");
  // Rights for the owner alone, which the newly written file must take over from the one it
  // replaces.
  fs::permissions("saves/mine.sav", fs::perms::owner_read | fs::perms::owner_write);
  fs::create_symlink("saves/mine.sav", "keno.sav");
  // The target counts from the folder of the link, so it leads to the file victim in the working
  // folder. A save that wrote through this name would change that file.
  fs::create_symlink("../victim", "saves/mine.sav.tmp.Plant3");
  WriteFile("saves/mine.sav.tmp.k1ll3d", "1\r\n2\r\n");
  Press("cmdSave");
  EXPECT_EQ(PanelStatus(), "Closing winning numbers file");
  // Putting the new file at keno.sav itself would turn the link into a plain file, so the save
  // must replace the file the link leads to.
  EXPECT_TRUE(fs::is_symlink("keno.sav"));
  EXPECT_EQ(ReadFile("saves/mine.sav"), NumberLines(kWinning));
  EXPECT_EQ(fs::status("saves/mine.sav").permissions(), fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_EQ(ReadFile("victim"), "mine");
  // FolderEntries lists the working folder, so this folder needs a listing of its own. Capitals
  // sort before small letters, which puts Plant3 ahead of k1ll3d.
  std::vector<std::string> saves;
  for (const auto& e : fs::directory_iterator("saves")) saves.push_back(e.path().filename().string());
  std::sort(saves.begin(), saves.end());
  EXPECT_EQ(saves, (Strings{"mine.sav", "mine.sav.tmp.Plant3", "mine.sav.tmp.k1ll3d"}));
  EXPECT_EQ(ReadFile("saves/mine.sav.tmp.k1ll3d"), "1\r\n2\r\n");
  EXPECT_EQ(FolderEntries(), (Strings{"keno.plr", "keno.sav", "saves", "victim"}));
}

// The player's files named like scratch files stay through every save, and
// Save Player pressed again during its own waits ends well both times.
TEST_F(NumberFilesTest, SavesTouchNoOtherFileAndASaveDuringASaveSucceeds) {
  ASSERT_TRUE(OpenPanel());
  GiveState();
  WriteFile("keno.sav.tmp.backup", "backup");
  WriteFile("keno.plr.tmp.backup", "backup");
  bool pressed = false;
  // Runs inside the outer save, at its third number, and presses the same button again from there.
  onStatus = [&](const std::string& window, const std::string& text) {
    if (window != "frmSecret" || pressed || text != "Writing player number: 3") return;
    // Set before the press, because the inner save shows the same text and would otherwise start
    // another save, and so on without end.
    pressed = true;
    // Gives the two saves different money, so the file tells which of them was put in place last:
    // 555 for the inner, 100 for the outer.
    PlayerMoney = 555;
    Press("cmdSaveP");
  };
  ErrorNumber = 0;
  Press("cmdSaveP");
  Press("cmdSave");
  ASSERT_TRUE(pressed);
  auto writing = [](int from, int to) {
    Strings texts;
    for (int i = from; i <= to; ++i) texts.push_back("Writing player number: " + std::to_string(i));
    return texts;
  };
  Strings shown{"Opening player numbers file"};
  // The outer save gets to number 3, the inner one runs from opening to closing, then the outer
  // one goes on with 4 to 7. That makes 18 texts.
  for (const Strings& part : {writing(1, 3), Strings{"Opening player numbers file"}, writing(1, 7),
                              Strings{"Closing player numbers file"}, writing(4, 7),
                              Strings{"Closing player numbers file"}})
    shown.insert(shown.end(), part.begin(), part.end());
  // Compares the first 18 entries alone, as those of the winning save follow them.
  EXPECT_EQ(Strings(panelTexts.begin(), panelTexts.begin() + static_cast<long>(shown.size())), shown);
  EXPECT_EQ(PanelStatus(), "Closing winning numbers file");
  EXPECT_EQ(ErrorNumber, 0);
  // The first save, put in place last, holds the money it took at its start.
  EXPECT_EQ(ReadFile("keno.plr"), Lines({"100", "7", "3", "17", "22", "35", "48", "61", "80"}));
  EXPECT_EQ(ReadFile("keno.sav"), NumberLines(kWinning));
  EXPECT_EQ(ReadFile("keno.sav.tmp.backup"), "backup");
  EXPECT_EQ(ReadFile("keno.plr.tmp.backup"), "backup");
  EXPECT_EQ(FolderEntries(), (Strings{"keno.plr", "keno.plr.tmp.backup", "keno.sav", "keno.sav.tmp.backup"}));
}

}  // namespace
