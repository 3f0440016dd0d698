// The window's side of the computer player: the level, and the searches
// and choosers of move_chooser.h seated at the window, reading the squares
// once into a plain board and the turn from its label.
#include <algorithm>

#include "engine/status.h"
#include "platform/app.h"
#include "platform/convert.h"
#include "platform/random.h"
#include "tictactoe/board.h"
#include "tictactoe/move_chooser.h"
#include "tictactoe/tictactoe_window.h"

namespace tictactoe {

namespace {

constexpr char kTitle[] = "Tic Tac Toe";

}  // namespace

// The window as one choice sees it. The squares and the turn label are read
// once; only a wait that runs passes of the message loop, or a box, lets a
// click or a key change them, so they are read again after those.
class WindowSeat final : public Seat {
 public:
  // Reads at once, so board() and ReadTurn() are valid before the first wait.
  explicit WindowSeat(TicTacToeWindow& w) : w_(w) { Read(); }
  // Gives out the member itself. Read assigns into it, so a reference kept by the caller goes on
  // showing the current squares.
  const Board& board() const override { return board_; }
  // The turn is copied before the wait: the caller gets the mark as it stood on entry, and a
  // change made during the wait shows at the next call.
  Mark ReadTurn() override {
    const Mark turn = turn_;
    Wait();
    return turn;
  }
  void Show(const std::string& text) override {
    w_.bound_.simulation->setCaption(text);
    Wait();
  }
  void Alarm(const std::string& text) override {
    w_.Box(text, platform::kCritical, kTitle);
    Read();
  }
  // Writes the caption and the plain copy together, so the next search sees the mark without
  // reading the window again. The index counts from 0.
  void Place(int index, Mark mark) override {
    w_.Square(index).setCaption(TextOf(mark));
    board_[static_cast<size_t>(index)] = mark;
  }
  Int16 Level() const override { return w_.Difficulty; }

 private:
  void Read() {
    board_ = w_.ReadBoard();
    turn_ = MarkOf(w_.bound_.turn->caption());
  }
  void Wait() {
    // The interval is tested before the wait, so a change made to it during the wait cannot
    // suppress the new reading. At 0 the squares are kept, which spares a reading for each of the
    // many texts a search shows.
    const bool passes = keno::SystemDelayInterval > 0;
    w_.Wait();
    if (passes) Read();
  }
  TicTacToeWindow& w_;
  Board board_{};
  Mark turn_ = Mark::None;
};

namespace {

// Runs one search or choice of the computer player on the window.
template <class F>
auto Choose(TicTacToeWindow& w, F&& f) {
  // Seat and chooser live for one call, so each search starts from the window as it is now. The
  // seat comes first because the chooser works through it, and the result is returned by value, so
  // it outlives both.
  WindowSeat seat(w);
  MoveChooser chooser(seat, w.NearWins);
  return f(chooser);
}

}  // namespace

// ---- The level -------------------------------------------------------------------

void TicTacToeWindow::SetDifficulty(Int16 level) {
  // While scores are kept, the level and its label stay as they are. The level is stored without a
  // range check; the mouse handler below passes 0 to 3.
  if (KeepScores == keno::kFalse) {
    Difficulty = level;
    control("lblDifficulty").setCaption("CIQ:" + platform::Str(level));
  }
  if (DebugMode() == keno::kTrue && KeepScores == keno::kFalse)
    Progress("Difficulty set to: [" + RawValue(level) + "]");
}

// With the right button, bit 1 of shift steps the level up and bit 2 steps it down; with both bits
// set, up wins. The ends wrap: from 3 the next step up gives 0 and reads "down", from 0 the next
// step down gives 3 and reads "up".
void TicTacToeWindow::lblGame_MouseDown(int button, int shift) {
  const bool right = (button & 2) != 0;
  Int16 level = 0;
  const char* word = "up";
  if ((shift & 1) && right) {
    if (Difficulty < 3) level = static_cast<Int16>(GetDifficulty() + 1);
    else level = 0, word = "down";
  } else if ((shift & 2) && right) {
    if (Difficulty > 0) level = static_cast<Int16>(GetDifficulty() - 1), word = "down";
    else level = 3;
  } else {
    Box("No secrets here unless you like macros", platform::kCritical, "Tic Tac Toe?");
    return;
  }
  SetDifficulty(level);
  // Prints the level read back, not the local one, because SetDifficulty may have left it
  // unchanged.
  UpdateSimulationStatus(std::string("Difficulty ") + word + " to: [" + RawValue(GetDifficulty()) + "]");
  UpdateSimulationStatus("Cheater");
}

// ---- The pair table ----------------------------------------------------------------

void TicTacToeWindow::InitializeNearWins() {
  // Fills the window's own table, which Choose hands to the chooser, so this has to run before the
  // first search.
  NearWins = kNearWins;
  if (DebugMode() == keno::kTrue) Progress("Linear play system initialized");
}

// The prefix is needed: without it the name would find this member again. The board is read for
// each call because the answer for 19 and 37 depends on which squares are empty.
Int16 TicTacToeWindow::LastThird(Int16 where) { return tictactoe::LastThird(where, ReadBoard()); }

Int16 TicTacToeWindow::RawChance(Int16 where) const { return tictactoe::RawChance(where); }

std::string TicTacToeWindow::ShowNearWin(Int16 what) const { return PairText(what); }

// Builds the text only and places no mark. Pair 13 names square 2 as the third.
std::string TicTacToeWindow::ShowWinning(Int16 what) {
  const Int16 third = LastThird(what);
  return "Going for win: " + ShowNearWin(what) + " at [" + RawValue(third) + "]";
}

std::string TicTacToeWindow::ShowBlock(Int16 what) {
  const Int16 third = LastThird(what);
  return "Going for block: " + ShowNearWin(what) + " at [" + RawValue(third) + "]";
}

// ---- Pair tests, searches and choosers ----------------------------------------------

Flag TicTacToeWindow::FindNearingWin(Int16 what) {
  return keno::ToFlag(Choose(*this, [&](MoveChooser& c) { return c.FindNearingWin(what); }));
}
// Tests the pair for the mark that is not on turn, where FindNearingWin tests it for the one that
// is.
Flag TicTacToeWindow::NearingWin(Int16 what) {
  return keno::ToFlag(Choose(*this, [&](MoveChooser& c) { return c.NearingWin(what); }));
}
Flag TicTacToeWindow::FindOpenStart(Int16 what) {
  return keno::ToFlag(Choose(*this, [&](MoveChooser& c) { return c.FindOpenStart(what); }));
}
// The searches give a square number from 1 to 9, or 0 when nothing fits. The move choosers further
// down give a button index, one less.
Int16 TicTacToeWindow::FindWin() { return Choose(*this, [](MoveChooser& c) { return c.FindWin(); }); }
Int16 TicTacToeWindow::FindBlock() { return Choose(*this, [](MoveChooser& c) { return c.FindBlock(); }); }
Int16 TicTacToeWindow::FindBasicBlock() { return Choose(*this, [](MoveChooser& c) { return c.FindBasicBlock(); }); }
Int16 TicTacToeWindow::FindWinStart() { return Choose(*this, [](MoveChooser& c) { return c.FindWinStart(); }); }
Int16 TicTacToeWindow::FindDoubleWhammyStart() {
  return Choose(*this, [](MoveChooser& c) { return c.FindDoubleWhammyStart(); });
}
std::string TicTacToeWindow::FindUnstopped() { return Choose(*this, [](MoveChooser& c) { return c.FindUnstopped(); }); }
Int16 TicTacToeWindow::FindBestRawChance() {
  return Choose(*this, [](MoveChooser& c) { return c.FindBestRawChance(); });
}
// Gives -1 when no square is empty, so a caller must test the result before using it as an index.
Int16 TicTacToeWindow::FindFairMoveAttack() {
  return Choose(*this, [](MoveChooser& c) { return c.FindFairMoveAttack(); });
}
Int16 TicTacToeWindow::FindGoodMoveAttack() {
  return Choose(*this, [](MoveChooser& c) { return c.FindGoodMoveAttack(); });
}

// ---- Members nothing in the game calls -------------------------------------------

Flag TicTacToeWindow::CanBlock(Int16 where) {
  // A third of 0 means the code is not in the table, and it is ruled out first so that -1 never
  // reaches SquareEmpty. Code 11, for example, gives false.
  const Int16 third = LastThird(where);
  return keno::ToFlag(third != 0 && SquareEmpty(static_cast<Int16>(third - 1)) == keno::kTrue);
}

// The start square itself is included, and a start below 1 counts as 1. The search does not wrap:
// from a start above 9 it gives 0.
Int16 TicTacToeWindow::FindNextEmpty(Int16 start) {
  for (int s = std::max<int>(start, 1); s <= 9; ++s)
    if (SquareEmpty(static_cast<Int16>(s - 1)) == keno::kTrue) return static_cast<Int16>(s);
  return 0;
}

Int16 TicTacToeWindow::FindNextOccupied(Int16 start) {
  for (int s = std::max<int>(start, 1); s <= 9; ++s)
    if (Occupied(static_cast<Int16>(s - 1)) == keno::kTrue) return static_cast<Int16>(s);
  return 0;
}

Int16 TicTacToeWindow::NearWinStringToInteger(const std::string& what) {
  // A missing character counts as 0 and is never passed to substr, so "67" gives 67, "6" gives 60
  // and an empty text gives 0.
  auto digit = [&](size_t at) { return at < what.size() ? platform::Val(what.substr(at, 1)) : 0.0; };
  return static_cast<Int16>(digit(0) * 10 + digit(1));
}

std::string TicTacToeWindow::NearWinIntegerToString(Int16 what) const {
  return RawValue(GetFirstPosition(what)) + RawValue(GetSecondPosition(what));
}

// Compares captions on the pair's two squares only; unlike NearingWin, it does not ask whether the
// third square is free.
Flag TicTacToeWindow::NearingWinString(const std::string& which, Int16 position) {
  const bool first = Player(static_cast<Int16>(GetFirstPosition(position) - 1)) == which;
  const bool second = Player(static_cast<Int16>(GetSecondPosition(position) - 1)) == which;
  return keno::ToFlag(first && second);
}

// The position is a button index from 0 here, not a square number.
Flag TicTacToeWindow::SquareFriendly(Int16 where, const std::string& which) {
  return keno::ToFlag(SquareEmpty(where) == keno::kTrue || Player(where) == which);
}

// Fills every empty square with the given caption and leaves the others alone.
void TicTacToeWindow::StraightJackMove(const std::string& player_) {
  for (Int16 i = 0; i < 9; ++i)
    if (SquareEmpty(i) == keno::kTrue) Square(i).setCaption(player_);
}

Int16 TicTacToeWindow::NumberComboSquares(Int16 where) const {
  // The weight serves as the kind of square: 6 a corner, 4 an edge, 8 the centre. New weights in
  // RawChance would have to be followed here and in NumberAdjacentSquares.
  const Int16 weight = tictactoe::RawChance(where);
  return weight == 6 ? 3 : weight == 4 ? 4 : weight == 8 ? 8 : 0;
}

// Counts the neighbours along rows and columns: corner 1 has squares 2 and 4, hence 2.
Int16 TicTacToeWindow::NumberAdjacentSquares(Int16 where) const {
  const Int16 weight = tictactoe::RawChance(where);
  return weight == 6 ? 2 : weight == 4 ? 3 : weight == 8 ? 4 : 0;
}

Int16 TicTacToeWindow::FindGoodMoveDefense() {
  return Choose(*this, [](MoveChooser& c) { return c.FindGoodMoveDefense(); });
}

Int16 TicTacToeWindow::FindDoubleWhammy() {
  return Choose(*this, [](MoveChooser& c) { return c.FindDoubleWhammy(); });
}

Int16 TicTacToeWindow::FindRandomMove() {
  // A full board has no square to find: drawing again would never end.
  auto full = [this] { return FindNextEmpty(1) == 0; };
  if (full()) return -1;
  // Truncation turns the draw into an index: 0.5 gives 4.5 and so index 4.
  Int16 i = static_cast<Int16>(platform::Rnd() * 9);
  while (Occupied(i) == keno::kTrue) {
    // Tested on each round, so a board that fills up while the loop runs ends it too.
    if (full()) return -1;
    i = static_cast<Int16>(platform::Rnd() * 9);
    Progress("Searching for open space... [" + RawValue(i) + "]");
  }
  bound_.simulation->setCaption("Found open position at: [" + RawValue(i) + "]");
  return i;
}

void TicTacToeWindow::InitializePlaySystem() {
  constexpr int kLines[8][3] = {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}, {1, 4, 7},
                                {2, 5, 8}, {3, 6, 9}, {1, 5, 9}, {3, 5, 7}};
  for (const auto& line : kLines)
    for (int a = 0; a < 3; ++a)
      for (int b = a + 1; b < 3; ++b) PlaySystemTable[line[a] - 1][line[b] - 1] = keno::kTrue;
  PlaySystemTable[5][6] = keno::kTrue;  // the cell (6, 7)
  if (DebugMode() == keno::kTrue) Progress("Two dimensional play system initialized");
}

// Draws an index without looking at the board, so the square may be taken. Continuous play allows
// for that: its loop goes on after a "+" result.
Int16 TicTacToeWindow::FindDumbMove() {
  const Int16 i = static_cast<Int16>(platform::Rnd() * 9);
  if (DebugMode() == keno::kTrue) Progress("Picking random move: [" + RawValue(i) + "]");
  return i;
}

}  // namespace tictactoe
