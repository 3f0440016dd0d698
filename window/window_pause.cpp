/*
 * Holds a window on screen by counting shared counters up to a limit, not by a clock. Messages are
 * handled on every innermost pass, which is how a click or key handler gets to call KillDelay
 * while the loop is still running.
 */
#include "window/window_pause.h"

#include "engine/counted_loop.h"
#include "platform/app.h"

namespace window {

namespace {

// Each inner loop runs to WindowDelayLimit as it stands when it starts.
void Pass() { platform::DoEvents(); }
void Inner() { keno::CountTo(WindowDelaySmall, WindowDelayLimit, Pass); }
void Middle() { keno::CountTo(WindowDelayMedium, WindowDelayLimit, Inner); }

}  // namespace

Int32 WindowDelay(Int16 limit, Int16 level, Int32& windowDelayCount) {
  // Refused before anything is stored, so WindowDelayLimit keeps its value.
  if (limit >= 30001) return -1;
  WindowDelayLimit = limit;
  switch (level) {
    case 0:
      keno::CountTo(WindowDelaySmall, limit, Pass);
      windowDelayCount += 1;
      break;
    case 1:
      keno::CountTo(WindowDelayMedium, limit, Inner);
      windowDelayCount += 2;
      break;
    case 2:
      keno::CountTo(WindowDelayLarge, limit, Middle);
      windowDelayCount += 3;
      break;
    case 3: return windowDelayCount;
    default: break;
  }
  return 0;
}

// Which level is running is not recorded, so all three counters are moved.
void KillDelay() { WindowDelaySmall = WindowDelayMedium = WindowDelayLarge = WindowDelayLimit; }

}  // namespace window
