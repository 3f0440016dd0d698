// Labels: a caption, its access key, a sunken border.
#include <QEvent>
#include <QLabel>
#include <QPainter>
#include <QStyle>
#include <QTextLayout>
#include <cmath>
#include <optional>

#include "platform/widgets/paint_cache.h"
#include "platform/widgets/widget.h"

namespace platform {

namespace {

class LabelWidget : public Clickable<QLabel>, public Mirror {
 public:
  explicit LabelWidget(QWidget* parent) : Clickable<QLabel>(parent) {
    setTextFormat(Qt::PlainText);  // a caption is text, whatever it looks like
    setWordWrap(true);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setIndent(0);  // a bordered label otherwise indents by half an "x" of its font
    setMargin(0);
  }
  // Only what changed is written: each of these lays the label out anew.
  void showContent(const Control& c) override {
    const auto& p = c.properties();
    // Qt draws and grabs the access key of a label that has a buddy; the
    // label is its own, and its Shortcut moves the focus on.
    const bool accessKey = HasAccessKey(p.caption);
    const QString shown = accessKey ? MnemonicText(p.caption) : LabelText(p.caption);
    if (accessKey && !buddy()) setBuddy(this);
    if (!accessKey && buddy()) setBuddy(nullptr);
    if (shown != text()) {
      setText(shown);
      lines_.reset();
    }
    const int style = p.border ? (QFrame::Panel | QFrame::Sunken) : QFrame::NoFrame;
    if (frameStyle() != style) {
      setFrameStyle(style);
      setMargin(p.border ? 1 : 0);
      lines_.reset();
    }
  }

 protected:
  bool event(QEvent* e) override {
    if (e->type() == QEvent::Shortcut) {
      FocusNextAfter(control);
      return true;
    }
    if (e->type() == QEvent::FontChange || e->type() == QEvent::Resize) lines_.reset();
    return QLabel::event(e);
  }
  // A caption without an access key (the status line among them) is laid
  // out once for its text, font and width, not at every paint; it is drawn
  // as the style draws a label's text, etched when disabled. A caption with
  // one is drawn as the label itself draws it, its key underlined.
  void paintEvent(QPaintEvent*) override {
    const bool accessKey = buddy() != nullptr;
    cache_.paint(*this, {text(), {frameStyle(), margin(), accessKey}}, [&](QPainter& p) {
      drawFrame(&p);
      const QRect room = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
      if (accessKey) {
        constexpr int kFlags = Qt::AlignLeft | Qt::AlignAbsolute | Qt::AlignTop | Qt::TextWordWrap |
                               Qt::TextForceLeftToRight | Qt::TextShowMnemonic;
        style()->drawItemText(&p, room, kFlags, palette(), isEnabled(), text(), foregroundRole());
        return;
      }
      if (!lines_) layOut(room.width());
      p.setClipRect(room);
      if (!isEnabled()) {
        p.setPen(palette().color(QPalette::Light));
        lines_->draw(&p, room.topLeft() + QPoint(1, 1));
      }
      p.setPen(palette().color(foregroundRole()));
      lines_->draw(&p, room.topLeft());
    });
  }

 private:
  // The lines as the style's text drawing breaks them: at words, each on a
  // whole pixel below the one before.
  void layOut(int width) {
    QString shown = text();
    shown.replace(QLatin1Char('\n'), QChar::LineSeparator);
    lines_.emplace(shown, font(), this);
    QTextOption option(Qt::AlignLeft);
    option.setWrapMode(QTextOption::WordWrap);
    lines_->setTextOption(option);
    const qreal leading = fontMetrics().leading();
    qreal height = 0;
    lines_->beginLayout();
    for (QTextLine line = lines_->createLine(); line.isValid(); line = lines_->createLine()) {
      line.setLineWidth(width);
      height = std::ceil(height + leading);
      line.setPosition(QPointF(0, height));
      height += line.height();
    }
    lines_->endLayout();
  }
  std::optional<QTextLayout> lines_;
  PaintCache cache_;
};

}  // namespace

QWidget* MakeLabelWidget(Control& c, QWidget* parent) { return Make<LabelWidget>(c, parent); }

}  // namespace platform
