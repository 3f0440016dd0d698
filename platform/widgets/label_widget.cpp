// Labels: a caption, its access key, a sunken border.
#include <QEvent>
#include <QLabel>

#include "platform/widgets/widget.h"

namespace platform {

namespace {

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

}  // namespace

QWidget* MakeLabelWidget(Control& c, QWidget* parent) { return Make<LabelWidget>(c, parent); }

}  // namespace platform
