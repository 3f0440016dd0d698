// The computer player in its window: its choice on the squares, its waits,
// the level gesture and the small members around it.
#include <algorithm>
#include <memory>
#include <tuple>

#include "tests/tictactoe/tictactoe_test.h"

namespace {

using tictactoe::TicTacToeWindow;

// Drives the choosers through the real window. They return squares counted from 0, while most
// texts on the simulation line count from 1, hence the "+ 1" in several expectations.
class ComputerPlayerTest : public testing_support::TicTacToeTest {
 protected:
  // The chooser that a computer move uses at the level, for "O" to move.
  keno::Int16 Choose(int level, const std::string& board, int* passes = nullptr) {
    TicTacToeWindow& w = Game();
    w.Difficulty = static_cast<keno::Int16>(level);
    SetBoard(board);
    C("lblTurn").setCaption("O");
    // The records are emptied on each call, so a test that loops over levels sees the texts and
    // boxes of the latest search only.
    simulation.clear();
    boxes.clear();
    keno::Int16 move = 0;
    // Level 0 and below take the fair chooser, higher levels the good one. The search runs its
    // waits inside PassesOf, which gives the number of message loop passes they took.
    const int n = PassesOf([&] { move = level <= 0 ? w.FindFairMoveAttack() : w.FindGoodMoveAttack(); });
    if (passes) *passes = n;
    return move;
  }
  bool Shown(const std::string& text) const {
    return std::find(simulation.begin(), simulation.end(), text) != simulation.end();
  }
};

// The choices themselves are move_chooser_test's; here the window's side:
// the squares and the turn read from the controls, the texts on the status
// line, the tentative mark in a square and out again.
TEST_F(ComputerPlayerTest, TheWindowChoosesOnItsSquaresAndTurn) {
  Open();
  // One level for each of the two choosers.
  for (int level : {0, 2}) {
    SCOPED_TRACE(level);
    TicTacToeWindow& w = Game();
    w.Difficulty = static_cast<keno::Int16>(level);
    // X threatens two lines, 1-2-3 and 1-4-7, and O cannot win at once because square 2 blocks its
    // 5 and 8. Both choosers must block at 3; only the good one also reports the open 7.
    SetBoard("XX.XO..O.");
    C("lblTurn").setCaption("O");
    simulation.clear();
    std::vector<std::string> marks;
    // Kept so that the wrapper below can pass each caption on to the fixture's recorder, and so
    // that it can be put back. The wrapper refers to this round's marks and must not outlive them.
    const auto record = onCaption;
    onCaption = [&](const platform::Control& c, const std::string& text) {
      record(c, text);
      // The wrapper is installed after SetBoard, so only the marks made by the search itself are
      // collected.
      if (c.name() == "cmdBoard") marks.push_back(Board());
    };
    keno::Int16 move = 0;
    ASSERT_TRUE(Run([&] { move = level <= 0 ? w.FindFairMoveAttack() : w.FindGoodMoveAttack(); }));
    onCaption = record;
    EXPECT_EQ(move + 1, 3);
    EXPECT_TRUE(Shown("Going for block: (1,2) at [3]"));
    EXPECT_EQ(Shown("Strategic position open (1,4) at: [7]"), level == 2);
    // The good chooser tries O in square 3 and takes it out again, two caption changes; the fair
    // one leaves the squares untouched.
    if (level == 2) {
      EXPECT_EQ(marks, (std::vector<std::string>{"XXOXO..O.", "XX.XO..O."}));
    } else {
      EXPECT_TRUE(marks.empty());
    }
    EXPECT_TRUE(boxes.empty());
  }
}

// A click during a wait changes the board: the search goes on with the
// board as it then stands.
TEST_F(ComputerPlayerTest, ASearchSeesWhatChangedDuringItsWaits) {
  Open();
  // Declared outside the callback because the posted handler dies with this object. The null check
  // posts it once, even if the text shows up again.
  std::unique_ptr<testing_support::AtNextPass> moves;
  onSimulation = [&](const std::string& text) {
    if (text == "Searching to block player: [X]" && !moves)
      moves = std::make_unique<testing_support::AtNextPass>([] { SetBoard("XX......."); });
  };
  // The search starts on an empty board, where it would take the centre. X on 1 and 2 arrives in
  // the wait after the block text, so the answer turns into square 3.
  EXPECT_EQ(Choose(1, ".........") + 1, 3);
  EXPECT_TRUE(Shown("Going for block: (1,2) at [3]"));
}

TEST_F(ComputerPlayerTest, EmptyBoardTakesTheCentreAfterItsWaits) {
  Open();
  int passes = 0;
  // Index 4 is the centre, shown as [5] on the line.
  EXPECT_EQ(Choose(0, ".........", &passes), 4);
  // An exact count, so a wait that is added, dropped or changed in length shows up here.
  EXPECT_EQ(passes, 97);
  EXPECT_EQ(simulation.back(), "Going for best open square at: [5]");
  EXPECT_EQ(simulation.front(), "Searching winning moves for player: [O]");
  for (int level = 1; level <= 3; ++level) {
    EXPECT_EQ(Choose(level, ".........", &passes), 4);
    EXPECT_EQ(passes, 122) << level;
    // At levels 1 to 3 the last text is that of the final pair searched; the centre is taken
    // without a text of its own.
    EXPECT_EQ(simulation.back(), "Searching for block position... (3,7)");
    EXPECT_EQ(simulation[1], "Searching for winning moves... (1,2)");
    EXPECT_TRUE(Shown("Searching to block player: [X]"));
  }
}

TEST_F(ComputerPlayerTest, FullBoardWithoutALineFindsNoMove) {
  Open();
  for (int level = 0; level <= 3; ++level) {
    // The rows XOX, XOO and OXX hold no line for either side. The result is -1 with a single box,
    // at each level.
    EXPECT_EQ(Choose(level, "XOXXOOOXX"), -1) << level;
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text,
              "Serious program logic error at module: FindBestRawChance, no best raw chance was found.  "
              "Nobody should ever see this message.");
    EXPECT_EQ(boxes[0].style, platform::kCritical);
    EXPECT_EQ(boxes[0].title, "Tic Tac Toe");
  }
}

TEST_F(ComputerPlayerTest, ALevelOutsideZeroToThreeShowsAsSet) {
  Open();
  // The value is neither clamped nor refused.
  ASSERT_TRUE(Run([&] { Game().SetDifficulty(7); }));
  EXPECT_EQ(Caption("lblDifficulty"), "CIQ: 7");
  EXPECT_EQ(Game().Difficulty, 7);
}

TEST_F(ComputerPlayerTest, LevelGestureOnTheGameNumber) {
  Open();
  TicTacToeWindow& w = Game();
  constexpr int kLeft = 1, kRight = 2, kMiddle = 4, kShift = 1, kCtrl = 2, kAlt = 4;
  // Shift steps up and wraps from 3 to 0, Ctrl steps down and wraps from 0 to 3; with both held
  // Shift wins, and Alt changes nothing. Levels out of range come back in: 9 goes to 0 and -4 to
  // 3. "Up" or "down" compares the new level with the old one, not the key: Ctrl at 0 reads "up
  // to: [3]".
  const std::vector<std::tuple<int, int, int, int, std::string>> cases = {
      {0, kRight, kShift, 1, "Difficulty up to: [1]"},
      {2, kRight, kShift | kAlt, 3, "Difficulty up to: [3]"},
      {3, kRight, kShift, 0, "Difficulty down to: [0]"},
      {3, kRight, kCtrl, 2, "Difficulty down to: [2]"},
      {0, kRight, kCtrl, 3, "Difficulty up to: [3]"},
      {1, kRight, kShift | kCtrl, 2, "Difficulty up to: [2]"},
      {9, kRight, kShift, 0, "Difficulty down to: [0]"},
      {-4, kRight, kCtrl, 3, "Difficulty up to: [3]"},
  };
  for (const auto& [from, button, shift, to, text] : cases) {
    w.Difficulty = static_cast<keno::Int16>(from);
    simulation.clear();
    // The button and shift are copied under new names because a lambda cannot portably capture
    // structured bindings before C++20.
    ASSERT_TRUE(Run([&, b = button, s = shift] { C("lblGame").onMouseDown(b, s, 0, 0); }));
    EXPECT_EQ(w.Difficulty, to) << from << " " << shift;
    EXPECT_EQ(simulation, (std::vector<std::string>{"Difficulty set to: [" + std::to_string(to) + "]", text,
                                                    "Cheater"}));
    EXPECT_EQ(Caption("lblDifficulty"), "CIQ: " + std::to_string(to));
  }
  EXPECT_TRUE(boxes.empty());
  // The gesture needs the right button together with Shift or Ctrl; the other pairs leave the
  // level alone and show the box.
  for (const auto& [button, shift] : std::vector<std::pair<int, int>>{
           {kLeft, 0}, {kLeft, kShift}, {kRight, 0}, {kRight, kAlt}, {kMiddle, kShift}}) {
    boxes.clear();
    w.Difficulty = 1;
    ASSERT_TRUE(Run([&, b = button, s = shift] { C("lblGame").onMouseDown(b, s, 0, 0); }));
    EXPECT_EQ(w.Difficulty, 1);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "No secrets here unless you like macros");
    EXPECT_EQ(boxes[0].style, platform::kCritical);
    EXPECT_EQ(boxes[0].title, "Tic Tac Toe?");
  }
}

TEST_F(ComputerPlayerTest, ThirdSquaresReadTheSquares) {
  Open();
  TicTacToeWindow& w = Game();
  EXPECT_EQ(w.ShowNearWin(12), "(1,2)");
  SetBoard(".........");
  // The two digits of the argument are squares counted from 1: 19 means 1 and 9, whose line is
  // completed by 5. With 5 taken the answer moves to another open square, first 4, then 6 once 4
  // is taken too.
  EXPECT_EQ(w.LastThird(19), 5);
  EXPECT_EQ(w.GetThirdPosition(37), 5);
  SetBoard("....X....");
  EXPECT_EQ(w.LastThird(37), 4);
  SetBoard("...OX....");
  EXPECT_EQ(w.LastThird(19), 6);
  EXPECT_EQ(w.RawChance(5), 8);
}

TEST_F(ComputerPlayerTest, MembersNothingCalls) {
  Open();
  TicTacToeWindow& w = Game();
  EXPECT_EQ(w.dec(0), -1);
  EXPECT_EQ(w.inc(8), 9);
  // The first character gives the tens and the second the units. A missing character or one that
  // is no digit counts as 0, and the rest is ignored: "4" gives 40 and "a9x" gives 9.
  EXPECT_EQ(TicTacToeWindow::NearWinStringToInteger("47"), 47);
  EXPECT_EQ(TicTacToeWindow::NearWinStringToInteger("4"), 40);
  EXPECT_EQ(TicTacToeWindow::NearWinStringToInteger(""), 0);
  EXPECT_EQ(TicTacToeWindow::NearWinStringToInteger("a9x"), 9);
  EXPECT_EQ(w.NearWinIntegerToString(38), "38");
  SetBoard("XX..O...O");
  EXPECT_EQ(w.NearingWinString("X", 12), keno::kTrue);
  // True although square 1, the third of this line, holds an X: only the pair itself is looked at.
  // CanBlock does look at the third square.
  EXPECT_EQ(w.NearingWinString("O", 59), keno::kTrue);
  EXPECT_EQ(w.NearingWinString("O", 12), keno::kFalse);
  EXPECT_EQ(w.CanBlock(12), keno::kTrue);
  EXPECT_EQ(w.CanBlock(58), keno::kFalse);  // square 2 is taken
  // Squares count from 0 here; an empty square is as friendly as an own one.
  EXPECT_EQ(w.SquareFriendly(0, "X"), keno::kTrue);
  EXPECT_EQ(w.SquareFriendly(4, "X"), keno::kFalse);
  EXPECT_EQ(w.SquareFriendly(2, "X"), keno::kTrue);
  // These two count from 1, include the starting square and return 0 when nothing is found. Starts
  // outside the board are accepted: -40 searches from the first square, 300 finds nothing.
  EXPECT_EQ(w.FindNextEmpty(1), 3);
  EXPECT_EQ(w.FindNextEmpty(-40), 3);
  EXPECT_EQ(w.FindNextEmpty(9), 0);
  EXPECT_EQ(w.FindNextEmpty(300), 0);
  EXPECT_EQ(w.FindNextOccupied(3), 5);
  EXPECT_EQ(w.FindNextOccupied(0), 1);
  EXPECT_EQ(w.FindNextOccupied(10), 0);
  std::vector<int> combo, adjacent;
  // Runs from 0 to 10 to include a value on either side of the board, both giving 0. The adjacent
  // squares are those sharing an edge: 2 for a corner, 3 for a side and 4 for the centre.
  for (keno::Int16 s = 0; s <= 10; ++s) {
    combo.push_back(w.NumberComboSquares(s));
    adjacent.push_back(w.NumberAdjacentSquares(s));
  }
  EXPECT_EQ(combo, (std::vector<int>{0, 3, 4, 3, 4, 8, 4, 3, 4, 3, 0}));
  EXPECT_EQ(adjacent, (std::vector<int>{0, 2, 3, 2, 3, 4, 3, 2, 3, 2, 0}));

  // Fills every open square with the given mark and leaves the taken ones as they are.
  ASSERT_TRUE(Run([&] { w.StraightJackMove("O"); }));
  EXPECT_EQ(Board(), "XXOOOOOOO");
  keno::Int16 move = 0;
  ASSERT_TRUE(Run([&] { move = w.FindRandomMove(); }));
  EXPECT_EQ(move, -1);  // a full board: no square to find, no endless draw
  // With a single open square the random draw has just one possible result. The text shows the
  // same index, counted from 0.
  SetBoard("XXOOO.OOO");
  ASSERT_TRUE(Run([&] { move = w.FindRandomMove(); }));
  EXPECT_EQ(move, 5);
  EXPECT_EQ(Caption("lblSimulation"), "Found open position at: [5]");

  SetBoard("OO.......");
  C("lblTurn").setCaption("X");
  ASSERT_TRUE(Run([&] { move = w.FindGoodMoveDefense(); }));
  // Index 2 is square 3, which stops O's pair on 1 and 2.
  EXPECT_EQ(move, 2);
  C("lblTurn").setCaption("O");
  simulation.clear();
  ASSERT_TRUE(Run([&] { move = w.FindDoubleWhammy(); }));
  EXPECT_EQ(move, 3);
  // Compares only the beginning of the text; whatever follows the player is left open.
  EXPECT_EQ(simulation.front().rfind("Searching double winning moves for player: [O]", 0), 0u);

  ASSERT_TRUE(Run([&] { w.InitializePlaySystem(); }));
  int set = 0;
  for (const auto& row : w.PlaySystemTable)
    for (keno::Flag f : row) set += f == keno::kTrue;
  // The total alone would miss a flag set in the wrong cell, so two set cells and a clear one are
  // checked as well.
  EXPECT_EQ(set, 25);
  EXPECT_EQ(w.PlaySystemTable[5][6], keno::kTrue);
  EXPECT_EQ(w.PlaySystemTable[0][8], keno::kTrue);
  EXPECT_EQ(w.PlaySystemTable[0][5], keno::kFalse);
  EXPECT_EQ(Caption("lblSimulation"), "Two dimensional play system initialized");
}

}  // namespace
