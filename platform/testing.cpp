#include "platform/testing.h"

#include "platform/native.h"

namespace platform {

// Tests read widgets right after writing controls: the writes waiting for
// the next pass are shown first.
QWidget* WidgetOf(const Control& control) {
  FlushWidgetWrites();
  return control.native() ? control.native()->widget.data() : nullptr;
}

QWidget* WindowOf(const Form& form) {
  FlushWidgetWrites();
  return form.native() ? form.native()->window : nullptr;
}

QWidget* ToolbarButtonWidget(const Control& toolbar, int index) {
  FlushWidgetWrites();  // the buttons of the last writes
  QWidget* bar = WidgetOf(toolbar);
  return bar && toolbar.kind() == ControlKind::Toolbar ? ToolbarItem(bar, index) : nullptr;
}

void TriggerMenu(const Control& item) {
  FlushWidgetWrites();
  if (item.native() && item.native()->action) item.native()->action->trigger();
}

bool TimerRunning(const Control& timer) {
  return timer.native() && timer.native()->timer && timer.native()->timer->isActive();
}

}  // namespace platform
