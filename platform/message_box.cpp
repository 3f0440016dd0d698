/*
 * Fits a message box to its text: the label is measured unwrapped and wraps only when the box
 * would outgrow the screen. This runs on showing and on later layout requests.
 */
#include "platform/message_box.h"

#include <QEvent>
#include <QLabel>
#include <QLayout>
#include <QScreen>

#include "platform/native.h"

namespace platform {

TextSizedMessageBox::TextSizedMessageBox(Icon icon, const QString& title, const QString& text,
                                         StandardButtons buttons)
    : QMessageBox(icon, title, text, buttons) {
  setFont(ToQFont({"MS Sans Serif", 8.25, false, false}));
}

bool TextSizedMessageBox::event(QEvent* e) {
  // Qt's own sizing on a layout request would wrap the text at half the
  // screen's width again.
  if (e->type() == QEvent::LayoutRequest && isVisible()) {
    // Goes straight to QDialog, passing over QMessageBox's own sizing.
    const bool handled = QDialog::event(e);
    fitToText();
    return handled;
  }
  return QMessageBox::event(e);
}

void TextSizedMessageBox::showEvent(QShowEvent* e) {
  QMessageBox::showEvent(e);
  fitToText();
}

void TextSizedMessageBox::fitToText() {
  auto* label = findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
  if (!label || !layout()) return;
  // A screen 1920 pixels wide leaves 1880.
  const int room = screen() ? screen()->availableGeometry().width() - 40 : 1000;
  label->setWordWrap(false);
  layout()->activate();
  QSize size = layout()->totalMinimumSize().expandedTo(layout()->totalSizeHint());
  if (size.width() > room) {
    label->setWordWrap(true);
    layout()->activate();
    size = QSize(room, layout()->totalHeightForWidth(room));
  }
  // Skipping an unchanged size keeps the layout requests from setting each other off endlessly.
  if (this->size() != size) setFixedSize(size);
}

}  // namespace platform
