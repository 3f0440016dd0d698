/*
 * Switches a window between its busy and idle states and turns the status display on or off.
 * BeginBusy and EndBusy bracket a long operation and share SystemBusy, which also decides whether
 * SetControlsEnabled reports on the status line. Most control changes run as separate trapped
 * steps, so one control that fails doesn't keep the rest from being changed.
 */
#include "engine/busy.h"

#include "engine/errors.h"
#include "engine/main_window.h"
#include "engine/status.h"

namespace keno {

void BeginBusy(platform::Form& window) {
  if (SystemStatusOn != kTrue) return;
  const int count = window.controlCount();
  for (int i = 0; i < count; ++i) Trapped([&] { window.controlAt(i).setMousePointer(platform::kPointerHourglass); });
  // Runs before SystemBusy is set, so "Controls disabled" can still be reported. In EndBusy the
  // flag is cleared only after the controls are enabled, which keeps that step silent.
  Trapped([&] { SetControlsEnabled(window, kFalse); });
  SystemBusy = kTrue;
  Trapped([&] { window.control("cmdSimulation").setMousePointer(platform::kPointerDefault); });
  // The sweep keeps this button as it was, possibly disabled, so it is enabled explicitly here.
  Trapped([&] { window.control("cmdSimulation").setEnabled(true); });
  Trapped([&] { window.control("lblStatus").setEnabled(true); });
}

void EndBusy(platform::Form& window) {
  if (SystemStatusOn != kTrue) return;
  const int count = window.controlCount();
  for (int i = 0; i < count; ++i) Trapped([&] { window.controlAt(i).setMousePointer(platform::kPointerDefault); });
  Trapped([&] { SetControlsEnabled(window, kTrue); });
  SystemBusy = kFalse;
  Trapped([&] { ClearStatus(window); });
}

void SetControlsEnabled(platform::Form& window, Flag enabled) {
  // Both states are read from the main window before the sweep, whichever window is passed, and
  // written back after it. Without this, enabling everything would start a stopped simulation
  // timer.
  bool timerWasOn = false, buttonWasOn = false;
  Trapped([&] { timerWasOn = KenoControls().tmrSimulation->enabled(); });
  Trapped([&] { buttonWasOn = KenoControls().cmdSimulation->enabled(); });
  if (SystemBusy != kTrue)
    Trapped([&] { UpdateSystemStatus(window, enabled ? "Controls enabled" : "Controls disabled", 0, 0); });
  const int count = window.controlCount();
  for (int i = 0; i < count; ++i) Trapped([&] { window.controlAt(i).setEnabled(enabled != 0); });
  Trapped([&] { KenoControls().tmrSimulation->setEnabled(timerWasOn); });
  Trapped([&] { KenoControls().cmdSimulation->setEnabled(buttonWasOn); });
}

void SetSystemBusy(Flag flag) { SystemBusy = flag; }
Flag GetSystemBusy() { return SystemBusy; }

// Both messages are sent while SystemStatusOn is kTrue: the "off" text before the flag is cleared,
// the "on" text after it is set.
void ToggleSystemStatus(platform::Form& window) {
  if (SystemStatusOn == kTrue) {
    CheckMenu(*KenoControls().mnuStatus, kFalse);
    UpdateSystemStatus(window, "System update status off", 0, 0);
    SystemStatusOn = kFalse;
    ClearStatus(window);
  } else {
    CheckMenu(*KenoControls().mnuStatus, kTrue);
    SystemStatusOn = kTrue;
    UpdateSystemStatus(window, "System update status on", 0, 0);
  }
}

void CheckMenu(platform::Control& item, Flag flag) {
  if (item.kind() == platform::ControlKind::Menu) item.setChecked(flag != 0);
}

Flag GetSimulationTimer() { return ToFlag(KenoControls().tmrSimulation->enabled()); }

void RefreshControls(platform::Form& window) {
  const int count = window.controlCount();
  // Controls that cannot repaint are passed over.
  for (int i = 0; i < count; ++i) IgnoreFailure([&] { window.controlAt(i).refresh(); });
  UpdateSystemStatus(window, "Controls refreshed", 0, 0);
}

}  // namespace keno
