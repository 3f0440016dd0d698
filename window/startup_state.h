#pragma once
// The two gestures of the start-up screens: the dedication screen's, which
// adds the rating screen to the sequence, and the rating screen's, which
// opens the tic tac toe game in place of the main window.
#include "engine/types.h"

namespace window {

extern keno::Flag RatingEngaged;
extern keno::Flag SecretGameActive;

void ResetStartupState();

// Shift, Ctrl and Alt all held, as a mouse handler's shift state reads them.
constexpr bool AllThreeKeys(int shift) { return (shift & 7) == 7; }

}  // namespace window
