// The board, its winner test and the computer player's choice on plain
// data, through a seat that records what the window would show.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "tictactoe/board.h"
#include "tictactoe/move_chooser.h"

namespace {

using tictactoe::Board;
using tictactoe::Int16;
using tictactoe::Mark;
using tictactoe::MoveChooser;

// A board as nine characters, "." for an empty square.
Board BoardOf(const std::string& cells) {
  Board board{};
  for (size_t i = 0; i < 9; ++i) board[i] = cells[i] == '.' ? Mark::None : tictactoe::MarkOf(std::string(1, cells[i]));
  return board;
}

std::string CellsOf(const Board& board) {
  std::string cells;
  for (Mark m : board) cells += m == Mark::None ? '.' : static_cast<char>(m);
  return cells;
}

// The window as a record: every wait, text, box and tentative mark in order.
// onWait runs after the given wait, as an event would during it.
class RecordingSeat : public tictactoe::Seat {
 public:
  RecordingSeat(const std::string& cells, Mark turn, Int16 level)
      : board_(BoardOf(cells)), turn_(turn), level_(level) {}
  const Board& board() const override { return board_; }
  Mark ReadTurn() override {
    const Mark t = turn_;
    Wait();
    return t;
  }
  void Show(const std::string& text) override {
    texts.push_back(text);
    Wait();
  }
  void Alarm(const std::string& text) override { boxes.push_back(text); }
  void Place(int index, Mark mark) override {
    board_[static_cast<size_t>(index)] = mark;
    marks.push_back(CellsOf(board_));
  }
  Int16 Level() const override { return level_; }

  bool Shown(const std::string& text) const { return std::find(texts.begin(), texts.end(), text) != texts.end(); }

  Board board_;
  Mark turn_;
  Int16 level_;
  int waits = 0;
  std::function<void(int wait)> onWait;
  std::vector<std::string> texts, boxes, marks;

 private:
  void Wait() {
    ++waits;
    if (onWait) onWait(waits);
  }
};

// The chooser that a computer move uses at the level, for "O" to move.
Int16 Choose(RecordingSeat& seat) {
  MoveChooser chooser(seat, tictactoe::kNearWins);
  return seat.level_ <= 0 ? chooser.FindFairMoveAttack() : chooser.FindGoodMoveAttack();
}

TEST(BoardTest, OutcomeLaterStepsOverwriteEarlierOnes) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {".........", "-"},
      {"XOXXOOOX.", "-"},  // eight marks, no line
      {"XOXXOOOXX", "*"},  // full, no line
      {"XOXOXOOXX", "X"},  // the last mark completes a diagonal of a full board
      {"XXXOOO...", "X"},  // both marks have a line
      {"OOOO..O..", "O"},  // one mark, two lines
      {"..O.O.O..", "O"},
  };
  for (const auto& [cells, outcome] : cases) {
    std::array<std::string, 9> captions;
    for (size_t i = 0; i < 9; ++i) captions[i] = cells[i] == '.' ? "" : std::string(1, cells[i]);
    EXPECT_EQ(tictactoe::Outcome(captions), outcome) << cells;
  }
}

TEST(BoardTest, MarksPairsThirdSquaresAndWeights) {
  EXPECT_EQ(tictactoe::MarkOf(""), Mark::None);
  EXPECT_EQ(tictactoe::MarkOf("X"), Mark::X);
  EXPECT_EQ(tictactoe::MarkOf("x"), Mark::Other);  // comparisons are exact
  EXPECT_EQ(tictactoe::MarkOf("OO"), Mark::Other);
  EXPECT_FALSE(tictactoe::Same(Mark::Other, Mark::Other));
  EXPECT_TRUE(tictactoe::Same(Mark::None, Mark::None));

  // The pair table in search order with its third squares (19 and 37 on an
  // empty board: the centre).
  const Board empty = BoardOf(".........");
  const std::vector<int> thirds = {3, 2, 7, 9, 4, 1, 8, 5, 7, 9, 6, 6, 5, 1, 4, 3, 2, 1, 3,
                                   9, 8, 7, 9, 9, 3, 7, 1, 3, 1, 3, 1, 7, 7, 9, 9, 5, 5};
  for (size_t e = 0; e < tictactoe::kNearWins.size(); ++e) {
    const Int16 code = tictactoe::kNearWins[e];
    EXPECT_LT(tictactoe::FirstOf(code), tictactoe::SecondOf(code)) << code;
    EXPECT_EQ(tictactoe::LastThird(code, empty), thirds[e]) << code;
  }
  EXPECT_EQ(tictactoe::PairText(12), "(1,2)");
  EXPECT_EQ(tictactoe::LastThird(19, empty), 5);
  EXPECT_EQ(tictactoe::LastThird(37, BoardOf("....X....")), 4);
  EXPECT_EQ(tictactoe::LastThird(19, BoardOf("...OX....")), 6);
  EXPECT_EQ(tictactoe::LastThird(19, BoardOf("...OXO...")), 6);  // taken or not
  EXPECT_EQ(tictactoe::LastThird(11, empty), 0);
  EXPECT_EQ(tictactoe::LastThird(-3, empty), 0);
  EXPECT_EQ(tictactoe::LastThird(100, empty), 0);
  std::vector<int> weights;
  for (Int16 s = 0; s <= 10; ++s) weights.push_back(tictactoe::RawChance(s));
  EXPECT_EQ(weights, (std::vector<int>{0, 6, 4, 6, 4, 8, 4, 6, 4, 6, 0}));
}

TEST(MoveChooserTest, ChoicesByLevel) {
  struct Case {
    std::string board;
    int fair;   // square chosen at level 0
    int good;   // at levels 1 to 3
    std::string text;       // shown at every level that uses it
    bool textAtLevel0;
    std::string strategic;  // shown at levels 2 and 3 only
  };
  const std::vector<Case> cases = {
      {"....X....", 1, 1, "", false, ""},  // levels 1 to 3: the first open line
      {"XX..O....", 3, 3, "Going for block: (1,2) at [3]", true, ""},
      {"X...O...X", 3, 4, "Going for block: (1,9) at [4]", false, "Strategic position open (1,9) at: [6]"},
      {".X.XO....", 1, 1, "Going for block: (2,4) at [1]", false, ""},
      {"XX.XO..O.", 3, 3, "Going for block: (1,2) at [3]", true, "Strategic position open (1,4) at: [7]"},
      {"OO.XX...X", 3, 3, "Going for win: (1,2) at [3]", true, ""},
  };
  // Levels outside 0 to 3: above plays as 2, below as 0.
  for (const Case& c : cases) {
    for (int level : {-5, 0, 1, 2, 3, 7}) {
      SCOPED_TRACE(c.board + " level " + std::to_string(level));
      RecordingSeat seat(c.board, Mark::O, static_cast<Int16>(level));
      EXPECT_EQ(Choose(seat) + 1, level <= 0 ? c.fair : c.good);
      if (!c.text.empty() && (level > 0 || c.textAtLevel0)) {
        EXPECT_TRUE(seat.Shown(c.text));
      }
      if (!c.strategic.empty()) {
        EXPECT_EQ(seat.Shown(c.strategic), level >= 2);
        // The tentative mark went in and came out again.
        EXPECT_EQ(seat.marks.size(), level >= 2 ? 2u : 0u);
      }
      EXPECT_EQ(CellsOf(seat.board_), c.board);
      EXPECT_TRUE(seat.boxes.empty());
    }
  }
  // Level 0 takes square 1 by its weight, not as a block it never sees.
  RecordingSeat seat(".X.XO....", Mark::O, 0);
  Choose(seat);
  EXPECT_EQ(seat.texts.back(), "Going for best open square at: [1]");
  EXPECT_FALSE(seat.Shown("Going for block: (2,4) at [1]"));
}

TEST(MoveChooserTest, EmptyBoardWaitsAndTextsInOrder) {
  RecordingSeat fair(".........", Mark::O, 0);
  EXPECT_EQ(Choose(fair), 4);
  EXPECT_EQ(fair.waits, 97);
  EXPECT_EQ(fair.texts.front(), "Searching winning moves for player: [O]");
  EXPECT_EQ(fair.texts.back(), "Going for best open square at: [5]");

  for (Int16 level = 1; level <= 3; ++level) {
    RecordingSeat seat(".........", Mark::O, level);
    EXPECT_EQ(Choose(seat), 4);
    EXPECT_EQ(seat.waits, 122);  // 46 in FindWin, 76 in FindBlock
    std::vector<std::string> expected = {"Searching winning moves for player: [O]"};
    for (size_t e = 0; e < 22; ++e)
      expected.push_back("Searching for winning moves... " + tictactoe::PairText(tictactoe::kNearWins[e]));
    expected.push_back("Searching to block player: [X]");
    for (Int16 code : tictactoe::kNearWins) expected.push_back("Searching for block position... " + tictactoe::PairText(code));
    EXPECT_EQ(seat.texts, expected);
  }
}

TEST(MoveChooserTest, FullBoardAndAnEmptyTurn) {
  for (Int16 level = 0; level <= 3; ++level) {
    RecordingSeat seat("XOXXOOOXX", Mark::O, level);
    EXPECT_EQ(Choose(seat), -1) << level;
    EXPECT_EQ(seat.boxes, (std::vector<std::string>{
                              "Serious program logic error at module: FindBestRawChance, no best raw chance was "
                              "found.  Nobody should ever see this message."}));
  }
  // A game that has ended has no turn: every read of the other mark boxes,
  // and its pair tests go on with the empty text, which two empty squares
  // hold: (3,5) is the first such pair here, after 9 entries.
  RecordingSeat seat("XX.......", Mark::None, 1);
  MoveChooser chooser(seat, tictactoe::kNearWins);
  EXPECT_EQ(chooser.FindBlock(), 7);
  EXPECT_EQ(seat.boxes.size(), 10u);
  EXPECT_EQ(seat.boxes.front(), "Error: Invalid Turn");
  EXPECT_EQ(seat.texts.front(), "Searching to block player: []");
}

TEST(MoveChooserTest, TheSearchGoesOnWithTheBoardAsItNextReadsIt) {
  // "X" takes squares 1 and 2 while the block search opens: the search
  // blocks them instead of taking the centre.
  RecordingSeat seat(".........", Mark::O, 1);
  seat.onWait = [&](int) {
    if (!seat.texts.empty() && seat.texts.back() == "Searching to block player: [X]") seat.board_ = BoardOf("XX.......");
  };
  EXPECT_EQ(Choose(seat) + 1, 3);
  EXPECT_TRUE(seat.Shown("Going for block: (1,2) at [3]"));

  // The level read after the block is the level of that moment.
  RecordingSeat later("XX.XO..O.", Mark::O, 1);
  later.onWait = [&](int) {
    if (!later.texts.empty() && later.texts.back() == "Going for block: (1,2) at [3]") later.level_ = 2;
  };
  Choose(later);
  EXPECT_TRUE(later.Shown("Strategic position open (1,4) at: [7]"));
}

TEST(MoveChooserTest, StartsAndTheOtherSearches) {
  // The first open pair, even one that the own mark already fills, ends the
  // start search: with nothing empty in it the result is 0.
  RecordingSeat full("OOO.X.X..", Mark::O, 1);
  MoveChooser chooser(full, tictactoe::kNearWins);
  EXPECT_EQ(chooser.FindWinStart(), 0);
  EXPECT_EQ(full.texts.front(), "Searching for possible winning moves for player: [O]");

  RecordingSeat seat("OO.......", Mark::X, 1);
  MoveChooser defense(seat, tictactoe::kNearWins);
  EXPECT_EQ(defense.FindGoodMoveDefense(), 2);
  RecordingSeat own("OO.......", Mark::O, 1);
  MoveChooser whammy(own, tictactoe::kNearWins);
  EXPECT_EQ(whammy.FindDoubleWhammy(), 3);
  EXPECT_EQ(own.texts.front(), "Searching double winning moves for player: [O]");
  EXPECT_EQ(own.texts.back(), "Going for win: (1,2) at [3]");

  RecordingSeat unstopped("XX.......", Mark::O, 1);
  MoveChooser search(unstopped, tictactoe::kNearWins);
  EXPECT_EQ(search.FindUnstopped(), "(1,2) at: [3]");
  EXPECT_EQ(unstopped.texts, (std::vector<std::string>{"Searching for player: [X] unstopped wins",
                                                       "Searching for unstopped wins... (1,2)",
                                                       "Found unstopped winning position (1,2) at: [3]"}));
}

}  // namespace
