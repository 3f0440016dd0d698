#include "app/program.h"

#include "engine/busy.h"
#include "engine/errors.h"
#include "engine/game_state.h"
#include "engine/pattern.h"
#include "engine/random_seed.h"
#include "engine/status.h"
#include "secret/forms.h"
#include "tictactoe/forms.h"
#include "window/forms.h"
#include "window/startup_state.h"
#include "window/window_pause.h"

namespace app {

void RegisterForms() {
  window::RegisterForms();
  tictactoe::RegisterForms();
  secret::RegisterForms();
}

void ResetProgramState() {
  keno::ResetGameState();
  keno::ResetStatusState();
  keno::ResetErrorRecord();
  keno::SystemBusy = keno::kFalse;
  keno::NumberFrequency = {};
  keno::NumberGroup = {};
  keno::ResetPatternState();
  window::ResetWindowPause();
  window::ResetStartupState();
  tictactoe::ResetState();
  secret::ResetState();
}

}  // namespace app
