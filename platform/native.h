#pragma once
// The Qt side of windows and controls. Only the platform layer includes it.
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include "platform/color.h"
#include "platform/control.h"
#include "platform/form.h"
#include "platform/layer.h"

namespace platform {

class Mirror;

struct Control::Native {
  QPointer<QWidget> widget;
  Mirror* mirror = nullptr;  // the widget's side that shows the control's values
  Qt::FocusPolicy focusPolicy = Qt::NoFocus;  // the widget's own, which a Tab stop keeps
  const void* shownPalette = nullptr;  // the palette last set on the widget
  QPointer<QMenu> menu;      // a menu title, or an item with items below it
  QPointer<QAction> action;  // a menu item
  QTimer* timer = nullptr;   // a timer control (owned)
  bool inTick = false;       // a tick's handler is running: the next tick is skipped
};

struct Form::Native {
  QWidget* window = nullptr;  // the top-level window (owned)
  QMenuBar* menuBar = nullptr;
  QWidget* client = nullptr;
  int menuHeight = 0;
};

// Conversions shared by the native files.
constexpr int kTwipsPerPixel = 15;
inline int ToPixels(int twips) { return (twips + (twips >= 0 ? 7 : -7)) / kTwipsPerPixel; }
QColor ToQColor(Color c);
class QFont ToQFont(const FontSpec& font);
// The mouse button (1 left, 2 right, 4 middle) and the Shift (1), Ctrl (2)
// and Alt (4) keys held, as mouse handlers receive them.
inline int ButtonCode(Qt::MouseButton b) {
  return b == Qt::LeftButton ? 1 : b == Qt::RightButton ? 2 : b == Qt::MiddleButton ? 4 : 0;
}
inline int ShiftState(Qt::KeyboardModifiers m) {
  return ((m & Qt::ShiftModifier) ? 1 : 0) | ((m & Qt::ControlModifier) ? 2 : 0) | ((m & Qt::AltModifier) ? 4 : 0);
}
// A label's caption as shown: without its access-key mark, with its line
// breaks.
QString LabelText(const std::string& caption);

// The platform's look: its style, its standard colours and the windows' font
// as the application's.
void UseClassicLook();

// Alt+letter for the window's controls; F10 for its menu bar, which then
// has the keys as after a lone Alt. Takes the key events that reach a widget
// of the window; true when the key was taken.
bool RouteAccessKey(Form& form, QWidget* receiver, class QKeyEvent& key);

// A click elsewhere in the receiver's window, or the window losing the
// focus, leaves its menu bar, when the keyboard chose it, as Esc does: the
// focus goes back to the control that had it. Called before the click or
// the deactivation acts.
void LeaveMenuBar(QWidget* receiver);

// The widget of a toolbar's button number (from 1), or nullptr.
QWidget* ToolbarItem(QWidget* toolbar, int index);

// The window or control behind a native widget, or nullptr.
Form* FormOf(const QWidget* widget);
Control* ControlOf(const QWidget* widget);

// The event dispatch's bookkeeping, for modal loops and message boxes.
void EnterModalLoop();
void LeaveModalLoop();
void RegisterLoaded(Form& form);
void UnregisterLoaded(Form& form);

}  // namespace platform
