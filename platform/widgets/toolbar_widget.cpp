// Toolbars.
#include <QFrame>
#include <QHBoxLayout>
#include <QIcon>
#include <QPixmap>
#include <QToolButton>
#include <vector>

#include "platform/widgets/widget.h"

namespace platform {

namespace {

// A row of picture buttons and separators from the toolbar's top left,
// drawn and sized as the toolbars of the desktop the game was made for:
// every button raised in the 2-pixel edge of a command button (sunken while
// pressed), its picture and 7 by 6 pixels more; a separator 8 pixels wide.
class ToolbarWidget : public QWidget, public Mirror {
 public:
  explicit ToolbarWidget(QWidget* parent) : QWidget(parent) {
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    row->addStretch();
  }
  Control* control = nullptr;

  // The widget of a button number (from 1): its button, or a separator's line.
  QWidget* item(int index) const {
    return index >= 1 && index <= static_cast<int>(items_.size()) ? items_[static_cast<size_t>(index - 1)] : nullptr;
  }

  void showContent(const Control& c) override {
    auto* row = static_cast<QHBoxLayout*>(layout());
    // A button's own click may have asked for this: its widget goes later.
    for (QWidget* w : items_) {
      row->removeWidget(w);
      w->hide();
      w->deleteLater();
    }
    items_.clear();
    const Control* images = c.imageList().empty() ? nullptr : c.form().findControl(c.imageList());
    if (images && images->kind() != ControlKind::ImageList) images = nullptr;
    for (int i = 1; i <= c.buttonCount(); ++i) {
      const ToolbarButton& b = c.button(i);
      QWidget* w = nullptr;
      if (b.style == ToolbarButtonStyle::Separator) {
        auto* line = new QFrame(this);
        line->setFrameShape(QFrame::VLine);
        line->setFrameShadow(QFrame::Sunken);
        line->setFixedWidth(8);
        w = line;
      } else {
        auto* button = new QToolButton(this);
        const QPixmap picture = images && b.image >= 1 && b.image <= images->imageCount()
                                    ? QPixmap(Q(images->image(b.image)))
                                    : QPixmap();
        const QSize size = picture.isNull() ? QSize(16, 15) : picture.size();
        button->setIcon(QIcon(picture));
        button->setIconSize(size);
        button->setFixedSize(size.width() + 7, size.height() + 6);
        button->setAutoRaise(false);
        button->setFocusPolicy(Qt::NoFocus);
        button->setObjectName(Q(b.key));
        button->setToolTip(Q(b.toolTip));
        button->setStatusTip(Q(b.description));
        connect(button, &QToolButton::clicked, this, [this, i] { if (control) control->userButtonClick(i); });
        w = button;
      }
      row->insertWidget(i - 1, w, 0, Qt::AlignTop);
      items_.push_back(w);
    }
  }

 private:
  std::vector<QWidget*> items_;
};

}  // namespace

QWidget* MakeToolbarWidget(Control& c, QWidget* parent) { return Make<ToolbarWidget>(c, parent); }

QWidget* ToolbarItem(QWidget* toolbar, int index) {
  auto* bar = dynamic_cast<ToolbarWidget*>(toolbar);
  return bar ? bar->item(index) : nullptr;
}

}  // namespace platform
