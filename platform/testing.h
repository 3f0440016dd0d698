#pragma once
// For tests that drive the real widgets with Qt Test.
class QWidget;

namespace platform {
class Control;
class Form;

// The native widget of a control (nullptr for timers, menus and before the
// window loads) and the top-level window of a form. Both show the writes
// that wait for the next pass first.
QWidget* WidgetOf(const Control& control);
QWidget* WindowOf(const Form& form);
// The native button of a toolbar's button number (from 1), or nullptr.
QWidget* ToolbarButtonWidget(const Control& toolbar, int index);
// Triggers a menu item the way a user's choice does.
void TriggerMenu(const Control& item);
// Whether a timer control's native timer is counting.
bool TimerRunning(const Control& timer);
// Where a frame draws its top border line, in pixels from its top; -1 for
// a control that is no frame or has no widget yet.
int FrameBorderTop(const Control& frame);

}  // namespace platform
