#pragma once
// The widgets that show controls: the side of a widget class that shows a
// control's values, the helpers the widget classes share, and the widget of
// each kind. Only the platform layer includes it.
#include <QMouseEvent>
#include <QPalette>
#include <QWidget>
#include <functional>
#include <string>

#include "platform/app.h"
#include "platform/control.h"
#include "platform/form.h"
#include "platform/native.h"

namespace platform {

// The side of a widget class that shows a control's values.
class Mirror {
 public:
  virtual ~Mirror() = default;
  // Caption, text, entries, value, picture, border: whatever the kind shows.
  virtual void showContent(const Control& c) = 0;
  virtual void place(QWidget* w, const Control& c) {
    const auto& p = c.properties();
    w->setGeometry(ToPixels(p.left), ToPixels(p.top), ToPixels(p.width), ToPixels(p.height));
  }
  // The palette roles of the back and fore colours. A standard command
  // button keeps its button face whatever its back colour is.
  virtual bool paintsBackColor() const { return true; }
  virtual QPalette::ColorRole backRole() const { return QPalette::Window; }
  virtual QPalette::ColorRole foreRole() const { return QPalette::WindowText; }
  // The shared palette of the control's look, after the widget was given it.
  virtual void showLook(const QPalette&) {}
  // Whether Tab and Shift+Tab stop at the widget; one that is not keeps
  // only the click.
  virtual bool tabStop(const Control& c) const { return c.properties().tabStop; }
};

inline QString Q(const std::string& s) { return QString::fromStdString(s); }

// Runs a handler for a native event of the control, unless the control's
// window has been unloaded since.
void Deliver(Control* c, const std::function<void()>& handler);

// A mouse event as the handlers take it: button, shift state, place in twips.
struct MouseArgs {
  int button, shift, x, y;
};
MouseArgs Mouse(const QMouseEvent* e);

// A caption with its access key: "&&" stands for "&", carriage returns break
// lines. The mark stays for Qt to underline the letter.
QString MnemonicText(const std::string& caption);
bool HasAccessKey(const std::string& caption);

// An access key of a label or frame moves the focus to the next control in
// tab order.
void FocusNextAfter(Control* c);

// Check boxes and option buttons fill their whole rectangle with the
// control's back colour, not with the button face Qt gives buttons.
void FillWithBackColour(QWidget& w);

// Mouse handling shared by the widgets that have no click signal of their
// own. The control takes the click: it does not reach the window under it.
template <class Base>
class Clickable : public Base {
 public:
  using Base::Base;
  Control* control = nullptr;

 protected:
  void mousePressEvent(QMouseEvent* e) override {
    Base::mousePressEvent(e);
    if (!control) return;
    e->accept();
    Deliver(control, [c = control, m = Mouse(e)] { if (c->onMouseDown) c->onMouseDown(m.button, m.shift, m.x, m.y); });
  }
  void mouseReleaseEvent(QMouseEvent* e) override {
    Base::mouseReleaseEvent(e);
    if (!control) return;
    e->accept();
    const MouseArgs m = Mouse(e);
    const bool inside = this->rect().contains(e->position().toPoint());
    Control* c = control;
    Deliver(c, [c, m] { if (c->onMouseUp) c->onMouseUp(m.button, m.shift, m.x, m.y); });
    if (inside && m.button == 1) c->userClick();
  }
  void mouseDoubleClickEvent(QMouseEvent* e) override {
    Base::mouseDoubleClickEvent(e);
    if (!control) return;
    e->accept();
    Deliver(control, [c = control] { if (c->onDblClick) c->onDblClick(); });
  }
};

// Widgets of controls that take the focus raise GotFocus.
template <class Base>
class Focusable : public Base {
 public:
  using Base::Base;
  Control* control = nullptr;

 protected:
  void focusInEvent(QFocusEvent* e) override {
    Base::focusInEvent(e);
    Deliver(control, [c = control] { if (c->onGotFocus) c->onGotFocus(); });
  }
};

// The widget of each kind, made for the control.
QWidget* MakeLabelWidget(Control& c, QWidget* parent);
QWidget* MakePictureWidget(Control& c, QWidget* parent);
QWidget* MakeButtonWidget(Control& c, QWidget* parent);
QWidget* MakeLineEditWidget(Control& c, QWidget* parent);
QWidget* MakeTextAreaWidget(Control& c, QWidget* parent);
QWidget* MakeListWidget(Control& c, QWidget* parent);
QWidget* MakeComboWidget(Control& c, QWidget* parent);
QWidget* MakeCheckWidget(Control& c, QWidget* parent);
QWidget* MakeOptionWidget(Control& c, QWidget* parent);
QWidget* MakeFrameWidget(Control& c, QWidget* parent);
QWidget* MakeLineWidget(Control& c, QWidget* parent);
QWidget* MakeScrollWidget(Control& c, QWidget* parent);
QWidget* MakeProgressWidget(Control& c, QWidget* parent);
QWidget* MakeToolbarWidget(Control& c, QWidget* parent);

// The widget of a kind; nullptr for the kinds that have none.
QWidget* MakeWidget(Control& c, QWidget* parent);

template <class W>
W* Make(Control& c, QWidget* parent) {
  auto* w = new W(parent);
  w->control = &c;
  return w;
}

}  // namespace platform
