#include "platform/testing.h"

#include "platform/native.h"

namespace platform {

QWidget* WidgetOf(const Control& control) {
  return control.native() ? control.native()->widget.data() : nullptr;
}

QWidget* WindowOf(const Form& form) { return form.native() ? form.native()->window : nullptr; }

QWidget* ToolbarButtonWidget(const Control& toolbar, int index) {
  QWidget* bar = WidgetOf(toolbar);
  return bar && toolbar.kind() == ControlKind::Toolbar ? ToolbarItem(bar, index) : nullptr;
}

void TriggerMenu(const Control& item) {
  if (item.native() && item.native()->action) item.native()->action->trigger();
}

bool TimerRunning(const Control& timer) {
  return timer.native() && timer.native()->timer && timer.native()->timer->isActive();
}

}  // namespace platform
