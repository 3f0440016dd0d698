/*
 * Binds form names to factories that build the matching window class and hand it over as a
 * unique_ptr. Code elsewhere then asks for a window by its string alone, as IntroWindow does when
 * it calls platform::FormNamed("Keno"), and needs no header of that window.
 */
#include "window/forms.h"

#include <memory>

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

// Has to run before the first look-up of a form by name. A name here must match, letter for
// letter, the one callers use and the one the window gives its platform::Form base, such as
// "frmInput" in InputDialog. The lambdas capture nothing, so they stay valid after this function
// returns.
void RegisterForms() {
  platform::RegisterForm("Keno", [] { return std::make_unique<KenoWindow>(); });
  platform::RegisterForm("frmWinning", [] { return std::make_unique<WinningGridWindow>(); });
  platform::RegisterForm("frmPattern", [] { return std::make_unique<PatternWindow>(); });
  platform::RegisterForm("frmResults", [] { return std::make_unique<ResultsWindow>(); });
  platform::RegisterForm("frmBitmapIntro", [] { return std::make_unique<IntroWindow>(); });
  platform::RegisterForm("frmBitmapAgree", [] { return std::make_unique<AgreeScreen>(); });
  platform::RegisterForm("frmBitmapDedication", [] { return std::make_unique<DedicationScreen>(); });
  platform::RegisterForm("frmRating", [] { return std::make_unique<RatingScreen>(); });
  platform::RegisterForm("frmAbout", [] { return std::make_unique<AboutWindow>(); });
  platform::RegisterForm("frmHelpDedication", [] { return std::make_unique<HelpDedicationWindow>(); });
  platform::RegisterForm("frmHelpRating", [] { return std::make_unique<HelpRatingWindow>(); });
  platform::RegisterForm("frmInformation", [] { return std::make_unique<InformationWindow>(); });
  platform::RegisterForm("frmInput", [] { return std::make_unique<InputDialog>(); });
  platform::RegisterForm("frmNumberEntry", [] { return std::make_unique<KeypadWindow>(); });
  platform::RegisterForm("frmKenoTool", [] { return std::make_unique<ToolbarWindow>(); });
}

}  // namespace window
