#pragma once
// The counted loops of the system wait and the window pauses. The counter is
// the shared variable itself, read back after every pass, so a handler that
// runs during a pass (a nested wait, a kill) moves it; the end is taken once,
// when the loop starts. At the top of the 16-bit range the loop stops
// instead of overflowing.
#include <cstdint>

#include "engine/types.h"

namespace keno {

template <class Body>
void CountTo(Int16& counter, Int16 end, Body&& body) {
  for (counter = 1; counter <= end;) {
    body();
    if (counter == INT16_MAX) break;
    ++counter;
  }
}

}  // namespace keno
