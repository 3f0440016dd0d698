// List boxes and combo boxes.
#include <QComboBox>
#include <QListWidget>
#include <QPainter>
#include <QSignalBlocker>
#include <QStyleOptionComboBox>
#include <QStyleOptionFocusRect>

#include "platform/widgets/widget.h"

namespace platform {

namespace {

// A list box chooses no entry when it merely gets the focus; with none
// chosen, its focus rectangle stands on the first line, empty or not.
class ListWidget : public Focusable<QListWidget>, public Mirror {
 public:
  explicit ListWidget(QWidget* parent) : Focusable<QListWidget>(parent) {
    connect(this, &QListWidget::currentRowChanged, this, [this](int row) {
      if (control) Dispatch([c = control, row] { c->userSetListIndex(row); });
    });
  }
  void showContent(const Control& c) override {
    const auto& items = c.properties().items;
    // Only what differs is written: a list refilled whole costs a repaint
    // of every row.
    while (count() > static_cast<int>(items.size())) delete takeItem(count() - 1);
    for (int i = 0; i < static_cast<int>(items.size()); ++i) {
      const QString s = Q(items[static_cast<size_t>(i)]);
      if (i >= count()) addItem(s);
      else if (item(i)->text() != s) item(i)->setText(s);
    }
    if (currentRow() != c.properties().listIndex) setCurrentRow(c.properties().listIndex);
  }
  QPalette::ColorRole backRole() const override { return QPalette::Base; }
  QPalette::ColorRole foreRole() const override { return QPalette::Text; }

 protected:
  void focusInEvent(QFocusEvent* e) override {
    QSignalBlocker block(this);
    Focusable<QListWidget>::focusInEvent(e);
    if (control && control->listIndex() < 0) setCurrentRow(-1);
    viewport()->update();
  }
  void focusOutEvent(QFocusEvent* e) override {
    Focusable<QListWidget>::focusOutEvent(e);
    viewport()->update();
  }
  void paintEvent(QPaintEvent* e) override {
    Focusable<QListWidget>::paintEvent(e);
    if (!hasFocus() || currentRow() >= 0) return;
    QStyleOptionFocusRect focus;
    focus.initFrom(this);
    focus.rect = firstLine();
    focus.backgroundColor = palette().color(QPalette::Base);
    QPainter painter(viewport());
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
  }

 private:
  // The first entry's rectangle, or where one line of text would stand.
  QRect firstLine() const {
    if (count() > 0) return visualItemRect(item(0));
    QStyleOptionViewItem line;
    initViewItemOption(&line);
    line.text = QStringLiteral(" ");
    line.features |= QStyleOptionViewItem::HasDisplay;
    return QRect(0, 0, viewport()->width(), style()->sizeFromContents(QStyle::CT_ItemViewItem, &line, QSize(), this).height());
  }
};

class ComboWidget : public Focusable<QComboBox>, public Mirror {
 public:
  explicit ComboWidget(QWidget* parent) : Focusable<QComboBox>(parent) {
    setMaxVisibleItems(10);
    connect(this, &QComboBox::activated, this, [this](int row) {
      if (control) Dispatch([c = control, row] { c->userSetListIndex(row); });
    });
  }
  void showContent(const Control& c) override {
    const auto& items = c.properties().items;
    while (count() > static_cast<int>(items.size())) removeItem(count() - 1);
    for (int i = 0; i < static_cast<int>(items.size()); ++i) {
      const QString s = Q(items[static_cast<size_t>(i)]);
      if (i >= count()) addItem(s);
      else if (itemText(i) != s) setItemText(i, s);
    }
    if (currentIndex() != c.properties().listIndex) setCurrentIndex(c.properties().listIndex);
  }
  QPalette::ColorRole backRole() const override { return QPalette::Base; }
  QPalette::ColorRole foreRole() const override { return QPalette::Text; }
  void showLook(const QPalette& look) override { look_ = &look; }

 protected:
  // The style keeps the box's drawn parts under its palette's key, and the
  // widget's own palette gets a new key at every change of colour; the
  // cache would keep the name of each for good. The shared palette of the
  // look keeps one key for each colour.
  void initStyleOption(QStyleOptionComboBox* option) const override {
    Focusable<QComboBox>::initStyleOption(option);
    if (!look_) return;
    const QPalette::ColorGroup group = option->palette.currentColorGroup();  // disabled or not
    option->palette = *look_;
    option->palette.setCurrentColorGroup(group);
  }

 private:
  const QPalette* look_ = nullptr;
};


}  // namespace

QWidget* MakeListWidget(Control& c, QWidget* parent) { return Make<ListWidget>(c, parent); }
QWidget* MakeComboWidget(Control& c, QWidget* parent) { return Make<ComboWidget>(c, parent); }

}  // namespace platform
