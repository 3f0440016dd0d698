// The results of an evaluation: the results text, the verdicts with the main
// window's colours, the results window's place in them, the evaluation
// without a draw, and the number display.
#include <algorithm>
#include <numeric>
#include <set>

#include "engine/game.h"
#include "engine/game_state.h"
#include "engine/grid.h"
#include "engine/pattern.h"
#include "engine/results.h"
#include "engine/status.h"
#include "tests/support/game_test.h"
#include "window/main_window.h"
#include "window/results_window.h"

namespace {

using namespace keno;

// 1 to 14 in the top half and 41 to 46: Top is won with 14.
const std::vector<Int16> kTopFourteen = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 41, 42, 43, 44, 45, 46};
// 1 to 12 and 41 to 48: Top is lost with 12.
const std::vector<Int16> kTopTwelve = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 41, 42, 43, 44, 45, 46, 47, 48};
// 1, 2 and 3 are in both draws above and the other four are in neither, so this set gives 3 of 7
// whichever draw decides the pattern.
const std::vector<Int16> kThreeOfSeven = {1, 2, 3, 50, 60, 70, 80};
// None of these is in either draw, which makes the regular game a loss independently of the
// pattern.
const std::vector<Int16> kNoneOfSeven = {50, 60, 70, 80, 75, 76, 77};

// Adds the evaluation of a fixed game to the game fixture, so that results can be compared with
// exact texts instead of depending on a random draw.
class ResultsTest : public testing_support::GameTest {
 protected:
  // The panel's way: numbers set, the pattern checked, then the evaluation
  // without a draw.
  bool Evaluate(const std::vector<Int16>& player, const std::vector<Int16>& winning, const char* pattern) {
    GivePlayerNumbers(player);
    GiveWinningNumbers(winning);
    CurrentPattern = pattern;
    CheckPatternPlay();
    // Setting up the numbers and the pattern may write to the status line too. Clearing here makes
    // the recorded texts begin with those of MatchNumbers.
    statusTexts.clear();
    return Run(MatchNumbers);
  }
};

TEST_F(ResultsTest, TheResultsTextHasItsLinesEachEndedByACarriageReturn) {
  ASSERT_TRUE(StartQuickly());
  SkipResultsWindow();
  // The prize for 7 spots with 3 matches is set here, so the expected "$25.00" does not depend on
  // a prize file.
  KenoPrize(7, 3) = 25;
  struct Case {
    const std::vector<Int16>* player;
    const std::vector<Int16>* winning;
    const char* pattern;
    const char* matched;
    const char* text;
  };
  // The percentage is cut, not rounded: 3 of 7 is 42.86 and shows as 42%. The pattern part has its
  // own ratio out of the 20 drawn numbers, so 14/20 wins Top and 12/20 loses it, whatever the
  // regular game did.
  const Case cases[] = {
      {&kThreeOfSeven, &kTopFourteen, "None", "Numbers matched: 1 2 3 ",
       "Regular Play Results: \rLess than half matched: 42%\rMatch ratio: 3/7\rNumbers matched: 1 2 3 \r"
       "You win $25.00\r\rPattern Play Results: \rNo pattern played\r"},
      {&kThreeOfSeven, &kTopFourteen, "Top", "Numbers matched: 1 2 3 ",
       "Regular Play Results: \rLess than half matched: 42%\rMatch ratio: 3/7\rNumbers matched: 1 2 3 \r"
       "You win $25.00\r\rPattern Play Results: \rMatched top pattern\rMatch ratio: 14/20\rYou win: $2.00\r"},
      {&kNoneOfSeven, &kTopTwelve, "Top", "No matched numbers",
       "Regular Play Results: \rNo numbers matched: 0%\rMatch ratio: 0/7\rNo matched numbers\r"
       "Sorry, you lose\r\rPattern Play Results: \rTop pattern not matched\rMatch ratio: 12/20\rSorry, you lose\r"},
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(Evaluate(*c.player, *c.winning, c.pattern));
    EXPECT_EQ(MatchedNumbersText, c.matched);
    EXPECT_EQ(ResultsText, c.text);
  }
  // The cases share one running game, so the totals add up over them. Only the regular results
  // count: the second case wins both its regular game and its pattern but adds one win, and the
  // third loses both but adds one loss.
  EXPECT_EQ(Wins, 2);
  EXPECT_EQ(Losses, 1);
  EXPECT_EQ(WinningNumbersValid, kTrue);
  EXPECT_TRUE(boxes.empty());
}

TEST_F(ResultsTest, GetMatchesWithoutAGameRefusesAndLeavesNoResultsText) {
  ASSERT_TRUE(StartQuickly());
  ASSERT_TRUE(Run(GetMatches));
  EXPECT_EQ(ShownStatusTexts(), std::vector<std::string>{"No matches to display"});
  EXPECT_TRUE(ResultsText.empty());

  // The second half starts from a real evaluation. Only with texts already present does the check
  // show that a refused GetMatches empties them.
  SkipResultsWindow();
  ASSERT_TRUE(Evaluate(kThreeOfSeven, kTopFourteen, "None"));
  ASSERT_FALSE(ResultsText.empty());
  WinningNumbersValid = kFalse;
  ASSERT_TRUE(Run(GetMatches));
  EXPECT_TRUE(ResultsText.empty());
  EXPECT_TRUE(MatchedNumbersText.empty());
}

// One game with the verdicts it must produce, in order. The player and winning sets are pointers
// to the constants above, which outlive the tests.
struct Verdicts {
  const char* name;
  const std::vector<Int16>* player;
  const std::vector<Int16>* winning;
  const char* pattern;
  std::vector<std::pair<std::string, platform::Color>> shown;  // each verdict with the window's colour
};

class VerdictTest : public ResultsTest, public ::testing::WithParamInterface<Verdicts> {};

TEST_P(VerdictTest, PaintTheMainWindowAndThenRestoreTheButtonFace) {
  ASSERT_TRUE(StartQuickly());
  platform::Form& keno = platform::TheForm<window::KenoWindow>();
  std::vector<std::pair<std::string, platform::Color>> seen;
  std::vector<platform::Color> statusLine;
  platform::Color duringResults = 0;
  // The colours are read inside the callback because the window is back to the button face by the
  // time the evaluation returns.
  onCaption = [&](const platform::Control& c, const std::string& text) {
    // The results label is recognised by holding the full results text, so captions that are empty
    // or differ from it are passed over.
    if (c.name() == "lblResults" && !text.empty() && text == ResultsText) duringResults = keno.backColor();
    if (c.form().name() != "Keno" || c.name() != "lblStatus") return;
    static const std::set<std::string> kVerdicts = {"You win regular play", "You lose regular play",
                                                    "You win pattern play", "You lose pattern play",
                                                    "No pattern played"};
    if (kVerdicts.count(text)) {
      seen.emplace_back(text, keno.backColor());
      statusLine.push_back(c.backColor());
    }
  };
  ASSERT_TRUE(Evaluate(*GetParam().player, *GetParam().winning, GetParam().pattern));

  EXPECT_EQ(seen, GetParam().shown);
  // The results are shown while the window still has the colour of the last verdict; the button
  // face may come back only after that.
  EXPECT_EQ(duringResults, GetParam().shown.back().second);  // the last verdict's colour holds
  // The status line keeps its black background while the window around it is painted, so the
  // verdict stays on the same ground in each case.
  for (platform::Color c : statusLine) EXPECT_EQ(c, platform::kBlack);
  EXPECT_EQ(keno.backColor(), platform::kButtonFace);
  // A sample of different kinds of controls, since each has a background of its own that could be
  // left in the verdict's colour.
  for (const char* name : {"cmdPlay", "txtPattern", "cboSpots", "fraMethod", "optBothPick", "lblSpots"})
    EXPECT_EQ(keno.control(name).backColor(), platform::kButtonFace) << name;
  EXPECT_EQ(keno.control("lblStatus").backColor(), platform::kBlack);
  EXPECT_EQ(keno.control("lblStatus").foreColor(), platform::kWhite);
  EXPECT_EQ(keno.control("lblStatus").caption(), "");
}

// "No pattern played" brings no colour of its own: it stays green after a win and red after a
// loss. A pattern that was played repaints the window, so a loss with a won pattern goes from red
// to green. The function at the end turns each name into the last part of the test's name.
INSTANTIATE_TEST_SUITE_P(
    Cases, VerdictTest,
    ::testing::Values(
        Verdicts{"WinNoPattern", &kThreeOfSeven, &kTopFourteen, "None",
                 {{"You win regular play", kGreen}, {"No pattern played", kGreen}}},
        Verdicts{"LossNoPattern", &kNoneOfSeven, &kTopFourteen, "None",
                 {{"You lose regular play", kRed}, {"No pattern played", kRed}}},
        Verdicts{"LossPatternWon", &kNoneOfSeven, &kTopFourteen, "Top",
                 {{"You lose regular play", kRed}, {"You win pattern play", kGreen}}},
        Verdicts{"WinPatternLost", &kThreeOfSeven, &kTopTwelve, "Top",
                 {{"You win regular play", kGreen}, {"You lose pattern play", kRed}}}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(ResultsTest, NoResultsWindowOpensWhileTheSimulationTimerRuns) {
  ASSERT_TRUE(StartQuickly());
  SkipResultsWindow();
  ASSERT_TRUE(Evaluate(kThreeOfSeven, kTopFourteen, "None"));
  // ExistingForm gives null when the window is not loaded, so the check does not open the window
  // it is looking for.
  EXPECT_EQ(platform::ExistingForm<window::ResultsWindow>(), nullptr);
  EXPECT_EQ(platform::TheForm<window::KenoWindow>().backColor(), platform::kButtonFace);
  const auto shown = ShownStatusTexts();
  EXPECT_EQ(std::count(shown.begin(), shown.end(), "Controls disabled"), 0);
}

// The first call has winning numbers but no player numbers, the second the reverse. The whole list
// is compared, so each call must report its one refusal and nothing else.
TEST_F(ResultsTest, MatchNumbersRefusesWithItsOwnTexts) {
  ASSERT_TRUE(StartQuickly());
  GiveWinningNumbers(kTopFourteen);
  ASSERT_TRUE(Run(MatchNumbers));
  GivePlayerNumbers(kThreeOfSeven);
  WinningNumbersValid = kFalse;
  ASSERT_TRUE(Run(MatchNumbers));
  EXPECT_EQ(ShownStatusTexts(),
            (std::vector<std::string>{"No player numbers have been selected", "No winning numbers have been selected"}));
  EXPECT_EQ(Wins + Losses, 0);
}

TEST_F(ResultsTest, MatchNumbersMarksTheMatchesAndSetsTheDefaultWait) {
  ASSERT_TRUE(StartQuickly());
  SkipResultsWindow();
  // A value set by hand, which the evaluation has to replace with the default.
  SystemDelayInterval = 9;
  ASSERT_TRUE(Evaluate(kThreeOfSeven, kTopFourteen, "None"));
  const auto shown = ShownStatusTexts();
  // The count is reported at each match, not once at the end, and the first one uses the singular
  // "match".
  const std::vector<std::string> expected = {"Checking winning numbers against player numbers",
                                             "1 match",
                                             "2 matches",
                                             "3 matches",
                                             "Calculating match percentage",
                                             "Checking for prize",
                                             "Displaying prize status",
                                             "Displaying matched numbers, percentage and prize"};
  // Guards the step of eight entries below. Later texts, such as the verdicts, are left out of the
  // comparison.
  ASSERT_GE(shown.size(), expected.size());
  EXPECT_EQ(std::vector<std::string>(shown.begin(), shown.begin() + 8), expected);
  EXPECT_EQ(SystemDelayInterval, DefaultDelayInterval);
  // The grid has a check on all twenty drawn numbers, not just on the three that matched.
  EXPECT_EQ(GridBoxes(platform::kChecked), kTopFourteen);
}

class DisplayTest : public ResultsTest {};

TEST_F(DisplayTest, ListsThePlayerNumbersOnTheStatusLineAndInABox) {
  ASSERT_TRUE(StartQuickly());
  GivePlayerNumbers({3, 17, 22});
  SystemDelayInterval = 7;
  ASSERT_TRUE(Run(DisplayNumbers));
  // The heading is replaced by the first number, and each further text repeats the numbers before
  // it: "3 ", then "3 17 ".
  EXPECT_EQ(ShownStatusTexts(), (std::vector<std::string>{"Displaying player numbers", "3 ", "3 17 ", "3 17 22 "}));
  ASSERT_EQ(boxes.size(), 1u);
  // In the box each number has a space on both sides, so two spaces stand between neighbours. The
  // status line has only the one after each number.
  EXPECT_EQ(boxes[0].text, " 3  17  22 ");
  EXPECT_EQ(boxes[0].title, "Player Numbers");
  EXPECT_EQ(boxes[0].style, platform::kInformation);
  EXPECT_EQ(statusTexts.back(), "");
  EXPECT_EQ(SystemDelayInterval, DefaultDelayInterval);
}

TEST_F(DisplayTest, WithBothAMissingSetIsRefusedAndTheOtherListed) {
  ASSERT_TRUE(StartQuickly());
  Select("optBothNum");
  statusTexts.clear();
  GiveWinningNumbers(kTopTwelve);
  ASSERT_TRUE(Run(DisplayNumbers));
  const auto shown = ShownStatusTexts();
  // Three texts for the two headings and the refusal, then one for each of the twenty winning
  // numbers as the list grows.
  ASSERT_EQ(shown.size(), 3u + 20u);
  EXPECT_EQ(shown[0], "Displaying player numbers");
  EXPECT_EQ(shown[1], "Cannot display, no player numbers selected");
  EXPECT_EQ(shown[2], "Displaying winning numbers");
  // The last text holds the complete list, so it alone is enough to check the numbers and their
  // order.
  EXPECT_EQ(PileNumbers(shown.back()), kTopTwelve);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].title, "Winning Numbers");
  EXPECT_EQ(boxes[0].text, " 1  2  3  4  5  6  7  8  9  10  11  12  41  42  43  44  45  46  47  48 ");
}

// A listing ends by setting the default wait. Here neither set gets that far, so the 7 set
// beforehand has to survive and no box may appear.
TEST_F(DisplayTest, WhenBothSetsAreRefusedTheWaitLengthStays) {
  ASSERT_TRUE(StartQuickly());
  Select("optBothNum");
  statusTexts.clear();
  SystemDelayInterval = 7;
  ASSERT_TRUE(Run(DisplayNumbers));
  EXPECT_EQ(ShownStatusTexts(),
            (std::vector<std::string>{"Displaying player numbers", "Cannot display, no player numbers selected",
                                      "Displaying winning numbers", "Cannot display, no winning numbers selected"}));
  EXPECT_TRUE(boxes.empty());
  EXPECT_EQ(SystemDelayInterval, 7);
}

}  // namespace
