// Horizontal scroll bars.
#include <QScrollBar>

#include "platform/widgets/widget.h"

namespace platform {

namespace {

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

}  // namespace

QWidget* MakeScrollWidget(Control& c, QWidget* parent) { return Make<ScrollWidget>(c, parent); }

}  // namespace platform
