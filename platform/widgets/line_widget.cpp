// Lines.
#include <QPainter>
#include <QPen>
#include <algorithm>

#include "platform/widgets/widget.h"

namespace platform {

namespace {

// Draws a line control straight from its current properties, so showContent only has to ask for a
// repaint. The widget covers the line's box plus a margin for the pen, and lets the mouse through
// to what lies under it.
class LineWidget : public QWidget, public Mirror {
 public:
  explicit LineWidget(QWidget* parent) : QWidget(parent) { setAttribute(Qt::WA_TransparentForMouseEvents); }
  Control* control = nullptr;
  void showContent(const Control&) override { update(); }
  void place(QWidget* w, const Control& c) override {
    const auto& p = c.properties();
    // Half of a thick pen falls outside the box: with borderWidth 3, a box 100 pixels wide gets a
    // widget of 107.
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
    // The end points share the parent's coordinates with the geometry; the painter starts at the
    // widget's corner.
    const QPoint origin = geometry().topLeft();
    p.drawLine(QPoint(ToPixels(c.x1), ToPixels(c.y1)) - origin, QPoint(ToPixels(c.x2), ToPixels(c.y2)) - origin);
  }
};

}  // namespace

QWidget* MakeLineWidget(Control& c, QWidget* parent) { return Make<LineWidget>(c, parent); }

}  // namespace platform
