#pragma once
// For tests that drive the real widgets with Qt Test.
class QWidget;

namespace platform {
class Control;
class Form;

// The native widget of a control (nullptr for timers, menus and before the
// window loads) and the top-level window of a form.
QWidget* WidgetOf(const Control& control);
QWidget* WindowOf(const Form& form);
// The native button of a toolbar's button number (from 1), or nullptr.
QWidget* ToolbarButtonWidget(const Control& toolbar, int index);
// Triggers a menu item the way a user's choice does.
void TriggerMenu(const Control& item);
// Whether a timer control's native timer is counting.
bool TimerRunning(const Control& timer);

}  // namespace platform
