#include "window/window_pause.h"

#include <cstdint>

#include "platform/app.h"

namespace window {

Int16 WindowDelayLimit;
Int16 WindowLongWait;
Int16 WindowDelaySmall;
Int16 WindowDelayMedium;
Int16 WindowDelayLarge;

void ResetWindowPause() {
  WindowDelayLimit = WindowLongWait = 0;
  WindowDelaySmall = WindowDelayMedium = WindowDelayLarge = 0;
}

namespace {

// The counters are the loops' own variables: each step re-reads the shared
// value, so a kill from a handler that runs during a pass ends the loop.
bool Step(Int16& counter) {
  if (counter == INT16_MAX) return false;
  ++counter;
  return true;
}

void Loop(Int16& counter, Int16 end, void (*body)()) {
  for (counter = 1; counter <= end;) {
    body();
    if (!Step(counter)) break;
  }
}

void Pass() { platform::DoEvents(); }
void Inner() { Loop(WindowDelaySmall, WindowDelayLimit, Pass); }
void Middle() { Loop(WindowDelayMedium, WindowDelayLimit, Inner); }

}  // namespace

Int32 WindowDelay(Int16 limit, Int16 level, Int32& windowDelayCount) {
  if (limit >= 30001) return -1;
  WindowDelayLimit = limit;
  switch (level) {
    case 0:
      Loop(WindowDelaySmall, limit, Pass);
      windowDelayCount += 1;
      break;
    case 1:
      Loop(WindowDelayMedium, limit, Inner);
      windowDelayCount += 2;
      break;
    case 2:
      Loop(WindowDelayLarge, limit, Middle);
      windowDelayCount += 3;
      break;
    case 3: return windowDelayCount;
    default: break;
  }
  return 0;
}

void KillDelay() { WindowDelaySmall = WindowDelayMedium = WindowDelayLarge = WindowDelayLimit; }

}  // namespace window
