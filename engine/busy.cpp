#include "engine/busy.h"

#include "engine/errors.h"
#include "engine/main_window.h"
#include "engine/status.h"

namespace keno {

namespace {

using platform::Property;

// The failure of a write of a property that the control's kind lacks.
const platform::RuntimeError& Lacks() {
  static const platform::RuntimeError lacks(platform::kNotSupported, platform::ErrorSourceName(),
                                            platform::ErrorDescription(platform::kNotSupported));
  return lacks;
}

// Writes a property of every control of the window. A control whose kind
// lacks the property fails as the write would (error 438, recorded and
// reported), but without an exception: every game walks the menu items,
// timers and lines that lack a pointer or an Enabled state.
template <class Write>
void EveryControl(platform::Form& window, Property property, Write&& write) {
  const int count = window.controlCount();
  for (int i = 0; i < count; ++i) {
    platform::Control& c = window.controlAt(i);
    if (c.has(property)) {
      Trapped([&] { write(c); });
    } else {
      RecordError(Lacks());
      ErrorHandler();
    }
  }
}

void SetPointers(platform::Form& window, int pointer) {
  EveryControl(window, Property::MousePointer, [pointer](platform::Control& c) { c.setMousePointer(pointer); });
}

}  // namespace

void BeginBusy(platform::Form& window) {
  if (SystemStatusOn != kTrue) return;
  SetPointers(window, platform::kPointerHourglass);
  Trapped([&] { SetControlsEnabled(window, kFalse); });
  SystemBusy = kTrue;
  Trapped([&] { SimulationButton(window).setMousePointer(platform::kPointerDefault); });
  Trapped([&] { SimulationButton(window).setEnabled(true); });
  Trapped([&] { StatusLabel(window).setEnabled(true); });
}

void EndBusy(platform::Form& window) {
  if (SystemStatusOn != kTrue) return;
  SetPointers(window, platform::kPointerDefault);
  Trapped([&] { SetControlsEnabled(window, kTrue); });
  SystemBusy = kFalse;
  Trapped([&] { ClearStatus(window); });
}

void SetControlsEnabled(platform::Form& window, Flag enabled) {
  bool timerWasOn = false, buttonWasOn = false;
  Trapped([&] { timerWasOn = KenoControls().tmrSimulation->enabled(); });
  Trapped([&] { buttonWasOn = KenoControls().cmdSimulation->enabled(); });
  if (SystemBusy != kTrue)
    Trapped([&] {
      UpdateSystemStatus(window, enabled ? "Controls enabled" : "Controls disabled", StatusFlag::Normal);
    });
  EveryControl(window, Property::Enabled, [on = enabled != 0](platform::Control& c) { c.setEnabled(on); });
  Trapped([&] { KenoControls().tmrSimulation->setEnabled(timerWasOn); });
  Trapped([&] { KenoControls().cmdSimulation->setEnabled(buttonWasOn); });
}

void SetSystemBusy(Flag flag) { SystemBusy = flag; }
Flag GetSystemBusy() { return SystemBusy; }

void ToggleSystemStatus(platform::Form& window) {
  if (SystemStatusOn == kTrue) {
    CheckMenu(*KenoControls().mnuStatus, kFalse);
    UpdateSystemStatus(window, "System update status off", StatusFlag::Normal);
    SystemStatusOn = kFalse;
    ClearStatus(window);
  } else {
    CheckMenu(*KenoControls().mnuStatus, kTrue);
    SystemStatusOn = kTrue;
    UpdateSystemStatus(window, "System update status on", StatusFlag::Normal);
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
  UpdateSystemStatus(window, "Controls refreshed", StatusFlag::Normal);
}

}  // namespace keno
