// The classic 3-D look of the platform the game was made for: Qt's own
// "Windows" style over the standard colour scheme, and the windows' font for
// menus and boxes.
#include <algorithm>

#include <QApplication>
#include <QFont>
#include <QPainter>
#include <QPalette>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOption>
#include <qdrawutil.h>

#include "platform/native.h"

namespace platform {

namespace {

// The default button's outline runs round its outermost pixels.
void DrawDefaultOutline(const QStyleOption& option, QPainter& p) {
  p.save();
  p.setPen(option.palette.shadow().color());
  p.setBrush(Qt::NoBrush);
  p.drawRect(option.rect.adjusted(0, 0, -1, -1));
  p.restore();
}

// An option button's circle as the platform drew it, pixel by pixel with no
// smoothing: the outer ring dark grey above and left, white below and right;
// the inner ring black and light grey; the window colour inside (the face
// while pressed or disabled); the dot (x) in the text colour when selected.
void DrawOptionCircle(const QStyleOption& option, QPainter& p) {
  static constexpr int kSize = 12;
  static constexpr const char* kCircle[kSize] = {
      "....dddd....",  //
      "..ddkkkkdd..",  //
      ".dkkwwwwkkl.",  //
      ".dkwwwwwwml.",  //
      "dkwwwxxwwwml",  //
      "dkwwxxxxwwml",  //
      "dkwwxxxxwwml",  //
      "dkwwwxxwwwml",  //
      ".dkwwwwwwml.",  //
      ".dkmwwwwmml.",  //
      "..llmmmmll..",  //
      "....llll....",  //
  };
  const QPalette& pal = option.palette;
  const bool plain = (option.state & QStyle::State_Enabled) && !(option.state & QStyle::State_Sunken);
  const QColor inside = plain ? pal.base().color() : pal.button().color();
  const bool on = option.state & QStyle::State_On;
  auto colour = [&](char c) {
    switch (c) {
      case 'd': return pal.dark().color();
      case 'l': return pal.light().color();
      case 'k': return pal.shadow().color();
      case 'm': return pal.midlight().color();
      case 'x': return on ? pal.text().color() : inside;
      default: return inside;
    }
  };
  const int left = option.rect.x() + (option.rect.width() - kSize) / 2;
  const int top = option.rect.y() + (option.rect.height() - kSize) / 2;
  p.save();
  p.setRenderHint(QPainter::Antialiasing, false);
  for (int y = 0; y < kSize; ++y) {
    const char* row = kCircle[y];
    for (int x = 0; x < kSize;) {
      int end = x + 1;
      while (end < kSize && row[end] == row[x]) ++end;
      if (row[x] != '.') p.fillRect(QRect(left + x, top + y, end - x, 1), colour(row[x]));
      x = end;
    }
  }
  p.restore();
}

class ClassicStyle : public QProxyStyle {
 public:
  ClassicStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Windows"))) {}

  int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                QStyleHintReturn* answer) const override {
    switch (hint) {
      case SH_UnderlineShortcut: return 1;  // access keys are always underlined
      case SH_EtchDisabledText: return 1;
      case SH_MenuBar_AltKeyNavigation: return 1;
      case SH_MessageBox_CenterButtons: return 1;
      case SH_DialogButtonBox_ButtonsHaveIcons: return 0;
      case SH_ComboBox_Popup: return 0;  // the list drops below its box
      default: return QProxyStyle::styleHint(hint, option, widget, answer);
    }
  }

  void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                   const QWidget* widget) const override {
    if (const auto* title = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
        title && element == CE_MenuBarItem) {
      drawMenuBarTitle(*title, painter, widget);
      return;
    }
    // A progress bar fills with blocks two thirds as wide as they are high,
    // two pixels apart, the last one cut off where the value ends.
    const auto* bar = qstyleoption_cast<const QStyleOptionProgressBar*>(option);
    if (element != CE_ProgressBarContents || !bar || bar->maximum <= bar->minimum) {
      QProxyStyle::drawControl(element, option, painter, widget);
      return;
    }
    const QRect area = option->rect.adjusted(1, 1, -1, -1);
    const qint64 done = qBound<qint64>(0, qint64(bar->progress) - bar->minimum, qint64(bar->maximum) - bar->minimum);
    const int filled = static_cast<int>(area.width() * done / (qint64(bar->maximum) - bar->minimum));
    const int block = std::max(1, area.height() * 2 / 3);
    painter->save();
    painter->setClipRect(QRect(area.left(), area.top(), filled, area.height()));
    for (int x = area.left(); x < area.left() + filled; x += block + 2)
      painter->fillRect(QRect(x, area.top(), block, area.height()), option->palette.highlight());
    painter->restore();
  }

  // A menu-bar title that is open, or chosen from the keyboard (the bar has
  // the focus then), is navy with white text like a menu item; any other,
  // the mouse over it or not, is plain text on the face.
  void drawMenuBarTitle(const QStyleOptionMenuItem& title, QPainter* painter, const QWidget* bar) const {
    const bool chosen = (title.state & State_Selected) && ((title.state & State_Sunken) || (bar && bar->hasFocus()));
    painter->fillRect(title.rect, chosen ? title.palette.highlight() : title.palette.button());
    const int align = Qt::AlignCenter | Qt::TextShowMnemonic | Qt::TextDontClip | Qt::TextSingleLine;
    proxy()->drawItemText(painter, title.rect, align, title.palette, title.state & State_Enabled, title.text,
                          chosen ? QPalette::HighlightedText : QPalette::ButtonText);
  }

  void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
    switch (element) {
      case PE_FrameDefaultButton: DrawDefaultOutline(*option, *painter); return;
      case PE_IndicatorRadioButton: DrawOptionCircle(*option, *painter); return;
      default: QProxyStyle::drawPrimitive(element, option, painter, widget);
    }
  }

  // A drop-down list's field is the window colour (the face while disabled)
  // in the sunken edge of a text box; the button, the highlight behind the
  // text while the list has the focus and the text are the base style's.
  void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                          const QWidget* widget) const override {
    const auto* combo = qstyleoption_cast<const QStyleOptionComboBox*>(option);
    if (control != CC_ComboBox || !combo || combo->editable || !combo->frame ||
        !(combo->subControls & SC_ComboBoxFrame)) {
      QProxyStyle::drawComplexControl(control, option, painter, widget);
      return;
    }
    const QBrush& field = combo->palette.brush(combo->state & State_Enabled ? QPalette::Base : QPalette::Button);
    qDrawWinPanel(painter, combo->rect, combo->palette, true, &field);
    QStyleOptionComboBox rest = *combo;
    rest.subControls &= ~SC_ComboBoxFrame;
    QProxyStyle::drawComplexControl(control, &rest, painter, widget);
  }
};

QPalette StandardPalette() {
  auto sys = [](int index) { return ToQColor(SystemColor(index)); };
  QPalette pal;
  for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
    const bool off = group == QPalette::Disabled;
    pal.setColor(group, QPalette::Window, sys(15));
    pal.setColor(group, QPalette::WindowText, off ? sys(17) : sys(18));
    pal.setColor(group, QPalette::Base, sys(5));
    pal.setColor(group, QPalette::AlternateBase, sys(5));
    pal.setColor(group, QPalette::Text, off ? sys(17) : sys(8));
    pal.setColor(group, QPalette::Button, sys(15));
    pal.setColor(group, QPalette::ButtonText, off ? sys(17) : sys(18));
    pal.setColor(group, QPalette::Light, sys(20));
    pal.setColor(group, QPalette::Midlight, sys(22));
    pal.setColor(group, QPalette::Mid, sys(16));
    pal.setColor(group, QPalette::Dark, sys(16));
    pal.setColor(group, QPalette::Shadow, sys(21));
    pal.setColor(group, QPalette::Highlight, sys(13));
    pal.setColor(group, QPalette::HighlightedText, sys(14));
    pal.setColor(group, QPalette::BrightText, sys(20));
    pal.setColor(group, QPalette::ToolTipBase, sys(24));
    pal.setColor(group, QPalette::ToolTipText, sys(23));
    pal.setColor(group, QPalette::PlaceholderText, sys(17));
    pal.setColor(group, QPalette::Link, QColor(0, 0, 255));
    pal.setColor(group, QPalette::LinkVisited, QColor(128, 0, 128));
  }
  return pal;
}

}  // namespace

void UseClassicLook() {
  if (dynamic_cast<ClassicStyle*>(QApplication::style())) return;
  QApplication::setStyle(new ClassicStyle);
  QApplication::setPalette(StandardPalette());
  QApplication::setFont(ToQFont({"MS Sans Serif", 8.25, false, false}));
}

}  // namespace platform
