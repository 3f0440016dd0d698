#include "tictactoe/forms.h"

#include <memory>

#include "platform/app.h"
#include "tictactoe/state.h"
#include "tictactoe/tictactoe_window.h"

namespace tictactoe {

ModuleState& State() {
  static ModuleState state;
  return state;
}

void RegisterForms() {
  platform::RegisterForm(kFormName, [] { return std::make_unique<TicTacToeWindow>(); });
}

void ResetState() { State() = ModuleState{}; }

}  // namespace tictactoe
