// Progress bars.
#include <QProgressBar>

#include "platform/widgets/widget.h"

namespace platform {

namespace {

// Mirrors a control's range and value in a progress bar without its percentage text.
class ProgressWidget : public Clickable<QProgressBar>, public Mirror {
 public:
  explicit ProgressWidget(QWidget* parent) : Clickable<QProgressBar>(parent) { setTextVisible(false); }
  void showContent(const Control& c) override {
    // The range goes first: QProgressBar ignores a value outside its current range, such as 50
    // while the maximum is still 10.
    setRange(c.properties().min, c.properties().max);
    setValue(c.properties().value);
  }
};

}  // namespace

QWidget* MakeProgressWidget(Control& c, QWidget* parent) { return Make<ProgressWidget>(c, parent); }

}  // namespace platform
