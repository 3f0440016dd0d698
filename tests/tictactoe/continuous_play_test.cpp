// Continuous play: the refusal, a seeded run that replays, its texts and
// counts, its end, the timer's seed, and presses that arrive inside it.
#include <algorithm>
#include <memory>
#include <random>

#include "platform/random.h"
#include "tests/tictactoe/tictactoe_test.h"
#include "tictactoe/state.h"

namespace {

using testing_support::AtNextPass;
using tictactoe::TicTacToeWindow;

// Drives whole runs of continuous play through the window's own controls and judges them by the
// texts they show. Its helpers open a window with a fixed seed, start a run by checking the box
// and clicking the button, and stop it from inside the text callback, since the click is still
// being handled while the run lasts. The tests share the recorded texts in `simulation`, so a test
// that compares texts clears them first where earlier ones would count. The last tests step the
// timer by hand and nest random actions in the waits.
class ContinuousPlayTest : public testing_support::TicTacToeTest {
 protected:
  // Opens the window with its seed counter stopped at a fixed value.
  void OpenSeeded(std::uint64_t seed) {
    Open();
    // The timer's handler adds 100 to ElapsedTime at each tick; left enabled, it could move the
    // value set below before the run reads it.
    C("tmrTicTacToe").setEnabled(false);
    tictactoe::ElapsedTime = 4200;
    platform::SetRandomState(seed);
  }
  // Runs continuous play until `games` games have been announced; the box
  // is unchecked at the announcement of the last one.
  void RunGames(int games) {
    int finished = 0;
    onSimulation = [&, games](const std::string& text) {
      // The count goes up only for announcements, because the prefix test comes first, and the
      // equality holds just once, at the last wanted game.
      if (text.rfind("Game # ", 0) == 0 && ++finished == games)
        C("chkSimulation").setValueWithoutClick(platform::kUnchecked);
    };
    C("chkSimulation").setValueWithoutClick(platform::kChecked);
    ASSERT_TRUE(Run([] { C("cmdSimulation").click(); }));
    // The callback holds a reference to `finished`, which ends with this method, so it must not
    // stay installed for later texts.
    onSimulation = nullptr;
  }
  std::vector<std::string> Announcements() const {
    std::vector<std::string> games;
    for (const auto& t : simulation)
      if (t.rfind("Game # ", 0) == 0) games.push_back(t);
    return games;
  }
  // Expects the state after a run's end steps: one-player mode, box unchecked, controls enabled,
  // empty board. The last four recorded texts must be the closing ones, so call it before anything
  // else adds a text.
  void ExpectRunEnded() {
    TicTacToeWindow& w = Game();
    EXPECT_EQ(w.GetMode(), tictactoe::kOnePlayer);
    EXPECT_EQ(C("chkComputer").value(), platform::kChecked);
    EXPECT_EQ(C("chkSimulation").value(), platform::kUnchecked);
    for (const char* c : {"chkComputer", "cmdComputer", "cmdBurnTurn", "cmdChangeTurn", "chkSimulation"})
      EXPECT_TRUE(C(c).enabled()) << c;
    EXPECT_EQ(Board(), ".........");
    EXPECT_EQ((std::vector<std::string>(simulation.end() - 4, simulation.end())),
              (std::vector<std::string>{"Mode set to: [Regular Mode, One Player]", "Play board initialized", "",
                                        "Play initialized"}));
  }
};

TEST_F(ContinuousPlayTest, RefusedUnlessItsBoxIsChecked) {
  Open();
  ASSERT_TRUE(Run([] { C("cmdSimulation").click(); }));
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, "Sorry, you must enable continuous play first");
  EXPECT_EQ(boxes[0].style, platform::kCritical);
  EXPECT_EQ(boxes[0].title, "Tic Tac Toe: [Continuous Play Mode]");
  EXPECT_TRUE(simulation.empty());
  EXPECT_EQ(Game().GetMode(), tictactoe::kOnePlayer);
}

TEST_F(ContinuousPlayTest, ASeededRunReplaysAndCountsEveryFinishedGame) {
  std::vector<std::string> first;
  // The second round repeats the first with the same seed, and its texts must match one for one,
  // not just in their results.
  for (int round = 0; round < 2; ++round) {
    OpenSeeded(77);
    RunGames(12);
    const auto games = Announcements();
    ASSERT_EQ(games.size(), 12u);
    for (size_t i = 0; i < games.size(); ++i) {
      const std::string prefix = "Game # " + std::to_string(i + 1) + ", ";
      EXPECT_EQ(games[i].rfind(prefix, 0), 0u) << games[i];
      const std::string outcome = games[i].substr(prefix.size());
      EXPECT_TRUE(outcome == "X wins" || outcome == "O wins" || outcome == "Tie") << games[i];
    }
    const auto counts = Counts();
    EXPECT_EQ(counts[0] + counts[1] + counts[2], 12);
    // The first count belongs to X, so it must equal the number of announcements that end in "X
    // wins".
    EXPECT_EQ(counts[0], std::count_if(games.begin(), games.end(), [](auto& g) { return g.ends_with("X wins"); }));
    // The label shows the game to come: twelve finished games leave 13.
    EXPECT_EQ(Caption("lblGame"), "13");
    EXPECT_TRUE(boxes.empty());
    ExpectRunEnded();
    // A taken square shows the run's game counter with its leading blank.
    int game = 1;
    for (const auto& t : simulation) {
      // The expected number moves on at each announcement, so a text after "Game # 3" must show 4.
      if (t.rfind("Game # ", 0) == 0) ++game;
      if (t.rfind("Spot taken", 0) == 0) {
        EXPECT_EQ(t, "Spot taken, trying another in round:  " + std::to_string(game));
      }
    }
    // Without this, the loop above would pass even if no square had ever been found taken.
    EXPECT_TRUE(std::any_of(simulation.begin(), simulation.end(),
                            [](auto& t) { return t.rfind("Spot taken, trying another in round:  ", 0) == 0; }));
    if (round == 0) first = simulation;
    else EXPECT_EQ(simulation, first);
    // Both rounds expect numbering from 1 and counts that add up to 12, so the next one needs a
    // newly opened window.
    ASSERT_TRUE(Run([] { platform::Unload(Game()); }));
    simulation.clear();
  }
}

TEST_F(ContinuousPlayTest, FirstGameStartsWithXLaterOnesWithThePlayersMark) {
  OpenSeeded(5);
  ASSERT_TRUE(Run([] { C("cmdChangeTurn").click(); }));
  ASSERT_EQ(Game().PlayerMark, "O");
  simulation.clear();
  RunGames(3);
  // Collects the text that directly follows each occurrence of the marker; `i + 1 < size` also
  // covers an empty record and a marker in last place.
  auto after = [&](const std::string& marker) {
    std::vector<std::string> next;
    for (size_t i = 0; i + 1 < simulation.size(); ++i)
      if (simulation[i] == marker) next.push_back(simulation[i + 1]);
    return next;
  };
  EXPECT_EQ(after("Simulation running"), std::vector<std::string>{"Searching winning moves for player: [X]"});
  const auto starts = after("Incrementing game");
  ASSERT_EQ(starts.size(), 3u);  // the last is the run's end
  for (size_t i = 0; i + 1 < starts.size(); ++i) EXPECT_EQ(starts[i].rfind("Picking random move: [", 0), 0u) << starts[i];
}

TEST_F(ContinuousPlayTest, UncheckingMidGameEndsTheRunWithoutCountingIt) {
  OpenSeeded(9);
  int picks = 0;
  onSimulation = [&](const std::string& text) {
    // The second random pick falls inside the first game, so the run stops with nothing announced,
    // all counts at zero and the label still at 1.
    if (text.rfind("Picking random move", 0) == 0 && ++picks == 2)
      C("chkSimulation").setValueWithoutClick(platform::kUnchecked);
  };
  C("chkSimulation").setValueWithoutClick(platform::kChecked);
  ASSERT_TRUE(Run([] { C("cmdSimulation").click(); }));
  EXPECT_EQ(Counts(), (std::vector<int>{0, 0, 0}));
  EXPECT_EQ(Caption("lblGame"), "1");
  ExpectRunEnded();
}

TEST_F(ContinuousPlayTest, ARunStartsAsSimPrepSaysAndOnlyOnce) {
  OpenSeeded(11);
  C("lblGame").setCaption("4");
  std::vector<std::unique_ptr<AtNextPass>> presses;
  bool checked = false;
  onSimulation = [&](const std::string& text) {
    // The controls can be examined only here, while the run is on; `checked` later proves that
    // this branch was reached.
    if (text == "Simulation running") {
      TicTacToeWindow& w = Game();
      EXPECT_EQ(w.GetMode(), tictactoe::kContinuous);
      EXPECT_EQ(C("chkComputer").value(), platform::kUnchecked);
      for (const char* c : {"chkComputer", "cmdComputer", "cmdBurnTurn", "cmdChangeTurn", "cmdNew"})
        EXPECT_FALSE(C(c).enabled()) << c;
      checked = true;
    }
    // Each press arrives at a pass inside the running game. Five are queued, yet "Simulation
    // running" must appear once.
    if (text.rfind("Searching for block", 0) == 0 && presses.size() < 5)
      presses.push_back(std::make_unique<AtNextPass>([] { C("cmdSimulation").click(); }));
    if (text.rfind("Game # ", 0) == 0) C("chkSimulation").setValueWithoutClick(platform::kUnchecked);
  };
  C("chkSimulation").setValueWithoutClick(platform::kChecked);
  ASSERT_TRUE(Run([] { C("cmdSimulation").click(); }));
  EXPECT_TRUE(checked);
  EXPECT_EQ(presses.size(), 5u);
  EXPECT_EQ(std::count(simulation.begin(), simulation.end(), "Simulation running"), 1);
  EXPECT_EQ(Announcements().size(), 1u);
  EXPECT_EQ(Counts()[0] + Counts()[1] + Counts()[2], 1);
  // The first game counted under the number the window showed: a run
  // started on a finished game may show shares above 100%.
  EXPECT_EQ(Caption("lblGame"), "5");
}

TEST_F(ContinuousPlayTest, AUsersClickThatEndsTheGameIsScoredAsEnded) {
  OpenSeeded(3);
  // Mid-run, the user fills a winning line for "X" during the loop's waits.
  bool done = false;
  std::unique_ptr<AtNextPass> click;
  onSimulation = [&](const std::string& text) {
    if (!done && text == "Searching winning moves for player: [X]") {
      done = true;
      click = std::make_unique<AtNextPass>([] {
        // Board and turn are set before the click, which then plays X on index 2 and completes the
        // top row: "XX.OO...." becomes "XXXOO....".
        SetBoard("XX.OO....");
        C("lblTurn").setCaption("X");
        Square(2).click();
      });
    }
    if (text.rfind("Game # ", 0) == 0) C("chkSimulation").setValueWithoutClick(platform::kUnchecked);
  };
  C("chkSimulation").setValueWithoutClick(platform::kChecked);
  ASSERT_TRUE(Run([] { C("cmdSimulation").click(); }));
  ASSERT_TRUE(click && click->ran());
  EXPECT_EQ(Announcements(), std::vector<std::string>{"Game # 1, X wins"});
  EXPECT_EQ(Counts(), (std::vector<int>{1, 0, 0}));
}

TEST_F(ContinuousPlayTest, ABoardFilledByTheUserEndsTheRunThroughItsEndSteps) {
  OpenSeeded(3);
  bool done = false;
  std::unique_ptr<AtNextPass> fill;
  onSimulation = [&](const std::string& text) {
    if (!done && text.rfind("Picking random move", 0) == 0) {
      done = true;
      fill = std::make_unique<AtNextPass>([] {
        // A full board without a line, written directly, so no move has ended the game. The test
        // never unchecks the box; the run has to do that itself.
        SetBoard("XOXXOOOXX");
        Game().GameResult = "+";
      });
    }
  };
  C("chkSimulation").setValueWithoutClick(platform::kChecked);
  ASSERT_TRUE(Run([] { C("cmdSimulation").click(); }));
  ASSERT_TRUE(fill && fill->ran());
  ExpectRunEnded();
}

TEST_F(ContinuousPlayTest, TheTimerCountsTheSeedAndWraps) {
  Open();
  // 2147483546 still steps to 2147483646, but a step that would reach 2147483647 or more gives
  // -2147483647, whatever the excess: 2147483600 lands there too.
  const std::vector<std::pair<keno::Int32, keno::Int32>> ticks = {
      {0, 100}, {2147483546, 2147483646}, {2147483547, -2147483647}, {2147483600, -2147483647},
      {-2147483647, -2147483547}};
  for (const auto& [from, to] : ticks) {
    tictactoe::ElapsedTime = from;
    ASSERT_TRUE(Run([] { C("tmrTicTacToe").onTimer(); }));
    EXPECT_EQ(tictactoe::ElapsedTime, to) << from;
  }
}

// A seeded storm of clicks, keys, presses and gestures, many of them nested
// inside the waits of moves, searches, runs and openings.
TEST_F(ContinuousPlayTest, RandomActionsNestedInWaits) {
  Open();
  std::mt19937 random(20261221);
  // `n` must be above zero; the result lies in 0 to n - 1.
  auto pick = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
  int depth = 0;
  long passes = 0;
  int nestedLeft = 2500;
  auto act = [&] {
    // A close request may have unloaded the window, so this action only opens it again.
    if (!Game().loaded()) {
      platform::TheForm<tictactoe::TicTacToeWindow>().show();
      if (Game().loaded()) C("hsbDelay").setValue(1);
      return;
    }
    ++depth;
    switch (pick(16)) {
      case 0: case 1: case 2: Square(pick(9)).click(); break;
      // The string holds 14 characters, so the index never reaches its terminator; the last four
      // are not digits.
      case 3: { int k = "1234567890aX\r "[pick(14)]; Square(pick(9)).onKeyPress(k); break; }
      case 4: C("cmdComputer").click(); break;
      case 5: C("cmdBurnTurn").click(); break;
      case 6: C("cmdChangeTurn").click(); break;
      // Enabled first, because a disabled button takes no click.
      case 7: C("cmdNew").setEnabled(true); C("cmdNew").click(); break;
      case 8: C("cmdClear").click(); break;
      case 9: C("chkSimulation").setValueWithoutClick(pick(2) ? platform::kChecked : platform::kUnchecked);
              C("cmdSimulation").click(); break;
      case 10: C("lblTurn").onMouseDown(1 + pick(2), pick(8), 0, 0); break;
      case 11: Square(pick(9)).onMouseDown(1 + pick(2), pick(8), 0, 0); break;
      case 12: C("lblGame").onMouseDown(1 + pick(4), pick(8), 0, 0); break;
      case 13: { platform::Control& box = C("chkComputer");
                 box.userSetValue(box.value() == platform::kChecked ? platform::kUnchecked : platform::kChecked); break; }
      case 14: C("hsbDelay").setValue(pick(3)); break;
      case 15: if (pick(40) == 0) platform::RequestClose(Game(), pick(4)); else C("lblWinner").click(); break;
    }
    --depth;
  };
  testing_support::PassCounter nested([&](int) {
    ++passes;
    // Runs end within a bounded number of passes.
    if (passes % 3000 == 0 && Game().loaded()) C("chkSimulation").setValueWithoutClick(platform::kUnchecked);
    // At most three actions counted by `depth` are stacked. The order matters for the replay:
    // pick(25) draws a number only when the first two tests hold.
    if (depth < 3 && nestedLeft > 0 && pick(25) == 0) {
      // Taken off before Run, whose own passes come back into this callback and must see the
      // smaller budget.
      --nestedLeft;
      Run(act);
    }
  });
  for (int i = 0; i < 1500; ++i) {
    ASSERT_TRUE(Run(act));
    if (Game().loaded()) {
      for (int s = 0; s < 9; ++s) {
        const std::string mark = Square(s).caption();
        ASSERT_TRUE(mark.empty() || mark == "X" || mark == "O") << mark;
      }
    }
  }
  EXPECT_GT(passes, 1000);
  // The whole budget of 2500 must be spent, which shows that actions really ran inside waits.
  EXPECT_EQ(nestedLeft, 0);
}

}  // namespace
