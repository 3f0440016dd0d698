// Option buttons and their groups.
#include <QKeyEvent>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <algorithm>

#include "platform/widgets/paint_cache.h"
#include "platform/widgets/widget.h"

namespace platform {

namespace {

// The options of a group are one Tab stop, the selected one (the first when
// none is); the arrow keys move within the group and select.
class OptionWidget : public Focusable<QRadioButton>, public Mirror {
 public:
  explicit OptionWidget(QWidget* parent) : Focusable<QRadioButton>(parent) {
    // Qt would otherwise keep one button checked among those with the same parent; here the
    // control's values decide, through showContent.
    setAutoExclusive(false);
    FillWithBackColour(*this);
  }
  void showContent(const Control& c) override {
    const auto& p = c.properties();
    setText(MnemonicText(p.caption));
    setChecked(p.value != 0);
  }
  // With group values 0, 0, -1 only the third option is a stop; with 0, 0, 0 only the first.
  bool tabStop(const Control& c) const override {
    if (!Mirror::tabStop(c)) return false;
    const auto group = c.form().optionGroup(c);
    const bool anySelected = std::any_of(group.begin(), group.end(), [](Control* o) { return o->value() != 0; });
    return anySelected ? c.properties().value != 0 : !group.empty() && group.front() == &c;
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QStyleOptionButton option;
    initStyleOption(&option);
    // The option's state bits are part of the look, so a checked and an unchecked face are kept
    // apart.
    cache_.paint(*this, {option.text, {option.state.toInt()}}, [&](QPainter& p) {
      p.setRenderHint(QPainter::SmoothPixmapTransform);  // as the style's painter draws
      style()->drawControl(QStyle::CE_RadioButton, &option, &p, this);
    });
  }
  // Qt takes clicks only on the indicator and the text; here the whole rectangle counts.
  bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }
  // Replaces Qt's own toggling: the mark changes only when showContent reads the control's new
  // value. An option already selected ignores the click, so it can't be switched off.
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
    // Accepted even when no other option can take the focus, so the arrow key goes no further.
    e->accept();
    const auto group = control->form().optionGroup(*control);
    const auto n = static_cast<int>(group.size());
    const int at = static_cast<int>(std::find(group.begin(), group.end(), control) - group.begin());
    for (int i = 1; i < n; ++i) {
      // The remainder of a negative number is negative in C++, hence the second + n: from place 0
      // of 3 with step -1, -1 becomes 2. Since i stops at n - 1, the search doesn't come back to
      // its start.
      Control* o = group[static_cast<size_t>(((at + step * i) % n + n) % n)];
      if (!o->form().canFocus(*o)) continue;
      Dispatch([o] {
        o->setFocus();
        o->userSetValue(-1);
      });
      return;
    }
  }

 private:
  PaintCache cache_;
};

}  // namespace

QWidget* MakeOptionWidget(Control& c, QWidget* parent) { return Make<OptionWidget>(c, parent); }

}  // namespace platform
