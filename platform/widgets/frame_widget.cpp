// Frames.
#include <QPainter>
#include <QShortcutEvent>
#include <QStyle>
#include <utility>

#include "platform/testing.h"
#include "platform/widgets/paint_cache.h"
#include "platform/widgets/widget.h"

namespace platform {

namespace {

// A frame as the original drew it: an etched border whose top line runs
// through the middle of the caption, children placed from the outer corner.
class FrameWidget : public Clickable<QWidget>, public Mirror {
 public:
  using Clickable<QWidget>::Clickable;
  void showContent(const Control& c) override {
    const std::string& caption = c.properties().caption;
    text_ = MnemonicText(caption);
    // The old grab goes first, and the exchange leaves the id at 0, so repeated calls do not pile
    // up grabs and a caption without an access key holds none.
    if (shortcut_) releaseShortcut(std::exchange(shortcut_, 0));
    if (HasAccessKey(caption)) shortcut_ = grabShortcut(QKeySequence::mnemonic(text_));
    update();
  }
  // Integer division rounds down: a font 13 pixels high puts the line at 6.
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
    cache_.paint(*this, {text_}, [this](QPainter& p) {
      // The two pixels taken off keep both outlines inside the widget: at width 100 the dark one
      // spans columns 0 to 98, and the light one, a pixel further on, ends at 99.
      const QRect box = rect().adjusted(0, borderTop(), -2, -2);
      p.setPen(palette().color(QPalette::Dark));
      p.drawRect(box);
      p.setPen(palette().color(QPalette::Light));
      p.drawRect(box.translated(1, 1));
      if (text_.isEmpty()) return;
      const int flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextShowMnemonic | Qt::TextSingleLine;
      QRect label = fontMetrics().boundingRect(QRect(8, 0, width() - 16, height()), flags, text_);
      label.adjust(-2, 0, 2, 0);
      // Wipes the border's top lines behind the caption, so it must follow both drawRect calls and
      // precede the text.
      p.fillRect(label, palette().color(QPalette::Window));
      style()->drawItemText(&p, label.adjusted(2, 0, -2, 0), flags, palette(), isEnabled(), text_,
                            QPalette::WindowText);
    });
  }

 private:
  QString text_;
  int shortcut_ = 0;
  PaintCache cache_;
};

}  // namespace

QWidget* MakeFrameWidget(Control& c, QWidget* parent) { return Make<FrameWidget>(c, parent); }

int FrameBorderTop(const Control& frame) {
  FlushWidgetWrites();
  // A frame without a widget, or with one of another class, ends as null here and gives -1, which
  // no real border returns.
  auto* w = frame.native() ? dynamic_cast<FrameWidget*>(frame.native()->widget.data()) : nullptr;
  return w ? w->borderTop() : -1;
}

}  // namespace platform
