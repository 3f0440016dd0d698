#include "engine/draw.h"

#include "engine/game_state.h"
#include "engine/random_seed.h"

namespace keno {

Int16 CountGroupAvailability(Int16 n) {
  Int16 sum = 0;
  for (int k = 1; k <= 9; ++k) {
    const Int16 cell = static_cast<Int16>(n + BlockOffset(k));
    if (IsTrue(IsKenoNumber(cell))) sum = static_cast<Int16>(sum + WinningNumberAvailable(cell));
  }
  return sum;
}

Int16 PickGroupedNumber(Int16 n) {
  if (CountGroupAvailability(n) == 0) return 0;
  // Positions are drawn until one lies on the board and is free, so the
  // neighbour is uniform among the free numbers of the block.
  Int16 candidate = 0;
  do {
    do {
      candidate = static_cast<Int16>(n + BlockOffset(RandomUpTo(9)));
    } while (!IsTrue(IsKenoNumber(candidate)));
  } while (!IsTrue(WinningNumberAvailable(candidate)));
  IncrementNumberGroup(n);
  return candidate;
}

void DrawWinningNumbers(const DrawnNumberHook& drawn) {
  SeedRandom(ElapsedTimeTotal);
  for (Int16 j = 1; j <= 20; ++j) {
    Int16 x = 0;
    bool direct = false;
    // At most 19 numbers are taken, so some block always has room.
    while (x == 0) {
      const Int16 b = RandomUpTo(80);
      direct = IsTrue(WinningNumberAvailable(b));
      x = direct ? b : PickGroupedNumber(b);
    }
    WinningNumberAvailable(x) = kFalse;
    WinningNumbers(j) = x;
    IncrementNumberFrequency(x);
    if (drawn) drawn(x, direct);
  }
  SortArray(WinningNumbers);
}

}  // namespace keno
