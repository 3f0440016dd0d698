/*
 * Wraps the platform's random generator and keeps the running total that serves as its seed, along
 * with two counters per number from 1 to 80, whose arrays get their bounds from the two Initialize
 * functions.
 */
#include "engine/random_seed.h"

#include <cmath>
#include <cstdint>

#include "engine/busy.h"
#include "engine/game_state.h"
#include "engine/main_window.h"
#include "platform/app.h"
#include "platform/random.h"

namespace keno {

void SeedRandom(Int32 value) { platform::Randomize(value); }

// With n = 10, a uniform value of 0.95 gives floor(10.5) = 10, and 0 gives 1.
Int16 RandomUpTo(Int16 n) { return static_cast<Int16>(std::floor(n * platform::Rnd() + 1)); }

Flag GetRealRandom() { return ToFlag(KenoControls().tmrNumbers->enabled()); }

void SetRealRandom(Flag flag) {
  platform::Control& timer = *KenoControls().tmrNumbers;
  if (timer.interval() == 0) timer.setInterval(1000);
  timer.setEnabled(flag != 0);
  CheckMenu(*KenoControls().mnuRandom, flag);
}

void AdvanceElapsedTime(Int32 interval) {
  // Added in 64 bits, since the 32-bit sum could overflow: 2147483000 plus 1000 is seen as
  // 2147484000 and stored as -2147483647.
  const std::int64_t sum = std::int64_t{ElapsedTimeTotal} + interval;
  ElapsedTimeTotal = sum < 2147483647 ? static_cast<Int32>(sum) : -2147483647;
}

void InitializeNumberFrequencies() { NumberFrequency.ReDim(1, 80); }
void InitializeNumberGroups() { NumberGroup.ReDim(1, 80); }

void IncrementNumberFrequency(Int16 n) {
  if (n < 1 || n > 80) {
    platform::MsgBox("Illegal location", platform::kInformation, "IncrementNumberFrequency");
    return;
  }
  ++NumberFrequency(n);
}

void IncrementNumberGroup(Int16 n) {
  if (n < 1 || n > 80) {
    platform::MsgBox("Illegal location", platform::kInformation, "IncrementNumberGroup");
    return;
  }
  ++NumberGroup(n);
}

}  // namespace keno
