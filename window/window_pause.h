#pragma once
// The counted pause of the results window and the start-up screens. Its
// counters are shared, so any window's kill_delay ends whichever pause runs.
#include "engine/types.h"

namespace window {

using keno::Int16;
using keno::Int32;

extern Int16 WindowDelayLimit;
extern Int16 WindowLongWait;
extern Int16 WindowDelaySmall;
extern Int16 WindowDelayMedium;
extern Int16 WindowDelayLarge;

void ResetWindowPause();

// Pauses for limit passes (level 0), limit squared (1) or cubed (2), or
// answers the window's count of finished pauses (3). A limit of 30001 or
// more is refused with -1. windowDelayCount is the calling window's own.
Int32 WindowDelay(Int16 limit, Int16 level, Int32& windowDelayCount);

// Ends the running pause: its counters jump to the limit.
void KillDelay();

}  // namespace window
