// Quick pick by method, and quick play with its mode and busy phase.
#include <algorithm>

#include "engine/busy.h"
#include "engine/errors.h"
#include "engine/game_state.h"
#include "engine/grid.h"
#include "engine/quick_pick.h"
#include "engine/random_seed.h"
#include "engine/status.h"
#include "tests/support/game_test.h"
#include "window/winning_grid_window.h"

namespace {

using namespace keno;

// One way of quick picking: the option to select, the status text it must report, and which of the
// two things it draws. What it does not draw has to stay as it was or empty.
struct Method {
  const char* option;
  const char* report;
  bool picksSpots;
  bool picksNumbers;
};

// The game fixture is already a test class, so only the parameter interface is added;
// TestWithParam would bring in the test base a second time.
class QuickPickTest : public testing_support::GameTest, public ::testing::WithParamInterface<Method> {};

TEST_P(QuickPickTest, PicksWhatTheMethodSays) {
  const Method& m = GetParam();
  ASSERT_TRUE(StartQuickly());
  Select(m.option);
  // Set beforehand so that the check for kFalse at the end shows that the pick itself cleared it.
  WinningNumbersValid = kTrue;
  ASSERT_TRUE(Run(QuickPick));

  const auto shown = ShownStatusTexts();
  EXPECT_NE(std::find(shown.begin(), shown.end(), m.report), shown.end());
  EXPECT_GE(NumberOfSpots, 1);
  EXPECT_LE(NumberOfSpots, 10);
  EXPECT_EQ(PlayerNumbers.UBound(), NumberOfSpots);
  if (m.picksSpots) {
    // The list counts from 0 and the spots from 1, so 7 spots is entry 6.
    EXPECT_EQ(KenoControl("cboSpots").listIndex(), NumberOfSpots - 1);
  } else {
    // A method that leaves the spots alone keeps the 7 the game started with.
    EXPECT_EQ(NumberOfSpots, 7);
  }
  const auto numbers = Elements(PlayerNumbers);
  if (m.picksNumbers) {
    EXPECT_EQ(PlayerNumbersValid, kTrue);
    EXPECT_TRUE(std::is_sorted(numbers.begin(), numbers.end()));
    // Equal numbers are neighbours only in a sorted list, so this proves there are no duplicates
    // only together with the check before it.
    EXPECT_EQ(std::adjacent_find(numbers.begin(), numbers.end()), numbers.end());
    EXPECT_GE(numbers.front(), 1);
    EXPECT_LE(numbers.back(), 80);
    std::vector<Int16> taken;
    for (Int16 n = 1; n <= 80; ++n)
      if (PlayerNumberAvailable(n) == kFalse) taken.push_back(n);
    // The loop collects the taken numbers in ascending order, so they compare directly with the
    // sorted pick. A number marked as taken but not picked fails here as well.
    EXPECT_EQ(taken, numbers);
    platform::Form& grid = platform::TheForm<window::WinningGridWindow>();
    for (Int16 n = 1; n <= 80; ++n) {
      const bool player = std::binary_search(numbers.begin(), numbers.end(), n);
      // The grid's boxes are indexed from 0, so number 1 is box 0 and number 80 is box 79.
      EXPECT_EQ(grid.control("chkWinningGrid", n - 1).backColor(), player ? kGreen : platform::kButtonFace) << n;
    }
    // The numbers piled up on the status line in the order picked.
    const std::string pile = shown.back();
    std::vector<Int16> picked = PileNumbers(pile);
    EXPECT_EQ(pile.back(), ' ');
    EXPECT_EQ(picked.size(), numbers.size());
    std::sort(picked.begin(), picked.end());
    EXPECT_EQ(picked, numbers);
  } else {
    EXPECT_EQ(PlayerNumbersValid, kFalse);
    // The array has the size of the new spot count, but each cell is still 0, which is no keno
    // number.
    EXPECT_TRUE(std::all_of(numbers.begin(), numbers.end(), [](Int16 n) { return n == 0; }));
  }
  EXPECT_EQ(WinningNumbersValid, kFalse);
  EXPECT_EQ(statusTexts.back(), "");
  EXPECT_EQ(SystemDelayInterval, DefaultDelayInterval);
  EXPECT_EQ(SystemBusy, kFalse);
}

INSTANTIATE_TEST_SUITE_P(Methods, QuickPickTest,
                         ::testing::Values(Method{"optNumberPick", "Quickpicking numbers", false, true},
                                           Method{"optSpotPick", "Quickpicking spots", true, false},
                                           Method{"optBothPick", "Quickpicking spots and numbers", true, true}));

using QuickPlayTest = testing_support::GameTest;

TEST_F(QuickPlayTest, RunsPickAndPlayInOneBusyPhaseUnderItsOwnMode) {
  ASSERT_TRUE(StartQuickly());
  std::string modeWhilePlaying;
  Flag busyWhilePlaying = kFalse;
  // The mode and the busy flag have other values again once the run is over, so they are noted at
  // the moment the main window's status line shows "Playing...".
  onCaption = [&](const platform::Control& c, const std::string& text) {
    if (c.form().name() == "Keno" && c.name() == "lblStatus" && text == "Playing...") {
      modeWhilePlaying = SystemMode;
      busyWhilePlaying = SystemBusy;
    }
  };
  ASSERT_TRUE(Run(QuickPlay));

  EXPECT_EQ(modeWhilePlaying, kQuickPlayMode);
  EXPECT_EQ(busyWhilePlaying, kTrue);
  EXPECT_EQ(SystemMode, "True");
  EXPECT_EQ(SystemBusy, kFalse);
  // The numbers are random, so either result is possible; the sum shows that exactly one game was
  // counted.
  EXPECT_EQ(Wins + Losses, 1);
  EXPECT_EQ(WinningNumbersValid, kTrue);
  const auto shown = ShownStatusTexts();
  // Guards the next line, which steps five entries into the list.
  ASSERT_GE(shown.size(), 5u);
  EXPECT_EQ(std::vector<std::string>(shown.begin(), shown.begin() + 5),
            (std::vector<std::string>{"Controls disabled", "Quickplay engaged", "Killing delay windows",
                                      "Quickpicking...", "Quickpicking..."}));
  EXPECT_EQ(shown.back(), "Quickplay engine disengaged");
  // The pick and the play inside enter no busy state of their own.
  EXPECT_EQ(std::count(shown.begin(), shown.end(), "Controls disabled"), 1);
}

TEST_F(QuickPlayTest, WithTheSpotsMethodItReportsThatThereAreNoNumbersAndPlaysNothing) {
  ASSERT_TRUE(StartQuickly());
  Select("optSpotPick");
  ASSERT_TRUE(Run(QuickPlay));

  const auto shown = ShownStatusTexts();
  const auto playing = std::find(shown.begin(), shown.end(), "Playing...");
  ASSERT_NE(playing, shown.end());
  // "Playing..." and the two texts after it must exist before they are read through the iterator.
  ASSERT_GE(shown.end() - playing, 3);
  EXPECT_EQ(*(playing + 1), "Cannot play, no player numbers are selected");
  EXPECT_EQ(*(playing + 2), "Quickplay engine disengaged");
  EXPECT_EQ(Wins + Losses, 0);
  // No number has been counted as drawn, so the refusal came before any draw.
  for (Int16 n = 1; n <= 80; ++n) EXPECT_EQ(NumberFrequency(n), 0);
  EXPECT_EQ(SystemMode, "True");
  EXPECT_EQ(SystemBusy, kFalse);
}

TEST_F(QuickPlayTest, AQuickPickMakesAsManyNumbersAsTheSpotsListShows) {
  // The spots list changes the count while the input dialog is open and
  // leaves the array as it is.
  ASSERT_TRUE(StartQuickly());
  InputDialogOpen = kTrue;
  KenoControl("cboSpots").setListIndex(9);
  ASSERT_EQ(NumberOfSpots, 10);
  // This is the state under test: the count says 10 while the array still ends at 7. A pick that
  // trusted the array's size would go past its end at the eighth number.
  ASSERT_EQ(PlayerNumbers.UBound(), 7);
  ASSERT_TRUE(Run(QuickPick));
  EXPECT_EQ(PlayerNumbers.UBound(), 10);
  EXPECT_EQ(PlayerNumbersValid, kTrue);
  const auto numbers = Elements(PlayerNumbers);
  EXPECT_EQ(std::adjacent_find(numbers.begin(), numbers.end()), numbers.end());
  EXPECT_GE(numbers.front(), 1);
  EXPECT_NE(ErrorNumber, platform::kSubscriptOutOfRange);
}

TEST_F(QuickPlayTest, AQuickPickWithFewerSpotsThanNumbersLeavesNoOldNumberBehind) {
  ASSERT_TRUE(StartQuickly());
  InputDialogOpen = kTrue;
  KenoControl("cboSpots").setListIndex(9);
  ASSERT_TRUE(Run(QuickPick));
  ASSERT_EQ(PlayerNumbers.UBound(), 10);
  // Ten numbers, then the list goes down to three: the pick makes three, and
  // none of the seven left over from before can be sorted in among them.
  for (Int16 i = 1; i <= 10; ++i) PlayerNumbers(i) = i;
  // Entry 2 stands for three spots. The array still holds the values 1 to 10 at this point, so old
  // numbers are there to be left behind.
  KenoControl("cboSpots").setListIndex(2);
  ASSERT_TRUE(Run(QuickPick));
  EXPECT_EQ(PlayerNumbers.UBound(), 3);
  const auto numbers = Elements(PlayerNumbers);
  EXPECT_TRUE(std::is_sorted(numbers.begin(), numbers.end()));
  EXPECT_EQ(std::adjacent_find(numbers.begin(), numbers.end()), numbers.end());
  // Ties the array to the availability marks: a leftover number from the earlier pick would not
  // have to be marked as taken.
  for (const Int16 n : numbers) EXPECT_EQ(PlayerNumberAvailable(n), kFalse) << n;
}

}  // namespace
