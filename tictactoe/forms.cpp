#include "tictactoe/forms.h"

namespace tictactoe {

void RegisterForms() {}

void ResetState() {}

}  // namespace tictactoe
