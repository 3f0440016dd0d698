/*
 * Puts both start-up gesture flags back to false.
 */
#include "window/startup_state.h"

namespace window {

keno::Flag RatingEngaged = keno::kFalse;
keno::Flag SecretGameActive = keno::kFalse;

void ResetStartupState() { RatingEngaged = SecretGameActive = keno::kFalse; }

}  // namespace window
