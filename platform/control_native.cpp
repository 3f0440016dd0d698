// The control's native side: its widget, menu item or timer, and showing
// what the property model changed.
#include <QApplication>
#include <QSignalBlocker>
#include <map>
#include <tuple>
#include <utility>

#include "platform/app.h"
#include "platform/error.h"
#include "platform/widgets/widget.h"

namespace platform {

namespace {

// ---- Colours ------------------------------------------------------------------

// One palette for each look: a palette made afresh for every write would
// give the style's pixmap cache a new key each time, and the keys pile up.
// Each palette is whole, so a window's colour change does not make its
// controls a palette of their own (with a new key) from the window's.
using PaletteKey = std::tuple<const QMetaObject*, int, int, bool, Color, bool, Color>;

const QPalette& PaletteFor(QWidget* w, const Mirror& m, const Control& c) {
  static std::map<PaletteKey, QPalette> palettes;
  const auto& p = c.properties();
  const bool back = p.backColorSet && m.paintsBackColor();
  const bool fore = c.has(Property::ForeColor);
  const PaletteKey key{w->metaObject(), m.backRole(), m.foreRole(), back, back ? p.backColor : 0, fore,
                       fore ? p.foreColor : 0};
  auto it = palettes.find(key);
  if (it != palettes.end()) return it->second;
  QPalette pal = QApplication::palette(w);
  if (back) pal.setColor(m.backRole(), ToQColor(p.backColor));
  if (fore) {
    // The disabled text keeps the platform's grey.
    pal.setColor(QPalette::Active, m.foreRole(), ToQColor(p.foreColor));
    pal.setColor(QPalette::Inactive, m.foreRole(), ToQColor(p.foreColor));
  }
  pal.setResolveMask(~QPalette::ResolveMask{0});
  return palettes.emplace(key, pal).first->second;
}

void ShowColors(QWidget* w, Mirror& m, Control& c, Control::Native& n) {
  const QPalette& pal = PaletteFor(w, m, c);
  if (n.shownPalette == &pal) return;
  n.shownPalette = &pal;
  w->setPalette(pal);
  m.showLook(pal);
  if (c.properties().backColorSet && m.paintsBackColor()) w->setAutoFillBackground(true);
}

// Only a checked menu item is checkable: an unchecked one shows no empty box.
void ShowCheckMark(QAction* action, bool on) {
  if (!action) return;
  action->setCheckable(on);
  action->setChecked(on);
}

}  // namespace

// ---- The control's native side --------------------------------------------------

void Control::DeleteNative::operator()(Native* native) const {
  delete native->timer;
  delete native;
}

Control::~Control() {
  if (queued_) ForgetWidgetWrites(*this);
}

void Control::changed(unsigned aspects) {
  if (!native_) return;  // a widget made later shows everything
  if (!queued_) {
    queued_ = true;
    QueueWidgetWrite(*this);
  }
  pending_ |= aspects;
  if (!InHandler()) {
    showPending();
    return;
  }
  // Hiding or disabling the control that has the focus moves the focus on
  // now, and the handler that got it may end the program.
  if ((aspects & kState) && native_->widget && (!p_.enabled || !p_.visible)) {
    const QWidget* focus = QApplication::focusWidget();
    if (focus && (focus == native_->widget || native_->widget->isAncestorOf(focus))) {
      FlushWidgetWrites();
      LeaveIfEnded();
    }
  }
}

void Control::syncNative() { changed(kEverything); }

void Control::createNative() {
  if (native_) return;
  native_.reset(new Native);
  Form::Native* fn = form_.native();
  QWidget* parent = fn->client;
  if (container_ && container_->native_ && container_->native_->widget) parent = container_->native_->widget;

  if (kind_ == ControlKind::Timer) {
    native_->timer = new QTimer();
    QObject::connect(native_->timer, &QTimer::timeout, native_->timer, [this] {
      if (native_->inTick || !p_.enabled || !form_.loaded()) return;
      native_->inTick = true;
      Dispatch([this] { if (onTimer) onTimer(); });
      if (native_) native_->inTick = false;
    });
  } else if (kind_ == ControlKind::Menu) {
    if (!container_) {
      native_->menu = fn->menuBar ? fn->menuBar->addMenu(Q(p_.caption)) : nullptr;
    } else if (container_->native_) {
      QMenu* parentMenu = container_->native_->menu;
      if (!parentMenu && container_->native_->action) {
        // An item that gets items of its own becomes a submenu.
        parentMenu = new QMenu(fn->window);
        container_->native_->action->setMenu(parentMenu);
        container_->native_->menu = parentMenu;
      }
      if (parentMenu) {
        if (isSeparator()) {
          native_->action = parentMenu->addSeparator();
        } else {
          native_->action = parentMenu->addAction(Q(p_.caption));
          QAction* a = native_->action;
          QObject::connect(a, &QAction::triggered, a, [this] {
            ShowCheckMark(native_->action, p_.checked);  // the check mark is the program's to set
            userClick();
          });
        }
      }
    }
  } else if (QWidget* w = MakeWidget(*this, parent)) {
    native_->widget = w;
    native_->mirror = dynamic_cast<Mirror*>(w);
    native_->focusPolicy = w->focusPolicy();
    w->setProperty("kenoControl", QVariant::fromValue<void*>(this));
  }
  changed(kEverything);
}

void Control::showQueued() {
  queued_ = false;
  showPending();
}

void Control::showPending() {
  const unsigned what = std::exchange(pending_, 0u);
  if (!native_ || what == 0) return;
  if (kind_ == ControlKind::Timer) {
    startOrStopTimer();
    return;
  }
  if (kind_ == ControlKind::Menu) {
    if (QAction* a = native_->action) {
      if (!isSeparator()) a->setText(Q(p_.caption));  // a separator is a line, with no text
      a->setEnabled(p_.enabled);
      a->setVisible(p_.visible);
      ShowCheckMark(a, p_.checked);
    } else if (native_->menu) {
      native_->menu->setTitle(Q(p_.caption));
      native_->menu->menuAction()->setEnabled(p_.enabled);
      native_->menu->menuAction()->setVisible(p_.visible);
    }
    return;
  }
  QWidget* w = native_->widget;
  Mirror* m = native_->mirror;
  if (!w || !m) return;
  QSignalBlocker block(w);
  if (what & kPlace) m->place(w, *this);
  if ((what & kFont) && p_.fontSet) w->setFont(ToQFont(p_.font));
  if (what & kPointer) {
    if (p_.mousePointer == kPointerHourglass) w->setCursor(Qt::WaitCursor);
    else w->unsetCursor();
  }
  if ((what & kColors) && (has(Property::BackColor) || has(Property::ForeColor))) ShowColors(w, *m, *this, *native_);
  if (what & kContent) {
    m->showContent(*this);
    if (native_->focusPolicy & Qt::TabFocus) {
      const Qt::FocusPolicy policy = m->tabStop(*this) ? native_->focusPolicy : Qt::ClickFocus;
      if (w->focusPolicy() != policy) w->setFocusPolicy(policy);
    }
  }
  if (what & kState) {
    w->setEnabled(p_.enabled);
    w->setVisible(p_.visible);
  }
}

void Control::startOrStopTimer() {
  if (kind_ != ControlKind::Timer || !native_ || !native_->timer) return;
  const bool run = p_.enabled && p_.interval > 0 && form_.loaded() && !Ended();
  if (run) {
    if (!native_->timer->isActive() || native_->timer->interval() != p_.interval)
      native_->timer->start(p_.interval);
  } else {
    native_->timer->stop();
  }
}

// ---- Focus and refresh ------------------------------------------------------------

void Control::setFocus() {
  require(Property::Focus);
  if (!p_.visible || !p_.enabled || !form_.visible() || !native_ || !native_->widget) Raise(kInvalidCall);
  for (const Control* c = container_; c; c = c->container_)
    if (!c->p_.visible || !c->p_.enabled) Raise(kInvalidCall);
  FlushWidgetWrites();
  if (!native_->widget) return;
  native_->widget->window()->activateWindow();
  native_->widget->setFocus(Qt::OtherFocusReason);
  LeaveIfEnded();
}

bool Control::hasFocus() const {
  FlushWidgetWrites();
  return native_ && native_->widget && QApplication::focusWidget() == native_->widget;
}

void Control::refresh() {
  require(Property::Refresh);
  if (native_ && native_->widget) native_->widget->update();
}

}  // namespace platform
