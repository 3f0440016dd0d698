// The letters the windows are drawn in: the platform's raster sans-serif
// cells in their two colours, its bold made from them, the outline stand-ins
// where it has no strike, every face the build's own (so the windows look the
// same whatever versions of a family the machine has), captions kept inside
// their buttons' faces, and the stand-ins that stay when the faces were not
// made (run with KENO_FONT_DIR naming an empty folder).
#include <QFile>
#include <QFontInfo>
#include <QFontMetrics>
#include <QImage>
#include <QSet>
#include <string>
#include <vector>

#include "platform/color.h"
#include "platform/native.h"
#include "tests/platform/test_form.h"

namespace platform_test {
namespace {

using platform::Control;
using platform::ControlKind;
using platform::FontSpec;
using platform::WidgetOf;

const FontSpec kSans{"MS Sans Serif", 8.25, false, false};
const FontSpec kSansBold{"MS Sans Serif", 8.25, true, false};

// The faces' folder: the build's, unless the environment names another.
bool RasterFaceMade() {
  const QString folder = qEnvironmentVariableIsEmpty("KENO_FONT_DIR") ? QStringLiteral(KENO_FONT_DIR)
                                                                      : qEnvironmentVariable("KENO_FONT_DIR");
  return QFile::exists(folder + QStringLiteral("/raster-sans-13.bdf"));
}

QImage Grab(Control& c) { return WidgetOf(c)->grab().toImage(); }

// The label's text pixels: those in its fore colour.
std::vector<std::vector<bool>> Ink(const QImage& image) {
  std::vector<std::vector<bool>> ink(static_cast<size_t>(image.height()), std::vector<bool>(image.width()));
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) ink[y][x] = image.pixelColor(x, y) == QColor(Qt::black);
  return ink;
}

// Runs of columns with ink, left to right.
int InkRuns(const std::vector<std::vector<bool>>& ink) {
  int runs = 0;
  bool before = false;
  for (size_t x = 0; x < ink[0].size(); ++x) {
    bool any = false;
    for (const auto& row : ink) any = any || row[x];
    runs += any && !before;
    before = any;
  }
  return runs;
}

class FontsTest : public PlatformTest {
 protected:
  void SetUp() override {
    PlatformTest::SetUp();
    if (!RasterFaceMade()) GTEST_SKIP() << "the build made no raster face (fonts-wine missing)";
  }
  // One black-on-white label a text, each on its own line.
  TestForm& Labels(const std::string& name, const std::vector<std::pair<std::string, FontSpec>>& texts) {
    auto& form = Make(name, [&](TestForm& f) {
      for (size_t i = 0; i < texts.size(); ++i) {
        Control& l = f.add(ControlKind::Label, "lblText", 0, 450 * static_cast<int>(i), 3000, 450, nullptr,
                           static_cast<int>(i));
        l.setForeColor(platform::kBlack);
        l.setBackColor(platform::kWhite);
        l.setFont(texts[i].second);
        l.setCaption(texts[i].first);
      }
    });
    form.show();
    return form;
  }
};

// "Burn Turn" read "Bum Tum" in the outline stand-in: here every letter
// stands apart, in the platform face's widths, in two colours only.
TEST_F(FontsTest, TheSansSerifIsTheRasterFacesCellsInTwoColours) {
  auto& form = Labels("frmRaster", {{"Burn Turn", kSans}, {"Burn Turn", kSansBold}});
  for (int i = 0; i < 2; ++i) {
    SCOPED_TRACE(i ? "bold" : "regular");
    const QImage image = Grab(form.control("lblText", i));
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x) colours.insert(image.pixel(x, y));
    EXPECT_EQ(colours.size(), 2) << "no smoothing";
    EXPECT_EQ(InkRuns(Ink(image)), 8) << "eight letters, none running into the next";
    const QFontMetrics metrics(WidgetOf(form.control("lblText", i))->font());
    EXPECT_EQ(metrics.height(), 13) << "the platform face's line";
    // The platform face's advances at 8 points: B 7, u 6, r 3, n 6, space 3.
    EXPECT_EQ(metrics.horizontalAdvance(QStringLiteral("Burn ")), 25 + 5 * i);
  }
}

// Bold as the platform made it from a raster face: each glyph drawn twice,
// one pixel apart, one pixel wider.
TEST_F(FontsTest, BoldIsTheRegularGlyphOredWithItselfOnePixelToTheRight) {
  const std::string glyphs = "BurnTmW0&g";
  std::vector<std::pair<std::string, FontSpec>> texts;
  for (char g : glyphs) {
    texts.push_back({std::string(1, g), kSans});
    texts.push_back({std::string(1, g), kSansBold});
  }
  auto& form = Labels("frmBold", texts);
  for (size_t i = 0; i < glyphs.size(); ++i) {
    SCOPED_TRACE(std::string(1, glyphs[i]));
    const auto regular = Ink(Grab(form.control("lblText", static_cast<int>(2 * i))));
    const auto bold = Ink(Grab(form.control("lblText", static_cast<int>(2 * i + 1))));
    int differences = 0, inked = 0;
    for (size_t y = 0; y < regular.size(); ++y)
      for (size_t x = 0; x < regular[y].size(); ++x) {
        const bool expected = regular[y][x] || (x > 0 && regular[y][x - 1]);
        differences += bold[y][x] != expected;
        inked += bold[y][x];
      }
    EXPECT_GT(inked, 0);
    EXPECT_EQ(differences, 0);
    const QString text = QString::fromStdString(std::string(1, glyphs[i]));
    EXPECT_EQ(QFontMetrics(platform::ToQFont(kSansBold)).horizontalAdvance(text),
              QFontMetrics(platform::ToQFont(kSans)).horizontalAdvance(text) + 1);
  }
}

// The face has strikes for 8, 10 and 12 points; at other sizes, and
// slanted, the outline stand-in keeps the named font's line height.
TEST_F(FontsTest, SizesWithoutAStrikeKeepTheOutlineStandIn) {
  struct Case {
    FontSpec font;
    const char* family;
    int lineHeight;
    bool exact;  // else an outline face's lines may be one pixel less
  };
  const Case cases[] = {
      {{"MS Sans Serif", 8.25, false, false}, "Kenoplay Raster Sans", 13, true},
      {{"MS Sans Serif", 9.75, true, false}, "Kenoplay Raster Sans", 16, true},
      {{"MS Sans Serif", 12, false, false}, "Kenoplay Raster Sans", 20, true},
      {{"MS Sans Serif", 13.5, false, false}, "Kenoplay Sans", 24, false},
      {{"MS Sans Serif", 16.5, true, false}, "Kenoplay Sans", 29, false},
      {{"MS Sans Serif", 8.25, false, true}, "Kenoplay Sans", 13, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.font.size) + (c.font.italic ? " italic" : ""));
    const QFont font = platform::ToQFont(c.font);
    EXPECT_EQ(QFontInfo(font).family(), QLatin1String(c.family));
    EXPECT_EQ(QFontInfo(font).bold(), c.font.bold);
    const int height = QFontMetrics(font).height();
    EXPECT_TRUE(height == c.lineHeight || (height == c.lineHeight - 1 && !c.exact)) << height;
  }
}

// Each named font is drawn in a face of the build's own family, never in
// another version of a family the machine happens to have; bold stays bold.
TEST_F(FontsTest, EveryNamedFontIsDrawnInTheBuildsOwnFaces) {
  struct Case {
    FontSpec font;
    const char* family;
  };
  const Case cases[] = {
      {{"MS Sans Serif", 8.25, true, false}, "Kenoplay Raster Sans"},
      {{"MS Sans Serif", 18, true, false}, "Kenoplay Sans"},
      {{"Times New Roman", 8.25, true, false}, "Kenoplay Serif"},
      {{"Times New Roman", 18, true, true}, "Kenoplay Serif"},
      {{"Times New Roman", 72, true, false}, "Kenoplay Serif"},
      {{"Courier New", 10, false, false}, "Kenoplay Mono"},
      {{"Terminal", 9, true, false}, "Clean"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.font.name + " " + std::to_string(c.font.size));
    const QFontInfo info(platform::ToQFont(c.font));
    EXPECT_EQ(info.family(), QLatin1String(c.family));
    EXPECT_EQ(info.bold(), c.font.bold);
    EXPECT_EQ(info.italic(), c.font.italic);
  }
}

// A caption a little wider than its button's face, inside the button's
// width, breaks into lines rather than run under the bevel at both ends.
TEST_F(FontsTest, ACaptionWiderThanTheFaceIsNotClippedAtItsEdges) {
  const QString caption = QStringLiteral("Hide -->");
  const int width = QFontMetrics(platform::ToQFont(kSansBold)).horizontalAdvance(caption);
  auto& form = Make("frmCaption", [&](TestForm& f) {
    f.add(ControlKind::CommandButton, "cmdFirst", 0, 0, 600, 300);  // takes the focus
    for (int extra : {0, 1, 2, 3, 4, 6}) {
      Control& b = f.add(ControlKind::CommandButton, "cmdHide", 15 * 60, 600 * extra, 15 * (width + extra), 495,
                         nullptr, extra);
      b.setFont(kSansBold);
      b.setCaption(caption.toStdString());
    }
  });
  form.show();
  for (int extra : {0, 1, 2, 3, 4, 6}) {
    SCOPED_TRACE(extra);
    const auto ink = Ink(Grab(form.control("cmdHide", extra)));
    const int w = static_cast<int>(ink[0].size()), h = static_cast<int>(ink.size());
    int inside = 0, atEdges = 0;
    for (int y = 2; y < h - 2; ++y) {
      for (int x = 3; x < w - 3; ++x) inside += ink[y][x];
      atEdges += ink[y][2] + ink[y][w - 3];
    }
    EXPECT_GT(inside, 40) << "the caption is drawn";
    EXPECT_EQ(atEdges, 0) << "no text pixel on the face's edge columns";
  }
}

using FontsFallback = PlatformTest;

// With no faces made, the installed stand-ins stay, unsmoothed, at the
// named font's lines.
TEST_F(FontsFallback, WithoutTheFacesTheInstalledStandInsStay) {
  if (qEnvironmentVariableIsEmpty("KENO_FONT_DIR")) GTEST_SKIP() << "fonts_fallback_test runs it";
  struct Case {
    FontSpec font;
    const char* family;
    int lineHeight;  // or one pixel less
  };
  const Case cases[] = {
      {kSans, "Liberation Sans", 13},
      {kSansBold, "Liberation Sans", 13},
      {{"Times New Roman", 18, true, true}, "Liberation Serif", 27},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.font.name);
    const QFont font = platform::ToQFont(c.font);
    EXPECT_EQ(QFontInfo(font).family(), QLatin1String(c.family));
    EXPECT_TRUE(font.styleStrategy() & QFont::NoAntialias);
    const int height = QFontMetrics(font).height();
    EXPECT_TRUE(height == c.lineHeight || height == c.lineHeight - 1) << height;
  }
}

}  // namespace
}  // namespace platform_test
