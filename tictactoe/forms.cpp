/*
 * Registers the window class with the platform and resets the game's shared state.
 */
#include "tictactoe/forms.h"

#include "platform/app.h"
#include "tictactoe/state.h"
#include "tictactoe/tictactoe_window.h"

namespace tictactoe {

void RegisterForms() {
  platform::RegisterForm<TicTacToeWindow>();
}

void ResetState() { tictactoe_state = {}; }

}  // namespace tictactoe
