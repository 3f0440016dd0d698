#pragma once
// The draw of the 20 winning numbers and its neighbour rule, on the game's
// plain state: a number drawn twice gives way to a random free number of the
// 3 by 3 block around it. Nothing here shows anything.
#include <functional>

#include "engine/types.h"

namespace keno {

// The offset of a block position 1 to 9, read row by row (-11 -10 -9 / -1 0
// +1 / +9 +10 +11); 0 for position 0 and for any position outside 0 to 9.
constexpr Int16 BlockOffset(int position) {
  constexpr Int16 kOffsets[] = {0, -11, -10, -9, -1, 0, 1, 9, 10, 11};
  return position >= 0 && position <= 9 ? kOffsets[position] : Int16{0};
}
// The sum of the WinningNumberAvailable cells of the block of n: minus the
// count of free numbers in it, 0 when none is free.
Int16 CountGroupAvailability(Int16 n);
// A random free number of the block of n, or 0 when the block has none.
Int16 PickGroupedNumber(Int16 n);

// Runs after each winning number is taken; direct is false for a neighbour.
using DrawnNumberHook = std::function<void(Int16 number, bool direct)>;

// Reseeds from ElapsedTimeTotal, draws WinningNumbers 1 to 20 with the
// neighbour rule into WinningNumberAvailable as it stands (the caller resets
// it), counts each in NumberFrequency, and sorts them. Whatever a game shows
// of each number is the hook's.
void DrawWinningNumbers(const DrawnNumberHook& drawn);

}  // namespace keno
