// Images and picture boxes.
#include <QLabel>
#include <QPixmap>

#include "platform/widgets/widget.h"

namespace platform {

namespace {

// Shows a picture in a clickable label, stretched to the widget for an Image control and unscaled
// otherwise.
class PictureWidget : public Clickable<QLabel>, public Mirror {
 public:
  using Clickable<QLabel>::Clickable;
  void showContent(const Control& c) override {
    const auto& p = c.properties();
    // showContent also runs for other changes; comparing with the path last loaded saves reading
    // the file again.
    if (!p.picture.empty() && p.picture != shown_) {
      setPixmap(QPixmap(Q(p.picture)));
      shown_ = p.picture;
    }
    setScaledContents(c.kind() == ControlKind::Image);
    setFrameStyle(p.border ? (QFrame::Panel | QFrame::Sunken) : QFrame::NoFrame);
  }

 private:
  std::string shown_;
};

}  // namespace

QWidget* MakePictureWidget(Control& c, QWidget* parent) { return Make<PictureWidget>(c, parent); }

}  // namespace platform
