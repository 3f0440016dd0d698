#pragma once
// The hidden windows that this subsystem shows but may not name, as their
// classes live in the subsystems above it: the program binds them when it
// registers every window (app::RegisterForms).
#include "platform/app.h"

namespace window {

// The diagnostics panel, shown by the main window's Secret button.
inline platform::FormView<> secret_panel_view;
// The tic tac toe game, shown by the rating screen's secret gesture and by
// the panel.
inline platform::FormView<> secret_game_view;

}  // namespace window
