#include "platform/message_box.h"

#include <QEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <algorithm>

#include "platform/native.h"

namespace platform {

namespace {

QFont BoxFont() { return ToQFont({"MS Sans Serif", 8.25, false, false}); }

// Lines longer than five eighths of the screen's width break there, as the
// platform's boxes broke them: a box stays well inside any screen, and a long
// line is still read in a few lines rather than many.
int TextRoom(const QRect& screenArea) { return screenArea.width() * 5 / 8; }

}  // namespace

TextSizedMessageBox::TextSizedMessageBox(Icon icon, const QString& title, const QString& text,
                                         StandardButtons buttons)
    : QMessageBox(icon, title, text, buttons) {
  setFont(BoxFont());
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
  const QRect screenArea = screen() ? screen()->availableGeometry() : QRect(0, 0, 1024, 768);
  // A text no taller than the icon stands centred on it.
  const auto* icon = findChild<QLabel*>(QStringLiteral("qt_msgboxex_icon_label"));
  label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  label->setMinimumHeight(icon && !icon->pixmap().isNull() ? icon->sizeHint().height() : 0);
  label->setWordWrap(false);
  layout()->activate();
  QSize size = layout()->totalMinimumSize().expandedTo(layout()->totalSizeHint());
  const int lineWidth = label->sizeHint().width(), room = TextRoom(screenArea);
  if (lineWidth > room) {
    label->setWordWrap(true);
    layout()->activate();
    const int width = size.width() - lineWidth + room;
    size = QSize(width, layout()->totalHeightForWidth(width));
  }
  if (this->size() != size) setFixedSize(size);
  // The whole box stays on the screen, its buttons with it.
  const QRect frame = frameGeometry();
  const int x = std::clamp(frame.x(), screenArea.left(), std::max(screenArea.left(), screenArea.right() - frame.width()));
  const int y = std::clamp(frame.y(), screenArea.top(), std::max(screenArea.top(), screenArea.bottom() - frame.height()));
  if (x != frame.x() || y != frame.y()) move(x, y);
}

// Sized as the platform's input box: 4.8 by 1.8 inches at 96 dots an inch,
// less its frame.
InputBoxDialog::InputBoxDialog(const QString& title, const QString& prompt, const QString& text)
    : prompt_(new QLabel(prompt, this)),
      entry_(new QLineEdit(text, this)),
      ok_(new QPushButton(QStringLiteral("OK"), this)),
      cancel_(new QPushButton(QStringLiteral("Cancel"), this)) {
  setFont(BoxFont());
  setWindowTitle(title);
  setFixedSize(453, 140);
  prompt_->setTextFormat(Qt::PlainText);
  prompt_->setWordWrap(true);
  prompt_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  prompt_->setGeometry(8, 8, 352, 84);
  ok_->setGeometry(372, 8, 73, 23);
  cancel_->setGeometry(372, 36, 73, 23);
  entry_->setGeometry(8, 110, 437, 20);
  ok_->setDefault(true);
  connect(ok_, &QPushButton::clicked, this, &QDialog::accept);
  connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
  entry_->selectAll();
  entry_->setFocus();
}

QString InputBoxDialog::text() const { return entry_->text(); }

}  // namespace platform
