#include "platform/testing.h"

#include <QToolBar>

#include "platform/native.h"

namespace platform {

QWidget* WidgetOf(const Control& control) {
  return control.native() ? control.native()->widget.data() : nullptr;
}

QWidget* WindowOf(const Form& form) { return form.native() ? form.native()->window : nullptr; }

QWidget* ToolbarButtonWidget(const Control& toolbar, int index) {
  auto* bar = qobject_cast<QToolBar*>(WidgetOf(toolbar));
  if (!bar || index < 1 || index > bar->actions().size()) return nullptr;
  return bar->widgetForAction(bar->actions().at(index - 1));
}

void TriggerMenu(const Control& item) {
  if (item.native() && item.native()->action) item.native()->action->trigger();
}

bool TimerRunning(const Control& timer) {
  return timer.native() && timer.native()->timer && timer.native()->timer->isActive();
}

}  // namespace platform
