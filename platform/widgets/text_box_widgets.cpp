// Text boxes: one line, or many.
#include <QLineEdit>
#include <QPlainTextEdit>

#include "platform/widgets/widget.h"

namespace platform {

namespace {

// Text boxes pass text both ways: typing goes to the control through userSetText, and showContent
// writes the control's text back. Each write is made only when the texts differ, which keeps the
// two directions from chasing each other.
class LineEditWidget : public Focusable<QLineEdit>, public Mirror {
 public:
  explicit LineEditWidget(QWidget* parent) : Focusable<QLineEdit>(parent) {
    // textEdited comes from the user's editing only, so setText below does not return here.
    connect(this, &QLineEdit::textEdited, this, [this](const QString& t) {
      if (control) control->userSetText(t.toStdString());
    });
  }
  void showContent(const Control& c) override {
    const QString t = Q(c.properties().text);
    // Setting the text anew would move the cursor to the end while the user types in the middle.
    if (text() != t) setText(t);
  }
  QPalette::ColorRole backRole() const override { return QPalette::Base; }
  QPalette::ColorRole foreRole() const override { return QPalette::Text; }
};

class TextAreaWidget : public Focusable<QPlainTextEdit>, public Mirror {
 public:
  explicit TextAreaWidget(QWidget* parent) : Focusable<QPlainTextEdit>(parent) {
    // Unlike textEdited, this signal also follows setPlainText, so a write from showContent passes
    // through userSetText too.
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


}  // namespace

QWidget* MakeLineEditWidget(Control& c, QWidget* parent) { return Make<LineEditWidget>(c, parent); }
QWidget* MakeTextAreaWidget(Control& c, QWidget* parent) { return Make<TextAreaWidget>(c, parent); }

}  // namespace platform
