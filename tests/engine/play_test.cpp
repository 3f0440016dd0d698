// A game: the draw on the status line and the grid, refusals, one game at a
// time, and a game that the program's end interrupts.
#include <algorithm>
#include <numeric>
#include <tuple>

#include "app/program.h"
#include "engine/busy.h"
#include "engine/errors.h"
#include "engine/game.h"
#include "engine/game_lock.h"
#include "engine/game_state.h"
#include "engine/grid.h"
#include "engine/quick_pick.h"
#include "engine/random_seed.h"
#include "engine/results.h"
#include "engine/status.h"
#include "tests/support/game_test.h"
#include "window/main_window.h"
#include "window/results_window.h"
#include "window/winning_grid_window.h"

namespace {

using namespace keno;

// Plays whole games with the windows present but driven by the test. A helper starts the program
// and picks seven numbers, Run carries out an operation as an event, and the tests then compare
// winning numbers, drawn cells, frequencies, score and status texts. Caption hooks and posted
// events let a test act in the middle of a game, at the waits where the game lets events through.
// That is how a changed spot count, a closing program and further requests are brought into a
// running game.
class PlayTest : public testing_support::GameTest {
 protected:
  // Started, with seven quick-picked player numbers.
  void StartWithNumbers() {
    ASSERT_TRUE(StartQuickly());
    ASSERT_TRUE(Run(QuickPick));
    ASSERT_EQ(PlayerNumbersValid, kTrue);
    statusTexts.clear();
  }
  // A finished draw adds 20, and a draw cut off after one number adds 1, so the total shows how
  // far drawing got.
  static long DrawnTotal() {
    long total = 0;
    for (Int16 n = 1; n <= 80; ++n) total += NumberFrequency(n);
    return total;
  }
  // A finished draw: 20 different numbers, ascending, exactly the drawn cells.
  static void ExpectCompleteDraw() {
    const auto numbers = Elements(WinningNumbers);
    // The size is asserted first because front and back are undefined on an empty list. A failure
    // leaves only this helper, so the calling test goes on.
    ASSERT_EQ(numbers.size(), 20u);
    EXPECT_TRUE(std::is_sorted(numbers.begin(), numbers.end()));
    EXPECT_EQ(std::adjacent_find(numbers.begin(), numbers.end()), numbers.end());
    EXPECT_GE(numbers.front(), 1);
    EXPECT_LE(numbers.back(), 80);
    EXPECT_EQ(DrawnCells(), numbers);
  }
  // The spots list as the user changes it while the input dialog is open.
  void ChangeSpotsKeepingTheNumbers(int spots) {
    // With the flag set, changing the list alters the count but leaves the player array alone, so
    // a count of 10 can stand beside seven numbers. Entries count from 0: 10 spots is entry 9.
    InputDialogOpen = kTrue;
    KenoControl("cboSpots").setListIndex(spots - 1);
  }
};

TEST_F(PlayTest, DrawsTwentyNumbersOneByOneOnTheStatusLineAndTheGrid) {
  StartWithNumbers();
  const auto players = Elements(PlayerNumbers);
  ASSERT_TRUE(Run(PlayKeno));

  ExpectCompleteDraw();
  const auto winning = Elements(WinningNumbers);
  EXPECT_EQ(WinningNumbersValid, kTrue);
  EXPECT_EQ(Wins + Losses, 1);
  EXPECT_EQ(DrawnTotal(), 20);

  const auto shown = ShownStatusTexts();
  const std::vector<std::string> opening = {"Controls disabled", "Making winning numbers available",
                                            "Clearing number grid", "Initializing number grouping",
                                            "Picking winning numbers"};
  ASSERT_GT(shown.size(), opening.size());
  EXPECT_EQ(std::vector<std::string>(shown.begin(), shown.begin() + 5), opening);
  // The numbers piled up in the order drawn, one report each.
  const auto checking = std::find(shown.begin(), shown.end(), "Checking winning numbers against player numbers");
  ASSERT_NE(checking, shown.end());
  // Five opening texts and one text per drawn number come before the check, so the first pile is
  // shown[5] and the last, with all 20, stands just before this one.
  ASSERT_EQ(checking - shown.begin(), 5 + 20);
  for (int j = 1; j <= 20; ++j) EXPECT_EQ(PileNumbers(shown[4 + j]).size(), static_cast<size_t>(j));
  auto drawnOrder = PileNumbers(*(checking - 1));
  std::sort(drawnOrder.begin(), drawnOrder.end());
  EXPECT_EQ(drawnOrder, winning);
  // One report per match, then the prize steps.
  std::vector<std::string> after(checking + 1, checking + 1 + NumberOfMatches + 3);
  std::vector<std::string> expected;
  // No match gives no report at all; two give "1 match" and "2 matches" before the three prize
  // steps.
  for (int m = 1; m <= NumberOfMatches; ++m) expected.push_back(std::to_string(m) + (m == 1 ? " match" : " matches"));
  expected.insert(expected.end(), {"Calculating match percentage", "Checking for prize", "Displaying prize status"});
  EXPECT_EQ(after, expected);

  // The results leave every winning number ticked and the player's green.
  EXPECT_EQ(GridBoxes(platform::kChecked), winning);
  platform::Form& grid = platform::TheForm<window::WinningGridWindow>();
  // The boxes are a control array counted from 0, so number 80 is box 79.
  for (Int16 n : players) EXPECT_EQ(grid.control("chkWinningGrid", n - 1).backColor(), kGreen);
  EXPECT_FALSE(ResultsText.empty());
  EXPECT_FALSE(platform::TheForm<window::ResultsWindow>().loaded());
  EXPECT_EQ(SystemDelayInterval, DefaultDelayInterval);
  EXPECT_EQ(SystemBusy, kFalse);
  EXPECT_EQ(GameInProgress(), kFalse);
}

TEST_F(PlayTest, ManyGamesWithTheDisplayOffEachDrawACompleteSet) {
  StartWithNumbers();
  SkipResultsWindow();
  SetSystemStatus(kFalse);
  for (int game = 1; game <= 60; ++game) {
    ElapsedTimeTotal = game * 1000;
    ASSERT_TRUE(Run(PlayKeno));
    ExpectCompleteDraw();
    ASSERT_EQ(Wins + Losses, game);
  }
  EXPECT_EQ(DrawnTotal(), 60 * 20);
  EXPECT_TRUE(ShownStatusTexts().empty());
  EXPECT_TRUE(boxes.empty());
}

TEST_F(PlayTest, WithoutPlayerNumbersOnlyTheStatusLineChanges) {
  ASSERT_TRUE(StartQuickly());
  ASSERT_TRUE(Run(PlayKeno));
  EXPECT_EQ(ShownStatusTexts(), std::vector<std::string>{"Cannot play, no player numbers are selected"});
  EXPECT_EQ(WinningNumbersValid, kFalse);
  EXPECT_EQ(DrawnTotal(), 0);
  EXPECT_EQ(Wins + Losses, 0);
}

// An operation, the option selected before it runs, and the status text that must appear among
// those it shows.
struct Refusal {
  const char* name;
  void (*operation)();
  const char* option;  // for Display Numbers
  const char* text;
};

class CountPastTheNumbersTest : public PlayTest, public ::testing::WithParamInterface<Refusal> {};

TEST_P(CountPastTheNumbersTest, IsRefusedAsNoPlayerNumbers) {
  StartWithNumbers();
  SkipResultsWindow();
  // A first game provides winning numbers and a score, so the refused operation has something it
  // could wrongly change.
  ASSERT_TRUE(Run(PlayKeno));
  const auto winning = Elements(WinningNumbers);
  const Int32 games = Wins + Losses;
  ChangeSpotsKeepingTheNumbers(10);
  // Counting to 10 would read element 8 of seven and raise the subscript error checked for below.
  ASSERT_EQ(PlayerNumbers.UBound(), 7);
  Select(GetParam().option);
  statusTexts.clear();

  ASSERT_TRUE(Run(GetParam().operation));
  const auto shown = ShownStatusTexts();
  EXPECT_NE(std::find(shown.begin(), shown.end(), GetParam().text), shown.end());
  EXPECT_NE(ErrorNumber, platform::kSubscriptOutOfRange);
  EXPECT_EQ(Wins + Losses, games);
  EXPECT_EQ(Elements(WinningNumbers), winning);
  EXPECT_EQ(SystemBusy, kFalse);
  EXPECT_TRUE(boxes.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Operations, CountPastTheNumbersTest,
    ::testing::Values(Refusal{"Play", PlayKeno, "optPlayerNum", "Cannot play, no player numbers are selected"},
                      Refusal{"Match", MatchNumbers, "optPlayerNum", "No player numbers have been selected"},
                      Refusal{"GetMatches", GetMatches, "optPlayerNum", "No matches to display"},
                      Refusal{"Display", DisplayNumbers, "optPlayerNum", "Cannot display, no player numbers selected"}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(PlayTest, ACountChangedAfterTheGameStartedIsRefusedBeforeMatching) {
  StartWithNumbers();
  // The change is posted, not made at once, so it arrives in a later wait: the game has already
  // been accepted with seven spots when the count becomes 10.
  onCaption = [&](const platform::Control& c, const std::string& text) {
    if (c.name() == "lblStatus" && text == "Picking winning numbers") Post([this] { ChangeSpotsKeepingTheNumbers(10); });
  };
  ASSERT_TRUE(Run(PlayKeno));

  const auto shown = ShownStatusTexts();
  const auto checking = std::find(shown.begin(), shown.end(), "Checking winning numbers against player numbers");
  ASSERT_NE(checking, shown.end());
  ASSERT_NE(checking + 1, shown.end());
  EXPECT_EQ(*(checking + 1), "Cannot play, no player numbers are selected");
  EXPECT_NE(ErrorNumber, platform::kSubscriptOutOfRange);
  // The numbers have been drawn by now, but they are not declared valid, and no win or loss is
  // counted.
  EXPECT_EQ(WinningNumbersValid, kFalse);
  EXPECT_EQ(Wins + Losses, 0);
  EXPECT_TRUE(ResultsText.empty());
  EXPECT_EQ(SystemBusy, kFalse);
  EXPECT_EQ(KenoControl("cmdPlay").enabled(), true);
}

TEST_F(PlayTest, ASmallerCountThanTheNumbersPlaysThatManySpots) {
  StartWithNumbers();
  SkipResultsWindow();
  ChangeSpotsKeepingTheNumbers(5);
  ASSERT_TRUE(Run(PlayKeno));
  EXPECT_EQ(Wins + Losses, 1);
  // The ratio is out of the five spots played, though seven numbers are held.
  EXPECT_EQ(MatchRatioText, "Match ratio: " + std::to_string(NumberOfMatches) + "/5");
}

TEST_F(PlayTest, AClosingProgramEndsAQuickPlayInsideTheDrawWithoutResumingIt) {
  ASSERT_TRUE(StartQuickly());
  bool picking = false, posted = false;
  onCaption = [&](const platform::Control& c, const std::string& text) {
    if (c.form().name() != "Keno" || c.name() != "lblStatus") return;
    if (text == "Picking winning numbers") picking = true;
    // The first text after the opening one is the pile with a single number. The posted flag lets
    // one close request through; later captions would otherwise post more.
    if (picking && !posted && !text.empty() && text != "Picking winning numbers") {
      // Arrives in the wait that holds the first drawn number.
      posted = true;
      Post([] { platform::RequestClose(platform::TheForm<window::KenoWindow>(), platform::kCloseByUser); });
    }
  };
  EXPECT_FALSE(Run(QuickPlay));

  ASSERT_TRUE(posted);
  EXPECT_TRUE(platform::Ended());
  EXPECT_TRUE(BoxShown("System busy, user shut down"));
  EXPECT_EQ(ShownStatusTexts().back(), "Quitting...");
  // One number was recorded and no second followed, so the draw stopped in its wait and did not
  // continue on the way out.
  EXPECT_EQ(DrawnTotal(), 1);
  EXPECT_EQ(DrawnCells().size(), 1u);
  EXPECT_EQ(WinningNumbersValid, kFalse);
  EXPECT_EQ(Wins + Losses, 0);
  EXPECT_TRUE(ResultsText.empty());
  EXPECT_EQ(platform::ExistingForm<window::ResultsWindow>(), nullptr);
  EXPECT_EQ(GameInProgress(), kFalse);
  EXPECT_EQ(SystemMode, "True");
}

// The program's reset (every test's start) frees the game lock with the
// rest of the state: a lock left held would turn every game away.
TEST_F(PlayTest, TheProgramResetFreesTheGameLock) {
  GameRunning = kTrue;
  // Setting the flag stands for a lock left held; a lock object that finds it set tests false.
  EXPECT_FALSE(GameLock());
  app::ResetProgramState();
  EXPECT_EQ(GameInProgress(), kFalse);
  EXPECT_TRUE(GameLock());
}

// A user action or call that is posted while a game runs. Where plays is false the request picks
// new player numbers and starts no game, so its effect is judged differently at the end.
struct Request {
  const char* name;
  void (*post)();
  bool plays = true;
};

enum class Moment { Draw, ResultsPause };

class SecondRequestTest : public PlayTest, public ::testing::WithParamInterface<std::tuple<Request, Moment>> {};

// With the status display off nothing is disabled and the draw lets events
// through; the results pause lets them through in any case. Five requests
// arrive at one of those moments of a running game.
TEST_P(SecondRequestTest, DuringAGameDoesNotStartOrTouchIt) {
  const auto& [request, moment] = GetParam();
  StartWithNumbers();
  SetSystemStatus(kFalse);
  const auto players = Elements(PlayerNumbers);
  auto postRequests = [post = request.post] {
    for (int k = 0; k < 5; ++k) Post(post);
  };
  if (moment == Moment::Draw) {
    // Posted ahead of the run, the requests wait in the queue until the draw lets events through.
    // The results window can be skipped here but not in the other case, whose trigger is the
    // results text being shown.
    SkipResultsWindow();
    postRequests();
  } else {
    // The lambda is mutable and owns its flag, so the first non-empty results text posts the five
    // requests and later ones do nothing.
    onCaption = [&, posted = false](const platform::Control& c, const std::string& text) mutable {
      if (posted || c.name() != "lblResults" || text.empty()) return;
      posted = true;
      postRequests();
    };
  }
  ASSERT_TRUE(Run(PlayKeno));

  ExpectCompleteDraw();
  // A quick pick let through would change these numbers; a second game would make the score 2 and
  // the frequencies 40.
  EXPECT_EQ(Elements(PlayerNumbers), players);
  EXPECT_EQ(PlayerNumbersValid, kTrue);
  EXPECT_EQ(Wins + Losses, 1);
  EXPECT_EQ(DrawnTotal(), 20);
  EXPECT_EQ(GridBoxes(platform::kChecked), Elements(WinningNumbers));
  EXPECT_EQ(GameInProgress(), kFalse);
  // Once the game is over, the same request runs.
  onCaption = nullptr;
  SkipResultsWindow();
  // Running the same request alone proves that it works, so its lack of effect earlier came from
  // the running game and not from a request that does nothing.
  ASSERT_TRUE(Run(request.post));
  if (request.plays) EXPECT_EQ(Wins + Losses, 2);
  else EXPECT_NE(Elements(PlayerNumbers), players);
}

INSTANTIATE_TEST_SUITE_P(
    Requests, SecondRequestTest,
    ::testing::Combine(
        ::testing::Values(
            Request{"PlayButton", [] { platform::TheForm<window::KenoWindow>().control("cmdPlay").click(); }},
            Request{"QuickplayButton", [] { platform::TheForm<window::KenoWindow>().control("cmdQuickplay").click(); }},
            Request{"SimulationTick", [] { platform::TheForm<window::KenoWindow>().control("tmrSimulation").onTimer(); }},
            Request{"GridQuickplay", [] { platform::TheForm<window::WinningGridWindow>().control("cmdQuickplay").click(); }},
            Request{"QuickpickButton", [] { platform::TheForm<window::KenoWindow>().control("cmdQuickpick").click(); }, false},
            Request{"MatchNumbers", MatchNumbers}),
        ::testing::Values(Moment::Draw, Moment::ResultsPause)),
    [](const auto& row) {
      // Test names must be unique within the suite, so the moment is added: PlayButtonInTheDraw
      // and PlayButtonInTheResultsPause.
      return std::string(std::get<0>(row.param).name) +
             (std::get<1>(row.param) == Moment::Draw ? "InTheDraw" : "InTheResultsPause");
    });

}  // namespace
