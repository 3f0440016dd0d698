// The main window's start-up: the state it leaves, what it shows, the
// prize file and the start-up error path.
#include <filesystem>
#include <fstream>

#include "engine/errors.h"
#include "engine/game_state.h"
#include "engine/pattern.h"
#include "engine/random_seed.h"
#include "engine/status.h"
#include "engine/busy.h"
#include "platform/app.h"
#include "platform/error.h"
#include "tests/support/keno_test.h"
#include "window/main_window.h"
#include "window/pattern_window.h"
#include "window/winning_grid_window.h"

namespace {

using namespace keno;

// Runs each test in a fresh working folder, where the prize file may or may
// not be.
class StartupTest : public testing_support::KenoTest {
 protected:
  // The base fixture is set up first, and the old working folder is noted before the switch so
  // that TearDown can go back to it.
  void SetUp() override {
    KenoTest::SetUp();
    previous_ = std::filesystem::current_path();
    // The process id keeps test programs that run side by side apart. Tests within one process
    // share the same folder name, so each one relies on TearDown having removed the folder.
    folder_ = std::filesystem::temp_directory_path() / ("kenoplay-startup-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder_);
    std::filesystem::current_path(folder_);
  }
  // The working folder is left before it is deleted. Otherwise the process would stand in a folder
  // that is gone, and the next SetUp could not read its current path.
  void TearDown() override {
    std::filesystem::current_path(previous_);
    std::filesystem::remove_all(folder_);
    KenoTest::TearDown();
  }
  // Binary mode writes the line ends just as the test gives them. The temporary stream closes at
  // the end of the statement, so the whole file is on disk before StartKeno runs.
  void WritePrizeFile(const std::string& text) { std::ofstream(folder_ / "keno.win", std::ios::binary) << text; }
  platform::Control& Keno(std::string_view name) { return platform::TheForm<window::KenoWindow>().control(name); }

  std::filesystem::path previous_, folder_;
};

TEST_F(StartupTest, LeavesTheStartStateAndShowsOnlyReadyToPlay) {
  std::string prizes;
  // Each line holds its own position, 0 to 109, which makes a misplaced cell visible. The table is
  // 10 spot counts by 11 match counts (0 to 10), read row by row, so the cell for s spots and m
  // matches holds (s - 1) * 11 + m.
  for (int k = 0; k < 110; ++k) prizes += std::to_string(k) + "\r\n";
  WritePrizeFile(prizes);

  ASSERT_TRUE(StartKeno());

  EXPECT_EQ(ProgramTitle, "Brisavel Version 6.0b for Windows 95");
  EXPECT_EQ(platform::TheForm<window::KenoWindow>().caption(), "Brisavel Version 6.0b for Windows 95 Standard Edition");
  EXPECT_EQ(CrLf, "\r\n");
  EXPECT_EQ(SystemDelayOn, kTrue);
  EXPECT_EQ(LongSystemWait, kFalse);
  EXPECT_EQ(SystemDelayInterval, 3000);
  EXPECT_EQ(DefaultDelayInterval, 3000);
  EXPECT_EQ(FastDelayInterval, 300);
  EXPECT_EQ(SystemStatusOn, kTrue);
  EXPECT_EQ(SystemBusy, kFalse);
  EXPECT_EQ(GamePath, folder_.string());
  EXPECT_EQ(SystemMode, "True");
  EXPECT_EQ(ToolbarShown, kFalse);
  EXPECT_EQ(PlayerNumbersValid, kFalse);
  EXPECT_EQ(WinningNumbersValid, kFalse);
  EXPECT_EQ(NumberOfSpots, 7);
  EXPECT_EQ(PlayerMoney, 100);
  EXPECT_EQ(PlayerNumbers.LBound(), 1);
  // The upper bound follows the 7 spots chosen at the start, for the player's numbers and the
  // matches alike.
  EXPECT_EQ(PlayerNumbers.UBound(), 7);
  EXPECT_EQ(MatchedNumbers.UBound(), 7);
  EXPECT_EQ(WinningNumbers.UBound(), 20);
  EXPECT_EQ(NumberFrequency.UBound(), 80);
  EXPECT_EQ(NumberGroup.UBound(), 80);
  for (int n = 1; n <= 80; ++n) {
    EXPECT_EQ(PlayerNumberAvailable(n), kTrue);
    EXPECT_EQ(WinningNumberAvailable(n), kTrue);
  }
  EXPECT_EQ(KenoPrize(1, 0), 0);
  // Seven spots is the seventh row, so 66 cells come before it and the cell for 3 matches holds
  // 69.
  EXPECT_EQ(KenoPrize(7, 3), 6 * 11 + 3);
  EXPECT_EQ(KenoPrize(10, 10), 109);
  EXPECT_EQ(ElapsedTimeTotal, 0);

  EXPECT_EQ(CurrentPattern, "None");
  EXPECT_EQ(Keno("txtPattern").text(), "None");
  // The pattern window is loaded by the start-up but stays hidden, so it is looked up as an
  // existing form and tested for null before use.
  platform::Form* chooser = platform::ExistingForm<window::PatternWindow>();
  ASSERT_NE(chooser, nullptr);
  EXPECT_TRUE(chooser->loaded());
  EXPECT_FALSE(chooser->visible());
  EXPECT_EQ(PatternThreshold(1), 13);
  EXPECT_EQ(PatternPrize(8, 8), 2000);

  platform::Control& spots = Keno("cboSpots");
  // List rows count from 0, so the entry for n spots is row n - 1. Only the first is in the
  // singular.
  ASSERT_EQ(spots.listCount(), 10);
  EXPECT_EQ(spots.list(0), "1 Spot");
  EXPECT_EQ(spots.list(1), "2 Spots");
  EXPECT_EQ(spots.list(9), "10 Spots");
  EXPECT_EQ(spots.text(), "7 Spots");

  EXPECT_TRUE(Keno("tmrNumbers").enabled());
  EXPECT_FALSE(Keno("tmrSimulation").enabled());
  EXPECT_TRUE(Keno("cmdSimulation").enabled());
  EXPECT_FALSE(Keno("cmdSimulation").visible());
  EXPECT_TRUE(Keno("mnuRandom").checked());
  EXPECT_TRUE(Keno("mnuStatus").checked());
  EXPECT_FALSE(Keno("mnuToolbar").checked());
  EXPECT_TRUE(Keno("mnuWinningGrid").checked());
  platform::Form* grid = platform::ExistingForm<window::WinningGridWindow>();
  ASSERT_NE(grid, nullptr);
  EXPECT_TRUE(grid->visible());
  EXPECT_EQ(WinningGridLoaded, kTrue);

  EXPECT_EQ(Keno("lblStatus").caption(), "Ready to play");
  // This compares the whole history and not just the last caption, so a text shown briefly during
  // start-up would fail it.
  EXPECT_EQ(ShownStatusTexts(), std::vector<std::string>{"Ready to play"});
  EXPECT_TRUE(boxes.empty());
  // "Ready to play" was held for the default wait.
  EXPECT_EQ(SystemDelayLimit, 3000);
  // The counter ends one past the limit of 3000, which shows that the wait ran out and was not cut
  // short.
  EXPECT_EQ(SystemDelayCounterInner, 3001);
}

// A missing prize file does not stop the start-up: the error is reported in a single box, and
// every cell of the prize table, 0 matches included, stays 0.
TEST_F(StartupTest, WithoutThePrizeFileShowsFileNotFoundOnceAndPlaysForNothing) {
  ASSERT_TRUE(StartKeno());

  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, "File not found");
  EXPECT_EQ(boxes[0].title, "ErrorHandler");
  EXPECT_EQ(boxes[0].style, platform::kCritical);
  EXPECT_EQ(ErrorNumber, 53);
  for (int s = 1; s <= 10; ++s)
    for (int m = 0; m <= 10; ++m) EXPECT_EQ(KenoPrize(s, m), 0);
  // The error's status text was dropped: the display was still off.
  EXPECT_EQ(ShownStatusTexts(), std::vector<std::string>{"Ready to play"});
}

// Reading stops at the third line, which is no number. The cells for 0 and 1 matches keep 5 and 6,
// the cell for 2 stays 0, and the 8 after it is never stored. The error is left in ErrorNumber
// without a box.
TEST_F(StartupTest, ABadPrizeFileKeepsTheCellsReadSoFarAndShowsNothing) {
  WritePrizeFile("5\r\n6\r\nseven\r\n8\r\n");
  ASSERT_TRUE(StartKeno());
  EXPECT_TRUE(boxes.empty());
  EXPECT_EQ(ErrorNumber, platform::kTypeMismatch);
  EXPECT_EQ(KenoPrize(1, 0), 5);
  EXPECT_EQ(KenoPrize(1, 1), 6);
  EXPECT_EQ(KenoPrize(1, 2), 0);
  EXPECT_EQ(KenoPrize(1, 3), 0);
}

TEST_F(StartupTest, AFailingStepIsDiagnosedAndStartUpGoesOn) {
  WritePrizeFile("");
  // Replaces the pattern window's maker with one that fails, so that one step of the start-up
  // raises an error. The return type is spelled out because the body returns nothing it could be
  // deduced from.
  platform::RegisterForm("frmPattern", []() -> std::unique_ptr<platform::Form> {
    platform::Raise(platform::kOutOfMemory);
  });
  ASSERT_TRUE(StartKeno());

  ASSERT_GE(boxes.size(), 2u);
  // The box is searched for by its text, so other boxes may come before it. The diagnosis must be
  // the very next one.
  const auto failure = std::find_if(boxes.begin(), boxes.end(), [](const auto& b) {
    return b.text == "An initialization error has occured: \rAttempting to diagnose";
  });
  ASSERT_NE(failure, boxes.end());
  EXPECT_EQ(failure->title, ProgramTitle);
  // Guards the reads below, since the box found could be the last in the list.
  ASSERT_NE(failure + 1, boxes.end());
  EXPECT_EQ((failure + 1)->text,
            "An object error has occured: \r"
            "Involving object: Keno\r"
            "Involving form: Keno\r"
            "Involving control: lblStatus\r"
            "source: kenoplay\r"
            "numeric code: 7\r"
            "extended description: Out of memory\r"
            "code location: \r");
  EXPECT_EQ((failure + 1)->style, platform::kCritical);
  // The rest of the sequence still ran.
  EXPECT_EQ(platform::TheForm<window::KenoWindow>().control("lblStatus").caption(), "Ready to play");
  EXPECT_TRUE(platform::TheForm<window::KenoWindow>().control("tmrNumbers").enabled());
}

}  // namespace
