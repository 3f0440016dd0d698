// The main window's life: creation, the start-up sequence, the start-up
// error path and the close.
#include "engine/busy.h"
#include "engine/errors.h"
#include "engine/game_state.h"
#include "engine/grid.h"
#include "engine/pattern.h"
#include "engine/prizes.h"
#include "engine/random_seed.h"
#include "engine/status.h"
#include "platform/app.h"
#include "platform/convert.h"
#include "platform/textfile.h"
#include "window/intro_window.h"
#include "window/main_window.h"
#include "window/window_routines.h"

namespace window {

using namespace keno;

// The order matters: Layout creates the controls that the next two calls work on, and WireCommands
// looks them up by name.
KenoWindow::KenoWindow() : platform::Form(std::string(kName)) {
  Layout();
  BindControls(*this);
  WireCommands();
}

// Sets the values that Form_Load relies on, so it has to run first: the start-up sequence copies
// both intervals into the current delay.
void KenoWindow::Form_Initialize() {
  CrLf = "\r\n";
  DefaultDelayInterval = 3000;
  FastDelayInterval = 300;
}

void KenoWindow::Report(const std::string& text) { UpdateSystemStatus(*this, text, StatusFlag::Normal); }

// Collects the details of the failure before the message is built. RecordError comes first, and
// SetErrorControl has to follow SetErrorForm, which sets the error control to the form's first
// control and would otherwise overwrite the status line chosen here.
void KenoWindow::StartupFailure(const platform::RuntimeError& e) {
  RecordError(e);
  ErrorHandler();
  SetErrorObject(this);
  SetErrorForm(this);
  SetErrorControl(&control("lblStatus"));
  InitializationErrorHandler();
}

// Runs the start-up sequence, with a message on the status line before most stages. The order
// carries meaning: settings come before what reads them, the busy state spans the initialization,
// and the introduction is closed once that is done.
void KenoWindow::Form_Load() {
  // Every step runs under one trap: a failing step is reported and the
  // sequence goes on with the next.
  auto step = [this](auto&& body) {
    // Catches RuntimeError alone; an exception of another type leaves Form_Load and ends the
    // sequence.
    try {
      body();
    } catch (const platform::RuntimeError& e) {
      StartupFailure(e);
    }
  };
  // A message is a step of its own, so a failure while reporting does not skip the work that
  // follows it.
  auto report = [&](const char* text) { step([&] { Report(text); }); };

  // Comes first because the window caption and the title of the error messages are taken from
  // ProgramTitle.
  step([] { ProgramTitle = std::string(kProductTitle) + " " + "Version 6.0b" + " for " + "Windows 95"; });
  // Shown this early so that the messages of the following steps can be seen while the window is
  // still loading.
  step([this] { show(); });
  step([this] { setCaption(ProgramTitle + " " + "Standard Edition"); });
  step([this] { SetSystemDelay(kTrue); });
  step([] { SetLongSystemWait(kFalse); });
  step([] { SetSystemDelayInterval(DefaultDelayInterval); });
  step([] { SetSystemStatus(kFalse); });
  step([this] { SetSimulationStatus(kFalse); });
  // The system counts as busy from here until EndBusy near the end. In between, a click on the
  // form is ignored and a simulation is refused.
  step([this] { BeginBusy(*this); });
  report("Updating system location");
  // The folder keeps its case: on a case-sensitive file system a capitalised
  // path names another folder.
  step([] { SetGamePath(platform::CurrentFolder()); });
  report("System delay on, system update status on");
  report("Setting up system");
  step([] { SystemMode = "True"; });
  step([] { SetToolbarShown(kFalse); });
  report("Defaulting to regular mode");
  step([] { ReportProgressBarUnavailable(); });
  step([] {
    SetWinningNumbersValid(kFalse);
    SetPlayerNumbersValid(kFalse);
  });
  report("Initializing defalut number of spots");
  // Has to precede InitializeSpotCombo, which selects the list entry for the current number of
  // spots.
  step([] { SetNumberOfSpots(7); });
  report("Initializing player numbers");
  step([] { InitializePlayerNumbers(); });
  report("Setting player default starting money");
  step([this] { SetMoney(100); });
  report("Initializing winning numbers");
  step([] { InitializeWinningNumbers(); });
  report("Initializing matched numbers");
  step([] { InitializeMatchedNumbers(); });
  report("Initializing number frequencies");
  step([] { InitializeNumberFrequencies(); });
  report("Initializing number grouping");
  step([] { InitializeNumberGroups(); });
  report("Initializing amounts of winnings");
  step([] { InitializeWinnings(); });
  report("Initializing spot choices");
  // The ten entries are reported one by one, so the short delay is used for them. Restoring the
  // long delay is a separate step and therefore happens even if filling the list fails.
  step([] { SystemDelayInterval = FastDelayInterval; });
  step([this] { ResetSpotCombo(); });
  step([this] { InitializeSpotCombo(); });
  step([] { SystemDelayInterval = DefaultDelayInterval; });
  report("Initializing availability of all player and winning numbers");
  step([this] { InitializeAvailability(); });
  report("Setting system delay interval");
  // InitializeAvailability leaves the short delay in force; without this step the remaining
  // messages would pass at that speed.
  step([] { SystemDelayInterval = DefaultDelayInterval; });
  report("Initializing pattern play system");
  step([] { SetPattern("None"); });
  step([] { InitializePatternSystem(); });
  report("Initializing pattern play winnings");
  step([] { InitializePatternWinnings(); });
  report("Initializing pattern play win threshhold");
  step([] { InitializePatternThresholds(); });
  report("Initializing real random number generator");
  step([] { SetRealRandom(kTrue); });
  step([this] { EndBusy(*this); });
  step([this] { SetSimulationStatus(kTrue); });
  step([this] { ClearStatus(*this); });
  step([this] { KillIntroduction(); });
  step([] { ShowWinningGrid(); });
  // mnuWinningGrid_Click reads this check mark to decide between hiding and showing, so it has to
  // agree with the grid just shown.
  step([this] { CheckMenu(control("mnuWinningGrid"), kTrue); });
  report("Setting default pattern to none");
  step([] { SetPattern("None"); });
  step([this] {
    SetSystemStatus(kTrue);
    CheckMenu(control("mnuStatus"), kTrue);
  });
  report("Ready to play");
}

void KenoWindow::SetMoney(Int32 how_much) { PlayerMoney = how_much; }

void KenoWindow::SetSystemDelay(Flag value) { SetSystemDelayOn(value); }

// Any value other than 0 enables the button, not just kTrue.
void KenoWindow::SetSimulationStatus(Flag value) {
  control("cmdSimulation").setEnabled(value != 0);
  Report(value != 0 ? "Simulation enabled" : "Simulation disabled");
}

void KenoWindow::ResetSpotCombo() { control("cboSpots").clear(); }

void KenoWindow::InitializeSpotCombo() {
  platform::Control& spots = control("cboSpots");
  for (Int16 i = 1; i <= 10; ++i) {
    const std::string entry = TrimNumber(platform::Str(i)) + " Spot" + PluralSuffix(i, "s");
    Report("Adding " + entry);
    spots.addItem(entry);
  }
  // The list counts from 0 and the spots from 1: the default of 7 selects index 6, "7 Spots". The
  // entries must have been added by now.
  spots.setListIndex(NumberOfSpots - 1);
}

// Marks the numbers 1 to 80 as free for both the player and the draw. It switches to the short
// delay for its 80 messages and does not switch back; the caller does that.
void KenoWindow::InitializeAvailability() {
  SystemDelayInterval = FastDelayInterval;
  for (Int16 n = 1; n <= 80; ++n) {
    PlayerNumberAvailable(n) = kTrue;
    WinningNumberAvailable(n) = kTrue;
    Report(TrimNumber(platform::Str(n)) + " Available");
  }
}

void KenoWindow::KillIntroduction() {
  // Looks for an existing introduction and tests for null and for loaded, so a start without that
  // window passes through quietly.
  if (IntroWindow* intro = platform::ExistingForm<IntroWindow>(); intro && intro->loaded())
    platform::Unload(*intro);
}

void KenoWindow::SetErrorObject(platform::Form* what) { ErrorObject = what; }

void KenoWindow::SetErrorForm(platform::Form* what) {
  ErrorForm = what;
  // A null form, or one without controls, leaves the error control null; otherwise it is the
  // form's first control until SetErrorControl names another.
  ErrorControl = what && what->controlCount() > 0 ? &what->controlAt(0) : nullptr;
}

void KenoWindow::SetErrorControl(platform::Control* bad_control) { ErrorControl = bad_control; }

void KenoWindow::SetErrorLocation(const std::string& where) { ErrorLocation = where; }

void KenoWindow::InitializationErrorHandler() {
  platform::MsgBox("An initialization error has occured: \rAttempting to diagnose", platform::kCritical,
                   ProgramTitle);
  DiagnoseError();
}

// Builds the message from the shared error fields, so they must be filled beforehand. A null form
// or control gives an empty name instead of being dereferenced.
void KenoWindow::DiagnoseError() {
  const std::string text = std::string("An object error has occured: \r") +
                           "Involving object: " + TypeNameOf(ErrorObject) + "\r" +
                           "Involving form: " + (ErrorForm ? ErrorForm->name() : "") + "\r" +
                           "Involving control: " + (ErrorControl ? ErrorControl->name() : "") + "\r" +
                           "source: " + ErrorSource + "\r" +
                           "numeric code: " + TrimNumber(platform::Str(ErrorNumber)) + "\r" +
                           "extended description: " + ErrorDescription + "\r" +
                           "code location: " + ErrorLocation + "\r";
  platform::MsgBox(text, platform::kCritical, ProgramTitle);
}

// Unconditional, whereas KillIfNecessary tests each state first. In both, the timer goes off
// before the busy state ends.
void KenoWindow::KillAllNow() {
  SetSimulationTimer(kFalse);
  EndBusy(*this);
}

void KenoWindow::KillIfNecessary() {
  if (GetSimulationTimer() == kTrue) SetSimulationTimer(kFalse);
  if (SystemBusy == kTrue) EndBusy(*this);
}

void KenoWindow::NormalExit() {
  Report("Deallocating resources...");
  KillIfNecessary();
  Report("Quitting...");
}

void KenoWindow::Form_QueryUnload(int& cancel, int cause) {
  // Both states are read before anything is switched off, so the notice describes the moment of
  // closing. A user's close with the system busy and the timer off, for example, reports "System
  // busy" and then ends the busy state.
  const bool busy = SystemBusy == kTrue;
  const bool timer = GetSimulationTimer() == kTrue;
  auto notice = [](const char* text, int icon) { platform::MsgBox(text, icon, ProgramTitle); };
  switch (cause) {
    case platform::kCloseByUser:
      if (busy && timer) {
        notice("Simulation detected, user shut down", platform::kCritical);
        KillAllNow();
      } else if (busy) {
        notice("System busy, user shut down", platform::kCritical);
        KillIfNecessary();
      } else if (timer) {
        notice("Invisible simulation, user shut down", platform::kCritical);
        KillIfNecessary();
      }
      break;
    case platform::kCloseByProgram:
      if (busy && timer) notice("Simulation detected, code shut down", platform::kCritical);
      else if (busy) notice("System busy, code shut down", platform::kCritical);
      else if (timer) notice("Invisible simulation detected, code shut down", platform::kCritical);
      // Stands outside the chain of notices because the three cases need the same shutdown.
      if (busy || timer) KillIfNecessary();
      break;
    case platform::kCloseBySessionEnd:
      notice("Forced Windows shutdown detected, shutting down", platform::kExclamation);
      KillIfNecessary();
      break;
    case platform::kCloseByTaskManager:
      notice("Forced task shutdown detected, shutting down", platform::kExclamation);
      KillIfNecessary();
      break;
    default: return;  // nothing, and the close goes ahead
  }
  NormalExit();
  // Zero lets the close go ahead, so these causes warn the user but do not hold the window open.
  // The default case returns earlier and leaves cancel as the caller set it.
  cancel = 0;
}

// Reached once the close has been allowed; ending the program here also takes down the other
// windows.
void KenoWindow::Form_Unload(int&) { platform::End(); }

}  // namespace window
