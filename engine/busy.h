#pragma once
// The busy state of the main window: while a game runs with the status
// display on, every control but the status line and the Simulation button is
// disabled behind the hourglass.
#include "engine/types.h"
#include "platform/control.h"
#include "platform/form.h"

namespace keno {

// The module's variables with their program-start values, each also reached by its own name.
struct BusyState {
  Flag SystemBusy = kFalse;
};
inline BusyState busy_state;
inline Flag& SystemBusy = busy_state.SystemBusy;

void BeginBusy(platform::Form& window);
void EndBusy(platform::Form& window);
// Enables or disables every control of the window, keeping the main
// window's simulation timer and Simulation button as they were.
void SetControlsEnabled(platform::Form& window, Flag enabled);
void SetSystemBusy(Flag flag);
Flag GetSystemBusy();
void ToggleSystemStatus(platform::Form& window);
// Sets a menu item's check mark; any other control is left alone.
void CheckMenu(platform::Control& item, Flag flag);
Flag GetSimulationTimer();
void RefreshControls(platform::Form& window);

}  // namespace keno
