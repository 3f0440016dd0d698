// The tic tac toe window: its winner test on its squares, its opening and New Game with
// their texts and waits, the modes and the computer box, Clear Board, the
// statistics, the delay bar, the hide buttons and closing.
#include <QImage>
#include <QScrollBar>
#include <QWidget>
#include <QTest>

#include <algorithm>
#include <memory>

#include <tuple>

#include "engine/errors.h"
#include "engine/main_window.h"
#include "platform/testing.h"
#include "tests/tictactoe/tictactoe_test.h"
#include "tictactoe/board.h"

namespace {

using testing_support::AtNextPass;
using testing_support::PassCounter;
using tictactoe::TicTacToeWindow;

// Drives the real tic tac toe window from outside: a test sets captions and values, clicks or
// calls a method inside Run, then reads labels, boxes and fields back. Most tests begin with Open,
// which starts a keno game, shows the window, cuts the wait to one pass and empties the recorded
// texts and boxes. The status line is the main trace of order, and PassCounter measures waits in
// passes of the message loop. To act in the middle of a wait, a test queues an AtNextPass from
// onSimulation or from a counter's callback. The wait length, keno::SystemDelayInterval, is shared
// with the keno program, so a change made here affects both windows.
class TicTacToeWindowTest : public testing_support::TicTacToeTest {};

// Checks that the winner comes from the order of the elements passed in, not from the layout of
// the window's own board.
TEST_F(TicTacToeWindowTest, CheckWinReadsTheSquaresItIsGiven) {
  Open();
  SetBoard("O..O..O..");
  EXPECT_EQ(Game().CheckWin(Game().Squares()), "O");
  tictactoe::Sqrz squares = Game().Squares();
  // After the swap, position 0 holds the empty corner 8 and position 8 holds corner 0. The full
  // left column 0, 3, 6 is then seen as O at 3, 6 and 8, which is no line, so the answer is "-".
  std::swap(squares[0], squares[8]);  // element k is square k only as the caller builds it
  SetBoard("O.XO..O..");
  EXPECT_EQ(Game().CheckWin(squares), "-");
}

// Does not use Open, because Open would discard the opening texts and shorten the waits that are
// measured here.
TEST_F(TicTacToeWindowTest, FirstOpeningShowsNineTextsEachHeldFor2500Passes) {
  ASSERT_TRUE(StartGame());
  // A value the opening must replace before its first wait. If 77 survived, the first gap below
  // would be 77 passes instead of 2500.
  keno::SystemDelayInterval = 77;
  PassCounter counter;
  std::vector<int> at;
  // The hook runs as the caption is set, before the wait that follows it, so the number stored is
  // the pass at which that text appeared.
  onSimulation = [&](const std::string&) { at.push_back(counter.passes()); };
  ASSERT_TRUE(Run([] { platform::TheForm<tictactoe::TicTacToeWindow>().show(); }));
  // A closing mark after show returns. It gives the ninth text an end to measure to, hence ten
  // marks for nine texts.
  at.push_back(counter.passes());

  EXPECT_EQ(simulation, (std::vector<std::string>{
                            "Computer set to: [O]", "Player set to: [X]", "Difficulty set to: [0]",
                            "Mode set to: [Regular Mode, One Player]", "Scores reset", "Percentages initialized",
                            "Linear play system initialized", "Play initialized", "Play board initialized"}));
  ASSERT_EQ(at.size(), 10u);
  // The gap from mark i-1 to mark i is the time text i-1 was held, which is why the failure
  // message names simulation[i - 1].
  for (size_t i = 1; i < at.size(); ++i) EXPECT_EQ(at[i] - at[i - 1], 2500) << simulation[i - 1];
  EXPECT_EQ(keno::SystemDelayInterval, 2500);

  TicTacToeWindow& w = Game();
  EXPECT_TRUE(w.visible());
  EXPECT_EQ(w.caption(), "Ostrel's Tic Tac Toe [Regular Mode, One Player]");
  EXPECT_EQ(Caption("lblDifficulty"), "CIQ: 0");
  EXPECT_EQ(Caption("lblDelay"), "Delay: 2500");
  EXPECT_EQ(Caption("lblGame"), "1");
  for (const char* count : {"lblPlayerX", "lblPlayerO", "lblPlayerT"}) EXPECT_EQ(Caption(count), "0");
  for (const char* share : {"lblXPercent", "lblOPercent", "lblTPercent"}) EXPECT_EQ(Caption(share), "0%");
  EXPECT_EQ(Caption("lblWinner"), "NONE");
  EXPECT_EQ(Caption("lblTurn"), "X");
  EXPECT_EQ(Caption("lblStatus"), "Active turn");
  EXPECT_EQ(C("chkComputer").value(), platform::kChecked);
  EXPECT_EQ(C("chkSimulation").value(), platform::kUnchecked);
  EXPECT_TRUE(C("chkSimulation").enabled());
  EXPECT_FALSE(C("cmdNew").enabled());
  EXPECT_TRUE(C("cmdBurnTurn").enabled());
  EXPECT_TRUE(C("cmdChangeTurn").enabled());
  EXPECT_EQ(Board(), ".........");
  for (int i = 0; i < 9; ++i) EXPECT_TRUE(Square(i).enabled());
  EXPECT_EQ(w.ComputerMark, "O");
  EXPECT_EQ(w.PlayerMark, "X");
  EXPECT_EQ(w.KeepScores, keno::kFalse);
  EXPECT_EQ(w.NearWins, tictactoe::kNearWins);
  EXPECT_TRUE(boxes.empty());
}

// New Game runs the same load as the opening but must carry over the level, the counts and the
// game number, while the marks and the turn go back to their starting values.
TEST_F(TicTacToeWindowTest, NewGameKeepsLevelAndStatisticsAndIgnoresASecondPress) {
  Open();
  TicTacToeWindow& w = Game();
  ASSERT_TRUE(Run([&] { w.SetDifficulty(2); }));
  C("lblPlayerX").setCaption("4");
  C("lblPlayerT").setCaption("2");
  C("lblGame").setCaption("6");
  // Open shortened only the shared interval and left the bar alone. Without this line New Game
  // would go back to the bar's longer value and hold its texts for that long.
  C("hsbDelay").setValue(3);  // New Game takes the bar's value again
  // Turns the marks over first, so that finding "X" and "O" again at the end proves New Game set
  // them.
  ASSERT_TRUE(Run([&] { C("cmdChangeTurn").click(); }));
  ASSERT_EQ(w.PlayerMark, "O");
  simulation.clear();

  std::unique_ptr<AtNextPass> second;
  // The second press is queued at the first status text and so lands inside New Game's own wait.
  // The test on second queues it once, not again at each later text.
  onSimulation = [&](const std::string&) {
    if (!second) second = std::make_unique<AtNextPass>([] { C("cmdNew").click(); });
  };
  // The button is disabled while a game is being played, as the opening test shows, so it has to
  // be enabled by hand before it can be clicked.
  C("cmdNew").setEnabled(true);
  ASSERT_TRUE(Run([] { C("cmdNew").click(); }));
  // Without this check the test would also pass if the second press had never happened.
  ASSERT_TRUE(second && second->ran());

  // Eight texts, not nine: the difficulty line is missing and the scores line reads "not reset". A
  // second run let in by the extra press would add more texts and raise the game number from 6 to
  // 8 instead of 7.
  EXPECT_EQ(simulation, (std::vector<std::string>{"Computer set to: [O]", "Player set to: [X]",
                                                  "Mode set to: [Regular Mode, One Player]", "Scores not reset",
                                                  "Percentages initialized", "Linear play system initialized",
                                                  "Play initialized", "Play board initialized"}));
  EXPECT_EQ(Caption("lblGame"), "7");
  EXPECT_EQ(Caption("lblPlayerX"), "4");
  EXPECT_EQ(Caption("lblPlayerT"), "2");
  EXPECT_EQ(w.Difficulty, 2);
  EXPECT_EQ(Caption("lblDifficulty"), "CIQ: 2");
  EXPECT_EQ(w.PlayerMark, "X");
  EXPECT_EQ(w.ComputerMark, "O");
  EXPECT_EQ(Caption("lblTurn"), "X");
  EXPECT_EQ(w.KeepScores, keno::kFalse);
  EXPECT_EQ(keno::SystemDelayInterval, 3);
}

// Each value that Clear Board should reset is first moved off its default, and so are the mode,
// level and player's mark that it should leave alone.
TEST_F(TicTacToeWindowTest, ClearBoardResetsStatisticsButKeepsModeLevelAndMarks) {
  Open();
  TicTacToeWindow& w = Game();
  ASSERT_TRUE(Run([&] { w.SetDifficulty(3); }));
  Toggle("chkComputer");  // two players
  w.PlayerMark = "O";
  SetBoard("XO.......");
  for (int i = 0; i < 9; ++i) Square(i).setEnabled(false);
  C("lblGame").setCaption("9");
  C("lblPlayerO").setCaption("5");
  C("lblTPercent").setCaption("55%");
  C("lblWinner").setCaption("Winner: O");
  C("lblTurn").setCaption("");
  C("cmdNew").setEnabled(true);
  C("cmdBurnTurn").setEnabled(false);
  simulation.clear();
  // Zero passes means Clear Board does its work without a wait. The one text recorded is the empty
  // one that blanks the status line.
  const int passes = PassesOf([] { C("cmdClear").click(); });

  EXPECT_EQ(passes, 0);
  EXPECT_EQ(simulation, std::vector<std::string>{""});
  EXPECT_EQ(Caption("lblGame"), "1");
  EXPECT_EQ(Counts(), (std::vector<int>{0, 0, 0}));
  for (const char* share : {"lblXPercent", "lblOPercent", "lblTPercent"}) EXPECT_EQ(Caption(share), "0%");
  EXPECT_EQ(Caption("lblWinner"), "NONE");
  EXPECT_EQ(Caption("lblTurn"), "X");  // not the player's mark
  EXPECT_EQ(Caption("lblStatus"), "Active turn");
  EXPECT_EQ(w.caption(), "Ostrel's Tic Tac Toe [Regular Mode, Two Players]");
  EXPECT_FALSE(C("cmdNew").enabled());
  EXPECT_TRUE(C("cmdBurnTurn").enabled());
  EXPECT_EQ(Board(), ".........");
  for (int i = 0; i < 9; ++i) {
    EXPECT_TRUE(Square(i).enabled());
    EXPECT_EQ(Square(i).font().size, 8.25);
  }
  EXPECT_EQ(w.Difficulty, 3);
  EXPECT_EQ(w.PlayerMark, "O");
  EXPECT_EQ(w.GetMode(), tictactoe::kTwoPlayers);
}

// A user's click on the computer box runs its handler, which sets the mode and takes the
// computer's mark from the turn label: "X" to move gives "O", "O" gives "X".
TEST_F(TicTacToeWindowTest, ComputerBoxFromTheUserTakesTheMarkNotToMove) {
  Open();
  TicTacToeWindow& w = Game();
  // Unchecked: two players, the computer back to "O".
  Toggle("chkComputer");
  EXPECT_EQ(w.GetMode(), tictactoe::kTwoPlayers);
  EXPECT_EQ(C("chkSimulation").value(), platform::kUnchecked);
  EXPECT_EQ(w.ComputerMark, "O");
  EXPECT_EQ(simulation.back(), "Computer set to: [O]");

  // An empty turn yields the mark "invalid", the same word GetOppositeTurn returns for a turn it
  // doesn't know, and no message box appears.
  for (const auto& [turn, mark] : std::vector<std::pair<std::string, std::string>>{
           {"X", "O"}, {"O", "X"}, {"", "invalid"}}) {
    // Puts the box back without running Click, so the Toggle below goes from unchecked to checked
    // in each round. Otherwise the second round would uncheck it and select two players.
    C("chkComputer").setValueWithoutClick(platform::kUnchecked);
    C("lblTurn").setCaption(turn);
    Toggle("chkComputer");
    EXPECT_EQ(C("chkComputer").value(), platform::kChecked);
    EXPECT_EQ(w.GetMode(), tictactoe::kOnePlayer);
    EXPECT_EQ(w.ComputerMark, mark) << turn;
    EXPECT_EQ(simulation.back(), "Computer set to: [" + mark + "]");
    // The click leaves the player's mark alone whatever the turn is, so after the "O" row both
    // marks read "X".
    EXPECT_EQ(w.PlayerMark, "X");
  }
  EXPECT_TRUE(boxes.empty());
}

// Setting a box from code must not act like a user's click, since the click handler would
// overwrite the computer's mark from the turn label.
TEST_F(TicTacToeWindowTest, BoxesSetFromCodeRunNoClick) {
  Open();
  TicTacToeWindow& w = Game();
  // A finished two-player game leaves the turn empty; New Game's Load then
  // checks the computer box without taking the computer's mark from it.
  Toggle("chkComputer");
  C("lblTurn").setCaption("");
  C("cmdNew").setEnabled(true);
  ASSERT_TRUE(Run([] { C("cmdNew").click(); }));
  // The load sets the mark before the mode. A Click raised by setting the mode would therefore
  // come last and, with the turn empty, leave "invalid" here.
  EXPECT_EQ(w.ComputerMark, "O");
  EXPECT_EQ(C("chkComputer").value(), platform::kChecked);
  // Grayed by the continuous mode: a click on the grayed box from code does nothing.
  ASSERT_TRUE(Run([&] { w.SetMode(tictactoe::kContinuous); }));
  EXPECT_EQ(C("chkComputer").value(), platform::kGrayed);
  EXPECT_EQ(w.ComputerMark, "O");
}

// SetMode accepts its known texts exactly. Anything else shows a critical box and falls back to
// one player.
TEST_F(TicTacToeWindowTest, SetModeAsATable) {
  Open();
  TicTacToeWindow& w = Game();
  using platform::kChecked;
  using platform::kGrayed;
  using platform::kUnchecked;
  // Columns: text given, mode expected, value of chkComputer, value of chkSimulation, and whether
  // the message box appears. The lower-case row shows that case counts, and the last row that a
  // very long text with percent signs and line ends is refused like any other.
  const std::vector<std::tuple<std::string, std::string, int, int, bool>> cases = {
      {tictactoe::kContinuous, tictactoe::kContinuous, kGrayed, kChecked, false},
      {tictactoe::kTwoPlayers, tictactoe::kTwoPlayers, kUnchecked, kUnchecked, false},
      {tictactoe::kOnePlayer, tictactoe::kOnePlayer, kChecked, kUnchecked, false},
      {"", tictactoe::kOnePlayer, kChecked, kUnchecked, true},
      {"[regular mode, one player]", tictactoe::kOnePlayer, kChecked, kUnchecked, true},
      {std::string(5000, '%') + "\r\n&", tictactoe::kOnePlayer, kChecked, kUnchecked, true},
  };
  for (const auto& [given, mode, computer, continuous, box] : cases) {
    // Starting values opposite to what the one-player rows expect, so those rows pass only if
    // SetMode writes both boxes.
    C("chkComputer").setValueWithoutClick(kUnchecked);
    C("chkSimulation").setValueWithoutClick(kChecked);
    boxes.clear();
    ASSERT_TRUE(Run([&] { w.SetMode(given); }));
    EXPECT_EQ(w.GetMode(), mode);
    EXPECT_EQ(w.caption(), "Ostrel's Tic Tac Toe " + mode);
    EXPECT_EQ(C("chkComputer").value(), computer) << given.substr(0, 40);
    EXPECT_EQ(C("chkSimulation").value(), continuous) << given.substr(0, 40);
    EXPECT_EQ(simulation.back(), "Mode set to: " + mode);
    EXPECT_EQ(BoxShown("Mode not valid, default mode set"), box);
    if (box) {
      EXPECT_EQ(boxes[0].style, platform::kCritical);
      EXPECT_EQ(boxes[0].title, "Tic Tac Toe");
    }
  }
  // Death Mode changes only the mode and the caption.
  C("chkComputer").setValueWithoutClick(kUnchecked);
  // This pair of values matches none of the table's results, so finding it unchanged shows that
  // Death Mode touches neither box.
  C("chkSimulation").setValueWithoutClick(kChecked);
  ASSERT_TRUE(Run([&] { w.SetMode(tictactoe::kDeathMode); }));
  EXPECT_EQ(w.caption(), "Ostrel's Tic Tac Toe [Death Mode]");
  EXPECT_EQ(C("chkComputer").value(), kUnchecked);
  EXPECT_EQ(C("chkSimulation").value(), kChecked);
}

// Covers the helpers the game is built on: index shifts, text trimming, reading and reversing the
// turn, and writing or clearing a square.
TEST_F(TicTacToeWindowTest, TurnsAndSquares) {
  Open();
  TicTacToeWindow& w = Game();
  EXPECT_EQ(w.BaseZero(0), -1);
  EXPECT_EQ(w.BaseOne(8), 9);
  EXPECT_EQ(TicTacToeWindow::RawValue(0), "0");
  EXPECT_EQ(TicTacToeWindow::RawValue(12), "12");
  EXPECT_EQ(TicTacToeWindow::RawString(""), "");
  // RawString drops the first character whatever it is, and an empty string stays empty.
  EXPECT_EQ(TicTacToeWindow::RawString("abc"), "bc");

  // The turn is read first, then one wait.
  std::string read;
  EXPECT_EQ(PassesOf([&] { read = w.ActiveTurn(); }), 1);
  EXPECT_EQ(read, "X");
  EXPECT_EQ(PassesOf([&] { read = w.GetOppositeTurn(); }), 1);
  EXPECT_EQ(read, "O");
  C("lblTurn").setCaption("O");
  // The same call costs one pass when X is to move and two when O is, so the length of a turn
  // depends on who has it.
  EXPECT_EQ(PassesOf([&] { read = w.GetOppositeTurn(); }), 2);
  EXPECT_EQ(read, "X");
  ASSERT_TRUE(Run([&] { read = w.OppositeTurn(); }));
  EXPECT_EQ(read, "X");

  // Near misses of a valid turn: empty, wrong case, two marks, a leading blank. OppositeTurn
  // reports them in a box and returns an empty string, while GetOppositeTurn returns "invalid".
  for (const std::string odd : {"", "x", "XO", " X"}) {
    boxes.clear();
    C("lblTurn").setCaption(odd);
    ASSERT_TRUE(Run([&] { read = w.OppositeTurn(); }));
    EXPECT_EQ(read, "");
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "Error: Invalid Turn");
    EXPECT_EQ(boxes[0].style, platform::kCritical);
    EXPECT_EQ(boxes[0].title, "Tic Tac Toe");
    ASSERT_TRUE(Run([&] { read = w.GetOppositeTurn(); }));
    EXPECT_EQ(read, "invalid");
  }

  C("lblTurn").setCaption("O");
  // SetSpace takes no mark; it writes the one in the turn label, so the label must be set first.
  ASSERT_TRUE(Run([&] { w.SetSpace(4); }));
  EXPECT_EQ(w.Player(4), "O");
  EXPECT_EQ(w.Occupied(4), keno::kTrue);
  EXPECT_EQ(w.SquareEmpty(4), keno::kFalse);
  ASSERT_TRUE(Run([&] { w.ClearSpace(4); }));
  EXPECT_EQ(Board(), ".........");
  EXPECT_EQ(w.SquareEmpty(4), keno::kTrue);

  // An index outside the board is a run-time error, not a read beside it.
  testing_support::ExpectUntrappedError(platform::kSubscriptOutOfRange);
  // One below the board, one past its last square, and the lowest Int16. The record is cleared
  // before each call so that an error left by the previous one can't satisfy the check.
  for (keno::Int16 bad : {keno::Int16{-1}, keno::Int16{9}, keno::Int16{-32768}}) {
    keno::ResetErrorRecord();
    EXPECT_TRUE(Run([&] { w.SquareEmpty(bad); }));
    EXPECT_EQ(keno::ErrorNumber, platform::kSubscriptOutOfRange);
    keno::ResetErrorRecord();
    EXPECT_TRUE(Run([&] { w.SetSpace(bad); }));
    EXPECT_EQ(keno::ErrorNumber, platform::kSubscriptOutOfRange);
  }
}

// Shares are a count divided by the game number, cut down to a whole percent. The winner text
// names a second place only when CATS leads.
TEST_F(TicTacToeWindowTest, CalculatePercentsAsATable) {
  Open();
  TicTacToeWindow& w = Game();
  struct Case {
    std::string game, x, o, t;
    std::string xp, op, tp, winner;
  };
  // The 28% for 29 of 100 is intended: in double precision 0.29 * 100 is 28.999999999999996, and
  // cutting it off gives 28. In the same way 57 gives 56 and 58 gives 57, while 14 and 42 come out
  // whole. Multiplying before dividing, or rounding, would break these rows.
  const std::vector<Case> cases = {
      {"1", "1", "0", "0", "100%", "0%", "0%", "Winner: X"},
      {"3", "1", "1", "1", "33%", "33%", "33%", "Three way tie"},
      {"3", "0", "1", "2", "0%", "33%", "66%", "Winner: CATS, Second: O"},
      {"100", "29", "57", "14", "28%", "56%", "14%", "Winner: O"},
      {"100", "58", "0", "42", "57%", "0%", "42%", "Winner: X"},
      {"50", "29", "0", "21", "57%", "0%", "42%", "Winner: X"},
      {"4", "2", "0", "2", "50%", "0%", "50%", "Tie between: X and CATS"},
      {"4", "1", "0", "3", "25%", "0%", "75%", "Winner: CATS, Second: X"},
      {"4", "2", "2", "0", "50%", "50%", "0%", "Tie between: X and O"},
      {"4", "0", "2", "2", "0%", "50%", "50%", "Tie between: O and CATS"},
      {"4", "1", "1", "2", "25%", "25%", "50%", "Winner: CATS, Second: X and O"},
      {"1", "3", "0", "0", "300%", "0%", "0%", "Winner: X"},       // a run begun on a finished game
      {"1", "99999999999", "", "x", "32767%", "0%", "0%", "Winner: X"},  // no share overflows
      {"2", "abc", "1", "", "0%", "50%", "0%", "Winner: O"},       // odd captions read as 0
  };
  for (const Case& c : cases) {
    C("lblGame").setCaption(c.game);
    C("lblPlayerX").setCaption(c.x);
    C("lblPlayerO").setCaption(c.o);
    C("lblPlayerT").setCaption(c.t);
    ASSERT_TRUE(Run([&] { w.CalculatePercents(); }));
    EXPECT_EQ(Caption("lblXPercent"), c.xp) << c.game << " " << c.x;
    EXPECT_EQ(Caption("lblOPercent"), c.op) << c.game << " " << c.o;
    EXPECT_EQ(Caption("lblTPercent"), c.tp) << c.game << " " << c.t;
    EXPECT_EQ(Caption("lblWinner"), c.winner) << c.game;
  }
  // No game number: nothing changes.
  for (const char* game : {"0", "", "zero"}) {
    C("lblGame").setCaption(game);
    C("lblPlayerX").setCaption("5");
    ASSERT_TRUE(Run([&] { w.CalculatePercents(); }));
    EXPECT_EQ(Caption("lblXPercent"), "0%");
    EXPECT_EQ(Caption("lblWinner"), "Winner: O");
  }
}

// Separates the status calls that wait from the one that doesn't: NextGame and
// UpdateSimulationStatus take one pass each, ClearSimulationStatus none.
TEST_F(TicTacToeWindowTest, CountsAndTheStatusLine) {
  Open();
  TicTacToeWindow& w = Game();
  C("lblGame").setCaption("9");
  EXPECT_EQ(PassesOf([&] { w.NextGame(); }), 1);
  EXPECT_EQ(Caption("lblGame"), "10");
  EXPECT_EQ(simulation.back(), "Incrementing game");
  // An empty game label counts as 0, so the next game is 1.
  C("lblGame").setCaption("");
  ASSERT_TRUE(Run([&] { w.NextGame(); }));
  EXPECT_EQ(Caption("lblGame"), "1");
  EXPECT_EQ(PassesOf([&] { w.UpdateSimulationStatus("Anything"); }), 1);
  EXPECT_EQ(Caption("lblSimulation"), "Anything");
  EXPECT_EQ(PassesOf([&] { w.ClearSimulationStatus(); }), 0);
  EXPECT_EQ(Caption("lblSimulation"), "");
  EXPECT_EQ(w.DebugMode(), keno::kTrue);

  // A level set from code shows with and without the blank.
  ASSERT_TRUE(Run([&] { w.SetDifficulty(2); }));
  EXPECT_EQ(Caption("lblDifficulty"), "CIQ: 2");
  EXPECT_EQ(simulation.back(), "Difficulty set to: [2]");

  // Clicking the winner label shows its text in a box, here "NONE" as the opening left it. The
  // expected title ends in a blank.
  ASSERT_TRUE(Run([] { C("lblWinner").click(); }));
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, "NONE");
  EXPECT_EQ(boxes[0].style, platform::kExclamation);
  EXPECT_EQ(boxes[0].title, "Ostrel's Tic Tac Toe ");
}

// The bar writes the interval that both windows wait by, so at 0 the keno status report takes no
// passes either.
TEST_F(TicTacToeWindowTest, DelayBarSetsTheProgramsWait) {
  Open();
  TicTacToeWindow& w = Game();
  platform::Control& bar = C("hsbDelay");
  EXPECT_EQ(bar.min(), 0);
  EXPECT_EQ(bar.max(), 5000);
  EXPECT_EQ(bar.smallChange(), 25);
  EXPECT_EQ(bar.largeChange(), 100);

  ASSERT_TRUE(Run([&] { bar.setValue(0); }));
  EXPECT_EQ(keno::SystemDelayInterval, 0);
  EXPECT_EQ(Caption("lblDelay"), "Delay: 0");
  EXPECT_EQ(PassesOf([&] { w.UpdateSimulationStatus("x"); }), 0);
  EXPECT_EQ(PassesOf([&] { w.ActiveTurn(); }), 0);
  EXPECT_EQ(PassesOf([] { keno::ReportStatus("keno"); }), 0);

  // The native bar's arrow moves it by its small change, raising Change.
  QScrollBar* native = qobject_cast<QScrollBar*>(platform::WidgetOf(bar));
  ASSERT_NE(native, nullptr);
  // From 0, one arrow step adds the small change of 25, and the page step below adds 100, giving
  // 125.
  native->triggerAction(QAbstractSlider::SliderSingleStepAdd);
  EXPECT_EQ(bar.value(), 25);
  EXPECT_EQ(keno::SystemDelayInterval, 25);
  native->triggerAction(QAbstractSlider::SliderPageStepAdd);
  EXPECT_EQ(Caption("lblDelay"), "Delay: 125");
  // Dragging the thumb: Scroll at each step (the label follows), Change once
  // when it is let go.
  int changes = 0, scrolls = 0;
  // The window's own handler is kept and called from both counting wrappers, so the label and the
  // interval still follow the bar while events are counted.
  const auto handler = bar.onChange;
  bar.onChange = [&] { ++changes; handler(); };
  bar.onScroll = [&] { ++scrolls; handler(); };
  // While the slider is held down the two values raise two Scrolls. Change comes once, on release,
  // with the final 900.
  native->setSliderDown(true);
  native->setValue(700);
  native->setValue(900);
  EXPECT_EQ(Caption("lblDelay"), "Delay: 900");
  EXPECT_EQ(bar.value(), 900);
  native->setSliderDown(false);
  EXPECT_EQ(scrolls, 2);
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(keno::SystemDelayInterval, 900);
  // The wrappers refer to this test's local variables, so they must be taken off the bar before
  // those go out of scope.
  bar.onChange = handler;
  bar.onScroll = handler;

  // A running wait keeps its length.
  keno::SystemDelayInterval = 40;
  std::unique_ptr<AtNextPass> change;
  PassCounter counter([&](int pass) {
    // Sets the bar to 0 from inside the 40-pass wait. The wait still runs 40 or 41 passes, which
    // shows that it took its length at the start, while the interval already reads 0 for the next
    // one.
    if (pass == 3 && !change) change = std::make_unique<AtNextPass>([&] { bar.setValue(0); });
  });
  ASSERT_TRUE(Run([&] { w.UpdateSimulationStatus("long"); }));
  EXPECT_GE(counter.passes(), 40);
  EXPECT_LE(counter.passes(), 41);
  EXPECT_EQ(keno::SystemDelayInterval, 0);

  // A click on the keno window's status line ends this window's wait.
  keno::SystemDelayInterval = 30000;
  std::unique_ptr<AtNextPass> kill;
  PassCounter second([&](int pass) {
    // The click comes at pass 5 of a 30000-pass wait, and ending below 20 passes shows that it cut
    // the wait short.
    if (pass == 5 && !kill) kill = std::make_unique<AtNextPass>([] { keno::KenoControl("lblStatus").click(); });
  });
  ASSERT_TRUE(Run([&] { w.UpdateSimulationStatus("killed"); }));
  EXPECT_LT(second.passes(), 20);
}

// Each button is clicked twice, to hide its group and then to show it again, and after each click
// the whole window is checked, so a button that touches a control outside its group fails.
TEST_F(TicTacToeWindowTest, HideButtonsTurnTheirGroupsOver) {
  Open();
  const std::vector<std::pair<const char*, std::vector<std::string>>> groups = {
      {"cmdHideStatus", {"lblSimulation"}},
      {"cmdHideTurn", {"lblTurn", "lblStatus", "lblDelay", "hsbDelay"}},
      {"cmdHideBoard", {"cmdBoard", "linBoard"}},
      {"cmdHideStats", {"lbl_Game", "lblGame", "lbl_PlayerX", "lblPlayerX", "lblXPercent", "lbl_PlayerO",
                        "lblPlayerO", "lblOPercent", "lblTieGame", "lblPlayerT", "lblTPercent", "lblWinner"}},
  };
  auto inGroup = [](const std::vector<std::string>& group, const platform::Control& c) {
    // Compares names only, so one entry such as "cmdBoard" or "linBoard" covers all the elements
    // of that control array.
    return std::find(group.begin(), group.end(), c.name()) != group.end();
  };
  TicTacToeWindow& w = Game();
  for (const auto& [button, group] : groups) {
    for (bool shown : {false, true}) {
      ASSERT_TRUE(Run([b = button] { C(b).click(); }));
      for (int i = 0; i < w.controlCount(); ++i) {
        platform::Control& c = w.controlAt(i);
        if (c.kind() == platform::ControlKind::Timer) continue;
        EXPECT_EQ(c.visible(), inGroup(group, c) ? shown : true) << button << " " << c.name();
      }
    }
  }
  // Hidden labels still take their texts.
  ASSERT_TRUE(Run([] { C("cmdHideStatus").click(); }));
  ASSERT_TRUE(Run([] { Game().UpdateSimulationStatus("unseen"); }));
  EXPECT_EQ(Caption("lblSimulation"), "unseen");
}

// However the window is closed, it must unload, uncheck the simulation box, bring keno back and
// show its thanks once.
TEST_F(TicTacToeWindowTest, EveryCloseHidesThanksAndShowsKeno) {
  for (int cause : {platform::kCloseByUser, platform::kCloseByProgram, platform::kCloseBySessionEnd,
                    platform::kCloseByTaskManager}) {
    Open();
    // Keno is hidden and the simulation box checked beforehand, so that the checks after the close
    // prove the close changed both.
    keno::Keno().hide();
    C("chkSimulation").setValueWithoutClick(platform::kChecked);
    bool closed = false;
    ASSERT_TRUE(Run([&] { closed = platform::RequestClose(Game(), cause); }));
    EXPECT_TRUE(closed) << cause;
    EXPECT_FALSE(Game().loaded());
    EXPECT_FALSE(Game().visible());
    EXPECT_EQ(C("chkSimulation").value(), platform::kUnchecked);
    EXPECT_TRUE(keno::Keno().visible());
    ASSERT_EQ(boxes.size(), 1u) << cause;
    EXPECT_EQ(boxes[0].text,
              "Thanks for playing Ostrel's Tic Tac Toe for Windows 95.\rNow it's time for Ostrel's Keno for Windows 95.");
    EXPECT_EQ(boxes[0].style, platform::kInformation);
    EXPECT_EQ(boxes[0].title, "Good game, but now for some keno...");
  }
  // Done unloads the window the same way.
  Open();
  ASSERT_TRUE(Run([] { C("cmdDone").click(); }));
  EXPECT_FALSE(Game().loaded());
  EXPECT_TRUE(BoxShown("Thanks for playing Ostrel's Tic Tac Toe for Windows 95.\rNow it's time for Ostrel's Keno for Windows 95."));
}

// Closes the window at the moment the status line shows `closeAt`, inside
// the wait that follows it.
class CloseInsideLoadTest : public testing_support::TicTacToeTest {
 protected:
  // The last recorded text must be the one at which the window was closed, which shows that the
  // interrupted load stopped when its wait returned.
  void ExpectClosedAt(const std::string& closeAt) {
    EXPECT_FALSE(Game().loaded());
    EXPECT_EQ(simulation.back(), closeAt);  // nothing written after the close
  }
  // Opens the window again after a close in mid-load. Nine texts mean a full first opening, not
  // New Game's eight, and the default counts show that nothing carried over from the interrupted
  // run.
  void ExpectFreshOpening() {
    // Drops the caller's closing hook so that it plays no part in the new opening.
    onSimulation = nullptr;
    simulation.clear();
    ASSERT_TRUE(Run([] { platform::TheForm<tictactoe::TicTacToeWindow>().show(); }));
    EXPECT_EQ(simulation.size(), 9u);
    EXPECT_EQ(Game().KeepScores, keno::kFalse);
    EXPECT_EQ(Caption("lblGame"), "1");
    EXPECT_EQ(Caption("lblPlayerX"), "0");
    EXPECT_EQ(Caption("lblXPercent"), "0%");
    EXPECT_EQ(Caption("lblDifficulty"), "CIQ: 0");
    EXPECT_EQ(Game().ComputerMark, "O");
  }
};

// Closes during the wait after the third text. The show call is still running at that moment and
// has to return normally.
TEST_F(CloseInsideLoadTest, InTheFirstOpening) {
  ASSERT_TRUE(StartGame());
  std::unique_ptr<AtNextPass> close;
  onSimulation = [&](const std::string& text) {
    if (text == "Difficulty set to: [0]" && !close)
      close = std::make_unique<AtNextPass>([] { platform::RequestClose(Game(), platform::kCloseByUser); });
  };
  ASSERT_TRUE(Run([] { platform::TheForm<tictactoe::TicTacToeWindow>().show(); }));
  ASSERT_TRUE(close && close->ran());
  ExpectClosedAt("Difficulty set to: [0]");
  EXPECT_TRUE(keno::Keno().visible());
  ExpectFreshOpening();
}

// The same close during New Game, with a count of 3 standing that the next opening must put back
// to 0.
TEST_F(CloseInsideLoadTest, InNewGame) {
  Open();
  C("lblPlayerX").setCaption("3");
  C("cmdNew").setEnabled(true);
  std::unique_ptr<AtNextPass> close;
  onSimulation = [&](const std::string& text) {
    if (text == "Player set to: [X]" && !close)
      close = std::make_unique<AtNextPass>([] { platform::RequestClose(Game(), platform::kCloseByUser); });
  };
  ASSERT_TRUE(Run([] { C("cmdNew").click(); }));
  ASSERT_TRUE(close && close->ran());
  ExpectClosedAt("Player set to: [X]");
  EXPECT_EQ(Caption("lblGame"), "1");  // New Game did not count on the closed window
  ExpectFreshOpening();
}

TEST_F(TicTacToeWindowTest, ButtonsReportEveryPressButClickOnlyOnTheLeft) {
  Open();
  std::vector<std::pair<int, int>> presses;
  int clicks = 0;
  platform::Control& button = C("cmdClear");
  // Replaces the window's own handlers, so the left click is counted here instead of clearing the
  // board.
  button.onMouseDown = [&](int b, int shift, int, int) { presses.emplace_back(b, shift); };
  button.onClick = [&] { ++clicks; };
  QWidget* native = platform::WidgetOf(button);
  QTest::mouseClick(native, Qt::RightButton, Qt::ShiftModifier);
  EXPECT_EQ(clicks, 0);
  QTest::mouseClick(native, Qt::LeftButton, Qt::ControlModifier);
  EXPECT_EQ(clicks, 1);
  // Pairs of button and shift state in the order pressed: right is 2 with Shift as 1, then left is
  // 1 with Ctrl as 2. The right press reports MouseDown but no Click.
  EXPECT_EQ(presses, (std::vector<std::pair<int, int>>{{2, 1}, {1, 2}}));
}

// The narrow Hide buttons ran their captions under the bevel at both ends:
// no button's caption has a pixel on its face's edge columns.
TEST_F(TicTacToeWindowTest, NoButtonCaptionRunsUnderItsBevel) {
  Open();
  TicTacToeWindow& w = Game();
  int checked = 0;
  for (int i = 0; i < w.controlCount(); ++i) {
    platform::Control& c = w.controlAt(i);
    QWidget* widget = platform::WidgetOf(c);
    // The focused and the default button wear their outline and focus mark.
    if (c.kind() != platform::ControlKind::CommandButton || !c.visible() || c.isDefault() || widget->hasFocus())
      continue;
    SCOPED_TRACE(c.name() + " " + c.caption());
    // Paints the button into an image, so the check is made on the pixels drawn and not on a
    // computed text width.
    const QImage image = widget->grab().toImage();
    int atEdges = 0;
    // Looks at the third column from each end and leaves out the top and bottom two rows. Only
    // pure black pixels count as caption.
    for (int y = 2; y < image.height() - 2; ++y)
      for (int x : {2, image.width() - 3}) atEdges += image.pixelColor(x, y) == QColor(Qt::black);
    EXPECT_EQ(atEdges, 0);
    ++checked;
  }
  // Guards against an empty pass: if the filter above skipped nearly all the buttons, the loop
  // would find nothing wrong.
  EXPECT_GE(checked, 10);
}

TEST_F(TicTacToeWindowTest, TheGridLinesLieInTheBoardFrame) {
  Open();
  for (int i = 0; i < 4; ++i) {
    platform::Control& line = Game().control("linBoard", i);
    // The frame must hold each line both as the platform's container and as the parent in Qt's
    // widget tree, so the two records have to agree.
    EXPECT_EQ(line.container(), &C("fraBoard"));
    EXPECT_EQ(platform::WidgetOf(line)->parentWidget(), platform::WidgetOf(C("fraBoard")));
  }
  EXPECT_EQ(Game().control("linBoard", 2).x1(), 2040);
}

}  // namespace
