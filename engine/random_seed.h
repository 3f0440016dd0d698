#pragma once
// The random seed and the per-number counters of the draw.
#include "engine/types.h"
#include "platform/array.h"

namespace keno {

// The module's variables with their program-start values, each also reached by its own name.
struct DrawCounters {
  // How often each number was drawn, over the whole run (1 to 80).
  platform::Array<Int32> NumberFrequency;
  // Per draw, how often a collision on each number was resolved by a neighbour.
  platform::Array<Int16> NumberGroup;
};
inline DrawCounters draw_counters;
inline platform::Array<Int32>& NumberFrequency = draw_counters.NumberFrequency;
inline platform::Array<Int16>& NumberGroup = draw_counters.NumberGroup;

void SeedRandom(Int32 value);
// The whole part of n times a uniform value from 0 up to 1, plus 1: a
// uniform whole number from 1 to n.
Int16 RandomUpTo(Int16 n);
// The random timer: true while the main window's tmrNumbers runs.
Flag GetRealRandom();
void SetRealRandom(Flag flag);
// One tick of the random timer: adds its interval to ElapsedTimeTotal,
// wrapping to -2147483647 where the sum would reach 2147483647.
void AdvanceElapsedTime(Int32 interval);

void InitializeNumberFrequencies();
void InitializeNumberGroups();
void IncrementNumberFrequency(Int16 n);
void IncrementNumberGroup(Int16 n);

}  // namespace keno
