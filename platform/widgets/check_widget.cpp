// Check boxes.
#include <QCheckBox>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionFocusRect>

#include "platform/widgets/paint_cache.h"
#include "platform/widgets/widget.h"

namespace platform {

namespace {

// Check boxes and option buttons leave their state to the control, which
// raises Click; the widget only reports what the user asked for. As on the
// desktop the game was made for, a click anywhere on the control counts,
// not only on its box and caption.
class CheckWidget : public Focusable<QCheckBox>, public Mirror {
 public:
  explicit CheckWidget(QWidget* parent) : Focusable<QCheckBox>(parent) {
    setTristate(true);
    FillWithBackColour(*this);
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
    QStyleOptionButton option;
    initStyleOption(&option);
    cache_.paint(*this, {option.text, {option.state.toInt()}}, [&](QPainter& p) {
      p.setRenderHint(QPainter::SmoothPixmapTransform);  // as the style's painter draws
      constexpr int kBox = 13;
      QStyleOptionButton box = option;
      box.rect = QRect(0, (height() - kBox) / 2, kBox, kBox);
      style()->drawPrimitive(QStyle::PE_IndicatorCheckBox, &box, &p, this);
      if (text().isEmpty()) return;
      QStyleOptionButton label = option;
      label.rect = rect().adjusted(kBox + 4, 0, 0, 0);
      style()->drawControl(QStyle::CE_CheckBoxLabel, &label, &p, this);
      if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = p.fontMetrics()
                         .boundingRect(label.rect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic, text())
                         .adjusted(-1, 0, 1, 0);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &p, this);
      }
    });
  }
  bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }
  void nextCheckState() override {
    if (!control) return;
    const int next = control->value() == kChecked ? kUnchecked : kChecked;
    Control* c = control;
    Deliver(c, [c, next] { c->userSetValue(next); });
  }

 private:
  PaintCache cache_;
};

}  // namespace

QWidget* MakeCheckWidget(Control& c, QWidget* parent) { return Make<CheckWidget>(c, parent); }

}  // namespace platform
