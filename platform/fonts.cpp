// The fonts the windows were laid out in. Where a named font is missing, a
// stand-in takes its place at the size that gives the named font's line
// height on the platform the game was made for (and, for fixed-pitch fonts,
// its cell width), so that every text fits where it was placed. Text is
// drawn unsmoothed, as the platform drew it.
#include <QFile>
#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>
#include <utility>

#include "platform/native.h"

namespace platform {

namespace {

// Pixels at the 96 dots an inch that twips assume.
int PixelsOf(double points) { return std::max(1, static_cast<int>(std::lround(points * 96.0 / 72.0))); }

struct RasterSize {
  double points;
  int lineHeight;
  int cellWidth;  // 0: proportional
};

struct NamedFont {
  const char* name;
  const char* standIns[3];
  bool fixedPitch;
  // Line height and cell width as fractions of the em for outline fonts.
  double lineRatio;
  double cellRatio;
  // The sizes of a raster font; empty for outline fonts.
  std::initializer_list<RasterSize> raster;
};

const NamedFont kNamedFonts[] = {
    {"MS Sans Serif", {"Liberation Sans", "DejaVu Sans"}, false, 1.2, 0,
     {{8, 13, 0}, {10, 16, 0}, {12, 20, 0}, {14, 24, 0}, {18, 29, 0}, {24, 37, 0}}},
    {"Times New Roman", {"Liberation Serif", "DejaVu Serif"}, false, 1.107, 0, {}},
    {"Courier New", {"Liberation Mono", "DejaVu Sans Mono"}, true, 1.133, 0.6, {}},
    {"Terminal", {"Clean", "Liberation Mono", "DejaVu Sans Mono"}, true, 1.5, 1.0, {{6, 8, 8}, {9, 12, 8}, {12, 16, 12}, {14, 18, 10}}},
};

// The character-cell faces of the X fonts (xfonts-base) that have the
// cells of the platform's raster "Terminal". Desktops usually hide bitmap
// faces from their font lists, so the program loads them itself.
void LoadCellFaces() {
  static bool loaded = false;
  if (std::exchange(loaded, true)) return;
  for (const char* file : {"clR8x12", "clB8x12", "clR8x8", "clB8x8"}) {
    const QString path = QStringLiteral("/usr/share/fonts/X11/misc/%1.pcf.gz").arg(QLatin1String(file));
    if (QFile::exists(path)) QFontDatabase::addApplicationFont(path);
  }
}

const NamedFont* Named(const QString& family) {
  for (const NamedFont& f : kNamedFonts)
    if (family.compare(QLatin1String(f.name), Qt::CaseInsensitive) == 0) return &f;
  return nullptr;
}

// The named font's line height and cell width in pixels at a size.
std::pair<int, int> TargetMetrics(const NamedFont& named, double points) {
  if (named.raster.size() > 0) {
    // A raster font has a few sizes; the nearest one is used.
    const RasterSize* best = named.raster.begin();
    for (const RasterSize& r : named.raster)
      if (std::abs(r.points - points) < std::abs(best->points - points)) best = &r;
    return {best->lineHeight, best->cellWidth};
  }
  const int em = PixelsOf(points);
  return {static_cast<int>(std::lround(em * named.lineRatio)),
          named.fixedPitch ? static_cast<int>(std::lround(em * named.cellRatio)) : 0};
}

// The largest whole pixel size of the family whose lines are the named
// font's height (0 when none is), and the largest whose lines are lower,
// with the height of its lines.
struct Sizes {
  int exact = 0;
  int below = 0;
  int belowHeight = 0;
};

Sizes SizesFor(QFont& f, int lineHeight) {
  Sizes s;
  for (int px = std::max(1, lineHeight / 2); px <= lineHeight + 2; ++px) {
    f.setPixelSize(px);
    const int height = QFontMetrics(f).height();
    if (height == lineHeight) s.exact = px;
    if (height < lineHeight) {
      s.below = px;
      s.belowHeight = height;
    }
  }
  return s;
}

// The first stand-in that has the named font's line height (and cell) at
// some size, else the first one installed at the size whose lines are just
// lower (or, fixed-pitch, exact but spread to the cell), so
// that no text grows out of its place. A proportional font's first stand-in
// has its letter widths (the Liberation fonts are made to match them), and
// hinting can leave its lines a pixel short of every exact size: one pixel
// lower is kept then, rather than a wider face whose text would not fit.
QFont StandIn(const NamedFont& named, const FontSpec& wanted) {
  const auto [lineHeight, cellWidth] = TargetMetrics(named, wanted.size);
  QFont chosen;
  bool found = false;
  for (const char* family : named.standIns) {
    if (!family) break;
    QFont f{QString::fromLatin1(family)};
    f.setStyleStrategy(QFont::NoAntialias);
    if (QFontInfo(f).family().compare(QLatin1String(family), Qt::CaseInsensitive) != 0) continue;
    f.setBold(wanted.bold);
    f.setItalic(wanted.italic);
    const Sizes s = SizesFor(f, lineHeight);
    // A fixed-pitch face fits only with the named font's cell as its own
    // advance; one spread out to the cell is the last resort.
    bool fits = s.exact > 0;
    if (fits && cellWidth > 0) {
      f.setPixelSize(s.exact);
      fits = std::abs(QFontMetricsF(f).horizontalAdvance(QLatin1Char('0')) - cellWidth) < 0.01;
    }
    const bool nearEnough = !named.fixedPitch && !found && s.below > 0 && s.belowHeight >= lineHeight - 1;
    if (fits || nearEnough) {
      f.setPixelSize(fits ? s.exact : s.below);
      chosen = f;
      found = true;
      break;
    }
    if (!found) {
      f.setPixelSize(s.exact ? s.exact : s.below ? s.below : PixelsOf(wanted.size));
      chosen = f;
      found = true;
    }
  }
  if (!found) {
    chosen.setStyleStrategy(QFont::NoAntialias);
    chosen.setPixelSize(PixelsOf(wanted.size));
    chosen.setBold(wanted.bold);
    chosen.setItalic(wanted.italic);
  }
  if (named.fixedPitch) chosen.setStyleHint(QFont::TypeWriter, QFont::NoAntialias);
  if (cellWidth > 0) {
    const qreal advance = QFontMetricsF(chosen).horizontalAdvance(QLatin1Char('0'));
    if (std::abs(advance - cellWidth) > 0.01) chosen.setLetterSpacing(QFont::AbsoluteSpacing, cellWidth - advance);
  }
  return chosen;
}

}  // namespace

QFont ToQFont(const FontSpec& font) {
  using Key = std::tuple<std::string, double, bool, bool>;
  static std::map<Key, QFont> made;
  const Key key{font.name, font.size, font.bold, font.italic};
  if (auto it = made.find(key); it != made.end()) return it->second;
  LoadCellFaces();

  const QString family = QString::fromStdString(font.name);
  QFont f(family);
  f.setStyleStrategy(QFont::NoAntialias);
  f.setPixelSize(PixelsOf(font.size));
  f.setBold(font.bold);
  f.setItalic(font.italic);
  if (const NamedFont* named = Named(family);
      named && QFontInfo(f).family().compare(family, Qt::CaseInsensitive) != 0)
    f = StandIn(*named, font);
  return made.emplace(key, f).first->second;
}

}  // namespace platform
