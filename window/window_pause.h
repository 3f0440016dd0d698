#pragma once
// The counted pause of the results window and the start-up screens. Its
// counters are shared, so any window's kill_delay ends whichever pause runs.
#include "engine/types.h"

namespace window {

using keno::Int16;
using keno::Int32;

// The module's variables with their program-start values, each also reached by its own name.
struct PauseState {
  Int16 WindowDelayLimit = 0;
  Int16 WindowLongWait = 0;
  Int16 WindowDelaySmall = 0;
  Int16 WindowDelayMedium = 0;
  Int16 WindowDelayLarge = 0;
};
inline PauseState pause_state;
inline Int16& WindowDelayLimit = pause_state.WindowDelayLimit;
inline Int16& WindowLongWait = pause_state.WindowLongWait;
inline Int16& WindowDelaySmall = pause_state.WindowDelaySmall;
inline Int16& WindowDelayMedium = pause_state.WindowDelayMedium;
inline Int16& WindowDelayLarge = pause_state.WindowDelayLarge;

// Pauses for limit passes (level 0), limit squared (1) or cubed (2), or
// answers the window's count of finished pauses (3). A limit of 30001 or
// more is refused with -1. windowDelayCount is the calling window's own.
Int32 WindowDelay(Int16 limit, Int16 level, Int32& windowDelayCount);

// Ends the running pause: its counters jump to the limit.
void KillDelay();

}  // namespace window
