// Toolbars and image lists: a row of picture buttons that raise ButtonClick
// with the button, and the numbered pictures they show.
#include <QFrame>
#include <QHBoxLayout>
#include <QIcon>
#include <QPixmap>
#include <QToolButton>
#include <vector>

#include "platform/app.h"
#include "platform/control.h"
#include "platform/error.h"
#include "platform/form.h"
#include "platform/native.h"

namespace platform {

void Control::addButton(const ToolbarButton& button) {
  require("Buttons");
  p_.buttons.push_back(button);
  syncNative();
}

int Control::buttonCount() const {
  require("Buttons");
  return static_cast<int>(p_.buttons.size());
}

const ToolbarButton& Control::button(int index) const {
  require("Buttons");
  if (index < 1 || index > buttonCount()) Raise(kSubscriptOutOfRange);
  return p_.buttons[static_cast<size_t>(index - 1)];
}

void Control::setImageList(const std::string& name) {
  require("Buttons");
  p_.imageList = name;
  syncNative();
}

std::string Control::imageList() const {
  require("Buttons");
  return p_.imageList;
}

void Control::addImage(const std::string& resource) {
  require("Images");
  p_.images.push_back(resource);
}

int Control::imageCount() const {
  require("Images");
  return static_cast<int>(p_.images.size());
}

std::string Control::image(int index) const {
  require("Images");
  if (index < 1 || index > imageCount()) Raise(kSubscriptOutOfRange);
  return p_.images[static_cast<size_t>(index - 1)];
}

void Control::userButtonClick(int index) {
  if (!form_.loaded() || !p_.enabled || index < 1 || index > buttonCount()) return;
  // A copy: the handler may change the toolbar's buttons.
  const ToolbarButton pressed = p_.buttons[static_cast<size_t>(index - 1)];
  if (pressed.style == ToolbarButtonStyle::Separator) return;
  Dispatch([this, pressed] { if (onButtonClick) onButtonClick(pressed); });
}

namespace {

// The buttons' size around their pictures and a separator's width, as the
// toolbars of the desktop the game was made for draw them.
constexpr int kButtonMarginX = 7;
constexpr int kButtonMarginY = 6;
constexpr int kSeparatorWidth = 8;
constexpr QSize kNoPicture(16, 15);

// A row of flat picture buttons and separators, left to right from the
// toolbar's top left.
class ToolbarWidget : public QWidget {
 public:
  ToolbarWidget(Control& toolbar, QWidget* parent) : QWidget(parent), toolbar_(toolbar) {
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    row->addStretch();
  }

  // The item of a button number (from 1): its button, or for a separator
  // its line.
  QWidget* item(int index) const {
    return index >= 1 && index <= static_cast<int>(items_.size()) ? items_[static_cast<size_t>(index - 1)] : nullptr;
  }

  void rebuild() {
    auto* row = static_cast<QHBoxLayout*>(layout());
    // A button's own click may have asked for this: its widget goes later.
    for (QWidget* w : items_) {
      row->removeWidget(w);
      w->hide();
      w->deleteLater();
    }
    items_.clear();
    const Control* images = toolbar_.imageList().empty() ? nullptr : toolbar_.form().findControl(toolbar_.imageList());
    if (images && images->kind() != ControlKind::ImageList) images = nullptr;
    for (int i = 1; i <= toolbar_.buttonCount(); ++i) {
      const ToolbarButton& b = toolbar_.button(i);
      QWidget* w = nullptr;
      if (b.style == ToolbarButtonStyle::Separator) {
        auto* line = new QFrame(this);
        line->setFrameShape(QFrame::VLine);
        line->setFrameShadow(QFrame::Sunken);
        line->setFixedWidth(kSeparatorWidth);
        w = line;
      } else {
        auto* button = new QToolButton(this);
        const QPixmap picture = images && b.image >= 1 && b.image <= images->imageCount()
                                    ? QPixmap(QString::fromStdString(images->image(b.image)))
                                    : QPixmap();
        const QSize size = picture.isNull() ? kNoPicture : picture.size();
        button->setIcon(QIcon(picture));
        button->setIconSize(size);
        button->setFixedSize(size.width() + kButtonMarginX, size.height() + kButtonMarginY);
        button->setAutoRaise(true);
        button->setFocusPolicy(Qt::NoFocus);
        button->setObjectName(QString::fromStdString(b.key));
        button->setToolTip(QString::fromStdString(b.toolTip));
        button->setStatusTip(QString::fromStdString(b.description));
        QObject::connect(button, &QToolButton::clicked, this, [this, i] { toolbar_.userButtonClick(i); });
        w = button;
      }
      row->insertWidget(i - 1, w, 0, Qt::AlignTop);
      items_.push_back(w);
    }
  }

 private:
  Control& toolbar_;
  std::vector<QWidget*> items_;
};

}  // namespace

QWidget* MakeToolbarWidget(Control& toolbar, QWidget* parent) { return new ToolbarWidget(toolbar, parent); }

void SyncToolbar(QWidget* widget) { static_cast<ToolbarWidget*>(widget)->rebuild(); }

QWidget* ToolbarItem(QWidget* widget, int index) {
  auto* bar = dynamic_cast<ToolbarWidget*>(widget);
  return bar ? bar->item(index) : nullptr;
}

}  // namespace platform
