// Toolbars and image lists: a row of picture buttons that raise ButtonClick
// with the button, and the numbered pictures they show.
#include <QAction>
#include <QPixmap>
#include <QToolBar>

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

QToolBar* MakeToolbarWidget(Control& toolbar, QWidget* parent) {
  auto* w = new QToolBar(parent);
  w->setMovable(false);
  w->setFloatable(false);
  w->setToolButtonStyle(Qt::ToolButtonIconOnly);
  QObject::connect(w, &QToolBar::actionTriggered, w, [&toolbar, w](QAction* action) {
    toolbar.userButtonClick(static_cast<int>(w->actions().indexOf(action)) + 1);
  });
  return w;
}

void SyncToolbar(const Control& toolbar, QToolBar* widget) {
  const Control* images = toolbar.imageList().empty() ? nullptr : toolbar.form().findControl(toolbar.imageList());
  if (images && images->kind() != ControlKind::ImageList) images = nullptr;
  auto picture = [images](int number) {
    return images && number >= 1 && number <= images->imageCount()
               ? QPixmap(QString::fromStdString(images->image(number)))
               : QPixmap();
  };
  // A button's own click may have asked for this: its action goes later.
  for (QAction* old : widget->actions()) {
    widget->removeAction(old);
    old->deleteLater();
  }
  for (int i = 1; i <= toolbar.buttonCount(); ++i) {
    const ToolbarButton& b = toolbar.button(i);
    if (b.style == ToolbarButtonStyle::Separator) {
      widget->addSeparator();
      continue;
    }
    const QPixmap pixmap = picture(b.image);
    if (!pixmap.isNull()) widget->setIconSize(pixmap.size());
    QAction* action = widget->addAction(QIcon(pixmap), QString());
    action->setObjectName(QString::fromStdString(b.key));
    action->setToolTip(QString::fromStdString(b.toolTip));
    action->setStatusTip(QString::fromStdString(b.description));
  }
}

}  // namespace platform
