#include "engine/draw.h"

#include "engine/game_state.h"
#include "engine/grid.h"
#include "engine/main_window.h"
#include "engine/random_seed.h"
#include "engine/status.h"
#include "platform/app.h"

namespace keno {

Int16 GroupKenoNumber(Int16 position) {
  static const Int16 kOffsets[] = {0, -11, -10, -9, -1, 0, 1, 9, 10, 11};
  if (position < 0 || position > 9) {
    platform::MsgBox("Bad Keno number translation attempted", platform::kExclamation, "GroupKenoNumber");
    return 0;
  }
  return kOffsets[position];
}

Int16 CountGroupAvailability(Int16 n) {
  Int16 sum = 0;
  for (Int16 k = 1; k <= 9; ++k) {
    const Int16 cell = static_cast<Int16>(n + GroupKenoNumber(k));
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
      candidate = static_cast<Int16>(n + GroupKenoNumber(RandomUpTo(9)));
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

void DrawGameNumbers() {
  ReportStatus("Making winning numbers available");
  ResetWinningAvailability();
  ReportStatus("Clearing number grid");
  ClearWinningGrid();
  ReportStatus("Initializing number grouping");
  InitializeNumberGroups();
  ReportStatus("Picking winning numbers");
  ClearStatus(Keno());
  SystemDelayInterval = FastDelayInterval;
  // The numbers pile up on the status line in the order drawn.
  DrawWinningNumbers([](Int16 x, bool direct) {
    AppendNumberToStatus(Keno(), x);
    SetWinningGrid(x, platform::kChecked);
    if (direct) platform::DoEvents();
  });
  SystemDelayInterval = DefaultDelayInterval;
}

}  // namespace keno
