// Command buttons.
#include <QApplication>
#include <QEvent>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>

#include "platform/widgets/paint_cache.h"
#include "platform/widgets/widget.h"

namespace platform {

namespace {

class ButtonWidget;

// The button Enter presses wears the black outline: the focused button
// while a button has the focus, else the window's default button.
bool ShowsAsDefault(const ButtonWidget& button, const Control* control);

// Buttons report every press to MouseDown; only the left button clicks. A
// caption wider than its button's face breaks into lines, as on the desktop
// the game was made for.
class ButtonWidget : public Focusable<QPushButton>, public Mirror {
 public:
  explicit ButtonWidget(QWidget* parent) : Focusable<QPushButton>(parent) {
    setAutoDefault(false);
    connect(this, &QPushButton::clicked, this, [this] { if (control) control->userClick(); });
  }
  void showContent(const Control& c) override {
    const QString caption = Q(c.properties().caption);
    if (caption != text()) {
      setText(caption);
      measureCaption();
    }
    setDefault(c.isDefault());
  }
  bool paintsBackColor() const override { return false; }
  QPalette::ColorRole foreRole() const override { return QPalette::ButtonText; }

 protected:
  void initStyleOption(QStyleOptionButton* option) const override {
    Focusable<QPushButton>::initStyleOption(option);
    option->features &= ~(QStyleOptionButton::DefaultButton | QStyleOptionButton::AutoDefaultButton);
    if (ShowsAsDefault(*this, control))
      option->features |= QStyleOptionButton::DefaultButton | QStyleOptionButton::AutoDefaultButton;
  }
  void paintEvent(QPaintEvent*) override {
    QStyleOptionButton option;
    initStyleOption(&option);
    // The caption's room is the face inside the bevel (and the default
    // outline); one that does not fit it on a line breaks rather than run
    // under the bevel at both ends.
    const QRect room = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
    const bool wraps = captionWidth_ > room.width();
    cache_.paint(*this, {option.text, {option.state.toInt(), option.features.toInt(), wraps}}, [&](QPainter& p) {
      p.setRenderHint(QPainter::SmoothPixmapTransform);  // as the style's painter draws
      if (!wraps) {
        style()->drawControl(QStyle::CE_PushButton, &option, &p, this);
        return;
      }
      QStyleOptionButton face = option;
      face.text.clear();
      style()->drawControl(QStyle::CE_PushButton, &face, &p, this);
      style()->drawItemText(&p, room, Qt::AlignCenter | Qt::TextWordWrap | Qt::TextShowMnemonic, palette(),
                            isEnabled(), option.text, QPalette::ButtonText);
    });
  }
  void changeEvent(QEvent* e) override {
    Focusable<QPushButton>::changeEvent(e);
    if (e->type() == QEvent::FontChange) measureCaption();
  }
  // A focus change moves the outline between this button and the default one.
  void focusInEvent(QFocusEvent* e) override {
    Focusable<QPushButton>::focusInEvent(e);
    updateDefault();
  }
  void focusOutEvent(QFocusEvent* e) override {
    Focusable<QPushButton>::focusOutEvent(e);
    updateDefault();
  }
  void mousePressEvent(QMouseEvent* e) override {
    Focusable<QPushButton>::mousePressEvent(e);
    if (!control) return;
    Deliver(control, [c = control, m = Mouse(e)] { if (c->onMouseDown) c->onMouseDown(m.button, m.shift, m.x, m.y); });
  }

 private:
  // The caption's width without its access-key mark, measured when the
  // caption or the font changes rather than at every paint.
  void measureCaption() { captionWidth_ = fontMetrics().horizontalAdvance(LabelText(text().toStdString())); }
  void updateDefault() {
    update();
    if (!control) return;
    if (const Control* d = control->form().defaultButton(); d && d->native() && d->native()->widget)
      d->native()->widget->update();
  }
  int captionWidth_ = 0;
  PaintCache cache_;
};

bool ShowsAsDefault(const ButtonWidget& button, const Control* control) {
  if (button.hasFocus()) return true;
  if (!control || !control->isDefault()) return false;
  const QWidget* focus = QApplication::focusWidget();
  return !(focus && focus->window() == button.window() && dynamic_cast<const ButtonWidget*>(focus));
}

}  // namespace

QWidget* MakeButtonWidget(Control& c, QWidget* parent) { return Make<ButtonWidget>(c, parent); }

}  // namespace platform
