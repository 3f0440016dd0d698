/*
 * Registers a factory that builds the window on request, and puts the lasting state back to its
 * defaults.
 */
#include "tictactoe/forms.h"

#include <memory>

#include "platform/app.h"
#include "tictactoe/state.h"
#include "tictactoe/tictactoe_window.h"

namespace tictactoe {

void RegisterForms() {
  platform::RegisterForm(kFormName, [] { return std::make_unique<TicTacToeWindow>(); });
}

void ResetState() { tictactoe_state = {}; }

}  // namespace tictactoe
