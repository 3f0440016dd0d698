// Access keys as the platform took them: a window's controls take
// Alt+letter before its menu titles, and where several controls share a
// letter the first in tab order acts as if the key were its alone.
#include <QApplication>
#include <QKeyEvent>
#include <QMenuBar>

#include "platform/widgets/widget.h"

namespace platform {

namespace {

// The letter after the caption's access-key mark, lower case; 0 for none.
QChar AccessKeyOf(const std::string& caption) {
  for (size_t i = 0; i + 1 < caption.size(); ++i) {
    if (caption[i] != '&') continue;
    if (caption[i + 1] != '&') return QChar::fromLatin1(caption[i + 1]).toLower();
    ++i;
  }
  return QChar();
}

bool TakesAccessKeys(ControlKind kind) {
  switch (kind) {
    case ControlKind::CommandButton:
    case ControlKind::OptionButton:
    case ControlKind::CheckBox:
    case ControlKind::Label:
    case ControlKind::Frame: return true;
    default: return false;
  }
}

bool Shown(const Control& c) {
  for (const Control* p = &c; p; p = p->container())
    if ((p->has(Property::Visible) && !p->visible()) || (p->has(Property::Enabled) && !p->enabled())) return false;
  return c.native() && c.native()->widget;
}

// The letter of Alt+letter (Shift aside), or 0.
QChar AltLetter(const QKeyEvent& key) {
  const Qt::KeyboardModifiers others = key.modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier);
  if (others != Qt::AltModifier) return QChar();
  const int k = key.key();
  if ((k >= Qt::Key_A && k <= Qt::Key_Z) || (k >= Qt::Key_0 && k <= Qt::Key_9)) return QChar(k).toLower();
  return QChar();
}

Control* AccessKeyTarget(const Form& form, QChar letter) {
  for (Control* c : form.tabOrder())
    if (TakesAccessKeys(c->kind()) && Shown(*c) && AccessKeyOf(c->caption()) == letter) return c;
  return nullptr;
}

// What the control's own access key does: a button is pressed, an option
// selected, a check box toggled; a label or frame hands the focus on.
void Press(Control& c) {
  switch (c.kind()) {
    case ControlKind::Label:
    case ControlKind::Frame: FocusNextAfter(&c); return;
    default: break;
  }
  Dispatch([&c] {
    if (c.form().canFocus(c)) c.setFocus();
    if (c.kind() == ControlKind::CommandButton) c.userClick();
    else if (c.kind() == ControlKind::OptionButton) c.userSetValue(-1);
    else c.userSetValue(c.value() == kChecked ? kUnchecked : kChecked);
  });
}

// The menu bar's keyboard mode is Qt's own, which Alt pressed and let go
// alone enters: the first title selected, Left and Right moving along the
// bar, Down or Enter opening the menu with its first item highlighted, a
// title's letter opening its menu, Esc leaving (and Esc in an open menu
// going back to its title). F10 enters it with a lone Alt of its own.
void SelectMenuBar(QMenuBar& bar) {
  QWidget* window = bar.window();
  QWidget* target = window->focusWidget() ? window->focusWidget() : window;
  QKeyEvent altDown(QEvent::KeyPress, Qt::Key_Alt, Qt::AltModifier);
  QApplication::sendEvent(target, &altDown);
  QKeyEvent altUp(QEvent::KeyRelease, Qt::Key_Alt, Qt::NoModifier);
  QApplication::sendEvent(target, &altUp);
}

}  // namespace

bool RouteAccessKey(Form& form, QWidget* receiver, QKeyEvent& key) {
  if (qobject_cast<QMenuBar*>(receiver)) return false;  // the menu bar has the keys
  if (key.type() == QEvent::KeyRelease) return false;
  QMenuBar* bar = form.native()->menuBar;
  if (key.type() == QEvent::KeyPress && key.key() == Qt::Key_F10 && key.modifiers() == Qt::NoModifier && bar &&
      bar->isVisible() && bar->isEnabled()) {
    SelectMenuBar(*bar);
    return true;
  }
  const QChar letter = AltLetter(key);
  if (letter.isNull()) return false;
  Control* target = AccessKeyTarget(form, letter);
  if (!target) return false;  // a menu title's, if any
  // Taking the override keeps the key from the shortcuts (the menu bar's
  // and the controls' own); the key press that follows acts.
  if (key.type() == QEvent::ShortcutOverride) {
    key.accept();
    return true;
  }
  Press(*target);
  return true;
}

void LeaveMenuBar(QWidget* receiver) {
  // Found among the window's children: a window being destroyed has none left.
  auto* bar = receiver->window()->findChild<QMenuBar*>(QString(), Qt::FindDirectChildrenOnly);
  if (!bar || !bar->hasFocus() || receiver == bar || bar->isAncestorOf(receiver)) return;
  QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
  QApplication::sendEvent(bar, &esc);
}

}  // namespace platform
