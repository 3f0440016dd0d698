// Access keys as the platform took them: a window's controls take
// Alt+letter before its menu titles, and where several controls share a
// letter the first in tab order acts as if the key were its alone.
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <utility>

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

// The menu bar that F10, or Alt pressed and let go alone, selected: the
// next key is its own, a title's letter opening that title's menu.
struct MenuBarKeys {
  QPointer<QMenuBar> selected;
  bool altAlone = false;  // Alt is down and no other key was pressed since
};

MenuBarKeys& Keys() {
  static MenuBarKeys keys;
  return keys;
}

QAction* TitleWithKey(const QMenuBar& bar, QChar letter) {
  for (QAction* title : bar.actions())
    if (title->isVisible() && title->isEnabled() && AccessKeyOf(title->text().toStdString()) == letter) return title;
  return nullptr;
}

// The key after the menu bar was selected: a title's letter opens its
// menu, and any key leaves the menu bar.
void MenuBarKey(QMenuBar& bar, const QKeyEvent& key) {
  Keys().selected = nullptr;
  const QString typed = key.text();
  if (typed.size() != 1) return;
  QAction* title = TitleWithKey(bar, typed.at(0).toLower());
  if (!title) return;
  bar.setActiveAction(title);
  // A menu opened from the keyboard has its first item highlighted.
  if (QMenu* menu = title->menu(); menu && menu->isVisible()) {
    QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
    QApplication::sendEvent(menu, &down);
  }
}

}  // namespace

bool RouteAccessKey(Form& form, QWidget* receiver, QKeyEvent& key) {
  if (qobject_cast<QMenuBar*>(receiver)) return false;  // the menu bar has the keys
  QMenuBar* bar = form.native()->menuBar;
  MenuBarKeys& keys = Keys();
  const bool alt = key.key() == Qt::Key_Alt;
  if (key.type() == QEvent::KeyRelease) {
    if (alt && std::exchange(keys.altAlone, false) && bar && bar->isVisible()) keys.selected = bar;
    return false;
  }
  if (!alt) keys.altAlone = false;  // a key whose shortcut takes it arrives as an override only
  if (key.type() == QEvent::KeyPress) {
    keys.altAlone = alt;
    if (keys.selected && keys.selected == bar) {
      MenuBarKey(*bar, key);
      return true;
    }
    keys.selected = nullptr;
    if (key.key() == Qt::Key_F10 && key.modifiers() == Qt::NoModifier && bar && bar->isVisible()) {
      keys.selected = bar;
      return true;
    }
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

}  // namespace platform
