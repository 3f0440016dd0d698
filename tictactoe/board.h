#pragma once
// The board as the game sees it, on plain data: square numbers 1 to 9 row by
// row from the top left (button index = square number - 1), the marks, the
// outcome of a board, and the fixed tables the computer player walks.
#include <array>
#include <string>

#include "engine/types.h"

namespace tictactoe {

using keno::Int16;

// Outcome codes of a move.
inline constexpr char kGoesOn = '-';
inline constexpr char kTaken = '+';
inline constexpr char kTie = '*';

// What a square or the turn label holds. Captions are only ever empty, "X"
// or "O"; any other text reads as Other, which equals nothing, itself
// included.
enum class Mark : char { None = 0, X = 'X', O = 'O', Other = '?' };

Mark MarkOf(const std::string& caption);
// The caption of a mark: "", "X", "O" ("?" for Other).
const std::string& TextOf(Mark mark);
// Two marks that a caption comparison finds equal.
constexpr bool Same(Mark a, Mark b) { return a == b && a != Mark::Other; }

// Element i is the square of button index i.
using Board = std::array<Mark, 9>;

// The outcome of nine captions (element k - 1 is square k): "*" full, "-"
// while a square is empty, then a line of "O", then a line of "X"; later
// steps overwrite earlier ones, so "X" wins when both marks have a line.
std::string Outcome(const std::array<std::string, 9>& captions);

// The 37 pair codes 10a + b (a < b) in search order: the 22 line pairs
// without the opposite corners, the 13 fork pairs (67 twice), then 19 and 37.
inline constexpr std::array<Int16, 37> kNearWins = {
    12, 13, 14, 15, 17, 23, 25, 28, 35, 36, 39, 45, 46, 47, 56, 57, 58, 59, 69,
    78, 79, 89, 67, 38, 16, 18, 24, 26, 27, 29, 34, 48, 49, 67, 68, 19, 37};
inline constexpr int kLinePairs = 22;  // the basic searches stop here (37 - 15)

constexpr Int16 FirstOf(Int16 code) { return static_cast<Int16>(code / 10); }
constexpr Int16 SecondOf(Int16 code) { return static_cast<Int16>(code - (code / 10) * 10); }

// What square number n holds; Other for a number outside 1 to 9.
inline Mark At(const Board& board, int n) { return n >= 1 && n <= 9 ? board[static_cast<size_t>(n - 1)] : Mark::Other; }
inline bool EmptyAt(const Board& board, int n) { return At(board, n) == Mark::None; }

// The third square of a pair code: the rest of its line, the corner beside
// both squares of a fork pair, for 19 and 37 the centre, else square 4, else
// square 6; 0 for a code outside the table.
Int16 LastThird(Int16 code, const Board& board);

// The weight of a square number: corners 6, edges 4, centre 8, else 0.
Int16 RawChance(Int16 square);

}  // namespace tictactoe
