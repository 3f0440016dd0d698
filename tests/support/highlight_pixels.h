#pragma once
// What the tests read off grabbed pixels where the look marks a choice or a
// place: the navy of a chosen menu title or item, the dots of a focus
// rectangle, and the rows a picture or a text covers.
#include <QAction>
#include <QColor>
#include <QImage>
#include <QMenu>
#include <QMenuBar>
#include <QRect>
#include <QWidget>
#include <string>
#include <utility>

namespace testing_support {

inline const QColor kNavy(0, 0, 128);

inline QImage GrabImage(QWidget* w) { return w->grab().toImage(); }

// Whether most of the rectangle is navy.
inline bool MostlyNavy(const QImage& image, const QRect& area) {
  int navy = 0;
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x) navy += image.pixelColor(x, y) == kNavy;
  return area.width() > 0 && 2 * navy > area.width() * area.height();
}

// One character a title, left to right: '#' navy, '.' not.
inline std::string NavyTitles(QMenuBar& bar) {
  const QImage image = GrabImage(&bar);
  std::string titles;
  for (QAction* title : bar.actions()) titles += MostlyNavy(image, bar.actionGeometry(title)) ? '#' : '.';
  return titles;
}

// Whether the menu's first item is highlighted.
inline bool FirstItemNavy(QMenu& menu) {
  return !menu.actions().empty() && MostlyNavy(GrabImage(&menu), menu.actionGeometry(menu.actions().first()));
}

// Whether row y runs dotted from x0 to x1: dark dots with light gaps, a
// third of the way at least each.
inline bool DottedRow(const QImage& image, int y, int x0, int x1) {
  int dark = 0, light = 0;
  for (int x = x0; x <= x1; ++x) {
    const int l = image.pixelColor(x, y).lightness();
    dark += l < 100;
    light += l > 160;
  }
  return 3 * dark > x1 - x0 && 3 * light > x1 - x0;
}

// The first and last rows within the rectangle where some pixel differs
// from the background; (0, -1) where none does.
inline std::pair<int, int> InkRows(const QImage& image, const QRect& area, const QColor& background) {
  std::pair<int, int> rows(0, -1);
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x)
      if (image.pixelColor(x, y) != background) {
        if (rows.second < rows.first) rows.first = y;
        rows.second = y;
        break;
      }
  return rows;
}

}  // namespace testing_support
