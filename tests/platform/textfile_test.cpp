#include "platform/textfile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "platform/error.h"
#include "tests/support/big_files.h"

namespace platform {
namespace {

namespace fs = std::filesystem;
using Strings = std::vector<std::string>;

// Returns 0 when the action raises nothing. An exception of another type is not caught here and
// fails the test.
int ErrorOf(const std::function<void()>& action) {
  try {
    action();
  } catch (const RuntimeError& e) {
    return e.number();
  }
  return 0;
}

// AtEnd is asked before each read because reading past the last field raises an error. It already
// holds when only separators are left, so "1,2,,, \r\n ," gives two fields and no empty ones.
std::vector<std::string> AllFields(std::string text) {
  auto reader = TextFileReader::FromText(std::move(text));
  std::vector<std::string> fields;
  while (!reader.AtEnd()) fields.push_back(reader.ReadField());
  return fields;
}

// Binary mode leaves the line ends as they are on disk, so a test can see the CR LF pairs.
std::string ReadBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// A fresh folder per test, removed afterwards.
class TextFileOnDiskTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    folder_ = fs::temp_directory_path() /
              (std::string("kenoplay_textfile_") + info->name() + "_" +
               std::to_string(std::random_device()()));
    ResetFolder();
  }
  void TearDown() override {
    TextFileWriter::SetStepHook(nullptr);
    TextFileWriter::UseUnnamedScratchFiles(true);
    std::error_code ec;
    fs::remove_all(folder_, ec);
  }
  void ResetFolder() const {
    fs::remove_all(folder_);
    fs::create_directories(folder_);
  }
  // Whether the folder's file system has unnamed files.
  bool UnnamedFilesOffered() const {
    const int fd = ::open(folder_.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
    if (fd >= 0) ::close(fd);
    return fd >= 0;
  }
  std::string PathOf(const std::string& name) const { return (folder_ / name).string(); }
  // What the folder holds, sorted.
  Strings Names() const {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(folder_)) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }

  fs::path folder_;
};

TEST(TextFileReaderTest, SplitsFieldsAtCommasAndLineEnds) {
  struct Case {
    std::string text;
    std::vector<std::string> fields;
  };
  // In the NUL case the literal is split so that \0 does not take the 2 into its octal escape, and
  // the length of 5 keeps the text from ending at the NUL. It gives a field of 3 bytes and "x".
  const std::vector<Case> cases = {
      {"1,2,3", {"1", "2", "3"}},
      {"1\r\n2\r\n3\r\n", {"1", "2", "3"}},
      {"1\n2\r3", {"1", "2", "3"}},
      {"1\r\n\r\n\n\r2", {"1", "2"}},            // blank lines are skipped
      {"\r\n\r\n1", {"1"}},                      // so are leading ones
      {"  a b \t, c\t\r\n", {"a b", "c"}},       // blanks around a field are trimmed
      {"1,\r\n2,\r\n", {"1", "2"}},              // a comma ending a line adds no field
      {"1,,2", {"1", "", "2"}},                  // two commas do
      {",1", {"", "1"}},
      {"1, ,2", {"1", "", "2"}},
      {"1,2,,, \r\n ,", {"1", "2"}},             // nothing but separators after the last
      {"", {}},
      {" \t\r\n,,\r\n", {}},
      {std::string("1\0" "2,x", 5), {std::string("1\0" "2", 3), "x"}},
      {"\xFF\xFE,\x01", {"\xFF\xFE", "\x01"}},
  };
  for (const auto& c : cases) EXPECT_EQ(AllFields(c.text), c.fields) << '"' << c.text << '"';
}

TEST(TextFileReaderTest, ReadsWholeNumbers) {
  // The last field has more digits than a 32-bit number can have, yet reads as 42: overflow
  // depends on the value, not on the length.
  auto reader = TextFileReader::FromText(
      " 0, -0,+7 ,\t-12\r\n2147483647\r\n-2147483648,00000000000000000000042\r\n");
  // The lowest value is written as a subtraction because 2147483648 does not fit an int before the
  // minus sign is applied.
  const std::vector<std::int32_t> expected = {0, 0, 7, -12, 2147483647, -2147483647 - 1, 42};
  for (std::int32_t value : expected) EXPECT_EQ(reader.ReadInt32(), value);
  EXPECT_TRUE(reader.AtEnd());
  EXPECT_EQ(ErrorOf([&] { reader.ReadInt32(); }), kInputPastEndOfFile);
  EXPECT_EQ(ErrorOf([&] { reader.ReadField(); }), kInputPastEndOfFile);
}

TEST(TextFileReaderTest, RejectsFieldsThatAreNotWholeNumbers) {
  struct Case {
    std::string field;
    int error;
  };
  // Ten thousand nines are past the range of 64-bit integers too, so the overflow check cannot
  // rest on a wider type. The empty field becomes "5,,6", where the gap is a field of its own and
  // a mismatch, not something to skip.
  const std::vector<Case> cases = {
      {"", kTypeMismatch},         {"abc", kTypeMismatch},      {"1.5", kTypeMismatch},
      {"1 2", kTypeMismatch},      {"--3", kTypeMismatch},      {"+", kTypeMismatch},
      {"-", kTypeMismatch},        {"1e3", kTypeMismatch},      {"0x10", kTypeMismatch},
      {"12abc", kTypeMismatch},    {std::string("7\0", 2), kTypeMismatch},
      {"2147483648", kOverflow},   {"-2147483649", kOverflow},  {"99999999999", kOverflow},
      {std::string(10000, '9'), kOverflow},
      {"-" + std::string(10000, '9'), kOverflow},
      // A stray character is a mismatch even after a digit run that overflows.
      {std::string(10000, '9') + "x", kTypeMismatch},
  };
  for (const auto& c : cases) {
    // The bad field sits between good ones; after the error the next one is
    // still there to read.
    auto reader = TextFileReader::FromText("5," + c.field + ",6");
    EXPECT_EQ(reader.ReadInt32(), 5);
    EXPECT_EQ(ErrorOf([&] { reader.ReadInt32(); }), c.error) << '"' << c.field << '"';
    EXPECT_EQ(reader.ReadInt32(), 6) << '"' << c.field << '"';
  }
}

TEST(TextFileReaderTest, CloseLeavesNothingToRead) {
  auto reader = TextFileReader::FromText("1,2");
  EXPECT_FALSE(reader.AtEnd());
  reader.Close();
  EXPECT_TRUE(reader.AtEnd());
  EXPECT_EQ(ErrorOf([&] { reader.ReadInt32(); }), kInputPastEndOfFile);
}

TEST_F(TextFileOnDiskTest, WrittenLinesReadBack) {
  const std::string path = PathOf("prizes.txt");
  {
    TextFileWriter writer(path);
    writer.WriteLine("10");
    writer.WriteLine("-3");
    writer.WriteLine("");
    writer.WriteLine("2147483647");
    writer.Close();
  }
  // The empty line is stored as a bare CR LF. The reader skips it as a blank line, so four written
  // lines come back as three numbers.
  EXPECT_EQ(ReadBytes(path), "10\r\n-3\r\n\r\n2147483647\r\n");
  TextFileReader reader(path);
  EXPECT_EQ(reader.ReadInt32(), 10);
  EXPECT_EQ(reader.ReadInt32(), -3);
  EXPECT_EQ(reader.ReadInt32(), 2147483647);
  EXPECT_TRUE(reader.AtEnd());
}

TEST_F(TextFileOnDiskTest, WriterTruncatesAnExistingFile) {
  const std::string path = PathOf("old.txt");
  {
    // The unnamed stream is closed at the end of the statement, so the old content is on disk
    // before the writer opens the file.
    std::ofstream(path, std::ios::binary) << "a much longer old content\n";
  }
  TextFileWriter writer(path);
  writer.WriteLine("1");
  writer.Close();
  EXPECT_EQ(ReadBytes(path), "1\r\n");
}

TEST_F(TextFileOnDiskTest, ReaderKeepsEveryByte) {
  const std::string path = PathOf("binary.txt");
  std::string bytes;
  for (int i = 0; i < 256; ++i) bytes += static_cast<char>(i);
  // Then a field that straddles the end of the first read chunk (64 KB).
  const std::string across(3000, 'y');
  const std::string text = bytes + std::string(65536 - 1000 - bytes.size(), '\n') + across + ",7";
  {
    std::ofstream(path, std::ios::binary) << text;
  }
  TextFileReader reader(path);
  // Bytes 0 to 8 make the first field: the tab after them is trimmed and the
  // line feed ends it.
  EXPECT_EQ(reader.ReadField(), std::string("\0\x01\x02\x03\x04\x05\x06\x07\x08", 9));
  EXPECT_EQ(reader.ReadField(), "\x0B\x0C");
  EXPECT_EQ(reader.ReadField(), bytes.substr(14, 44 - 14));
  EXPECT_EQ(reader.ReadField(), bytes.substr(45));
  EXPECT_EQ(reader.ReadField(), across);
  EXPECT_EQ(reader.ReadInt32(), 7);
  EXPECT_TRUE(reader.AtEnd());
}

TEST_F(TextFileOnDiskTest, FailuresRaiseTheFileErrors) {
  const std::string missing = PathOf("missing.txt");
  const std::string in_missing_folder = PathOf("no/such/folder/file.txt");
  const std::string fifo = PathOf("fifo");
  ASSERT_EQ(mkfifo(fifo.c_str(), 0644), 0);
  const std::string unreadable = PathOf("unreadable.txt");
  const std::string read_only = PathOf("read_only.txt");
  std::ofstream(unreadable) << "1";
  std::ofstream(read_only) << "1";
  fs::permissions(unreadable, fs::perms::none);
  fs::permissions(read_only, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  struct Case {
    const char* what;
    std::function<void()> action;
    int error;
  };
  // Only a file that is not there is "not found"; one that is there but
  // cannot be read or replaced is an access error, for root as for anyone,
  // and nothing waits for a pipe or a device.
  const std::vector<Case> cases = {
      {"read missing", [&] { TextFileReader r(missing); }, kFileNotFound},
      {"read empty path", [&] { TextFileReader r(""); }, kFileNotFound},
      {"read in a missing folder", [&] { TextFileReader r(in_missing_folder); }, kFileNotFound},
      {"read folder", [&] { TextFileReader r(folder_.string()); }, kPathFileAccessError},
      {"read pipe", [&] { TextFileReader r(fifo); }, kPathFileAccessError},
      {"read device", [&] { TextFileReader r("/dev/zero"); }, kPathFileAccessError},
      {"read mode 000", [&] { TextFileReader r(unreadable); }, kPathFileAccessError},
      {"write folder", [&] { TextFileWriter w(folder_.string()); }, kPathFileAccessError},
      {"write missing folder", [&] { TextFileWriter w(in_missing_folder); }, kPathFileAccessError},
      {"write empty path", [&] { TextFileWriter w(""); }, kPathFileAccessError},
      {"write pipe", [&] { TextFileWriter w(fifo); }, kPathFileAccessError},
      {"write device", [&] { TextFileWriter w("/dev/null"); }, kPathFileAccessError},
      {"write mode 444", [&] { TextFileWriter w(read_only); }, kPathFileAccessError},
  };
  for (const auto& c : cases) EXPECT_EQ(ErrorOf(c.action), c.error) << c.what;
  EXPECT_FALSE(fs::exists(missing));
  EXPECT_EQ(ReadBytes(read_only), "1");
  EXPECT_EQ(fs::status(read_only).permissions(),
            fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  EXPECT_EQ(Names(), (std::vector<std::string>{"fifo", "read_only.txt", "unreadable.txt"}));
}

TEST_F(TextFileOnDiskTest, ReplacingKeepsPermissionsAndLinks) {
  const std::string real = PathOf("real.txt");
  std::ofstream(real) << "old";
  const auto mode = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read;
  fs::permissions(real, mode);
  fs::create_symlink("real.txt", PathOf("link.txt"));
  fs::create_symlink("link.txt", PathOf("link_to_link.txt"));
  fs::create_symlink("made.txt", PathOf("dangling.txt"));
  for (const char* name : {"link_to_link.txt", "dangling.txt"}) {
    TextFileWriter writer(PathOf(name));
    writer.WriteLine(name);
    writer.Close();
  }
  EXPECT_EQ(ReadBytes(real), "link_to_link.txt\r\n");
  EXPECT_EQ(fs::status(real).permissions(), mode);
  EXPECT_EQ(ReadBytes(PathOf("made.txt")), "dangling.txt\r\n");
  for (const char* name : {"link.txt", "link_to_link.txt", "dangling.txt"})
    EXPECT_TRUE(fs::is_symlink(PathOf(name))) << name;
  EXPECT_EQ(Names(),
            (std::vector<std::string>{"dangling.txt", "link.txt", "link_to_link.txt", "made.txt", "real.txt"}));

  fs::create_symlink("loop_b", PathOf("loop_a"));
  fs::create_symlink("loop_a", PathOf("loop_b"));
  EXPECT_EQ(ErrorOf([&] { TextFileWriter w(PathOf("loop_a")); }), kPathFileAccessError);
}

// The lines a save of `who` writes, and what the file then holds.
void WriteAs(TextFileWriter& writer, const std::string& who) {
  for (int i = 0; i < 9; ++i) writer.WriteLine(who + std::to_string(i));
}
std::string SavedBy(const std::string& who) {
  std::string text;
  for (int i = 0; i < 9; ++i) text += who + std::to_string(i) + "\r\n";
  return text;
}
void Save(const std::string& path, const std::string& who) {
  TextFileWriter writer(path);
  WriteAs(writer, who);
  writer.Close();
}

TEST_F(TextFileOnDiskTest, ASaveTouchesNoOtherFile) {
  const std::string target = PathOf("keno.plr");
  const std::string victim = PathOf("victim.txt");
  // The user's files, some named as a scratch file would be, a link and a
  // folder at such names: a save leaves them all as they are.
  const Strings others = {"keno.plr.tmp.Ab3xY9", "keno.plr.tmp.backup", "keno.plr.tmp", "keno.plr.tmp.abcdefg",
                          "keno.sav.tmp.abcdef"};
  for (bool unnamed : {true, false}) {
    SCOPED_TRACE(unnamed ? "unnamed scratch file" : "named scratch file");
    TextFileWriter::UseUnnamedScratchFiles(unnamed);
    ResetFolder();
    std::ofstream(target) << "old";
    std::ofstream(victim) << "mine";
    for (const auto& name : others) std::ofstream(PathOf(name)) << "other";
    fs::create_symlink("victim.txt", PathOf("keno.plr.tmp.LinkEd"));
    fs::create_directory(PathOf("keno.plr.tmp.Folder"));
    const auto before = Names();
    {
      TextFileWriter writer(target);
      WriteAs(writer, "new");
      // Until the end nothing of the old file changes, and an unnamed
      // scratch file is nowhere in the folder.
      EXPECT_EQ(ReadBytes(target), "old");
      EXPECT_EQ(Names().size(), before.size() + (unnamed && UnnamedFilesOffered() ? 0 : 1));
      writer.Close();
    }
    EXPECT_EQ(ReadBytes(target), SavedBy("new"));
    EXPECT_EQ(Names(), before);
    EXPECT_EQ(ReadBytes(victim), "mine");
    for (const auto& name : others) EXPECT_EQ(ReadBytes(PathOf(name)), "other") << name;
    EXPECT_TRUE(fs::is_symlink(PathOf("keno.plr.tmp.LinkEd")));
    EXPECT_TRUE(fs::is_directory(PathOf("keno.plr.tmp.Folder")));

    // A writer that is not closed leaves the old file whole and no scratch file.
    {
      TextFileWriter writer(target);
      writer.WriteLine("2");
    }
    EXPECT_EQ(ReadBytes(target), SavedBy("new"));
    EXPECT_EQ(Names(), before);
  }
}

// A kill -9 at any moment leaves the old file or the new one, whole. Only
// between naming the scratch file and renaming it over the file, or while a
// named scratch file is written, does the scratch file stay behind; nothing
// removes it later, as nothing can tell it from a file of the user's.
TEST_F(TextFileOnDiskTest, AWriteKilledAtAnyMomentLeavesAWholeFile) {
  using Step = TextFileWriter::Step;
  struct Case {
    const char* what;
    bool unnamed;
    std::optional<Step> at;  // none: while the lines are written
    bool replaced;
    std::size_t leftBehind;
  };
  const std::vector<Case> cases = {
      {"unnamed, writing", true, std::nullopt, false, 0},
      {"unnamed, data on disk", true, Step::DataOnDisk, false, 0},
      {"unnamed, named", true, Step::Named, false, 1},
      {"unnamed, in place", true, Step::InPlace, true, 0},
      {"named, writing", false, std::nullopt, false, 1},
      {"named, data on disk", false, Step::DataOnDisk, false, 1},
      {"named, in place", false, Step::InPlace, true, 0},
  };
  const std::string target = PathOf("keno.sav");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.unnamed && !UnnamedFilesOffered()) continue;
    TextFileWriter::UseUnnamedScratchFiles(c.unnamed);
    ResetFolder();
    Save(target, "old");
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      TextFileWriter::SetStepHook([&](Step step) {
        if (step == c.at) raise(SIGKILL);
      });
      TextFileWriter writer(target);
      WriteAs(writer, "new");
      if (!c.at) raise(SIGKILL);
      writer.Close();
      _exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(ReadBytes(target), SavedBy(c.replaced ? "new" : "old"));
    EXPECT_EQ(Names().size(), 1 + c.leftBehind);
    // The next save works and leaves what it found.
    Save(target, "next");
    EXPECT_EQ(ReadBytes(target), SavedBy("next"));
    EXPECT_EQ(Names().size(), 1 + c.leftBehind);
  }
}

// A save that starts while another is under way, as the panel's Save does
// when pressed again during the first one's waits: both succeed, and the
// file holds the one put in place last.
TEST_F(TextFileOnDiskTest, ASaveInsideAnotherBothSucceed) {
  using Step = TextFileWriter::Step;
  struct Case {
    std::optional<Step> at;  // none: while the lines are written
    const char* last;
  };
  const std::vector<Case> cases = {
      {std::nullopt, "outer"}, {Step::DataOnDisk, "outer"}, {Step::Named, "outer"}, {Step::InPlace, "inner"}};
  const std::string target = PathOf("keno.plr");
  for (bool unnamed : {true, false}) {
    TextFileWriter::UseUnnamedScratchFiles(unnamed);
    for (const auto& c : cases) {
      if (!unnamed && c.at == Step::Named) continue;  // a named scratch file needs no naming
      SCOPED_TRACE(std::string(unnamed ? "unnamed" : "named") + ", inner at step " +
                   std::to_string(c.at ? static_cast<int>(*c.at) : -1));
      ResetFolder();
      Save(target, "old");
      bool inside = false;
      const auto inner = [&] {
        inside = true;
        EXPECT_EQ(ErrorOf([&] { Save(target, "inner"); }), 0);
      };
      TextFileWriter::SetStepHook([&](Step step) {
        if (step == c.at && !inside) inner();
      });
      EXPECT_EQ(ErrorOf([&] {
                  TextFileWriter writer(target);
                  WriteAs(writer, "outer");
                  if (!c.at) inner();
                  writer.Close();
                }),
                0);
      TextFileWriter::SetStepHook(nullptr);
      EXPECT_TRUE(inside);
      EXPECT_EQ(ReadBytes(target), SavedBy(c.last));
      EXPECT_EQ(Names(), Strings{"keno.plr"});
    }
  }
}

// Two programs saving one file over and over at once: no save fails, and the
// file is always one of theirs, whole.
TEST_F(TextFileOnDiskTest, TwoProgramsSavingAtOnceBothSucceed) {
  constexpr int kSaves = 300;
  const std::string target = PathOf("keno.plr");
  for (bool unnamed : {true, false}) {
    SCOPED_TRACE(unnamed ? "unnamed scratch file" : "named scratch file");
    TextFileWriter::UseUnnamedScratchFiles(unnamed);
    ResetFolder();
    Save(target, "old");
    std::vector<pid_t> children;
    for (const char* who : {"first", "second"}) {
      const pid_t child = fork();
      ASSERT_GE(child, 0);
      if (child == 0) {
        int failed = 0;
        for (int i = 0; i < kSaves; ++i) {
          failed += ErrorOf([&] { Save(target, who); }) != 0;
          // Each save reads back whole, whoever saved last.
          const std::string text = ReadBytes(target);
          failed += text != SavedBy("first") && text != SavedBy("second");
        }
        _exit(failed == 0 ? 0 : 1);
      }
      children.push_back(child);
    }
    for (pid_t child : children) {
      int status = 0;
      ASSERT_EQ(waitpid(child, &status, 0), child);
      EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "a save failed or a file was not whole";
    }
    const std::string text = ReadBytes(target);
    EXPECT_TRUE(text == SavedBy("first") || text == SavedBy("second")) << text;
    EXPECT_EQ(Names(), Strings{"keno.plr"});
  }
}

// Only the permission bits go over to the new file, never setuid, setgid or
// sticky; saved by root, the file keeps its owner and group.
TEST_F(TextFileOnDiskTest, TheNewFileKeepsPermissionBitsAndOwner) {
  const std::string target = PathOf("keno.plr");
  const bool root = ::geteuid() == 0;
  const std::vector<std::pair<mode_t, mode_t>> modes = {
      {0640, 0640}, {0602, 0602}, {04755, 0755}, {02775, 0775}, {01666, 0666}, {07777, 0777}};
  for (const auto& [before, after] : modes) {
    SCOPED_TRACE(testing::Message() << std::oct << before);
    std::ofstream(target) << "old";
    if (root) {
      ASSERT_EQ(::chown(target.c_str(), 1234, 5678), 0);
    }
    ASSERT_EQ(::chmod(target.c_str(), before), 0);
    Save(target, "new");
    struct stat info {};
    ASSERT_EQ(::stat(target.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, after);
    if (root) {
      EXPECT_EQ(info.st_uid, 1234u);
      EXPECT_EQ(info.st_gid, 5678u);
    }
  }
}

// Whatever the file, reading it holds no more than a chunk: a field of any
// length, a run of separators of any length and a huge file of zeros.
TEST_F(TextFileOnDiskTest, LongFieldsAndSeparatorRunsAreReadInFixedMemory) {
  constexpr std::size_t kMegabytes = 16;
  const std::string mb(1 << 20, '9');
  struct Case {
    const char* what;
    std::string head, block, tail;
    std::vector<int> outcome;  // each read: a value, or minus its error
    bool readsItAll;           // or stops early: a bad field is left at once
  };
  const std::vector<Case> cases = {
      {"one long digit field", "", mb, ",5", {-kOverflow, 5}, true},
      {"one long field of text", "", std::string(1 << 20, 'x'), ",5", {-kTypeMismatch}, false},
      {"digits then text", "", mb, "x,5", {-kTypeMismatch, 5}, true},
      {"leading zeros", "", std::string(1 << 20, '0'), "42", {42}, true},
      {"trailing blanks", "5", std::string(1 << 20, ' '), ",6", {5, 6}, true},
      {"line ends then a value", "", std::string(1 << 19, '\r').append(1 << 19, '\n'), "7", {7}, true},
      {"line ends only", "1\r\n", std::string(1 << 20, '\n'), "", {1, -kInputPastEndOfFile}, true},
      {"commas then a value", "", std::string(1 << 20, ','), "8", {-kTypeMismatch, -kTypeMismatch}, true},
  };
  const std::string path = PathOf("big.txt");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    testing_support::WriteRepeated(path, c.head, c.block, kMegabytes, c.tail);
    std::vector<int> outcome;
    const auto cost = testing_support::CostOf([&] {
      TextFileReader reader(path);
      for (std::size_t i = 0; i < c.outcome.size(); ++i) {
        const int error = ErrorOf([&] { outcome.push_back(reader.ReadInt32()); });
        if (error != 0) outcome.push_back(-error);
      }
      reader.Close();
    });
    EXPECT_EQ(outcome, c.outcome);
    if (cost.peakGrowthKb < 0) GTEST_SKIP() << "the peak memory cannot be reset here";
    EXPECT_LT(cost.peakGrowthKb, 2048);
    if (!c.readsItAll) {
      EXPECT_LT(cost.bytesRead, 1 << 20);
    }
  }

  ASSERT_TRUE(testing_support::WriteSparse(path, off_t{4} << 30));
  const auto cost = testing_support::CostOf([&] {
    TextFileReader reader(path);
    EXPECT_EQ(ErrorOf([&] { reader.ReadInt32(); }), kTypeMismatch);
  });
  EXPECT_LT(cost.peakGrowthKb, 2048);
  EXPECT_LT(cost.bytesRead, 1 << 20) << "the 4 GB file was read through";
}

TEST(JoinPathTest, PutsOneSeparatorBetween) {
  struct Case {
    const char* folder;
    const char* file;
    const char* path;
  };
  // The separator is added only when the folder is not empty and does not end in one already.
  const std::vector<Case> cases = {
      {"a", "b", "a/b"},
      {"a/", "b", "a/b"},
      {"", "b", "b"},
      {"/", "prizes.txt", "/prizes.txt"},
      {"/home/player/keno", "prizes.txt", "/home/player/keno/prizes.txt"},
  };
  for (const auto& c : cases) EXPECT_EQ(JoinPath(c.folder, c.file), c.path);
}

TEST(CurrentFolderTest, IsTheWorkingFolder) {
  EXPECT_EQ(CurrentFolder(), fs::current_path().string());
}

}  // namespace
}  // namespace platform
