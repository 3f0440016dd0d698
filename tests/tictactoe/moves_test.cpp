// Moves by click, key and computer; both game endings; the turn buttons;
// the gestures; presses that arrive inside a move's waits.
#include <algorithm>
#include <memory>
#include <tuple>

#include "tests/tictactoe/tictactoe_test.h"

namespace {

using testing_support::AtNextPass;
using tictactoe::TicTacToeWindow;

constexpr int kRight = 2, kLeft = 1, kShift = 1, kCtrl = 2;

class MovesTest : public testing_support::TicTacToeTest {
 protected:
  void Click(int square) {
    ASSERT_TRUE(Run([square] { Square(square).click(); }));
  }
  void Press(const char* button) {
    ASSERT_TRUE(Run([button] { C(button).click(); }));
  }
  // Squares whose mark is shown large.
  static std::string Large() {
    std::string large;
    for (int i = 0; i < 9; ++i) large += Square(i).font().size == 16.5 ? 'L' : '.';
    return large;
  }
  void ExpectOver(bool focus = true) {
    EXPECT_EQ(Caption("lblTurn"), "");
    EXPECT_EQ(Caption("lblStatus"), "Game Over");
    for (int i = 0; i < 9; ++i) EXPECT_FALSE(Square(i).enabled());
    EXPECT_FALSE(C("cmdBurnTurn").enabled());
    EXPECT_FALSE(C("cmdChangeTurn").enabled());
    EXPECT_TRUE(C("cmdNew").enabled());
    if (focus) {
      EXPECT_TRUE(C("cmdNew").hasFocus());
    }
  }
};

TEST_F(MovesTest, BothEndingsAsATable) {
  struct Case {
    const char* name;
    bool computer;
    std::string board, turn;
    int square;           // a click, or -1 for Computer Move
    std::string caption;  // the window's
    std::vector<int> counts;
    std::string large;
  };
  const std::vector<Case> cases = {
      {"player wins by click", true, "XX.OO....", "X", 2, "Player [X] wins", {1, 0, 0}, "LLL......"},
      {"tie by click", true, "XOXXOOO.X", "X", 7, "Tie game: between computer [O] and player [X]", {0, 0, 1},
       "LLLLLLLLL"},
      {"two players, O wins", false, "XX.OO.X..", "O", 5, "Player O wins", {0, 1, 0}, "...LLL..."},
      {"two players, X wins", false, "XX.OO.X..", "X", 2, "Player X wins", {1, 0, 0}, "LLL...L.."},
      {"two players, tie", false, "XOXXOOO.X", "X", 7, "Tie game: no winner", {0, 0, 1}, "LLLLLLLLL"},
      {"computer wins", true, "XX.OO.X..", "O", -1, "Computer [O] wins", {0, 1, 0}, "...LLL..."},
      {"computer move ends the player's line", true, "XX.OO....", "X", -1, "Player [X] wins", {1, 0, 0},
       "LLL......"},
      {"computer ties", true, "X.XXOOOXX", "O", -1, "Tie game: between computer [O] and player [X]", {0, 0, 1},
       "LLLLLLLLL"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Open();
    if (!c.computer) Toggle("chkComputer");
    SetBoard(c.board);
    C("lblTurn").setCaption(c.turn);
    boxes.clear();
    if (c.square >= 0) Click(c.square);
    else Press("cmdComputer");
    EXPECT_EQ(Game().caption(), c.caption);
    EXPECT_EQ(Counts(), c.counts);
    EXPECT_EQ(Large(), c.large);
    ExpectOver(&c == &cases.front());  // later openings are not the active window offscreen
    EXPECT_TRUE(boxes.empty());
    EXPECT_EQ(Caption("lblGame"), "1");
    EXPECT_EQ(Caption("lblWinner"), c.counts[0] ? "Winner: X" : c.counts[1] ? "Winner: O" : "Winner: CATS, Second: X and O");
    EXPECT_EQ(Caption(c.counts[0] ? "lblXPercent" : c.counts[1] ? "lblOPercent" : "lblTPercent"), "100%");
    // A finished game takes no more moves.
    boxes.clear();
    Press("cmdComputer");
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{c.computer ? "Please start a new game, this game is over"
                                                               : "Must enable computer player first"});
    Click(8);  // disabled: no click
    EXPECT_EQ(Counts(), c.counts);
    ASSERT_TRUE(Run([] { platform::Unload(Game()); }));
  }
}

TEST_F(MovesTest, OnePlayerClickGetsTheComputersReply) {
  Open();
  Click(0);
  EXPECT_EQ(Board(), "X...O....");
  EXPECT_EQ(Caption("lblTurn"), "X");
  EXPECT_EQ(Game().GameResult, "-");
  EXPECT_EQ(C("chkSimulation").enabled(), true);

  // A taken square: a box, nothing else.
  boxes.clear();
  Click(4);
  EXPECT_EQ(BoxTexts(), std::vector<std::string>{"Sorry, this square is already selected"});
  EXPECT_EQ(boxes[0].style, platform::kCritical);
  EXPECT_EQ(boxes[0].title, "Tic Tac Toe");
  EXPECT_EQ(Board(), "X...O....");
  EXPECT_EQ(Caption("lblTurn"), "X");
  EXPECT_EQ(Game().GameResult, "+");

  // The computer's mark to move: the click is refused on the status line.
  C("lblTurn").setCaption("O");
  boxes.clear();
  Click(8);
  EXPECT_EQ(Caption("lblSimulation"), "Computer is picking, please wait...");
  EXPECT_EQ(Board(), "X...O....");
  EXPECT_TRUE(boxes.empty());
}

TEST_F(MovesTest, ChangeTurnAndBurnTurn) {
  Open();
  TicTacToeWindow& w = Game();
  EXPECT_EQ(PassesOf([] { C("cmdChangeTurn").click(); }), 3);
  EXPECT_EQ(Caption("lblTurn"), "O");
  EXPECT_EQ(w.PlayerMark, "O");
  EXPECT_EQ(w.ComputerMark, "X");
  EXPECT_EQ(Board(), ".........");
  // The computer now holds "X"; it wins with its own move.
  SetBoard("OO.XX....");
  C("lblTurn").setCaption("X");
  Press("cmdComputer");
  EXPECT_EQ(w.caption(), "Computer [X] wins");
  EXPECT_EQ(Counts(), (std::vector<int>{1, 0, 0}));

  // Clear Board after the switch gives the move to the computer's mark:
  // clicks are refused until Computer Move.
  Press("cmdClear");
  Click(0);
  EXPECT_EQ(Caption("lblSimulation"), "Computer is picking, please wait...");
  EXPECT_EQ(Board(), ".........");

  // Burn Turn at the start of a game: the computer takes the mark to move and moves.
  Press("cmdNew");
  ASSERT_EQ(Caption("lblTurn"), "X");
  Press("cmdBurnTurn");
  EXPECT_EQ(w.ComputerMark, "O");
  EXPECT_EQ(w.PlayerMark, "X");
  EXPECT_EQ(Board(), "....O....");
  EXPECT_EQ(Caption("lblTurn"), "X");

  // Two players: the marks swap, then the box.
  Toggle("chkComputer");
  boxes.clear();
  Press("cmdBurnTurn");
  EXPECT_EQ(Caption("lblTurn"), "O");
  EXPECT_EQ(w.ComputerMark, "O");
  EXPECT_EQ(w.PlayerMark, "X");
  EXPECT_EQ(BoxTexts(), std::vector<std::string>{"Must enable computer player first"});
  EXPECT_EQ(Board(), "....O....");
}

TEST_F(MovesTest, ComputerMoveOnTheHumansTurnPlaysTheHumansMarkAndNoReply) {
  Open();
  Press("cmdComputer");
  EXPECT_EQ(Board(), "....X....");
  EXPECT_EQ(Caption("lblTurn"), "O");
  EXPECT_EQ(C("chkSimulation").value(), platform::kUnchecked);
  for (const char* c : {"chkSimulation", "cmdSimulation", "chkComputer", "cmdComputer"})
    EXPECT_TRUE(C(c).enabled()) << c;
  Press("cmdComputer");  // now for the computer's own mark
  EXPECT_EQ(Board(), "O...X....");
  EXPECT_EQ(Caption("lblTurn"), "X");
}

TEST_F(MovesTest, DigitKeys) {
  Open();
  for (int key : {int{'0'}, int{'a'}, int{'X'}, int{' '}, 13, 0, 255, -7}) {
    int k = key;
    ASSERT_TRUE(Run([&] { Square(0).onKeyPress(k); }));
    EXPECT_EQ(Board(), ".........") << key;
  }
  int five = '5';
  ASSERT_TRUE(Run([&] { Square(8).onKeyPress(five); }));
  EXPECT_EQ(Board(), "O...X....");  // the centre, then the computer's reply
  EXPECT_TRUE(Square(4).hasFocus());
  int one = '1';
  ASSERT_TRUE(Run([&] { Square(4).onKeyPress(one); }));
  EXPECT_EQ(BoxTexts(), std::vector<std::string>{"Sorry, this square is already selected"});
}

TEST_F(MovesTest, Gestures) {
  Open();
  TicTacToeWindow& w = Game();
  // Other presses do nothing.
  for (const auto& [button, shift] : std::vector<std::pair<int, int>>{{kLeft, kShift}, {kRight, 0}, {kRight, kCtrl}}) {
    ASSERT_TRUE(Run([b = button, s = shift] { C("lblTurn").onMouseDown(b, s, 0, 0); }));
    ASSERT_TRUE(Run([b = button, s = shift] { Square(0).onMouseDown(b, s, 0, 0); }));
  }
  EXPECT_EQ(Caption("lblTurn"), "X");
  EXPECT_TRUE(simulation.empty());

  ASSERT_TRUE(Run([] { C("lblTurn").onMouseDown(kRight, kShift | kCtrl, 0, 0); }));
  EXPECT_EQ(Caption("lblTurn"), "O");
  EXPECT_EQ(w.PlayerMark, "O");
  EXPECT_EQ(w.ComputerMark, "X");
  EXPECT_EQ(simulation.back(), "Cheater");

  SetBoard("X...O....");
  ASSERT_TRUE(Run([] { Square(4).onMouseDown(kRight, kShift, 0, 0); }));
  EXPECT_EQ(Board(), "X........");
  EXPECT_EQ(Caption("lblTurn"), "O");
  EXPECT_EQ((std::vector<std::string>(simulation.end() - 2, simulation.end())),
            (std::vector<std::string>{"Board space [5] cleared", "Cheater"}));

  // After a game the turn is empty: both marks become empty.
  C("lblTurn").setCaption("");
  boxes.clear();
  ASSERT_TRUE(Run([] { C("lblTurn").onMouseDown(kRight, kShift, 0, 0); }));
  EXPECT_EQ(BoxTexts(), (std::vector<std::string>{"Error: Invalid Turn", "Error: Invalid Turn"}));
  EXPECT_EQ(w.PlayerMark, "");
  EXPECT_EQ(w.ComputerMark, "");
  EXPECT_EQ(simulation.back(), "Cheater");
}

TEST_F(MovesTest, AClickThatAnotherMoveOvertookPlacesAndCountsNothing) {
  Open();
  Toggle("chkComputer");  // two players
  SetBoard("XX.OO....");
  C("lblTurn").setCaption("X");
  // The second click of a quick pair ends the game while the first waits.
  AtNextPass second([] { Square(2).click(); });
  boxes.clear();
  Click(8);
  ASSERT_TRUE(second.ran());
  EXPECT_EQ(Board(), "XXXOO....");
  EXPECT_EQ(Counts(), (std::vector<int>{1, 0, 0}));
  EXPECT_TRUE(boxes.empty());
  EXPECT_EQ(Game().caption(), "Player X wins");
}

TEST_F(MovesTest, AGameEndsOnceWhenAMoveArrivesDuringTheEndingMovesPass) {
  Open();
  Toggle("chkComputer");
  SetBoard("XX.OO....");
  C("lblTurn").setCaption("X");
  std::unique_ptr<AtNextPass> second;
  onCaption = [&](const platform::Control& c, const std::string& text) {
    if (c.name() == "cmdBoard" && c.index() == 2 && text == "X" && !second)
      second = std::make_unique<AtNextPass>([] { Square(6).click(); });
  };
  Click(2);
  ASSERT_TRUE(second && second->ran());
  EXPECT_EQ(Counts()[0] + Counts()[1] + Counts()[2], 1);
}

TEST_F(MovesTest, OneComputerMoveAtATime) {
  Open();
  C("lblTurn").setCaption("O");
  // Burn Turn, Computer Move and square clicks inside the computer's search.
  std::vector<std::unique_ptr<AtNextPass>> presses;
  int texts = 0;
  onSimulation = [&](const std::string&) {
    if (++texts % 10 != 5) return;
    presses.push_back(std::make_unique<AtNextPass>([] { C("cmdBurnTurn").click(); }));
    presses.push_back(std::make_unique<AtNextPass>([] { C("cmdComputer").click(); }));
    presses.push_back(std::make_unique<AtNextPass>([] { Square(0).click(); }));
  };
  Press("cmdComputer");
  onSimulation = nullptr;
  const std::string board = Board();
  EXPECT_EQ(std::count(board.begin(), board.end(), 'O') + std::count(board.begin(), board.end(), 'X'), 1);
  EXPECT_GT(presses.size(), 6u);
  EXPECT_TRUE(boxes.empty());

  // A click's reply: the continuous box is still free while the computer
  // searches, yet a run does not start inside the search.
  SetBoard(".........");
  C("lblTurn").setCaption("X");
  std::unique_ptr<AtNextPass> run;
  onSimulation = [&](const std::string& text) {
    if (text == "Searching to block player: [X]" && !run)
      run = std::make_unique<AtNextPass>([] {
        C("chkSimulation").setValueWithoutClick(platform::kChecked);
        C("cmdSimulation").click();
        C("chkSimulation").setValueWithoutClick(platform::kUnchecked);
      });
  };
  Click(0);
  ASSERT_TRUE(run && run->ran());
  EXPECT_EQ(std::count(simulation.begin(), simulation.end(), "Simulation running"), 0);
  EXPECT_EQ(Board(), "X...O....");
}

}  // namespace
