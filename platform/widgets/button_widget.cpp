// Command buttons.
#include <QPushButton>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStylePainter>

#include "platform/widgets/widget.h"

namespace platform {

namespace {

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

}  // namespace

QWidget* MakeButtonWidget(Control& c, QWidget* parent) { return Make<ButtonWidget>(c, parent); }

}  // namespace platform
