#include "platform/control.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QRegularExpression>
#include <QSignalBlocker>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <algorithm>
#include <cstring>

#include "platform/app.h"
#include "platform/error.h"
#include "platform/form.h"
#include "platform/native.h"

namespace platform {

namespace {

// Runs a handler for a native event of the control, unless the control's
// window has been unloaded since.
void Deliver(Control* c, const std::function<void()>& handler) {
  if (c && c->form().loaded()) Dispatch(handler);
}

// A mouse event as the handlers take it: button, shift state, place in twips.
struct MouseArgs {
  int button, shift, x, y;
};

MouseArgs Mouse(const QMouseEvent* e) {
  const QPoint p = e->position().toPoint() * kTwipsPerPixel;
  return {ButtonCode(e->button()), ShiftState(e->modifiers()), p.x(), p.y()};
}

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

class LabelWidget : public Clickable<QLabel> {
 public:
  using Clickable<QLabel>::Clickable;
};
class FrameWidget : public Clickable<QGroupBox> {
 public:
  using Clickable<QGroupBox>::Clickable;
};
class ProgressWidget : public Clickable<QProgressBar> {
 public:
  using Clickable<QProgressBar>::Clickable;
};
// Buttons report every press to MouseDown; only the left button clicks. A
// caption wider than its button breaks into lines, as on the desktop the
// game was made for.
class ButtonWidget : public Focusable<QPushButton> {
 public:
  using Focusable<QPushButton>::Focusable;

 protected:
  void paintEvent(QPaintEvent* e) override {
    QStyleOptionButton option;
    initStyleOption(&option);
    const QRect room = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
    QString shown = option.text;
    shown.replace(QRegularExpression("&(.)"), "\\1");  // the access-key mark takes no room
    if (fontMetrics().horizontalAdvance(shown) <= width()) {
      Focusable<QPushButton>::paintEvent(e);
      return;
    }
    QStylePainter p(this);
    const QString text = option.text;
    option.text.clear();
    p.drawControl(QStyle::CE_PushButton, option);
    p.drawItemText(room, Qt::AlignCenter | Qt::TextWordWrap | Qt::TextShowMnemonic, palette(), isEnabled(), text,
                   QPalette::ButtonText);
  }
  void mousePressEvent(QMouseEvent* e) override {
    Focusable<QPushButton>::mousePressEvent(e);
    if (!control) return;
    Deliver(control, [c = control, m = Mouse(e)] { if (c->onMouseDown) c->onMouseDown(m.button, m.shift, m.x, m.y); });
  }
};
using LineEditWidget = Focusable<QLineEdit>;

// Check boxes and option buttons leave their state to the control, which
// raises Click; the widget only reports what the user asked for. As on the
// desktop the game was made for, a click anywhere on the control counts,
// not only on its box and caption.
class CheckWidget : public Focusable<QCheckBox> {
 public:
  using Focusable<QCheckBox>::Focusable;

 protected:
  bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }
  void nextCheckState() override {
    if (!control) return;
    const int next = control->value() == kChecked ? kUnchecked : kChecked;
    Control* c = control;
    Deliver(c, [c, next] { c->userSetValue(next); });
  }
};

class OptionWidget : public Focusable<QRadioButton> {
 public:
  using Focusable<QRadioButton>::Focusable;

 protected:
  bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }
  void nextCheckState() override {
    if (!control || control->value() != 0) return;
    Control* c = control;
    Deliver(c, [c] { c->userSetValue(-1); });
  }
};

// A list box chooses no entry when it merely gets the focus.
class ListWidget : public QListWidget {
 public:
  using QListWidget::QListWidget;
  Control* control = nullptr;

 protected:
  void focusInEvent(QFocusEvent* e) override {
    QSignalBlocker block(this);
    QListWidget::focusInEvent(e);
    if (control && control->listIndex() < 0) setCurrentRow(-1);
  }
};

class LineWidget : public QWidget {
 public:
  explicit LineWidget(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
  }
  Control* control = nullptr;

 protected:
  void paintEvent(QPaintEvent*) override {
    if (!control) return;
    QPainter p(this);
    QPen pen(ToQColor(control->borderColor()));
    pen.setWidth(std::max(1, lineWidth));
    p.setPen(pen);
    const QPoint origin = geometry().topLeft();
    p.drawLine(QPoint(ToPixels(control->x1()), ToPixels(control->y1())) - origin,
               QPoint(ToPixels(control->x2()), ToPixels(control->y2())) - origin);
  }

 public:
  int lineWidth = 1;
};

const char* KindName(ControlKind kind) {
  switch (kind) {
    case ControlKind::Label: return "Label";
    case ControlKind::CommandButton: return "CommandButton";
    case ControlKind::TextBox: return "TextBox";
    case ControlKind::ListBox: return "ListBox";
    case ControlKind::ComboBox: return "ComboBox";
    case ControlKind::OptionButton: return "OptionButton";
    case ControlKind::CheckBox: return "CheckBox";
    case ControlKind::Frame: return "Frame";
    case ControlKind::Line: return "Line";
    case ControlKind::Image: return "Image";
    case ControlKind::PictureBox: return "PictureBox";
    case ControlKind::HScrollBar: return "HScrollBar";
    case ControlKind::Timer: return "Timer";
    case ControlKind::Menu: return "Menu";
    case ControlKind::ProgressBar: return "ProgressBar";
    case ControlKind::Toolbar: return "Toolbar";
    case ControlKind::ImageList: return "ImageList";
  }
  return "Object";
}

// Which kinds have which property.
bool KindHas(ControlKind k, const char* property) {
  using K = ControlKind;
  auto is = [&](std::initializer_list<K> kinds) {
    return std::find(kinds.begin(), kinds.end(), k) != kinds.end();
  };
  const std::string_view p(property);
  if (p == "Enabled") return !is({K::Line, K::ImageList});
  if (p == "Visible") return !is({K::Timer, K::ImageList});
  if (p == "Caption") return is({K::Label, K::CommandButton, K::OptionButton, K::CheckBox, K::Frame, K::Menu});
  if (p == "Text") return is({K::TextBox, K::ListBox, K::ComboBox});
  if (p == "ForeColor")
    return is({K::Label, K::TextBox, K::ListBox, K::ComboBox, K::OptionButton, K::CheckBox, K::Frame,
               K::PictureBox});
  if (p == "BackColor")
    return is({K::Label, K::CommandButton, K::TextBox, K::ListBox, K::ComboBox, K::OptionButton,
               K::CheckBox, K::Frame, K::PictureBox});
  if (p == "MousePointer") return !is({K::Timer, K::Menu, K::Line, K::ImageList});
  if (p == "Font")
    return is({K::Label, K::CommandButton, K::TextBox, K::ListBox, K::ComboBox, K::OptionButton,
               K::CheckBox, K::Frame, K::PictureBox});
  if (p == "Value") return is({K::OptionButton, K::CheckBox, K::HScrollBar, K::ProgressBar});
  if (p == "Range") return is({K::HScrollBar, K::ProgressBar});
  if (p == "Change") return k == K::HScrollBar;
  if (p == "List") return is({K::ListBox, K::ComboBox});
  if (p == "Interval") return k == K::Timer;
  if (p == "Checked") return k == K::Menu;
  if (p == "Default") return k == K::CommandButton;
  if (p == "Line") return k == K::Line;
  if (p == "Picture") return is({K::Image, K::PictureBox});
  if (p == "MultiLine") return k == K::TextBox;
  if (p == "Border") return is({K::Label, K::PictureBox, K::Image});
  if (p == "Focus")
    return is({K::CommandButton, K::TextBox, K::ListBox, K::ComboBox, K::OptionButton, K::CheckBox,
               K::HScrollBar, K::PictureBox});
  if (p == "Refresh") return !is({K::Timer, K::Menu, K::ImageList});
  if (p == "Buttons") return k == K::Toolbar;
  if (p == "Images") return k == K::ImageList;
  return false;
}

QString Q(const std::string& s) { return QString::fromStdString(s); }

// Only a checked menu item is checkable: an unchecked one shows no empty box.
void ShowCheckMark(QAction* action, bool on) {
  if (!action) return;
  action->setCheckable(on);
  action->setChecked(on);
}

std::function<void(const Control&, const std::string&)>& CaptionObserver() {
  static std::function<void(const Control&, const std::string&)> observer;
  return observer;
}

}  // namespace

void SetCaptionObserver(std::function<void(const Control&, const std::string&)> observer) {
  CaptionObserver() = std::move(observer);
}

Control::Control(Form& form, ControlKind kind, std::string name, int index, Control* container)
    : form_(form), kind_(kind), name_(std::move(name)), index_(index), container_(container) {
  if (kind == ControlKind::Label || kind == ControlKind::Frame || kind == ControlKind::OptionButton ||
      kind == ControlKind::CheckBox)
    p_.foreColor = kButtonText;
  if (kind == ControlKind::TextBox || kind == ControlKind::ListBox || kind == ControlKind::ComboBox) {
    p_.backColor = kWindowBackground;
    p_.foreColor = kWindowText;
  }
}

Control::~Control() {
  if (native_) delete native_->timer;
}

std::string Control::typeName() const { return KindName(kind_); }

bool Control::supports(const char* property) const { return KindHas(kind_, property); }

void Control::require(const char* property) const {
  if (!supports(property)) Raise(kNotSupported);
}

// ---- Properties -----------------------------------------------------------

bool Control::enabled() const {
  require("Enabled");
  return p_.enabled;
}

void Control::setEnabled(bool on) {
  require("Enabled");
  p_.enabled = on;
  if (kind_ == ControlKind::Timer) {
    startOrStopTimer();
    return;
  }
  if (!native_) return;
  if (native_->action) native_->action->setEnabled(on);
  else if (native_->menu) native_->menu->menuAction()->setEnabled(on);
  if (native_->widget) native_->widget->setEnabled(on);
  LeaveIfEnded();  // the focus may have moved on to a control whose GotFocus ended the program
}

bool Control::visible() const {
  require("Visible");
  return p_.visible;
}

void Control::setVisible(bool on) {
  require("Visible");
  p_.visible = on;
  if (!native_) return;
  if (native_->action) native_->action->setVisible(on);
  else if (native_->menu) native_->menu->menuAction()->setVisible(on);
  if (native_->widget) native_->widget->setVisible(on);
  LeaveIfEnded();
}

std::string Control::caption() const {
  require("Caption");
  return p_.caption;
}

void Control::setCaption(const std::string& text) {
  require("Caption");
  p_.caption = text;
  if (CaptionObserver()) CaptionObserver()(*this, text);
  if (!native_) return;
  const QString q = Q(text);
  if (native_->action) native_->action->setText(q);
  else if (native_->menu) native_->menu->setTitle(q);
  else if (auto* l = qobject_cast<QLabel*>(native_->widget)) l->setText(LabelText(text));
  else if (auto* b = qobject_cast<QAbstractButton*>(native_->widget)) b->setText(q);
  else if (auto* g = qobject_cast<QGroupBox*>(native_->widget)) g->setTitle(q);
}

std::string Control::text() const {
  require("Text");
  if (kind_ == ControlKind::TextBox) return p_.text;
  return p_.listIndex >= 0 && p_.listIndex < listCount() ? p_.items[static_cast<size_t>(p_.listIndex)] : "";
}

void Control::setText(const std::string& text) {
  require("Text");
  if (kind_ == ControlKind::TextBox) {
    const bool changed = text != p_.text;
    p_.text = text;
    if (native_ && native_->widget) {
      QSignalBlocker block(native_->widget);
      if (auto* e = qobject_cast<QLineEdit*>(native_->widget)) e->setText(Q(text));
      else if (auto* p = qobject_cast<QPlainTextEdit*>(native_->widget)) p->setPlainText(Q(text));
    }
    if (changed && onChange) onChange();
    return;
  }
  // A list without typing: the text selects the entry that reads the same.
  const auto it = std::find(p_.items.begin(), p_.items.end(), text);
  if (it == p_.items.end()) {
    if (kind_ == ControlKind::ComboBox) Raise(kPropertyReadOnly);
    setListIndex(-1);
    return;
  }
  setListIndex(static_cast<int>(it - p_.items.begin()));
}

Color Control::foreColor() const {
  require("ForeColor");
  return p_.foreColor;
}

void Control::setForeColor(Color c) {
  require("ForeColor");
  p_.foreColor = c;
  syncNative();
}

Color Control::backColor() const {
  require("BackColor");
  return p_.backColor;
}

void Control::setBackColor(Color c) {
  require("BackColor");
  p_.backColor = c;
  p_.backColorSet = true;
  syncNative();
}

int Control::mousePointer() const {
  require("MousePointer");
  return p_.mousePointer;
}

void Control::setMousePointer(int pointer) {
  require("MousePointer");
  p_.mousePointer = pointer;
  if (!native_ || !native_->widget) return;
  if (pointer == kPointerHourglass) native_->widget->setCursor(Qt::WaitCursor);
  else native_->widget->unsetCursor();
}

FontSpec Control::font() const {
  require("Font");
  return p_.fontSet ? p_.font : form_.font();
}

void Control::setFont(const FontSpec& font) {
  require("Font");
  p_.font = font;
  p_.fontSet = true;
  if (native_ && native_->widget) native_->widget->setFont(ToQFont(font));
}

void Control::setBorder(bool single) {
  require("Border");
  p_.border = single;
  syncNative();
}

void Control::move(int left, int top, int width, int height) {
  p_.left = left;
  p_.top = top;
  p_.width = width;
  p_.height = height;
  if (native_ && native_->widget && kind_ != ControlKind::Line)
    native_->widget->setGeometry(ToPixels(left), ToPixels(top), ToPixels(width), ToPixels(height));
}

// ---- Values -----------------------------------------------------------------

int Control::value() const {
  require("Value");
  return p_.value;
}

void Control::setValue(int v) {
  require("Value");
  if (kind_ == ControlKind::OptionButton) v = v ? -1 : 0;
  if (kind_ == ControlKind::CheckBox && (v < kUnchecked || v > kGrayed)) Raise(kInvalidCall);
  if ((kind_ == ControlKind::HScrollBar || kind_ == ControlKind::ProgressBar) && (v < p_.min || v > p_.max))
    Raise(kInvalidCall);
  const bool changed = v != p_.value;
  p_.value = v;
  if (kind_ == ControlKind::OptionButton && v) uncheckSiblings();
  syncNative();
  if (!changed || quietValue_) return;
  if (kind_ == ControlKind::CheckBox || (kind_ == ControlKind::OptionButton && v)) raiseClick();
  if (kind_ == ControlKind::HScrollBar && onChange) onChange();
}

void Control::setValueWithoutClick(int v) {
  quietValue_ = true;
  try {
    setValue(v);
  } catch (...) {
    quietValue_ = false;
    throw;
  }
  quietValue_ = false;
}

void Control::saveDesign() {
  design_ = p_;
  designSaved_ = true;
}

void Control::restoreDesign() {
  if (designSaved_) p_ = design_;
}

int Control::min() const {
  require("Range");
  return p_.min;
}

int Control::max() const {
  require("Range");
  return p_.max;
}

void Control::setRange(int min, int max) {
  require("Range");
  p_.min = min;
  p_.max = std::max(min, max);
  p_.value = std::clamp(p_.value, p_.min, p_.max);
  syncNative();
}

void Control::uncheckSiblings() {
  for (int i = 0; i < form_.controlCount(); ++i) {
    Control& c = form_.controlAt(i);
    if (&c != this && c.kind_ == ControlKind::OptionButton && c.container_ == container_ && c.p_.value) {
      c.p_.value = 0;
      c.syncNative();
    }
  }
}

int Control::smallChange() const {
  require("Change");
  return p_.smallChange;
}

int Control::largeChange() const {
  require("Change");
  return p_.largeChange;
}

void Control::setChanges(int small, int large) {
  require("Change");
  if (small < 1 || large < 1) Raise(kInvalidCall);
  p_.smallChange = small;
  p_.largeChange = large;
  syncNative();
}

void Control::userScroll(int v) {
  if (!p_.enabled || !form_.loaded() || v < p_.min || v > p_.max) return;
  p_.value = v;
  scrolled_ = true;
  if (onScroll) onScroll();
}

void Control::userEndScroll() {
  if (!scrolled_ || !form_.loaded()) return;
  scrolled_ = false;
  if (onChange) onChange();
}

void Control::userSetValue(int v) {
  if (!p_.enabled || !form_.loaded()) return;
  setValue(v);
}

// ---- Lists ----------------------------------------------------------------

void Control::addItem(const std::string& entry) {
  require("List");
  p_.items.push_back(entry);
  if (native_ && native_->widget) {
    QSignalBlocker block(native_->widget);
    if (auto* c = qobject_cast<QComboBox*>(native_->widget)) {
      c->addItem(Q(entry));
      c->setCurrentIndex(p_.listIndex);  // a first entry would otherwise show as chosen
    } else if (auto* l = qobject_cast<QListWidget*>(native_->widget)) {
      l->addItem(Q(entry));
    }
  }
}

void Control::removeItem(int position) {
  require("List");
  if (position < 0 || position >= listCount()) Raise(kInvalidCall);
  p_.items.erase(p_.items.begin() + position);
  if (p_.listIndex == position) p_.listIndex = -1;
  else if (p_.listIndex > position) --p_.listIndex;
  syncNative();
}

void Control::clear() {
  require("List");
  p_.items.clear();
  p_.listIndex = -1;
  syncNative();
}

int Control::listCount() const {
  require("List");
  return static_cast<int>(p_.items.size());
}

int Control::listIndex() const {
  require("List");
  return p_.listIndex;
}

void Control::setListIndex(int position) {
  require("List");
  if (position < -1 || position >= listCount()) Raise(kInvalidPropertyIndex);
  p_.listIndex = position;
  if (native_ && native_->widget) {
    QSignalBlocker block(native_->widget);
    if (auto* c = qobject_cast<QComboBox*>(native_->widget)) c->setCurrentIndex(position);
    else if (auto* l = qobject_cast<QListWidget*>(native_->widget)) l->setCurrentRow(position);
  }
  raiseClick();
}

void Control::userSetListIndex(int position) {
  if (!p_.enabled || !form_.loaded() || position < -1 || position >= listCount()) return;
  setListIndex(position);
}

std::string Control::list(int position) const {
  require("List");
  if (position < 0) Raise(kInvalidPropertyIndex);
  return position < listCount() ? p_.items[static_cast<size_t>(position)] : "";
}

void Control::setList(int position, const std::string& entry) {
  require("List");
  if (position < 0) Raise(kInvalidPropertyIndex);
  if (position >= listCount()) {
    addItem(entry);
    return;
  }
  p_.items[static_cast<size_t>(position)] = entry;
  if (native_ && native_->widget) {
    QSignalBlocker block(native_->widget);
    if (auto* c = qobject_cast<QComboBox*>(native_->widget)) c->setItemText(position, Q(entry));
    else if (auto* l = qobject_cast<QListWidget*>(native_->widget)) l->item(position)->setText(Q(entry));
  }
}

void Control::userSetText(const std::string& text) {
  if (!form_.loaded()) return;
  p_.text = text;
  Deliver(this, [this] { if (onChange) onChange(); });
}

// ---- Timers, menus, buttons, lines ------------------------------------------

int Control::interval() const {
  require("Interval");
  return p_.interval;
}

void Control::setInterval(int milliseconds) {
  require("Interval");
  if (milliseconds < 0 || milliseconds > 65535) Raise(kInvalidCall);
  p_.interval = milliseconds;
  startOrStopTimer();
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

bool Control::checked() const {
  require("Checked");
  return p_.checked;
}

void Control::setChecked(bool on) {
  require("Checked");
  p_.checked = on;
  ShowCheckMark(native_ ? native_->action.data() : nullptr, on);
}

bool Control::isSeparator() const { return kind_ == ControlKind::Menu && p_.caption == "-"; }

void Control::setDefault(bool on) {
  require("Default");
  if (on)
    for (int i = 0; i < form_.controlCount(); ++i) form_.controlAt(i).p_.defaultButton = false;
  p_.defaultButton = on;
}

bool Control::isDefault() const { return p_.defaultButton; }

void Control::setCancel(bool on) {
  require("Default");
  if (on)
    for (int i = 0; i < form_.controlCount(); ++i) form_.controlAt(i).p_.cancelButton = false;
  p_.cancelButton = on;
}

bool Control::isCancel() const { return p_.cancelButton; }

void Control::setLine(int x1, int y1, int x2, int y2) {
  require("Line");
  p_.x1 = x1;
  p_.y1 = y1;
  p_.x2 = x2;
  p_.y2 = y2;
  p_.left = std::min(x1, x2);
  p_.top = std::min(y1, y2);
  p_.width = std::abs(x2 - x1);
  p_.height = std::abs(y2 - y1);
  syncNative();
}

void Control::setBorderWidth(int pixels) {
  require("Line");
  p_.borderWidth = pixels;
  syncNative();
}

void Control::setBorderColor(Color c) {
  require("Line");
  p_.borderColor = c;
  syncNative();
}

void Control::setPicture(const std::string& resource) {
  require("Picture");
  p_.picture = resource;
  syncNative();
}

void Control::setMultiLine(bool on) {
  require("MultiLine");
  p_.multiLine = on;
}

// ---- Focus, refresh, click ---------------------------------------------------

void Control::setFocus() {
  require("Focus");
  if (!p_.visible || !p_.enabled || !form_.visible() || !native_ || !native_->widget) Raise(kInvalidCall);
  for (const Control* c = container_; c; c = c->container_)
    if (!c->p_.visible || !c->p_.enabled) Raise(kInvalidCall);
  native_->widget->window()->activateWindow();
  native_->widget->setFocus(Qt::OtherFocusReason);
  LeaveIfEnded();
}

bool Control::hasFocus() const {
  return native_ && native_->widget && QApplication::focusWidget() == native_->widget;
}

void Control::refresh() {
  require("Refresh");
  if (native_ && native_->widget) native_->widget->update();
}

void Control::raiseClick() {
  if (onClick) onClick();
}

void Control::userClick() {
  if (!form_.loaded() || (supports("Enabled") && !p_.enabled)) return;
  Dispatch([this] { raiseClick(); });
}

void Control::click() {
  userClick();
  LeaveIfEnded();
}

// ---- The native widget --------------------------------------------------------

void Control::createNative() {
  if (native_) return;
  native_ = std::make_unique<Native>();
  Form::Native* fn = form_.native();
  QWidget* parent = fn->client;
  if (container_ && container_->native_ && container_->native_->widget) parent = container_->native_->widget;

  auto makeWidget = [&]() -> QWidget* {
    switch (kind_) {
      case ControlKind::Label:
      case ControlKind::Image:
      case ControlKind::PictureBox: {
        auto* w = new LabelWidget(parent);
        w->control = this;
        w->setTextFormat(Qt::PlainText);  // a caption is text, whatever it looks like
        return w;
      }
      case ControlKind::CommandButton: {
        auto* w = new ButtonWidget(parent);
        w->control = this;
        w->setAutoDefault(false);
        QObject::connect(w, &QPushButton::clicked, w, [this] { userClick(); });
        return w;
      }
      case ControlKind::TextBox: {
        if (p_.multiLine) {
          auto* w = new QPlainTextEdit(parent);
          QObject::connect(w, &QPlainTextEdit::textChanged, w,
                           [this, w] { userSetText(w->toPlainText().toStdString()); });
          return w;
        }
        auto* w = new LineEditWidget(parent);
        w->control = this;
        QObject::connect(w, &QLineEdit::textEdited, w,
                         [this](const QString& t) { userSetText(t.toStdString()); });
        return w;
      }
      case ControlKind::ListBox: {
        auto* w = new ListWidget(parent);
        w->control = this;
        QObject::connect(w, &QListWidget::currentRowChanged, w, [this](int row) {
          Dispatch([this, row] { userSetListIndex(row); });
        });
        return w;
      }
      case ControlKind::ComboBox: {
        auto* w = new QComboBox(parent);
        w->setMaxVisibleItems(10);
        QObject::connect(w, &QComboBox::activated, w, [this](int row) {
          Dispatch([this, row] { userSetListIndex(row); });
        });
        return w;
      }
      case ControlKind::OptionButton: {
        auto* w = new OptionWidget(parent);
        w->control = this;
        w->setAutoExclusive(false);
        return w;
      }
      case ControlKind::CheckBox: {
        auto* w = new CheckWidget(parent);
        w->control = this;
        w->setTristate(true);
        return w;
      }
      case ControlKind::Frame: {
        auto* w = new FrameWidget(parent);
        w->control = this;
        return w;
      }
      case ControlKind::Line: {
        auto* w = new LineWidget(parent);
        w->control = this;
        return w;
      }
      case ControlKind::HScrollBar: {
        auto* w = new QScrollBar(Qt::Horizontal, parent);
        // Dragging the thumb raises Scroll at each step and Change once, when
        // the thumb is let go; every other move raises Change.
        QObject::connect(w, &QScrollBar::valueChanged, w, [this, w](int v) {
          if (v == p_.value) return;
          if (w->isSliderDown()) Dispatch([this, v] { userScroll(v); });
          else Dispatch([this, v] { userSetValue(v); });
        });
        QObject::connect(w, &QScrollBar::sliderReleased, w, [this] { Dispatch([this] { userEndScroll(); }); });
        return w;
      }
      case ControlKind::ProgressBar: {
        auto* w = new ProgressWidget(parent);
        w->control = this;
        w->setTextVisible(false);
        return w;
      }
      case ControlKind::Toolbar: return MakeToolbarWidget(*this, parent);
      case ControlKind::Timer:
      case ControlKind::Menu:
      case ControlKind::ImageList: return nullptr;
    }
    return nullptr;
  };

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
  } else {
    native_->widget = makeWidget();
    if (native_->widget) native_->widget->setProperty("kenoControl", QVariant::fromValue<void*>(this));
  }
  syncNative();
}

void Control::syncNative() {
  if (!native_) return;
  if (kind_ == ControlKind::Timer) {
    startOrStopTimer();
    return;
  }
  if (kind_ == ControlKind::Menu) {
    if (native_->action) {
      native_->action->setText(Q(p_.caption));
      native_->action->setEnabled(p_.enabled);
      native_->action->setVisible(p_.visible);
      ShowCheckMark(native_->action, p_.checked);
    } else if (native_->menu) {
      native_->menu->setTitle(Q(p_.caption));
      native_->menu->menuAction()->setEnabled(p_.enabled);
      native_->menu->menuAction()->setVisible(p_.visible);
    }
    return;
  }
  QWidget* w = native_->widget;
  if (!w) return;
  QSignalBlocker block(w);
  if (kind_ == ControlKind::Line) {
    auto* lw = static_cast<LineWidget*>(w);
    lw->lineWidth = p_.borderWidth;
    const int pad = std::max(1, p_.borderWidth);
    w->setGeometry(ToPixels(p_.left) - pad, ToPixels(p_.top) - pad, ToPixels(p_.width) + 2 * pad + 1,
                   ToPixels(p_.height) + 2 * pad + 1);
    w->update();
  } else {
    w->setGeometry(ToPixels(p_.left), ToPixels(p_.top), ToPixels(p_.width), ToPixels(p_.height));
  }
  w->setEnabled(p_.enabled);
  if (p_.fontSet) w->setFont(ToQFont(p_.font));
  if (p_.mousePointer == kPointerHourglass) w->setCursor(Qt::WaitCursor);
  else w->unsetCursor();

  if (supports("BackColor") || supports("ForeColor")) {
    QPalette pal = w->palette();
    QPalette::ColorRole bg = QPalette::Window, fg = QPalette::WindowText;
    if (kind_ == ControlKind::CommandButton) bg = QPalette::Button, fg = QPalette::ButtonText;
    if (kind_ == ControlKind::TextBox || kind_ == ControlKind::ListBox || kind_ == ControlKind::ComboBox)
      bg = QPalette::Base, fg = QPalette::Text;
    if (p_.backColorSet) {
      pal.setColor(bg, ToQColor(p_.backColor));
      w->setAutoFillBackground(true);
    }
    if (supports("ForeColor")) pal.setColor(fg, ToQColor(p_.foreColor));
    w->setPalette(pal);
  }

  switch (kind_) {
    case ControlKind::Label:
    case ControlKind::Image:
    case ControlKind::PictureBox: {
      auto* l = static_cast<QLabel*>(w);
      if (kind_ == ControlKind::Label) {
        l->setText(LabelText(p_.caption));
        l->setWordWrap(true);
        l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
      } else if (!p_.picture.empty()) {
        l->setPixmap(QPixmap(Q(p_.picture)));
        l->setScaledContents(kind_ == ControlKind::Image);
      }
      l->setFrameStyle(p_.border ? (QFrame::Panel | QFrame::Sunken) : QFrame::NoFrame);
      l->setIndent(0);  // a bordered label otherwise indents by half an "x" of its font
      l->setMargin(p_.border ? 1 : 0);
      break;
    }
    case ControlKind::CommandButton: static_cast<QPushButton*>(w)->setText(Q(p_.caption)); break;
    case ControlKind::TextBox:
      if (auto* e = qobject_cast<QLineEdit*>(w)) e->setText(Q(p_.text));
      else if (auto* p = qobject_cast<QPlainTextEdit*>(w)) p->setPlainText(Q(p_.text));
      break;
    case ControlKind::ListBox: {
      auto* l = static_cast<QListWidget*>(w);
      l->clear();
      for (const auto& s : p_.items) l->addItem(Q(s));
      l->setCurrentRow(p_.listIndex);
      break;
    }
    case ControlKind::ComboBox: {
      auto* c = static_cast<QComboBox*>(w);
      c->clear();
      for (const auto& s : p_.items) c->addItem(Q(s));
      c->setCurrentIndex(p_.listIndex);
      break;
    }
    case ControlKind::OptionButton: {
      auto* o = static_cast<QRadioButton*>(w);
      o->setText(Q(p_.caption));
      o->setChecked(p_.value != 0);
      break;
    }
    case ControlKind::CheckBox: {
      auto* c = static_cast<QCheckBox*>(w);
      c->setText(Q(p_.caption));
      c->setCheckState(p_.value == kChecked ? Qt::Checked : p_.value == kGrayed ? Qt::PartiallyChecked : Qt::Unchecked);
      break;
    }
    case ControlKind::Frame: static_cast<QGroupBox*>(w)->setTitle(Q(p_.caption)); break;
    case ControlKind::Toolbar: SyncToolbar(w); break;
    case ControlKind::HScrollBar: {
      auto* s = static_cast<QScrollBar*>(w);
      s->setRange(p_.min, p_.max);
      s->setSingleStep(p_.smallChange);
      s->setPageStep(p_.largeChange);
      s->setValue(p_.value);
      break;
    }
    case ControlKind::ProgressBar: {
      auto* p = static_cast<QProgressBar*>(w);
      p->setRange(p_.min, p_.max);
      p->setValue(p_.value);
      break;
    }
    default: break;
  }
  w->setVisible(p_.visible);
}

}  // namespace platform
