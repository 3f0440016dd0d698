#pragma once
// The computer player's choice, on plain data: no look-ahead, a walk over
// the pair table with one of three pair tests, then the square weights. What
// it reads and shows goes through its seat, so the user watches it think:
// every turn read and every progress text waits once. No random number
// enters: the same board, turn and level always give the same square.
#include <array>
#include <string>

#include "tictactoe/board.h"

namespace tictactoe {

// The window as the computer player sees it.
class Seat {
 public:
  virtual ~Seat() = default;
  // The squares as last read, in one place for the seat's life. Events that
  // run during a wait or a box may change them; the seat reads them again
  // after each.
  virtual const Board& board() const = 0;
  // Reads the turn label, then waits once.
  virtual Mark ReadTurn() = 0;
  // A progress text on the status line, then the wait.
  virtual void Show(const std::string& text) = 0;
  // A critical box titled "Tic Tac Toe".
  virtual void Alarm(const std::string& text) = 0;
  // A tentative mark into a square (by button index); Mark::None empties it.
  virtual void Place(int index, Mark mark) = 0;
  // The level as it stands now: a gesture may change it during a wait.
  virtual Int16 Level() const = 0;
};

class MoveChooser {
 public:
  using Table = std::array<Int16, 37>;
  MoveChooser(Seat& seat, const Table& nearWins) : seat_(seat), board_(seat.board()), nearWins_(nearWins) {}

  // The pair tests: each reads the turn once and evaluates every part.
  bool FindNearingWin(Int16 code);  // own pair with an empty third
  bool NearingWin(Int16 code);      // the other mark's pair with an empty third
  bool FindOpenStart(Int16 code);   // three squares each empty or own

  // Square numbers, 0 for none.
  Int16 FindWin();
  Int16 FindBlock();
  Int16 FindBasicBlock();
  Int16 FindWinStart();
  Int16 FindDoubleWhammyStart();
  Int16 FindDoubleWhammy();
  Int16 FindBestRawChance();
  // The other mark's first pair with an empty third as "(a,b) at: [c]", or "".
  std::string FindUnstopped();

  // The move choosers: a button index, -1 when no square was found.
  Int16 FindFairMoveAttack();
  Int16 FindGoodMoveAttack();
  Int16 FindGoodMoveDefense();

  // The turn read through FlipTurn: the other mark, None (after the box
  // "Error: Invalid Turn") when the turn holds no mark.
  Mark OtherMark();

 private:
  // search: which of the searches, for its texts.
  Int16 SearchTable(int search, Mark mark, int entries, bool (MoveChooser::*test)(Int16));
  Int16 Third(Int16 code) const { return LastThird(code, board_); }
  bool Empty(int square) const { return EmptyAt(board_, square); }
  Int16 FirstEmptyOf(Int16 code) const;
  Int16 Hit(const char* lead, Int16 code);
  void StrategicCheck(Int16 r, Int16 (MoveChooser::*search)());

  Seat& seat_;
  const Board& board_;
  const Table& nearWins_;
};

// "(a,b)" of a pair code, digits without blanks.
std::string PairText(Int16 code);

}  // namespace tictactoe
