#pragma once
// The two gestures of the start-up screens: the dedication screen's, which
// adds the rating screen to the sequence, and the rating screen's, which
// opens the tic tac toe game in place of the main window.
#include "engine/types.h"

namespace window {

// The module's variables with their program-start values, each also reached by its own name.
struct StartupState {
  keno::Flag RatingEngaged = keno::kFalse;
  keno::Flag SecretGameActive = keno::kFalse;
};
inline StartupState startup_state;
inline keno::Flag& RatingEngaged = startup_state.RatingEngaged;
inline keno::Flag& SecretGameActive = startup_state.SecretGameActive;

// Shift, Ctrl and Alt all held, as a mouse handler's shift state reads them.
constexpr bool AllThreeKeys(int shift) { return (shift & 7) == 7; }

}  // namespace window
