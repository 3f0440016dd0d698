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
#include <QSignalBlocker>
#include <QToolBar>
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
using ButtonWidget = Focusable<QPushButton>;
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
    foreColor_ = kButtonText;
  if (kind == ControlKind::TextBox || kind == ControlKind::ListBox || kind == ControlKind::ComboBox) {
    backColor_ = kWindowBackground;
    foreColor_ = kWindowText;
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
  return enabled_;
}

void Control::setEnabled(bool on) {
  require("Enabled");
  enabled_ = on;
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
  return visible_;
}

void Control::setVisible(bool on) {
  require("Visible");
  visible_ = on;
  if (!native_) return;
  if (native_->action) native_->action->setVisible(on);
  else if (native_->menu) native_->menu->menuAction()->setVisible(on);
  if (native_->widget) native_->widget->setVisible(on);
  LeaveIfEnded();
}

std::string Control::caption() const {
  require("Caption");
  return caption_;
}

void Control::setCaption(const std::string& text) {
  require("Caption");
  caption_ = text;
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
  if (kind_ == ControlKind::TextBox) return text_;
  return listIndex_ >= 0 && listIndex_ < listCount() ? items_[static_cast<size_t>(listIndex_)] : "";
}

void Control::setText(const std::string& text) {
  require("Text");
  if (kind_ == ControlKind::TextBox) {
    const bool changed = text != text_;
    text_ = text;
    if (native_ && native_->widget) {
      QSignalBlocker block(native_->widget);
      if (auto* e = qobject_cast<QLineEdit*>(native_->widget)) e->setText(Q(text));
      else if (auto* p = qobject_cast<QPlainTextEdit*>(native_->widget)) p->setPlainText(Q(text));
    }
    if (changed && onChange) onChange();
    return;
  }
  // A list without typing: the text selects the entry that reads the same.
  const auto it = std::find(items_.begin(), items_.end(), text);
  if (it == items_.end()) {
    if (kind_ == ControlKind::ComboBox) Raise(kPropertyReadOnly);
    setListIndex(-1);
    return;
  }
  setListIndex(static_cast<int>(it - items_.begin()));
}

Color Control::foreColor() const {
  require("ForeColor");
  return foreColor_;
}

void Control::setForeColor(Color c) {
  require("ForeColor");
  foreColor_ = c;
  syncNative();
}

Color Control::backColor() const {
  require("BackColor");
  return backColor_;
}

void Control::setBackColor(Color c) {
  require("BackColor");
  backColor_ = c;
  backColorSet_ = true;
  syncNative();
}

int Control::mousePointer() const {
  require("MousePointer");
  return mousePointer_;
}

void Control::setMousePointer(int pointer) {
  require("MousePointer");
  mousePointer_ = pointer;
  if (!native_ || !native_->widget) return;
  if (pointer == kPointerHourglass) native_->widget->setCursor(Qt::WaitCursor);
  else native_->widget->unsetCursor();
}

FontSpec Control::font() const {
  require("Font");
  return fontSet_ ? font_ : form_.font();
}

void Control::setFont(const FontSpec& font) {
  require("Font");
  font_ = font;
  fontSet_ = true;
  if (native_ && native_->widget) native_->widget->setFont(ToQFont(font));
}

void Control::setBorder(bool single) {
  require("Border");
  border_ = single;
  syncNative();
}

void Control::move(int left, int top, int width, int height) {
  left_ = left;
  top_ = top;
  width_ = width;
  height_ = height;
  if (native_ && native_->widget && kind_ != ControlKind::Line)
    native_->widget->setGeometry(ToPixels(left), ToPixels(top), ToPixels(width), ToPixels(height));
}

// ---- Values -----------------------------------------------------------------

int Control::value() const {
  require("Value");
  return value_;
}

void Control::setValue(int v) {
  require("Value");
  if (kind_ == ControlKind::OptionButton) v = v ? -1 : 0;
  if (kind_ == ControlKind::CheckBox && (v < kUnchecked || v > kGrayed)) Raise(kInvalidCall);
  if ((kind_ == ControlKind::HScrollBar || kind_ == ControlKind::ProgressBar) && (v < min_ || v > max_))
    Raise(kInvalidCall);
  const bool changed = v != value_;
  value_ = v;
  if (kind_ == ControlKind::OptionButton && v) uncheckSiblings();
  syncNative();
  if (!changed) return;
  if (kind_ == ControlKind::CheckBox || (kind_ == ControlKind::OptionButton && v)) raiseClick();
  if (kind_ == ControlKind::HScrollBar && onChange) onChange();
}

int Control::min() const {
  require("Range");
  return min_;
}

int Control::max() const {
  require("Range");
  return max_;
}

void Control::setRange(int min, int max) {
  require("Range");
  min_ = min;
  max_ = std::max(min, max);
  value_ = std::clamp(value_, min_, max_);
  syncNative();
}

void Control::uncheckSiblings() {
  for (int i = 0; i < form_.controlCount(); ++i) {
    Control& c = form_.controlAt(i);
    if (&c != this && c.kind_ == ControlKind::OptionButton && c.container_ == container_ && c.value_) {
      c.value_ = 0;
      c.syncNative();
    }
  }
}

void Control::userSetValue(int v) {
  if (!enabled_ || !form_.loaded()) return;
  setValue(v);
}

// ---- Lists ----------------------------------------------------------------

void Control::addItem(const std::string& entry) {
  require("List");
  items_.push_back(entry);
  if (native_ && native_->widget) {
    QSignalBlocker block(native_->widget);
    if (auto* c = qobject_cast<QComboBox*>(native_->widget)) {
      c->addItem(Q(entry));
      c->setCurrentIndex(listIndex_);  // a first entry would otherwise show as chosen
    } else if (auto* l = qobject_cast<QListWidget*>(native_->widget)) {
      l->addItem(Q(entry));
    }
  }
}

void Control::removeItem(int position) {
  require("List");
  if (position < 0 || position >= listCount()) Raise(kInvalidCall);
  items_.erase(items_.begin() + position);
  if (listIndex_ == position) listIndex_ = -1;
  else if (listIndex_ > position) --listIndex_;
  syncNative();
}

void Control::clear() {
  require("List");
  items_.clear();
  listIndex_ = -1;
  syncNative();
}

int Control::listCount() const {
  require("List");
  return static_cast<int>(items_.size());
}

int Control::listIndex() const {
  require("List");
  return listIndex_;
}

void Control::setListIndex(int position) {
  require("List");
  if (position < -1 || position >= listCount()) Raise(kInvalidPropertyIndex);
  listIndex_ = position;
  if (native_ && native_->widget) {
    QSignalBlocker block(native_->widget);
    if (auto* c = qobject_cast<QComboBox*>(native_->widget)) c->setCurrentIndex(position);
    else if (auto* l = qobject_cast<QListWidget*>(native_->widget)) l->setCurrentRow(position);
  }
  raiseClick();
}

void Control::userSetListIndex(int position) {
  if (!enabled_ || !form_.loaded() || position < -1 || position >= listCount()) return;
  setListIndex(position);
}

std::string Control::list(int position) const {
  require("List");
  if (position < 0) Raise(kInvalidPropertyIndex);
  return position < listCount() ? items_[static_cast<size_t>(position)] : "";
}

void Control::setList(int position, const std::string& entry) {
  require("List");
  if (position < 0) Raise(kInvalidPropertyIndex);
  if (position >= listCount()) {
    addItem(entry);
    return;
  }
  items_[static_cast<size_t>(position)] = entry;
  if (native_ && native_->widget) {
    QSignalBlocker block(native_->widget);
    if (auto* c = qobject_cast<QComboBox*>(native_->widget)) c->setItemText(position, Q(entry));
    else if (auto* l = qobject_cast<QListWidget*>(native_->widget)) l->item(position)->setText(Q(entry));
  }
}

void Control::userSetText(const std::string& text) {
  if (!form_.loaded()) return;
  text_ = text;
  Deliver(this, [this] { if (onChange) onChange(); });
}

// ---- Timers, menus, buttons, lines ------------------------------------------

int Control::interval() const {
  require("Interval");
  return interval_;
}

void Control::setInterval(int milliseconds) {
  require("Interval");
  if (milliseconds < 0 || milliseconds > 65535) Raise(kInvalidCall);
  interval_ = milliseconds;
  startOrStopTimer();
}

void Control::startOrStopTimer() {
  if (kind_ != ControlKind::Timer || !native_ || !native_->timer) return;
  const bool run = enabled_ && interval_ > 0 && form_.loaded() && !Ended();
  if (run) {
    if (!native_->timer->isActive() || native_->timer->interval() != interval_)
      native_->timer->start(interval_);
  } else {
    native_->timer->stop();
  }
}

bool Control::checked() const {
  require("Checked");
  return checked_;
}

void Control::setChecked(bool on) {
  require("Checked");
  checked_ = on;
  ShowCheckMark(native_ ? native_->action.data() : nullptr, on);
}

bool Control::isSeparator() const { return kind_ == ControlKind::Menu && caption_ == "-"; }

void Control::setDefault(bool on) {
  require("Default");
  if (on)
    for (int i = 0; i < form_.controlCount(); ++i) form_.controlAt(i).default_ = false;
  default_ = on;
}

bool Control::isDefault() const { return default_; }

void Control::setCancel(bool on) {
  require("Default");
  if (on)
    for (int i = 0; i < form_.controlCount(); ++i) form_.controlAt(i).cancel_ = false;
  cancel_ = on;
}

bool Control::isCancel() const { return cancel_; }

void Control::setLine(int x1, int y1, int x2, int y2) {
  require("Line");
  x1_ = x1;
  y1_ = y1;
  x2_ = x2;
  y2_ = y2;
  left_ = std::min(x1, x2);
  top_ = std::min(y1, y2);
  width_ = std::abs(x2 - x1);
  height_ = std::abs(y2 - y1);
  syncNative();
}

void Control::setBorderWidth(int pixels) {
  require("Line");
  borderWidth_ = pixels;
  syncNative();
}

void Control::setBorderColor(Color c) {
  require("Line");
  borderColor_ = c;
  syncNative();
}

void Control::setPicture(const std::string& resource) {
  require("Picture");
  picture_ = resource;
  syncNative();
}

void Control::setMultiLine(bool on) {
  require("MultiLine");
  multiLine_ = on;
}

// ---- Focus, refresh, click ---------------------------------------------------

void Control::setFocus() {
  require("Focus");
  if (!visible_ || !enabled_ || !form_.visible() || !native_ || !native_->widget) Raise(kInvalidCall);
  for (const Control* c = container_; c; c = c->container_)
    if (!c->visible_ || !c->enabled_) Raise(kInvalidCall);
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
  if (!form_.loaded() || (supports("Enabled") && !enabled_)) return;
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
        if (multiLine_) {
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
        QObject::connect(w, &QScrollBar::valueChanged, w, [this](int v) {
          if (v != value_) Dispatch([this, v] { userSetValue(v); });
        });
        return w;
      }
      case ControlKind::ProgressBar: {
        auto* w = new ProgressWidget(parent);
        w->control = this;
        w->setTextVisible(false);
        return w;
      }
      case ControlKind::Toolbar: return new QToolBar(parent);
      case ControlKind::Timer:
      case ControlKind::Menu:
      case ControlKind::ImageList: return nullptr;
    }
    return nullptr;
  };

  if (kind_ == ControlKind::Timer) {
    native_->timer = new QTimer();
    QObject::connect(native_->timer, &QTimer::timeout, native_->timer, [this] {
      if (native_->inTick || !enabled_ || !form_.loaded()) return;
      native_->inTick = true;
      Dispatch([this] { if (onTimer) onTimer(); });
      if (native_) native_->inTick = false;
    });
  } else if (kind_ == ControlKind::Menu) {
    if (!container_) {
      native_->menu = fn->menuBar ? fn->menuBar->addMenu(Q(caption_)) : nullptr;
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
          native_->action = parentMenu->addAction(Q(caption_));
          QAction* a = native_->action;
          QObject::connect(a, &QAction::triggered, a, [this] {
            ShowCheckMark(native_->action, checked_);  // the check mark is the program's to set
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
      native_->action->setText(Q(caption_));
      native_->action->setEnabled(enabled_);
      native_->action->setVisible(visible_);
      ShowCheckMark(native_->action, checked_);
    } else if (native_->menu) {
      native_->menu->setTitle(Q(caption_));
      native_->menu->menuAction()->setEnabled(enabled_);
      native_->menu->menuAction()->setVisible(visible_);
    }
    return;
  }
  QWidget* w = native_->widget;
  if (!w) return;
  QSignalBlocker block(w);
  if (kind_ == ControlKind::Line) {
    auto* lw = static_cast<LineWidget*>(w);
    lw->lineWidth = borderWidth_;
    const int pad = std::max(1, borderWidth_);
    w->setGeometry(ToPixels(left_) - pad, ToPixels(top_) - pad, ToPixels(width_) + 2 * pad + 1,
                   ToPixels(height_) + 2 * pad + 1);
    w->update();
  } else {
    w->setGeometry(ToPixels(left_), ToPixels(top_), ToPixels(width_), ToPixels(height_));
  }
  w->setEnabled(enabled_);
  if (fontSet_) w->setFont(ToQFont(font_));
  if (mousePointer_ == kPointerHourglass) w->setCursor(Qt::WaitCursor);
  else w->unsetCursor();

  if (supports("BackColor") || supports("ForeColor")) {
    QPalette pal = w->palette();
    QPalette::ColorRole bg = QPalette::Window, fg = QPalette::WindowText;
    if (kind_ == ControlKind::CommandButton) bg = QPalette::Button, fg = QPalette::ButtonText;
    if (kind_ == ControlKind::TextBox || kind_ == ControlKind::ListBox || kind_ == ControlKind::ComboBox)
      bg = QPalette::Base, fg = QPalette::Text;
    if (backColorSet_) {
      pal.setColor(bg, ToQColor(backColor_));
      w->setAutoFillBackground(true);
    }
    if (supports("ForeColor")) pal.setColor(fg, ToQColor(foreColor_));
    w->setPalette(pal);
  }

  switch (kind_) {
    case ControlKind::Label:
    case ControlKind::Image:
    case ControlKind::PictureBox: {
      auto* l = static_cast<QLabel*>(w);
      if (kind_ == ControlKind::Label) {
        l->setText(LabelText(caption_));
        l->setWordWrap(true);
        l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
      } else if (!picture_.empty()) {
        l->setPixmap(QPixmap(Q(picture_)));
        l->setScaledContents(kind_ == ControlKind::Image);
      }
      l->setFrameStyle(border_ ? (QFrame::Panel | QFrame::Sunken) : QFrame::NoFrame);
      break;
    }
    case ControlKind::CommandButton: static_cast<QPushButton*>(w)->setText(Q(caption_)); break;
    case ControlKind::TextBox:
      if (auto* e = qobject_cast<QLineEdit*>(w)) e->setText(Q(text_));
      else if (auto* p = qobject_cast<QPlainTextEdit*>(w)) p->setPlainText(Q(text_));
      break;
    case ControlKind::ListBox: {
      auto* l = static_cast<QListWidget*>(w);
      l->clear();
      for (const auto& s : items_) l->addItem(Q(s));
      l->setCurrentRow(listIndex_);
      break;
    }
    case ControlKind::ComboBox: {
      auto* c = static_cast<QComboBox*>(w);
      c->clear();
      for (const auto& s : items_) c->addItem(Q(s));
      c->setCurrentIndex(listIndex_);
      break;
    }
    case ControlKind::OptionButton: {
      auto* o = static_cast<QRadioButton*>(w);
      o->setText(Q(caption_));
      o->setChecked(value_ != 0);
      break;
    }
    case ControlKind::CheckBox: {
      auto* c = static_cast<QCheckBox*>(w);
      c->setText(Q(caption_));
      c->setCheckState(value_ == kChecked ? Qt::Checked : value_ == kGrayed ? Qt::PartiallyChecked : Qt::Unchecked);
      break;
    }
    case ControlKind::Frame: static_cast<QGroupBox*>(w)->setTitle(Q(caption_)); break;
    case ControlKind::HScrollBar: {
      auto* s = static_cast<QScrollBar*>(w);
      s->setRange(min_, max_);
      s->setValue(value_);
      break;
    }
    case ControlKind::ProgressBar: {
      auto* p = static_cast<QProgressBar*>(w);
      p->setRange(min_, max_);
      p->setValue(value_);
      break;
    }
    default: break;
  }
  w->setVisible(visible_);
}

}  // namespace platform
