/*
 * Hands the platform the window classes by type, then ties four of them to view objects that the
 * engine declares. Engine code can so call on those windows without including their headers, which
 * keeps the dependency running from the windows to the engine.
 */
#include "window/forms.h"

#include "engine/grid.h"
#include "engine/main_window.h"
#include "engine/pattern.h"
#include "engine/results.h"
#include "platform/app.h"
#include "window/help_windows.h"
#include "window/information_window.h"
#include "window/input_dialog.h"
#include "window/intro_window.h"
#include "window/keypad_window.h"
#include "window/main_window.h"
#include "window/pattern_window.h"
#include "window/results_window.h"
#include "window/startup_screens.h"
#include "window/toolbar_window.h"
#include "window/winning_grid_window.h"

namespace window {

// A window class added to this subsystem needs its own line here, and a bind below as well when
// engine code has to reach it.
void RegisterForms() {
  platform::RegisterForm<KenoWindow>();
  platform::RegisterForm<WinningGridWindow>();
  platform::RegisterForm<PatternWindow>();
  platform::RegisterForm<ResultsWindow>();
  platform::RegisterForm<IntroWindow>();
  platform::RegisterForm<AgreeScreen>();
  platform::RegisterForm<DedicationScreen>();
  platform::RegisterForm<RatingScreen>();
  platform::RegisterForm<AboutWindow>();
  platform::RegisterForm<HelpDedicationWindow>();
  platform::RegisterForm<HelpRatingWindow>();
  platform::RegisterForm<InformationWindow>();
  platform::RegisterForm<InputDialog>();
  platform::RegisterForm<KeypadWindow>();
  platform::RegisterForm<ToolbarWindow>();
  // The engine reaches these windows through its views.
  keno::main_window_view.bind<KenoWindow>();
  keno::grid_view.bind<WinningGridWindow>();
  keno::pattern_chooser_view.bind<PatternWindow>();
  keno::results_view.bind<ResultsWindow>();
}

}  // namespace window
