// The Qt mirror of the property model: one widget class for each kind of
// control, their creation, and showing what the model changed. Writes are
// queued and shown at the next pass of the message loop.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QRegularExpression>
#include <QShortcutEvent>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionFocusRect>
#include <QStylePainter>
#include <QToolButton>
#include <algorithm>
#include <map>
#include <tuple>
#include <utility>
#include <vector>

#include "platform/app.h"
#include "platform/control.h"
#include "platform/error.h"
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
};

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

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

// A caption with its access key: "&&" stands for "&", carriage returns break
// lines. The mark stays for Qt to underline the letter.
QString MnemonicText(const std::string& caption) {
  QString out = Q(caption);
  out.replace("\r\n", "\n").replace('\r', '\n');
  return out;
}

bool HasAccessKey(const std::string& caption) {
  for (size_t i = 0; i + 1 < caption.size(); ++i) {
    if (caption[i] != '&') continue;
    if (caption[i + 1] != '&') return true;
    ++i;
  }
  return false;
}

// An access key of a label or frame moves the focus to the next control in
// tab order.
void FocusNextAfter(Control* c) {
  if (!c || !c->form().loaded()) return;
  if (Control* next = c->form().nextTabStop(*c)) {
    Dispatch([next] {
      if (next->form().canFocus(*next)) next->setFocus();
    });
  }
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

// ---- One widget class a kind ------------------------------------------------

class LabelWidget : public Clickable<QLabel>, public Mirror {
 public:
  explicit LabelWidget(QWidget* parent) : Clickable<QLabel>(parent) {
    setTextFormat(Qt::PlainText);  // a caption is text, whatever it looks like
    setWordWrap(true);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
  }
  void showContent(const Control& c) override {
    const auto& p = c.properties();
    // Qt draws and grabs the access key of a label that has a buddy; the
    // label is its own, and its Shortcut moves the focus on.
    if (HasAccessKey(p.caption)) {
      setText(MnemonicText(p.caption));
      if (!buddy()) setBuddy(this);
    } else {
      if (buddy()) setBuddy(nullptr);
      setText(LabelText(p.caption));
    }
    setFrameStyle(p.border ? (QFrame::Panel | QFrame::Sunken) : QFrame::NoFrame);
    setIndent(0);  // a bordered label otherwise indents by half an "x" of its font
    setMargin(p.border ? 1 : 0);
  }

 protected:
  bool event(QEvent* e) override {
    if (e->type() == QEvent::Shortcut) {
      FocusNextAfter(control);
      return true;
    }
    return QLabel::event(e);
  }
};

class PictureWidget : public Clickable<QLabel>, public Mirror {
 public:
  using Clickable<QLabel>::Clickable;
  void showContent(const Control& c) override {
    const auto& p = c.properties();
    if (!p.picture.empty() && p.picture != shown_) {
      setPixmap(QPixmap(Q(p.picture)));
      shown_ = p.picture;
    }
    setScaledContents(c.kind() == ControlKind::Image);
    setFrameStyle(p.border ? (QFrame::Panel | QFrame::Sunken) : QFrame::NoFrame);
  }

 private:
  std::string shown_;
};

// Buttons report every press to MouseDown; only the left button clicks. A
// caption wider than its button breaks into lines, as on the desktop the
// game was made for.
class ButtonWidget : public Focusable<QPushButton>, public Mirror {
 public:
  explicit ButtonWidget(QWidget* parent) : Focusable<QPushButton>(parent) {
    setAutoDefault(false);
    connect(this, &QPushButton::clicked, this, [this] { if (control) control->userClick(); });
  }
  void showContent(const Control& c) override {
    setText(Q(c.properties().caption));
    setDefault(c.isDefault());
  }
  bool paintsBackColor() const override { return false; }
  QPalette::ColorRole foreRole() const override { return QPalette::ButtonText; }

 protected:
  void paintEvent(QPaintEvent* e) override {
    QStyleOptionButton option;
    initStyleOption(&option);
    QString shown = option.text;
    shown.replace(QRegularExpression("&(.)"), "\\1");  // the access-key mark takes no room
    if (fontMetrics().horizontalAdvance(shown) <= width()) {
      Focusable<QPushButton>::paintEvent(e);
      return;
    }
    const QRect room = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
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

class LineEditWidget : public Focusable<QLineEdit>, public Mirror {
 public:
  explicit LineEditWidget(QWidget* parent) : Focusable<QLineEdit>(parent) {
    connect(this, &QLineEdit::textEdited, this, [this](const QString& t) {
      if (control) control->userSetText(t.toStdString());
    });
  }
  void showContent(const Control& c) override {
    const QString t = Q(c.properties().text);
    if (text() != t) setText(t);
  }
  QPalette::ColorRole backRole() const override { return QPalette::Base; }
  QPalette::ColorRole foreRole() const override { return QPalette::Text; }
};

class TextAreaWidget : public Focusable<QPlainTextEdit>, public Mirror {
 public:
  explicit TextAreaWidget(QWidget* parent) : Focusable<QPlainTextEdit>(parent) {
    connect(this, &QPlainTextEdit::textChanged, this, [this] {
      if (control) control->userSetText(toPlainText().toStdString());
    });
  }
  void showContent(const Control& c) override {
    const QString t = Q(c.properties().text);
    if (toPlainText() != t) setPlainText(t);
  }
  QPalette::ColorRole backRole() const override { return QPalette::Base; }
  QPalette::ColorRole foreRole() const override { return QPalette::Text; }
};

// A list box chooses no entry when it merely gets the focus.
class ListWidget : public Focusable<QListWidget>, public Mirror {
 public:
  explicit ListWidget(QWidget* parent) : Focusable<QListWidget>(parent) {
    connect(this, &QListWidget::currentRowChanged, this, [this](int row) {
      if (control) Dispatch([c = control, row] { c->userSetListIndex(row); });
    });
  }
  void showContent(const Control& c) override {
    const auto& items = c.properties().items;
    // Only what differs is written: a list refilled whole costs a repaint
    // of every row.
    while (count() > static_cast<int>(items.size())) delete takeItem(count() - 1);
    for (int i = 0; i < static_cast<int>(items.size()); ++i) {
      const QString s = Q(items[static_cast<size_t>(i)]);
      if (i >= count()) addItem(s);
      else if (item(i)->text() != s) item(i)->setText(s);
    }
    if (currentRow() != c.properties().listIndex) setCurrentRow(c.properties().listIndex);
  }
  QPalette::ColorRole backRole() const override { return QPalette::Base; }
  QPalette::ColorRole foreRole() const override { return QPalette::Text; }

 protected:
  void focusInEvent(QFocusEvent* e) override {
    QSignalBlocker block(this);
    Focusable<QListWidget>::focusInEvent(e);
    if (control && control->listIndex() < 0) setCurrentRow(-1);
  }
};

class ComboWidget : public Focusable<QComboBox>, public Mirror {
 public:
  explicit ComboWidget(QWidget* parent) : Focusable<QComboBox>(parent) {
    setMaxVisibleItems(10);
    connect(this, &QComboBox::activated, this, [this](int row) {
      if (control) Dispatch([c = control, row] { c->userSetListIndex(row); });
    });
  }
  void showContent(const Control& c) override {
    const auto& items = c.properties().items;
    while (count() > static_cast<int>(items.size())) removeItem(count() - 1);
    for (int i = 0; i < static_cast<int>(items.size()); ++i) {
      const QString s = Q(items[static_cast<size_t>(i)]);
      if (i >= count()) addItem(s);
      else if (itemText(i) != s) setItemText(i, s);
    }
    if (currentIndex() != c.properties().listIndex) setCurrentIndex(c.properties().listIndex);
  }
  QPalette::ColorRole backRole() const override { return QPalette::Base; }
  QPalette::ColorRole foreRole() const override { return QPalette::Text; }
  void showLook(const QPalette& look) override { look_ = &look; }

 protected:
  // The style keeps the box's drawn parts under its palette's key, and the
  // widget's own palette gets a new key at every change of colour; the
  // cache would keep the name of each for good. The shared palette of the
  // look keeps one key for each colour.
  void initStyleOption(QStyleOptionComboBox* option) const override {
    Focusable<QComboBox>::initStyleOption(option);
    if (!look_) return;
    const QPalette::ColorGroup group = option->palette.currentColorGroup();  // disabled or not
    option->palette = *look_;
    option->palette.setCurrentColorGroup(group);
  }

 private:
  const QPalette* look_ = nullptr;
};

// Check boxes and option buttons leave their state to the control, which
// raises Click; the widget only reports what the user asked for. As on the
// desktop the game was made for, a click anywhere on the control counts,
// not only on its box and caption.
class CheckWidget : public Focusable<QCheckBox>, public Mirror {
 public:
  explicit CheckWidget(QWidget* parent) : Focusable<QCheckBox>(parent) {
    setTristate(true);
    setAutoFillBackground(true);
  }
  void showContent(const Control& c) override {
    const auto& p = c.properties();
    setText(MnemonicText(p.caption));
    setCheckState(p.value == kChecked ? Qt::Checked : p.value == kGrayed ? Qt::PartiallyChecked : Qt::Unchecked);
  }

 protected:
  // The platform's 13-pixel box at the left, centred, on the control's back
  // colour: in a small box of the grid the colour still shows around it.
  void paintEvent(QPaintEvent*) override {
    QStylePainter p(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    constexpr int kBox = 13;
    QStyleOptionButton box = option;
    box.rect = QRect(0, (height() - kBox) / 2, kBox, kBox);
    p.drawPrimitive(QStyle::PE_IndicatorCheckBox, box);
    if (text().isEmpty()) return;
    QStyleOptionButton label = option;
    label.rect = rect().adjusted(kBox + 4, 0, 0, 0);
    p.drawControl(QStyle::CE_CheckBoxLabel, label);
    if (hasFocus()) {
      QStyleOptionFocusRect focus;
      focus.initFrom(this);
      focus.rect = p.fontMetrics().boundingRect(label.rect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic,
                                                text()).adjusted(-1, 0, 1, 0);
      p.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
    }
  }
  bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }
  void nextCheckState() override {
    if (!control) return;
    const int next = control->value() == kChecked ? kUnchecked : kChecked;
    Control* c = control;
    Deliver(c, [c, next] { c->userSetValue(next); });
  }
};

// The options of a group are one Tab stop, the selected one (the first when
// none is); the arrow keys move within the group and select.
class OptionWidget : public Focusable<QRadioButton>, public Mirror {
 public:
  explicit OptionWidget(QWidget* parent) : Focusable<QRadioButton>(parent) {
    setAutoExclusive(false);
    setAutoFillBackground(true);
  }
  void showContent(const Control& c) override {
    const auto& p = c.properties();
    setText(MnemonicText(p.caption));
    setChecked(p.value != 0);
    const auto group = c.form().optionGroup(c);
    const bool anySelected = std::any_of(group.begin(), group.end(), [](Control* o) { return o->value() != 0; });
    const bool stop = anySelected ? p.value != 0 : !group.empty() && group.front() == &c;
    setFocusPolicy(stop ? Qt::StrongFocus : Qt::ClickFocus);
  }

 protected:
  bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }
  void nextCheckState() override {
    if (!control || control->value() != 0) return;
    Control* c = control;
    Deliver(c, [c] { c->userSetValue(-1); });
  }
  void keyPressEvent(QKeyEvent* e) override {
    const int k = e->key();
    const int step = k == Qt::Key_Down || k == Qt::Key_Right ? 1 : k == Qt::Key_Up || k == Qt::Key_Left ? -1 : 0;
    if (!control || step == 0) {
      QRadioButton::keyPressEvent(e);
      return;
    }
    e->accept();
    const auto group = control->form().optionGroup(*control);
    const auto n = static_cast<int>(group.size());
    const int at = static_cast<int>(std::find(group.begin(), group.end(), control) - group.begin());
    for (int i = 1; i < n; ++i) {
      Control* o = group[static_cast<size_t>(((at + step * i) % n + n) % n)];
      if (!o->form().canFocus(*o)) continue;
      Dispatch([o] {
        o->setFocus();
        o->userSetValue(-1);
      });
      return;
    }
  }
};

// A frame as the original drew it: an etched border whose top line runs
// through the middle of the caption, children placed from the outer corner.
class FrameWidget : public Clickable<QWidget>, public Mirror {
 public:
  using Clickable<QWidget>::Clickable;
  void showContent(const Control& c) override {
    const std::string& caption = c.properties().caption;
    text_ = MnemonicText(caption);
    if (shortcut_) releaseShortcut(std::exchange(shortcut_, 0));
    if (HasAccessKey(caption)) shortcut_ = grabShortcut(QKeySequence::mnemonic(text_));
    update();
  }
  int borderTop() const { return fontMetrics().height() / 2; }

 protected:
  bool event(QEvent* e) override {
    if (e->type() == QEvent::Shortcut && static_cast<QShortcutEvent*>(e)->shortcutId() == shortcut_) {
      FocusNextAfter(control);
      return true;
    }
    return QWidget::event(e);
  }
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    const QRect box = rect().adjusted(0, borderTop(), -2, -2);
    p.setPen(palette().color(QPalette::Dark));
    p.drawRect(box);
    p.setPen(palette().color(QPalette::Light));
    p.drawRect(box.translated(1, 1));
    if (text_.isEmpty()) return;
    const int flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextShowMnemonic | Qt::TextSingleLine;
    QRect label = fontMetrics().boundingRect(QRect(8, 0, width() - 16, height()), flags, text_);
    label.adjust(-2, 0, 2, 0);
    p.fillRect(label, palette().color(QPalette::Window));
    style()->drawItemText(&p, label.adjusted(2, 0, -2, 0), flags, palette(), isEnabled(), text_,
                          QPalette::WindowText);
  }

 private:
  QString text_;
  int shortcut_ = 0;
};

class LineWidget : public QWidget, public Mirror {
 public:
  explicit LineWidget(QWidget* parent) : QWidget(parent) { setAttribute(Qt::WA_TransparentForMouseEvents); }
  Control* control = nullptr;
  void showContent(const Control&) override { update(); }
  void place(QWidget* w, const Control& c) override {
    const auto& p = c.properties();
    const int pad = std::max(1, p.borderWidth);
    w->setGeometry(ToPixels(p.left) - pad, ToPixels(p.top) - pad, ToPixels(p.width) + 2 * pad + 1,
                   ToPixels(p.height) + 2 * pad + 1);
    w->update();
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    if (!control) return;
    const auto& c = control->properties();
    QPainter p(this);
    QPen pen(ToQColor(c.borderColor));
    pen.setWidth(std::max(1, c.borderWidth));
    p.setPen(pen);
    const QPoint origin = geometry().topLeft();
    p.drawLine(QPoint(ToPixels(c.x1), ToPixels(c.y1)) - origin, QPoint(ToPixels(c.x2), ToPixels(c.y2)) - origin);
  }
};

class ScrollWidget : public Focusable<QScrollBar>, public Mirror {
 public:
  explicit ScrollWidget(QWidget* parent) : Focusable<QScrollBar>(Qt::Horizontal, parent) {
    setFocusPolicy(Qt::StrongFocus);
    // Dragging the thumb raises Scroll at each step and Change once, when
    // the thumb is let go; every other move raises Change.
    connect(this, &QScrollBar::valueChanged, this, [this](int v) {
      if (!control || v == control->properties().value) return;
      if (isSliderDown()) Dispatch([c = control, v] { c->userScroll(v); });
      else Dispatch([c = control, v] { c->userSetValue(v); });
    });
    connect(this, &QScrollBar::sliderReleased, this, [this] {
      if (control) Dispatch([c = control] { c->userEndScroll(); });
    });
  }
  void showContent(const Control& c) override {
    setRange(c.properties().min, c.properties().max);
    setSingleStep(c.properties().smallChange);
    setPageStep(c.properties().largeChange);
    setValue(c.properties().value);
  }
};

class ProgressWidget : public Clickable<QProgressBar>, public Mirror {
 public:
  explicit ProgressWidget(QWidget* parent) : Clickable<QProgressBar>(parent) { setTextVisible(false); }
  void showContent(const Control& c) override {
    setRange(c.properties().min, c.properties().max);
    setValue(c.properties().value);
  }
};

// A row of flat picture buttons and separators from the toolbar's top left,
// sized as the toolbars of the desktop the game was made for: a button is
// its picture and 7 by 6 pixels more, a separator 8 pixels wide.
class ToolbarWidget : public QWidget, public Mirror {
 public:
  explicit ToolbarWidget(QWidget* parent) : QWidget(parent) {
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    row->addStretch();
  }
  Control* control = nullptr;

  // The widget of a button number (from 1): its button, or a separator's line.
  QWidget* item(int index) const {
    return index >= 1 && index <= static_cast<int>(items_.size()) ? items_[static_cast<size_t>(index - 1)] : nullptr;
  }

  void showContent(const Control& c) override {
    auto* row = static_cast<QHBoxLayout*>(layout());
    // A button's own click may have asked for this: its widget goes later.
    for (QWidget* w : items_) {
      row->removeWidget(w);
      w->hide();
      w->deleteLater();
    }
    items_.clear();
    const Control* images = c.imageList().empty() ? nullptr : c.form().findControl(c.imageList());
    if (images && images->kind() != ControlKind::ImageList) images = nullptr;
    for (int i = 1; i <= c.buttonCount(); ++i) {
      const ToolbarButton& b = c.button(i);
      QWidget* w = nullptr;
      if (b.style == ToolbarButtonStyle::Separator) {
        auto* line = new QFrame(this);
        line->setFrameShape(QFrame::VLine);
        line->setFrameShadow(QFrame::Sunken);
        line->setFixedWidth(8);
        w = line;
      } else {
        auto* button = new QToolButton(this);
        const QPixmap picture = images && b.image >= 1 && b.image <= images->imageCount()
                                    ? QPixmap(Q(images->image(b.image)))
                                    : QPixmap();
        const QSize size = picture.isNull() ? QSize(16, 15) : picture.size();
        button->setIcon(QIcon(picture));
        button->setIconSize(size);
        button->setFixedSize(size.width() + 7, size.height() + 6);
        button->setAutoRaise(true);
        button->setFocusPolicy(Qt::NoFocus);
        button->setObjectName(Q(b.key));
        button->setToolTip(Q(b.toolTip));
        button->setStatusTip(Q(b.description));
        connect(button, &QToolButton::clicked, this, [this, i] { if (control) control->userButtonClick(i); });
        w = button;
      }
      row->insertWidget(i - 1, w, 0, Qt::AlignTop);
      items_.push_back(w);
    }
  }

 private:
  std::vector<QWidget*> items_;
};

template <class W>
W* Make(Control& c, QWidget* parent) {
  auto* w = new W(parent);
  w->control = &c;
  return w;
}

// The widget of a kind; nullptr for the kinds that have none.
QWidget* MakeWidget(Control& c, QWidget* parent) {
  switch (c.kind()) {
    case ControlKind::Label: return Make<LabelWidget>(c, parent);
    case ControlKind::Image:
    case ControlKind::PictureBox: return Make<PictureWidget>(c, parent);
    case ControlKind::CommandButton: return Make<ButtonWidget>(c, parent);
    case ControlKind::TextBox:
      if (c.properties().multiLine) return Make<TextAreaWidget>(c, parent);
      return Make<LineEditWidget>(c, parent);
    case ControlKind::ListBox: return Make<ListWidget>(c, parent);
    case ControlKind::ComboBox: return Make<ComboWidget>(c, parent);
    case ControlKind::OptionButton: return Make<OptionWidget>(c, parent);
    case ControlKind::CheckBox: return Make<CheckWidget>(c, parent);
    case ControlKind::Frame: return Make<FrameWidget>(c, parent);
    case ControlKind::Line: return Make<LineWidget>(c, parent);
    case ControlKind::HScrollBar: return Make<ScrollWidget>(c, parent);
    case ControlKind::ProgressBar: return Make<ProgressWidget>(c, parent);
    case ControlKind::Toolbar: return Make<ToolbarWidget>(c, parent);
    case ControlKind::Timer:
    case ControlKind::Menu:
    case ControlKind::ImageList: return nullptr;
  }
  return nullptr;
}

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

// ---- The queue of widget writes ----------------------------------------------

struct WriteQueue {
  std::vector<Control*> controls;
  std::vector<Form*> forms;
  bool flushing = false;
};

WriteQueue& Queue() {
  static WriteQueue q;
  return q;
}

}  // namespace

QWidget* ToolbarItem(QWidget* toolbar, int index) {
  auto* bar = dynamic_cast<ToolbarWidget*>(toolbar);
  return bar ? bar->item(index) : nullptr;
}

void QueueWidgetWrite(Control& control) { Queue().controls.push_back(&control); }
void QueueWidgetWrite(Form& form) { Queue().forms.push_back(&form); }

void ForgetWidgetWrites(const Control& control) {
  for (Control*& c : Queue().controls)
    if (c == &control) c = nullptr;
}

void ForgetWidgetWrites(const Form& form) {
  for (Form*& f : Queue().forms)
    if (f == &form) f = nullptr;
}

void FlushWidgetWrites() {
  WriteQueue& q = Queue();
  if (q.flushing) return;
  q.flushing = true;
  // Focus changes while writes are shown may run GotFocus handlers, which
  // may queue more: they are shown in the same flush.
  for (size_t i = 0; i < q.forms.size(); ++i)
    if (Form* f = std::exchange(q.forms[i], nullptr)) f->showPending();
  q.forms.clear();
  for (size_t i = 0; i < q.controls.size(); ++i)
    if (Control* c = std::exchange(q.controls[i], nullptr)) c->showQueued();
  q.controls.clear();
  q.flushing = false;
}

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
  if (what & kContent) m->showContent(*this);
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

int FrameBorderTop(const Control& frame) {
  FlushWidgetWrites();
  auto* w = frame.native() ? dynamic_cast<FrameWidget*>(frame.native()->widget.data()) : nullptr;
  return w ? w->borderTop() : -1;
}

}  // namespace platform
