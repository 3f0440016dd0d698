// The main window's commands, menus, spots list, timers and click help.
#include "engine/busy.h"
#include "engine/game.h"
#include "engine/game_state.h"
#include "engine/grid.h"
#include "engine/quick_pick.h"
#include "engine/random_seed.h"
#include "engine/results.h"
#include "engine/status.h"
#include "platform/app.h"
#include "platform/convert.h"
#include "window/help_windows.h"
#include "window/hidden_windows.h"
#include "window/information_window.h"
#include "window/input_dialog.h"
#include "window/main_window.h"
#include "window/pattern_window.h"
#include "window/toolbar_window.h"
#include "window/window_pause.h"
#include "window/window_routines.h"

namespace window {

using namespace keno;

// Gives the controls and menu items their handlers. Layout must have created them already, because
// each is looked up by name here. A button and its menu item call the same member function, so a
// change to that function reaches both.
void KenoWindow::WireCommands() {
  // Assigns the handler rather than adding one: a name wired twice keeps the later handler.
  auto on = [this](std::string_view name, std::function<void()> handler) { control(name).onClick = std::move(handler); };

  on("cmdQuickpick", [this] { cmdQuickpick_Click(); });
  on("mnuQuickpick", [this] { cmdQuickpick_Click(); });
  on("cmdQuickplay", [this] { cmdQuickplay_Click(); });
  on("mnuQuickplay", [this] { cmdQuickplay_Click(); });
  on("cmdPlay", [this] { cmdPlay_Click(); });
  on("mnuPlay", [this] { cmdPlay_Click(); });
  on("cmdDispMatches", [this] { cmdDispMatches_Click(); });
  on("mnuMatches", [this] { cmdDispMatches_Click(); });
  on("cmdDisplay", [this] { cmdDisplay_Click(); });
  on("mnuDisplay", [this] { cmdDisplay_Click(); });
  on("cmdInput", [this] { cmdInput_Click(); });
  on("mnuInput", [this] { cmdInput_Click(); });
  on("cmdQuit", [this] { cmdQuit_Click(); });
  on("mnuExit", [this] { cmdQuit_Click(); });
  on("cmdOptions", [this] { cmdOptions_Click(); });
  on("cmdPatternPlay", [] { platform::TheForm<PatternWindow>().show(true); });
  on("cmdRules", [] { platform::MsgBox("This feature is not yet implemented", platform::kExclamation, kProductTitle); });
  on("cmdCommandShell",
     [] { platform::MsgBox("This feature is not yet implemented", platform::kCritical, kProductTitle); });
  on("mnuStopSimulation", [this] { mnuStopSimulation_Click(); });
  on("mnuRandom", [this] { mnuRandom_Click(); });
  on("mnuStatus", [this] { mnuStatus_Click(); });
  on("mnuToolbar", [this] { mnuToolbar_Click(); });
  on("mnuWinningGrid", [this] { mnuWinningGrid_Click(); });
  on("mnuAbout", [] { platform::TheForm<AboutWindow>().show(true); });
  on("mnuDedication", [] { platform::TheForm<HelpDedicationWindow>().show(true); });
  on("mnuRating", [] { platform::TheForm<HelpRatingWindow>().show(true); });
  on("mnuInformation", [] {
    InformationWindow& info = platform::TheForm<InformationWindow>();
    // Form_Click is called by hand between loading and showing, so its work on the window is done
    // before the window appears.
    info.load();
    info.Form_Click();
    info.show(true);
  });
  on("cboSpots", [this] { cboSpots_Click(); });
  on("lblStatus", [this] { lblStatus_Click(); });
  on("cmdSecret", [this] {
    Report("You have found the secret");
    secret_panel_view().show();
  });
  on("cmdSimulation", [this] { cmdSimulation_Click(); });
  control("txtPattern").onGotFocus = [this] { control("cmdQuickplay").setFocus(); };
  control("tmrNumbers").onTimer = [this] { tmrNumbers_Timer(); };
  // A simulation is a run of quickplays: a tick takes the same path as a press on the Quickplay
  // button.
  control("tmrSimulation").onTimer = [this] { cmdQuickplay_Click(); };

  struct Help {
    const char* control;
    const char* text;
  };
  static const Help kHelp[] = {
      {"lblMethod", "This section determines what to quickpick"},
      {"fraMethod", "Please pick a quickpicking method"},
      {"optNumberPick", "Quickpick player numbers only"},
      {"optSpotPick", "Quickpick number of spots to play only"},
      {"optBothPick", "Quickpick number of spots and player numbers"},
      {"lblNumbers", "This section determines what to display"},
      {"fraNumbers", "Please pick display method"},
      {"optPlayerNum", "Display player numbers only"},
      {"optWinningNum", "Display winning numbers only"},
      {"optBothNum", "Display player numbers and winning numbers"},
  };
  for (const Help& h : kHelp) on(h.control, [this, text = std::string(h.text)] { Report(text); });
  on("lblSpots", [this] {
    Report("This box shows the number of spots to play");
    control("cboSpots").setFocus();
  });

  // These strings are the names under which other windows press the buttons. Renaming a member
  // function does not change them, and a changed string breaks the callers that use it.
  defineProcedure("cmdQuickpick_Click", [this] { cmdQuickpick_Click(); });
  defineProcedure("cmdQuickplay_Click", [this] { cmdQuickplay_Click(); });
  defineProcedure("cmdPlay_Click", [this] { cmdPlay_Click(); });
  defineProcedure("cmdDispMatches_Click", [this] { cmdDispMatches_Click(); });
  defineProcedure("cmdDisplay_Click", [this] { cmdDisplay_Click(); });
  defineProcedure("cmdInput_Click", [this] { cmdInput_Click(); });
  defineProcedure("cmdQuit_Click", [this] { cmdQuit_Click(); });
  defineProcedure("cmdOptions_Click", [this] { cmdOptions_Click(); });
  defineProcedure("cmdShowStatus_Click", [this] { cmdShowStatus_Click(); });
  defineProcedure("kill_delay", [this] { kill_delay(); });
}

// Does nothing while the system is busy, so that a stray click does not replace the running
// action's message on the status line.
void KenoWindow::Form_Click() {
  if (SystemBusy == kTrue) return;
  Report(ProgramTitle);
}

void KenoWindow::cmdQuickpick_Click() { QuickPick(); }
void KenoWindow::cmdQuickplay_Click() { QuickPlay(); }
void KenoWindow::cmdPlay_Click() { PlayKeno(); }
void KenoWindow::cmdDispMatches_Click() { GetMatches(); }
void KenoWindow::cmdDisplay_Click() { DisplayNumbers(); }

void KenoWindow::cmdInput_Click() {
  Report("Inputting player numbers");
  // The return name is stored before the dialog is shown, so it is already in place when the
  // dialog starts.
  SetReturnFormName(kName);
  platform::TheForm<InputDialog>().show();
}

void KenoWindow::cmdQuit_Click() { platform::Unload(*this); }

// The button for this is laid out hidden and disabled; the procedure name registered in
// WireCommands still leads here.
void KenoWindow::cmdOptions_Click() {
  platform::MsgBox("This option is not available.", platform::kExclamation, "Options");
  platform::MsgBox("You must be very perceptive to find this", platform::kInformation, "Keno Bullshit");
  platform::MsgBox("Warning: Windows 95 detected.  Hide your hardware.  Upgrade your software.", platform::kCritical,
                   "Anti-Microsoft");
}

void KenoWindow::cmdShowStatus_Click() {
  if (SystemBusy == kTrue) return;
  ToggleSystemStatus(*this);
}

void KenoWindow::kill_delay() { KillDelay(); }

// The list index counts from 0, so entry 6 is reported as 7. The number of spots itself comes from
// the entry's text, such as "7 Spots", which is why entries have to begin with their number.
void KenoWindow::cboSpots_Click() {
  platform::Control& spots = control("cboSpots");
  Report("Changing number of spots to " + TrimNumber(platform::Str(spots.listIndex() + 1)));
  SetNumberOfSpots(platform::TextToInt16(spots.text()));
  // While the input dialog is open the change of spots stops here and the player's numbers stay.
  // Otherwise they are reset and both sets are marked invalid, since they belong to the former
  // number of spots.
  if (InputDialogOpen == kTrue) return;
  InitializePlayerNumbers();
  PlayerNumbersValid = kFalse;
  WinningNumbersValid = kFalse;
}

// A click has two meanings: during a delay it cuts the delay short, otherwise it explains what the
// line is for.
void KenoWindow::lblStatus_Click() {
  if (SystemDelayActive() == kTrue) KillSystemDelay();
  else Report("This line will explain game actions");
}

// Chooses by two flags. Busy without the timer means some other action is running, and the press
// is refused. Busy with the timer means a simulated game is under way, and the simulation is shut
// down. When the system is idle the press switches the timer over.
void KenoWindow::cmdSimulation_Click() {
  const bool timerOn = GetSimulationTimer() == kTrue;
  if (SystemBusy == kTrue && !timerOn) {
    platform::MsgBox("Cannot begin simulation, system busy", platform::kExclamation, "Simulation");
    return;
  }
  // The timer is on whenever this point is reached with the system busy, because the test above
  // has returned for the other case. It goes off first, so that no new game is started while the
  // busy state is being ended.
  if (SystemBusy == kTrue) {
    SetSimulationTimer(kFalse);
    Report("Shutting down simulation, please wait");
    EndBusy(*this);
    SetSystemStatus(kFalse);
    return;
  }
  SetSimulationTimer(ToFlag(!timerOn));
  // timerOn still holds the state from before the switch, hence the reversed look: true here means
  // the simulation has just been turned off.
  Report(timerOn ? "Simulation off" : "Simulation on");
}

// Adds the timer's own interval per tick, so a changed interval in Layout needs no change here.
void KenoWindow::tmrNumbers_Timer() { AdvanceElapsedTime(control("tmrNumbers").interval()); }

void KenoWindow::mnuRandom_Click() {
  SetRealRandom(GetRealRandom() == kTrue ? kFalse : kTrue);
  // Reads the setting back after the change, so the message tells the state now in force.
  Report(GetRealRandom() == kTrue ? "MEGA-Random number system on" : "MEGA-Random number system off");
}

void KenoWindow::mnuStatus_Click() { cmdShowStatus_Click(); }

void KenoWindow::mnuToolbar_Click() {
  // The menu's check mark serves as the record of whether the toolbar is shown, so it has to be
  // kept in step with the toolbar.
  if (!control("mnuToolbar").checked()) {
    FetchToolbar();
    return;
  }
  // Asks for an existing toolbar and tests for null, so there is nothing to unload if none was
  // made.
  if (ToolbarWindow* toolbar = platform::ExistingForm<ToolbarWindow>()) platform::Unload(*toolbar);
}

void KenoWindow::mnuWinningGrid_Click() {
  if (control("mnuWinningGrid").checked()) HideWinningGrid();
  else ShowWinningGrid();
}

// Turns the timer off and ends the busy state whether or not a simulation was running; the message
// is the same in either case.
void KenoWindow::mnuStopSimulation_Click() {
  KillAllNow();
  Report("Simulation halted");
}

}  // namespace window
