// The fonts the windows were laid out in, drawn in stand-in faces at the
// size that gives the named font's line height on the platform the game was
// made for (and, for fixed-pitch fonts, its cell width), so that every text
// fits where it was placed. Text is drawn unsmoothed, as the platform drew it.
//
// Every face is taken from a file the program names, never from whichever
// version of a family the machine has installed, so that the windows look
// the same on every machine: the build makes the faces into its fonts folder
// (resources/fonts/make_faces.cpp) under families of their own, which no
// installed font can stand in for. Where a face was not made (its package
// missing), the installed family of that name stays the stand-in.
#include <QByteArray>
#include <QFile>
#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <string_view>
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

// A stand-in face: the family its files give, and the installed family
// asked for by name when they are missing. The files are in the fonts folder
// the build made, unless the face names another. A raster face has one file
// a strike, named after its line height, and no installed family: only its
// own strikes are used.
struct Face {
  const char* family;
  std::initializer_list<const char*> files;
  const char* installed;
  bool raster = false;
  const char* folder = nullptr;
};

struct NamedFont {
  const char* name;
  std::initializer_list<Face> standIns;
  bool fixedPitch;
  // Line height and cell width as fractions of the em for outline fonts.
  double lineRatio;
  double cellRatio;
  // The sizes of a raster font; empty for outline fonts.
  std::initializer_list<RasterSize> raster;
};

const Face kSans{"Kenoplay Sans",
                 {"LiberationSans-Regular.ttf", "LiberationSans-Bold.ttf", "LiberationSans-Italic.ttf",
                  "LiberationSans-BoldItalic.ttf"},
                 "Liberation Sans"};
const Face kWideSans{"Kenoplay Wide Sans",
                     {"DejaVuSans.ttf", "DejaVuSans-Bold.ttf", "DejaVuSans-Oblique.ttf", "DejaVuSans-BoldOblique.ttf"},
                     "DejaVu Sans"};
const Face kMono{"Kenoplay Mono",
                 {"LiberationMono-Regular.ttf", "LiberationMono-Bold.ttf", "LiberationMono-Italic.ttf",
                  "LiberationMono-BoldItalic.ttf"},
                 "Liberation Mono"};
const Face kWideMono{"Kenoplay Wide Mono",
                     {"DejaVuSansMono.ttf", "DejaVuSansMono-Bold.ttf", "DejaVuSansMono-Oblique.ttf",
                      "DejaVuSansMono-BoldOblique.ttf"},
                     "DejaVu Sans Mono"};

const NamedFont kNamedFonts[] = {
    {"MS Sans Serif", {{"Kenoplay Raster Sans", {}, nullptr, true}, kSans, kWideSans}, false, 1.2, 0,
     {{8, 13, 0}, {10, 16, 0}, {12, 20, 0}, {14, 24, 0}, {18, 29, 0}, {24, 37, 0}}},
    {"Times New Roman",
     {{"Kenoplay Serif",
       {"LiberationSerif-Regular.ttf", "LiberationSerif-Bold.ttf", "LiberationSerif-Italic.ttf",
        "LiberationSerif-BoldItalic.ttf"},
       "Liberation Serif"},
      {"Kenoplay Wide Serif",
       {"DejaVuSerif.ttf", "DejaVuSerif-Bold.ttf", "DejaVuSerif-Italic.ttf", "DejaVuSerif-BoldItalic.ttf"},
       "DejaVu Serif"}},
     false, 1.107, 0, {}},
    {"Courier New", {kMono, kWideMono}, true, 1.133, 0.6, {}},
    // The character-cell faces of the X fonts (xfonts-base) have the cells
    // of the platform's raster "Terminal"; desktops usually hide bitmap faces
    // from their font lists, so the program loads them itself.
    {"Terminal",
     {{"Clean", {"clR8x12.pcf.gz", "clB8x12.pcf.gz", "clR8x8.pcf.gz", "clB8x8.pcf.gz"}, "Clean", false,
       "/usr/share/fonts/X11/misc"},
      kMono,
      kWideMono},
     true, 1.5, 1.0,
     {{6, 8, 8}, {9, 12, 8}, {12, 16, 12}, {14, 18, 10}}},
};

// The folder the build made the faces in; KENO_FONT_DIR in the environment
// names another (the tests take faces away with it).
QString FontFolder() {
  const QString named = qEnvironmentVariable("KENO_FONT_DIR");
  return named.isEmpty() ? QStringLiteral(KENO_FONT_DIR) : named;
}

QString RasterFile(int lineHeight, bool bold) {
  return QStringLiteral("%1/raster-sans-%2%3.bdf").arg(FontFolder()).arg(lineHeight).arg(bold ? "-bold" : "");
}

// Loads a face's file; true when it gives the family. Each file is loaded
// once, as each face and strike is.
bool Add(const QString& path, const char* family) {
  if (!QFile::exists(path)) return false;
  const int id = QFontDatabase::addApplicationFont(path);
  return id >= 0 && QFontDatabase::applicationFontFamilies(id).contains(QLatin1String(family));
}

// Whether the face's files are loaded. They are loaded the first time the
// face is tried, so a stand-in further down a list costs nothing while the
// one above it serves.
bool FilesLoaded(const Face& face) {
  static std::map<std::string_view, bool> loaded;  // by family
  const auto [it, first] = loaded.try_emplace(face.family, false);
  if (first) {
    const QString folder = face.folder ? QString::fromLatin1(face.folder) : FontFolder();
    for (const char* file : face.files)
      if (Add(folder + QLatin1Char('/') + QLatin1String(file), face.family)) it->second = true;
  }
  return it->second;
}

// Whether the raster face's strike of a line height is loaded, regular and
// bold; loaded the first time it is asked for.
bool StrikeLoaded(const Face& face, int lineHeight) {
  static std::map<int, bool> loaded;
  const auto [it, first] = loaded.try_emplace(lineHeight, false);
  if (first)
    it->second = Add(RasterFile(lineHeight, false), face.family) && Add(RasterFile(lineHeight, true), face.family);
  return it->second;
}

// The family to ask for: the face's own where its files were loaded, else
// the installed one (none for a raster face).
QString FamilyOf(const Face& face) {
  if (FilesLoaded(face)) return QLatin1String(face.family);
  return face.installed ? QLatin1String(face.installed) : QString();
}

const NamedFont* Named(const QString& family) {
  for (const NamedFont& f : kNamedFonts)
    if (family.compare(QLatin1String(f.name), Qt::CaseInsensitive) == 0) return &f;
  return nullptr;
}

// The nearest size of a raster font; a raster font has a few sizes.
const RasterSize& NearestRaster(const NamedFont& named, double points) {
  const RasterSize* best = named.raster.begin();
  for (const RasterSize& r : named.raster)
    if (std::abs(r.points - points) < std::abs(best->points - points)) best = &r;
  return *best;
}

// The named font's line height and cell width in pixels at a size.
std::pair<int, int> TargetMetrics(const NamedFont& named, double points) {
  if (named.raster.size() > 0) {
    const RasterSize& r = NearestRaster(named, points);
    return {r.lineHeight, r.cellWidth};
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

// The raster face's strike of the named font's size, its lines exactly the
// named font's; none when that strike was not made or the text is italic
// (the platform slanted raster faces; there are no slanted strikes here).
std::optional<QFont> RasterStandIn(const NamedFont& named, const Face& face, const FontSpec& wanted) {
  const RasterSize& size = NearestRaster(named, wanted.size);
  if (wanted.italic || !StrikeLoaded(face, size.lineHeight)) return std::nullopt;
  QFont f{QLatin1String(face.family)};
  f.setStyleStrategy(QFont::NoAntialias);
  f.setPixelSize(PixelsOf(size.points));
  f.setBold(wanted.bold);
  if (QFontInfo(f).family() != QLatin1String(face.family) || QFontMetrics(f).height() != size.lineHeight)
    return std::nullopt;
  return f;
}

// The raster face where it has the size, else the first stand-in that has
// the named font's line height (and cell) at some size, else the first one
// installed at the size whose lines are just lower (or, fixed-pitch, exact
// but spread to the cell), so that no text grows out of its place. A
// proportional font's first stand-in has its letter widths (the Liberation
// fonts are made to match them), and hinting can leave its lines a pixel
// short of every exact size: one pixel lower is kept then, rather than a
// wider face whose text would not fit.
QFont StandIn(const NamedFont& named, const FontSpec& wanted) {
  const auto [lineHeight, cellWidth] = TargetMetrics(named, wanted.size);
  QFont chosen;
  bool found = false;
  for (const Face& face : named.standIns) {
    if (face.raster) {
      if (const auto raster = RasterStandIn(named, face, wanted)) return *raster;
      continue;
    }
    const QString family = FamilyOf(face);
    QFont f{family};
    f.setStyleStrategy(QFont::NoAntialias);
    if (QFontInfo(f).family().compare(family, Qt::CaseInsensitive) != 0) continue;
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

  // A named font is always drawn in its stand-ins, even where the machine
  // has a font of that name: the same letters on every machine.
  const QString family = QString::fromStdString(font.name);
  if (const NamedFont* named = Named(family)) return made.emplace(key, StandIn(*named, font)).first->second;
  QFont f(family);
  f.setStyleStrategy(QFont::NoAntialias);
  f.setPixelSize(PixelsOf(font.size));
  f.setBold(font.bold);
  f.setItalic(font.italic);
  return made.emplace(key, f).first->second;
}

}  // namespace platform
