/*
 * Registers the forms of three subsystems and binds two views to concrete windows; separately, it
 * assigns fresh values to the global state structs.
 */
#include "app/program.h"

#include "engine/busy.h"
#include "engine/errors.h"
#include "engine/game_lock.h"
#include "engine/game_state.h"
#include "engine/pattern.h"
#include "engine/random_seed.h"
#include "engine/status.h"
#include "secret/forms.h"
#include "secret/secret_panel.h"
#include "tictactoe/forms.h"
#include "tictactoe/tictactoe_window.h"
#include "window/forms.h"
#include "window/hidden_windows.h"
#include "window/startup_state.h"
#include "window/window_pause.h"

namespace app {

void RegisterForms() {
  window::RegisterForms();
  tictactoe::RegisterForms();
  secret::RegisterForms();
  window::secret_panel_view.bind<secret::SecretPanel>();
  window::secret_game_view.bind<tictactoe::TicTacToeWindow>();
}

// One assignment of each module's state struct; tic tac toe resets its own.
void ResetProgramState() {
  keno::game_state = {};
  keno::status_state = {};
  // Assigning into the existing struct keeps the reference keno::SystemBusy valid: it still names
  // the same member, which reads kFalse again after this line, even if a game had left it kTrue.
  keno::busy_state = {};
  keno::error_record = {};
  keno::draw_counters = {};
  keno::game_lock_state = {};
  keno::pattern_state = {};
  window::pause_state = {};
  window::startup_state = {};
  tictactoe::ResetState();
}

}  // namespace app
