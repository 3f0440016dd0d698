// How the layer draws and takes keys as the platform the game was made for
// did: the classic 3-D look in the standard colours, drop-down list fields
// and option circles, fonts with the named font's metrics, frames, back
// colours, the disabled look, message and input boxes, option groups, tab
// order, access keys, the menu bar's keys and its chosen title, and a
// list's focus with nothing chosen.
#include <QAbstractItemView>
#include <QApplication>
#include <QDialogButtonBox>
#include <QFontInfo>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStyle>
#include <set>
#include <string_view>
#include <tuple>
#include <utility>

#include "platform/message_box.h"
#include "platform/native.h"

#include "platform/color.h"
#include "tests/platform/test_form.h"
#include "tests/support/highlight_pixels.h"

namespace platform_test {
namespace {

using platform::Control;
using platform::ControlKind;
using platform::WidgetOf;
using platform::WindowOf;
using testing_support::DottedRow;
using testing_support::FirstItemNavy;
using testing_support::GrabImage;
using testing_support::InkRows;
using testing_support::NavyTitles;

using LooksTest = PlatformTest;

// grab() paints the widget and its children into a pixmap, not from the screen, so a window lying
// over it does not spoil the reading. The picture is a copy: it has to be taken again after a
// change of state.
QImage Grab(QWidget* w) { return w->grab().toImage(); }
QColor At(const QImage& image, int x, int y) { return image.pixelColor(x, y); }

// The face, the dark edge, the light edge and the outline. Tests compare pixels with these
// exactly, so a smoothed or slightly different shade counts as a mismatch.
const QColor kFace(192, 192, 192), kShadow(128, 128, 128), kWhite(255, 255, 255), kBlack(0, 0, 0);

// Checks the palette roles that the pixel tests further down rely on. Light, Dark and Shadow are
// the edge colours, and the disabled text shares its grey with Dark.
TEST_F(LooksTest, TheStandardSchemeGivesTheSystemColours) {
  const QPalette pal = QApplication::palette();
  EXPECT_EQ(pal.color(QPalette::Button), kFace);
  EXPECT_EQ(pal.color(QPalette::Window), kFace);
  EXPECT_EQ(pal.color(QPalette::Highlight), QColor(0, 0, 128));
  EXPECT_EQ(pal.color(QPalette::Light), kWhite);
  EXPECT_EQ(pal.color(QPalette::Dark), kShadow);
  EXPECT_EQ(pal.color(QPalette::Shadow), kBlack);
  EXPECT_EQ(pal.color(QPalette::Disabled, QPalette::WindowText), kShadow);
  EXPECT_EQ(pal.color(QPalette::Base), kWhite);
  EXPECT_EQ(platform::ToQColor(platform::kButtonFace), kFace);
  // System colour 13 must give the same navy as the palette's Highlight above, so that a colour
  // set by index and one drawn by the style agree.
  EXPECT_EQ(platform::ToQColor(platform::SystemColor(13)), QColor(0, 0, 128));
}

// The edges a person sees: raised buttons, the black outline on the button
// Enter presses, a sunken text box, the dotted focus rectangle from the
// start (the first button has the focus; no key was pressed).
TEST_F(LooksTest, ButtonsAreRaisedTextBoxesSunkenAndTheFocusIsDottedFromTheStart) {
  // Positions and sizes are in units of a fifteenth of a pixel: 1200 by 450 makes a button 80 by
  // 30 pixels. The order of the add calls matters, since the first button is expected to hold the
  // focus at the start.
  auto& form = Make("frmEdges", [](TestForm& f) {
    f.add(ControlKind::CommandButton, "cmdFocused", 120, 120, 1200, 450);
    f.add(ControlKind::CommandButton, "cmdDefault", 1500, 120, 1200, 450).setDefault(true);
    f.add(ControlKind::CommandButton, "cmdPlain", 2900, 120, 1200, 450);
    f.add(ControlKind::TextBox, "txtName", 120, 800, 1800, 300);
  });
  form.show();
  // Qt gives a widget the application's focus only while its window is the active one, so this has
  // to come before a check or a grab that depends on the focus.
  QApplication::setActiveWindow(WindowOf(form));
  ASSERT_TRUE(form.control("cmdFocused").hasFocus());
  // Takes a new picture on each call, which lets the same button be compared before and after the
  // focus moves.
  auto grab = [&](const char* name) { return Grab(WidgetOf(form.control(name))); };

  const QImage plain = grab("cmdPlain");
  // These sizes serve for the focused button below too, because both buttons are added with the
  // same width and height.
  const int w = plain.width(), h = plain.height();
  // A raised edge is lit from the top left: white outermost there, black outermost at the bottom
  // right with dark grey just inside it. The text box further down reverses this, dark at the top
  // left and white at the bottom right.
  EXPECT_EQ(At(plain, 0, 0), kWhite);
  EXPECT_EQ(At(plain, 1, 1), kFace);
  EXPECT_EQ(At(plain, w - 1, h - 1), kBlack);
  EXPECT_EQ(At(plain, w - 2, h - 2), kShadow);
  // The centre can be read as bare face because the button is given no caption here.
  EXPECT_EQ(At(plain, w / 2, h / 2), kFace);

  const QImage box = grab("txtName");
  EXPECT_EQ(At(box, 0, 0), kShadow);
  EXPECT_EQ(At(box, 1, 1), kBlack);
  EXPECT_EQ(At(box, box.width() - 1, box.height() - 1), kWhite);
  EXPECT_EQ(At(box, box.width() / 2, box.height() / 2), kWhite);

  const QImage focused = grab("cmdFocused");
  // The outline takes the outermost pixel on both sides and pushes the raised edge one pixel
  // inwards, so white moves from (0, 0) to (1, 1).
  EXPECT_EQ(At(focused, 0, 0), kBlack) << "the focused button wears the outline";
  EXPECT_EQ(At(focused, w - 1, h - 1), kBlack);
  EXPECT_EQ(At(focused, 1, 1), kWhite) << "with its raised edge inside";
  // The row of the focus rectangle is searched for, not fixed: of rows 2 to 7 the one with the
  // most dark pixels wins, and its face pixels are kept with it. With a width of 80, 68 pixels are
  // read and more than 22 must be dark and more than 22 face. Alternating dots give about 34 of
  // both, while a solid line would have no gaps and fail.
  int dots = 0, gaps = 0;  // along the row of the rectangle's top
  for (int y = 2; y < 8; ++y) {
    int dark = 0, face = 0;
    for (int x = 6; x < w - 6; ++x) {
      // The limit of 100 counts black dots but leaves out the dark grey edge, whose lightness is
      // 128.
      dark += At(focused, x, y).lightness() < 100;
      face += At(focused, x, y) == kFace;
    }
    // Both counts are replaced together, so that gaps belongs to the same row as dots. On a tie
    // the upper row stays.
    if (dark > dots) std::tie(dots, gaps) = std::pair(dark, face);
  }
  EXPECT_GT(dots, (w - 12) / 3) << "dots along the top of the focus rectangle";
  EXPECT_GT(gaps, (w - 12) / 3) << "with gaps between them";
  EXPECT_EQ(At(grab("cmdDefault"), 0, 0), kWhite) << "no outline while another button has the focus";

  // With the focus on a text box no button has a claim to the outline, so it goes back to the
  // button marked as default. The previously focused one must lose it in the same step.
  form.control("txtName").setFocus();
  EXPECT_EQ(At(grab("cmdDefault"), 0, 0), kBlack) << "the window's default button, with no button focused";
  EXPECT_EQ(At(grab("cmdFocused"), 0, 0), kWhite);
}

// A progress bar fills with navy blocks parted by the face, up to its value.
TEST_F(LooksTest, AProgressBarFillsWithBlocksUpToItsValue) {
  auto& form = Make("frmProgress", [](TestForm& f) {
    // 3000 units make a bar 200 pixels wide. The value of 50 is expected to fill half of it, with
    // the range left as the control sets it up.
    f.add(ControlKind::ProgressBar, "prbDone", 120, 120, 3000, 255).setValue(50);
  });
  form.show();
  const QImage bar = Grab(WidgetOf(form.control("prbDone")));
  const int y = bar.height() / 2;
  const QColor navy(0, 0, 128);
  // lastNavy stays -1 until the first navy pixel, which keeps the face to the left of the first
  // block from being counted as a gap.
  int blocks = 0, gaps = 0, lastNavy = -1;
  // Walks one row through the middle of the bar, leaving out the edge pixel at both ends. A block
  // is counted where navy follows another colour. Face pixels count as gaps up to four pixels
  // short of the middle, so the empty half of the bar cannot pass for gaps.
  for (int x = 1; x < bar.width() - 1; ++x) {
    const QColor c = At(bar, x, y);
    if (c == navy) {
      if (x > 0 && At(bar, x - 1, y) != navy) ++blocks;
      lastNavy = x;
    } else if (lastNavy >= 0 && x < bar.width() / 2 - 4) {
      gaps += c == kFace;
    }
  }
  EXPECT_GE(blocks, 5) << "blocks, not one bar";
  EXPECT_GT(gaps, 0) << "the face between them";
  // Blocks have a width of their own, so the fill need not end exactly at the middle. For a bar of
  // 200 pixels the last navy pixel has to lie from 91 to 103.
  EXPECT_GT(lastNavy, bar.width() / 2 - 10);
  EXPECT_LT(lastNavy, bar.width() / 2 + 4) << "nothing past the value";
}

// A drop-down list's field is the window colour, navy while the list has
// the focus (its text white on it), the face while disabled, and the
// control's back colour where one is set. Read at the right of the field,
// away from the text, and left of the drop button.
TEST_F(LooksTest, ADropDownListsFieldIsWhiteAndNavyWithTheFocus) {
  // The state is a plain label that the loop compares to decide what to do to the control, and
  // field is the colour expected afterwards.
  struct Case {
    const char* state;
    QColor field;
  };
  // The order matters: the rows are steps on one and the same control, and each starts from what
  // the step before left behind.
  const Case cases[] = {
      {"at start", kWhite},
      {"focused", QColor(0, 0, 128)},
      {"disabled", kFace},
      {"green", QColor(0, 128, 0)},
  };
  auto& form = Make("frmSpots", [](TestForm& f) {
    f.add(ControlKind::CommandButton, "cmdFirst", 120, 120, 900, 375);
    Control& spots = f.add(ControlKind::ComboBox, "cboSpots", 120, 600, 1575, 315);
    for (const char* s : {"1", "2", "3"}) spots.addItem(s);
    // An entry is chosen so that the field has text at its left, which the focused step needs for
    // its check of the text colour.
    spots.setListIndex(0);
  });
  form.show();
  QApplication::setActiveWindow(WindowOf(form));
  Control& spots = form.control("cboSpots");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.state);
    const std::string_view state = c.state;
    if (state == "focused") spots.setFocus();
    if (state == "disabled") {
      // The focus goes to the button before the list is disabled, so the reading shows the
      // disabled look with no focus involved. It stays there, which is why the green step after it
      // sees the back colour and not navy.
      form.control("cmdFirst").setFocus();
      spots.setEnabled(false);
    }
    if (state == "green") {
      // Undoes the step before: a field still disabled would show the face and not the back
      // colour.
      spots.setEnabled(true);
      spots.setBackColor(platform::Rgb(0, 128, 0));
    }
    const QImage field = Grab(WidgetOf(spots));
    // The points below are fractions of this size. At 1575 units the field is 105 pixels wide, so
    // they fall at x 63 and 78, with one of them near the top to show that the colour fills the
    // height.
    const int w = field.width(), h = field.height();
    EXPECT_EQ(At(field, 0, 0), kShadow) << "the sunken edge of a text box";
    EXPECT_EQ(At(field, 1, 1), kBlack);
    EXPECT_EQ(At(field, w - 1, h - 1), kWhite);
    for (const QPoint p : {QPoint(w * 3 / 5, h / 2), QPoint(w * 3 / 4, h / 2), QPoint(w * 3 / 4, 4)})
      EXPECT_EQ(At(field, p.x(), p.y()), c.field) << p.x() << "," << p.y();
    // The text is examined in the focused state alone, where its colour has to change along with
    // the field.
    if (state != "focused") continue;
    std::set<QRgb> text;  // what the left of the field holds besides the navy
    // The scan starts four pixels in, inside the sunken edge, and covers the left quarter.
    // Comparing the whole set checks two things at once: an empty set would mean that no text was
    // drawn, and a further shade would mean smoothed letters or the wrong colour.
    for (int y = 4; y < h - 4; ++y)
      for (int x = 4; x < w / 4; ++x)
        if (At(field, x, y) != c.field) text.insert(field.pixel(x, y));
    EXPECT_EQ(text, std::set<QRgb>{kWhite.rgb()}) << "white text on the navy";
  }
}

// An option button's circle is drawn as the platform drew it: 12 pixels
// across without smoothing, its outer ring dark grey above and left and
// white below and right, its inner ring black and light grey, white inside
// (the face while disabled), and the black dot only when selected (grey
// while disabled). Around it, the control's back colour.
TEST_F(LooksTest, AnOptionButtonsCircleIsCrispInTheFour3DColoursWithTheDotWhenSelected) {
  // A back colour that differs from the four colours of the circle, so the corners and the
  // surroundings can be told from the face.
  const QColor green(0, 128, 0);
  // back is expected around the circle, inside is its filling, and dot is the colour where the dot
  // would be. A row with no dot has the same colour for dot and inside.
  struct Case {
    const char* name;
    bool selected, enabled;
    QColor back, inside, dot;
  };
  // Selected and enabled vary in their four combinations on the face. The green row repeats the
  // selected, enabled one to show that a back colour stays outside the circle.
  const Case cases[] = {
      {"optOn", true, true, kFace, kWhite, kBlack},     {"optOff", false, true, kFace, kWhite, kWhite},
      {"optGreen", true, true, green, kWhite, kBlack},  {"optDisabledOn", true, false, kFace, kFace, kShadow},
      {"optDisabledOff", false, false, kFace, kFace, kFace},
  };
  auto& form = Make("frmOptions", [&](TestForm& f) {
    // The frames are 600 high and start 700 apart, so they do not overlap.
    int top = 120;
    for (const Case& c : cases) {
      // Each in a frame of its own, so that each can be selected.
      Control& frame = f.add(ControlKind::Frame, std::string("fra") + c.name, 120, top, 2400, 600);
      f.add(ControlKind::OptionButton, c.name, 120, 240, 2000, 300, &frame).setCaption("&Spots");
      top += 700;
    }
  });
  form.show();
  for (const Case& c : cases) {
    Control& option = form.control(c.name);
    // A selected option has the value -1, an unselected one 0. The values are set after the form
    // is shown and before the option is disabled.
    option.setValue(c.selected ? -1 : 0);
    option.setEnabled(c.enabled);
    // The rows on the face set no back colour, so they check what an option shows by default.
    if (c.back != kFace) option.setBackColor(platform::Rgb(c.back.red(), c.back.green(), c.back.blue()));
  }
  // A second loop, so the pictures are taken once every option has its final state.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const QImage image = Grab(WidgetOf(form.control(c.name)));
    // The circle: whatever is not the back colour at the left of the control.
    QRect circle;
    // Uniting the null rectangle with one-pixel rectangles gives the bounding box of the circle.
    // Columns 0 to 13 leave room for its 12 pixels and stop short of the caption, whose letters
    // would widen the box.
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < 14; ++x)
        if (At(image, x, y) != c.back) circle |= QRect(x, y, 1, 1);
    // Has to hold before the readings below, which count from the corner of the circle and take it
    // to be 12 pixels on each side.
    ASSERT_EQ(circle.size(), QSize(12, 12));
    // Collects the colours of the circle and a margin of one pixel. The left side is held at 0
    // because the circle may start in the first column. Five is the most that can occur: the two
    // greys, black, white and a back colour such as green. Smoothing would add shades between
    // them.
    std::set<QRgb> colours;
    for (int y = circle.top() - 1; y <= circle.bottom() + 1; ++y)
      for (int x = std::max(0, circle.left() - 1); x <= circle.right() + 1; ++x) colours.insert(image.pixel(x, y));
    EXPECT_LE(colours.size(), 5u) << "no smoothing";
    // Reads from the circle's own top left corner, so the points below run from 0 to 11 wherever
    // the control places the circle.
    auto at = [&](int x, int y) { return At(image, circle.left() + x, circle.top() + y); };
    for (const QPoint p : {QPoint(4, 0), QPoint(7, 0), QPoint(0, 4), QPoint(0, 7), QPoint(2, 1), QPoint(1, 2)})
      EXPECT_EQ(at(p.x(), p.y()), kShadow) << "outer ring, top left: " << p.x() << "," << p.y();
    // These are the points of the list above turned through the centre, with x and y taken from
    // 11: (4, 0) becomes (7, 11) and (2, 1) becomes (9, 10).
    for (const QPoint p : {QPoint(4, 11), QPoint(7, 11), QPoint(11, 4), QPoint(11, 7), QPoint(9, 10), QPoint(10, 9)})
      EXPECT_EQ(at(p.x(), p.y()), kWhite) << "outer ring, bottom right: " << p.x() << "," << p.y();
    for (const QPoint p : {QPoint(4, 1), QPoint(7, 1), QPoint(1, 4), QPoint(1, 7), QPoint(2, 2)})
      EXPECT_EQ(at(p.x(), p.y()), kBlack) << "inner ring, top left: " << p.x() << "," << p.y();
    for (const QPoint p : {QPoint(4, 10), QPoint(7, 10), QPoint(10, 4), QPoint(10, 7), QPoint(9, 9)})
      EXPECT_EQ(at(p.x(), p.y()), kFace) << "inner ring, bottom right: " << p.x() << "," << p.y();
    // The corners of the bounding square lie outside the round ring, so a circle drawn on a square
    // of its own colour would fail here.
    for (const QPoint p : {QPoint(0, 0), QPoint(11, 0), QPoint(0, 11), QPoint(11, 11)})
      EXPECT_EQ(at(p.x(), p.y()), c.back) << "the corners show the back colour";
    // Points within the inner ring but clear of the dot, so they keep the filling whether or not
    // the option is selected.
    for (const QPoint p : {QPoint(3, 3), QPoint(8, 3), QPoint(3, 8), QPoint(8, 8), QPoint(2, 5), QPoint(9, 6)})
      EXPECT_EQ(at(p.x(), p.y()), c.inside) << "inside: " << p.x() << "," << p.y();
    // The dot lies in columns and rows 4 to 7. These points are on its four sides and in its
    // middle; the list below takes the four corners of that square, which must keep the filling.
    for (const QPoint p : {QPoint(5, 4), QPoint(4, 5), QPoint(7, 6), QPoint(6, 7), QPoint(5, 5), QPoint(6, 6)})
      EXPECT_EQ(at(p.x(), p.y()), c.dot) << "the dot: " << p.x() << "," << p.y();
    for (const QPoint p : {QPoint(4, 4), QPoint(7, 4), QPoint(4, 7), QPoint(7, 7)})
      EXPECT_EQ(at(p.x(), p.y()), c.inside) << "the dot is round: " << p.x() << "," << p.y();
  }
}

// Etched text is drawn as dark grey letters with a white copy showing beside them. The test counts
// pixels of both colours over the whole label and does not depend on where the letters fall.
TEST_F(LooksTest, DisabledTextIsEtched) {
  auto& form = Make("frmEtched", [](TestForm& f) {
    f.add(ControlKind::Label, "lblNote", 120, 120, 3000, 300).setCaption("Information");
  });
  form.show();
  // No back colour is set on the label; a white one would satisfy the white count without a
  // shadow.
  form.control("lblNote").setEnabled(false);
  const QImage text = Grab(WidgetOf(form.control("lblNote")));
  int grey = 0, white = 0;
  for (int y = 0; y < text.height(); ++y)
    for (int x = 0; x < text.width(); ++x) {
      grey += At(text, x, y) == kShadow;
      white += At(text, x, y) == kWhite;
    }
  EXPECT_GT(grey, 20);
  EXPECT_GT(white, 20) << "the white shadow under the grey";
}

TEST_F(LooksTest, AStandInFontHasTheNamedFontsLineHeightAndCellWidth) {
  // The expected sizes are in pixels. A cell width above zero also makes the test ask for the
  // exact line height.
  struct Case {
    platform::FontSpec font;
    int lineHeight;  // or, for a proportional font, one pixel less
    int cellWidth;   // 0: proportional, not checked
  };
  // The two Terminal rows differ in the third field alone and expect the same cell of 12 by 8, so
  // a heavier face must not become wider or taller.
  const Case cases[] = {
      {{"Terminal", 9, true, false}, 12, 8},
      {{"Terminal", 9, false, false}, 12, 8},
      {{"MS Sans Serif", 8.25, true, false}, 13, 0},
      {{"MS Sans Serif", 8.25, false, false}, 13, 0},
      {{"Times New Roman", 18, true, true}, 27, 0},
      {{"Courier New", 10, false, false}, 15, 8},
  };
  // The labels share one name and are told apart by their index, which is also the index of their
  // row in the table.
  auto& form = Make("frmFonts", [&](TestForm& f) {
    for (size_t i = 0; i < std::size(cases); ++i)
      f.add(ControlKind::Label, "lblFont", 0, 300 * static_cast<int>(i), 3000, 300, nullptr, static_cast<int>(i))
          .setFont(cases[i].font);
  });
  form.show();
  for (size_t i = 0; i < std::size(cases); ++i) {
    const Case& c = cases[i];
    SCOPED_TRACE(c.font.name + " " + std::to_string(c.font.size));
    const QFont font = WidgetOf(form.control("lblFont", static_cast<int>(i)))->font();
    // Measures the font the widget really carries, after the layer has turned the named font into
    // one that Qt can draw with.
    const QFontMetrics metrics(font);
    EXPECT_TRUE(font.styleStrategy() & QFont::NoAntialias) << "unsmoothed";
    if (c.font.name == "Terminal") {
      // A narrower face could be stretched to the cell by letter spacing and still pass the width
      // check below, so the spacing is checked on its own.
      EXPECT_EQ(font.letterSpacing(), 0) << "a face whose own advance is the cell";
    }
    if (c.cellWidth) {
      EXPECT_EQ(metrics.height(), c.lineHeight);
      // Ten digits are measured against ten cells, 80 pixels for a cell of 8. A fraction of a
      // pixel per letter would add up here, where a single digit might hide it in rounding.
      EXPECT_EQ(metrics.horizontalAdvance(QString(10, '0')), 10 * c.cellWidth);
    } else {
      // Fonts without a fixed cell may be one pixel lower than the table says: 12 or 13 for a row
      // that gives 13.
      EXPECT_TRUE(metrics.height() == c.lineHeight || metrics.height() == c.lineHeight - 1) << metrics.height();
    }
  }
}

TEST_F(LooksTest, AFramesChildrenLieInsideItsBorderBelowTheCaption) {
  auto& form = Make("frmFrame", [](TestForm& f) {
    // Fixes the font, since the place of the frame's top line depends on the height of its
    // caption.
    f.setFont({"MS Sans Serif", 8.25, true, false});
    Control& frame = f.add(ControlKind::Frame, "fraPattern", 120, 120, 2055, 4455);
    frame.setCaption("Patterns");
    // The position is given relative to the frame passed as the last argument, not to the form.
    f.add(ControlKind::OptionButton, "optTop", 120, 240, 1775, 255, &frame).setCaption("Top");
  });
  form.show();
  QWidget* frame = WidgetOf(form.control("fraPattern"));
  QWidget* top = WidgetOf(form.control("optTop"));
  EXPECT_EQ(top->parentWidget(), frame);
  // 120 and 240 units are 8 and 16 pixels. Neither the border nor the caption may be added to
  // them, or every control in a frame would shift.
  EXPECT_EQ(top->pos(), QPoint(8, 16)) << "placed from the frame's outer corner";
  // The top line is not at the frame's upper edge but at half the height of the caption's font. A
  // height of 13 puts it at row 6.
  const int border = platform::FrameBorderTop(form.control("fraPattern"));
  EXPECT_EQ(border, QFontMetrics(frame->font()).height() / 2) << "the top line runs through the caption";
  EXPECT_GT(top->y(), border + 1);
  // The space inside the border begins two pixels in from the left, right and bottom, and two
  // pixels below the top line. The whole option has to fit in it, or it would paint over the
  // frame.
  EXPECT_TRUE(frame->rect().adjusted(2, border + 2, -2, -2).contains(top->geometry()));
}

TEST_F(LooksTest, ButtonsKeepTheirFaceWhileOtherControlsFillTheirBackColour) {
  auto& form = Make("frmColours", [](TestForm& f) {
    f.add(ControlKind::CommandButton, "cmdPlay", 120, 120, 900, 375).setCaption("&Play");
    f.add(ControlKind::OptionButton, "optBoth", 120, 600, 900, 300).setCaption("&Both");
    f.add(ControlKind::Label, "lblSpots", 120, 1000, 900, 300).setCaption("Spots");
    f.add(ControlKind::CheckBox, "chkBox", 120, 1400, 450, 300);
  });
  form.show();
  const platform::Color green = platform::Rgb(0, 128, 0);
  const QColor face = QApplication::palette().color(QPalette::Button);
  // The same colour is set on all four controls, so the differences checked below come from the
  // kind of control.
  for (const char* name : {"cmdPlay", "optBoth", "lblSpots", "chkBox"}) form.control(name).setBackColor(green);
  QWidget* button = WidgetOf(form.control("cmdPlay"));
  // The button's palette keeps the system's face although its backColor property returns green:
  // the property stores the value and the drawing does without it.
  EXPECT_EQ(button->palette().color(QPalette::Button), face);
  EXPECT_EQ(form.control("cmdPlay").backColor(), green) << "the property keeps what was set";
  QWidget* option = WidgetOf(form.control("optBoth"));
  EXPECT_EQ(option->palette().color(QPalette::Window), QColor(0, 128, 0));
  // Without this flag Qt would leave the background to the parent, and the Window colour in the
  // palette would not show around the circle and caption.
  EXPECT_TRUE(option->autoFillBackground()) << "the whole rectangle";
  const QImage optionGrab = Grab(option);
  // Read near the right edge at half height, away from the circle, so it is the fill of the
  // rectangle that is seen.
  EXPECT_EQ(At(optionGrab, optionGrab.width() - 2, optionGrab.height() / 2), QColor(0, 128, 0)) << "shows it";
  const QImage boxGrab = Grab(WidgetOf(form.control("chkBox")));
  EXPECT_EQ(At(boxGrab, boxGrab.width() - 2, boxGrab.height() / 2), QColor(0, 128, 0)) << "round a check box too";
  EXPECT_EQ(WidgetOf(form.control("lblSpots"))->palette().color(QPalette::Window), QColor(0, 128, 0));

  // A palette is set only when the colour shown changes: the style's
  // pixmap caches keep their keys. A handler that paints and restores
  // before the next pass changes nothing on the screen.
  const qint64 key = option->palette().cacheKey();
  // A palette's cacheKey changes when the palette is modified. An equal key therefore shows that
  // no palette was built anew, not even one with the same colours.
  form.control("optBoth").setBackColor(green);
  EXPECT_EQ(WidgetOf(form.control("optBoth"))->palette().cacheKey(), key);
  // Both changes fall within a single handler. The layer has to compare the colour at the end with
  // the one shown, and not react to the two settings one by one.
  Run([&] {
    form.control("optBoth").setBackColor(platform::kButtonFace);
    form.control("optBoth").setBackColor(green);
  });
  EXPECT_EQ(WidgetOf(form.control("optBoth"))->palette().cacheKey(), key);
}

TEST_F(LooksTest, DisabledTextIsGreyWhateverItsForeColour) {
  auto& form = Make("frmDisabled", [](TestForm& f) {
    // White on black, far from the disabled grey, so a fore colour that was kept by mistake cannot
    // look right.
    Control& label = f.add(ControlKind::Label, "lblStatus", 120, 120, 3000, 300);
    label.setForeColor(platform::kWhite);
    label.setBackColor(platform::kBlack);
    f.add(ControlKind::OptionButton, "optSpots", 120, 600, 900, 300).setCaption("&Spots");
    f.add(ControlKind::TextBox, "txtPattern", 120, 1000, 900, 300).setForeColor(platform::Rgb(0, 0, 192));
  });
  form.show();
  const QColor grey = QApplication::palette().color(QPalette::Disabled, QPalette::WindowText);
  struct Case {
    const char* name;
    QPalette::ColorRole role;
  };
  // Qt draws a label's or an option's text in the WindowText role and the text of an edit field in
  // Text, so each row names the role that counts for its control.
  for (const Case& c : {Case{"lblStatus", QPalette::WindowText}, Case{"optSpots", QPalette::WindowText},
                        Case{"txtPattern", QPalette::Text}}) {
    SCOPED_TRACE(c.name);
    Control& control = form.control(c.name);
    // Read before the control is disabled, as the colour that the disabled text must differ from.
    const QColor fore = WidgetOf(control)->palette().color(QPalette::Active, c.role);
    control.setEnabled(false);
    QWidget* w = WidgetOf(control);
    EXPECT_FALSE(w->isEnabled());
    EXPECT_NE(w->palette().color(QPalette::Disabled, c.role), fore);
    // The label and the option must show the system's grey exactly. For the text box it is enough
    // that its own fore colour is gone.
    if (c.role == QPalette::WindowText) {
      EXPECT_EQ(w->palette().color(QPalette::Disabled, c.role), grey);
    }
  }
}

// An option group is one Tab stop, its selected option; arrows move within
// it and select. A label's access key moves the focus to the next control
// in tab order. A control that is no Tab stop takes the focus only by a
// click.
class TabTest : public PlatformTest {
 protected:
  // The base class is set up first, since Make and events come from it. The controls are added in
  // the order in which Tab is expected to visit them.
  void SetUp() override {
    PlatformTest::SetUp();
    form_ = &Make("frmTabs", [this](TestForm& f) {
      f.add(ControlKind::CommandButton, "cmdFirst", 120, 120, 900, 375);
      Control& frame = f.add(ControlKind::Frame, "fraMethod", 120, 600, 3600, 700);
      frame.setCaption("&Method");
      for (const char* name : {"optA", "optB", "optC"}) {
        // The fourth letter of the name gives the column: A, B and C become 0, 1 and 2, which puts
        // the options at 120, 1220 and 2320.
        Control& o = f.add(ControlKind::OptionButton, name, 120 + 1100 * (name[3] - 'A'), 240, 1000, 300, &frame);
        o.setCaption(name);
        // The handler that Note returns adds this text to events, so a test can see which clicks
        // happened and in what order.
        o.onClick = Note(std::string(name) + " Click");
      }
      f.add(ControlKind::Label, "lblSpots", 120, 1500, 900, 300).setCaption("Sp&ots");
      // A label with no access key between the one with the key and the list, so a test can show
      // that the focus goes past it.
      f.add(ControlKind::Label, "lblNote", 1200, 1500, 900, 300).setCaption("note");
      f.add(ControlKind::ComboBox, "cboSpots", 120, 1900, 1200, 300);
      // The one control here set to be no Tab stop. It stands between the list and the last
      // button, where Tab would otherwise meet it.
      f.add(ControlKind::TextBox, "txtShown", 1500, 1900, 1200, 300).setTabStop(false);
      f.add(ControlKind::CommandButton, "cmdLast", 120, 2400, 900, 375);
    });
    form_->control("optB").setValue(-1);
    // Emptied so that whatever selecting optB by code has logged does not count in the tests.
    events.clear();
    form_->show();
    QApplication::setActiveWindow(WindowOf(*form_));
  }
  // Asks the controls themselves, not Qt, which one has the focus. The result is the name of the
  // first that says so, or an empty string if none does.
  std::string Focused() const {
    for (int i = 0; i < form_->controlCount(); ++i)
      if (form_->controlAt(i).hasFocus()) return form_->controlAt(i).name();
    return "";
  }
  // Points to the form that Make returns by reference; the fixture does not delete it. It is null
  // until SetUp has run.
  TestForm* form_ = nullptr;
};

TEST_F(TabTest, TabVisitsEachControlOnceAndAnOptionGroupAtItsSelectedOption) {
  WidgetOf(form_->control("cmdFirst"))->setFocus();
  // Starts with the control focused at the outset, so four presses give five names. The last must
  // be the first again, which shows that Tab goes round.
  std::vector<std::string> visited{Focused()};
  for (int i = 0; i < 4; ++i) {
    // The receiver is looked up again for each press, because the press before has moved the
    // focus.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    visited.push_back(Focused());
  }
  EXPECT_EQ(visited, (std::vector<std::string>{"cmdFirst", "optB", "cboSpots", "cmdLast", "cmdFirst"}));
  // From the first control backwards, so it checks that the order goes round in this direction
  // too.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
  EXPECT_EQ(Focused(), "cmdLast");
}

TEST_F(TabTest, AControlThatIsNoTabStopIsPassedOverButTakesAClick) {
  Control& shown = form_->control("txtShown");
  EXPECT_FALSE(shown.tabStop());
  WidgetOf(form_->control("cboSpots"))->setFocus();
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  EXPECT_EQ(Focused(), "cmdLast");
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
  EXPECT_EQ(Focused(), "cboSpots");
  // The form's own answer must agree with what the key has just done, the text box being passed
  // over in both.
  EXPECT_EQ(form_->nextTabStop(form_->control("cboSpots")), &form_->control("cmdLast"));
  // The click goes to the widget directly. It shows that being no Tab stop does not make a control
  // refuse the focus.
  QTest::mouseClick(WidgetOf(shown), Qt::LeftButton);
  EXPECT_EQ(Focused(), "txtShown");
  // Back as a Tab stop, Tab stops there again.
  shown.setTabStop(true);
  // The focus is put back on the list, so the one difference from the first Tab press is the
  // changed property.
  WidgetOf(form_->control("cboSpots"))->setFocus();
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  EXPECT_EQ(Focused(), "txtShown");
}

TEST_F(TabTest, ArrowsMoveWithinTheGroupAndSelect) {
  WidgetOf(form_->control("optB"))->setFocus();
  // The arrow moves the focus and selects in one step: optC gets -1 and optB falls back to 0,
  // since a group has one selected option.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
  EXPECT_EQ(Focused(), "optC");
  EXPECT_EQ(form_->control("optC").value(), -1);
  EXPECT_EQ(form_->control("optB").value(), 0);
  // optC is the last of the group, so Down goes round to optA.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
  EXPECT_EQ(Focused(), "optA") << "round to the first";
  // Up from optA would go round to optC. With that one disabled the search has to go on to optB.
  form_->control("optC").setEnabled(false);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
  EXPECT_EQ(Focused(), "optB") << "a disabled option is passed over";
  // Selecting by arrow raises Click just as the mouse would, once for each of the three moves.
  EXPECT_EQ(events, (std::vector<std::string>{"optC Click", "optA Click", "optB Click"}));
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  EXPECT_EQ(Focused(), "cboSpots");
}

TEST_F(TabTest, AccessKeysOfLabelsAndFramesMoveTheFocusToTheNextControl) {
  WidgetOf(form_->control("cmdFirst"))->setFocus();
  // The key is sent to the window and not to the focused control, since access keys belong to the
  // form as a whole.
  QTest::keyClick(WindowOf(*form_), Qt::Key_O, Qt::AltModifier);
  EXPECT_EQ(Focused(), "cboSpots") << "past the label without an access key";
  QTest::keyClick(WindowOf(*form_), Qt::Key_M, Qt::AltModifier);
  EXPECT_EQ(Focused(), "optB") << "a group takes the focus at its selected option";
  // Moving to optB by the frame's key must not raise Click: the option was already selected, and a
  // handler run here would be one the player did not ask for.
  EXPECT_TRUE(events.empty()) << "the option is not clicked";
  form_->control("cboSpots").setEnabled(false);
  QTest::keyClick(WindowOf(*form_), Qt::Key_O, Qt::AltModifier);
  // Two controls are passed over here: the disabled list, and after it the text box that is no Tab
  // stop.
  EXPECT_EQ(Focused(), "cmdLast") << "a disabled control is passed over";
  auto* label = qobject_cast<QLabel*>(WidgetOf(form_->control("lblSpots")));
  EXPECT_EQ(label->text(), "Sp&ots");
  // QLabel treats the ampersand as a mark for the next letter only when a buddy is set; otherwise
  // it would show the sign itself. The label is its own buddy, so no other control has to be
  // named.
  EXPECT_EQ(label->buddy(), label) << "Qt underlines the letter of a label with a buddy";
}

// Alt+letter goes to the window's controls before its menu titles; where
// several share a letter, the first in tab order acts as if the key were
// its alone. A title whose letter no shown control holds opens its menu, and
// F10 selects the menu bar, whose titles then open by their letter.
class KeysTest : public PlatformTest {
 protected:
  // Menus and controls are given overlapping letters on purpose. A is held by a button and a
  // title, H by an option and a title, E by a button and a check box, and F by a title and a
  // hidden button.
  void SetUp() override {
    PlatformTest::SetUp();
    form_ = &Make("frmKeys", [this](TestForm& f) {
      // Each row is a title followed by its one item, both as name and caption.
      const std::pair<const char*, const char*> menus[][2] = {
          {{"mnuFile", "&File"}, {"mnuExit", "E&xit"}},
          {{"mnuActions", "&Actions"}, {"mnuShow", "&Display"}},
          {{"mnuHelp", "&Help"}, {"mnuAbout", "&About"}},
      };
      for (const auto& m : menus) {
        Control& title = f.addMenu(m[0].first, m[0].second);
        // Passing the title as the parent makes this an item of its menu. The items log their
        // clicks and the titles do not.
        f.addMenu(m[1].first, m[1].second, &title).onClick = Note(std::string(m[1].first) + " Click");
      }
      struct Row {
        ControlKind kind;
        const char* name;
        const char* caption;
      };
      // The order is the tab order and decides who wins a shared letter: cmdHide stands before
      // chkEnable, so E belongs to the button.
      const Row controls[] = {
          {ControlKind::CommandButton, "cmdDisplay", "Displ&ay"}, {ControlKind::OptionButton, "optOne", "&One"},
          {ControlKind::OptionButton, "optBoth", "Bot&h"},        {ControlKind::CommandButton, "cmdHide", "Hid&e"},
          {ControlKind::CheckBox, "chkEnable", "&Enable"},        {ControlKind::CheckBox, "chkShow", "&Show"},
          {ControlKind::CommandButton, "cmdFiles", "&Files"},
      };
      int top = 120;
      for (const Row& c : controls) {
        Control& control = f.add(c.kind, c.name, 120, top, 1500, 375);
        control.setCaption(c.caption);
        control.onClick = Note(std::string(c.name) + " Click");
        top += 450;
      }
      // Hidden but still part of the form, so the tests can show that its F is left to the File
      // title.
      f.control("cmdFiles").setVisible(false);
    });
    // optOne is selected beforehand, so that the access key of optBoth has a selection to take
    // away.
    form_->control("optOne").setValue(-1);
    events.clear();
    form_->show();
    QApplication::setActiveWindow(WindowOf(*form_));
  }
  // Sends the letter with Alt held to the form's window, whichever control has the focus.
  void Alt(Qt::Key key) { QTest::keyClick(WindowOf(*form_), key, Qt::AltModifier); }
  TestForm* form_ = nullptr;
};

TEST_F(KeysTest, AControlTakesItsKeyBeforeAMenuTitleAndTheFirstOfTheSharedActs) {
  Alt(Qt::Key_A);
  EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << "no menu opens";
  // H, E and S cover three more cases: an option that shares its letter with a title, a button
  // that shares it with a later check box, and a check box that has it to itself.
  Alt(Qt::Key_H);
  Alt(Qt::Key_E);
  Alt(Qt::Key_S);
  EXPECT_EQ(events, (std::vector<std::string>{"cmdDisplay Click", "optBoth Click", "cmdHide Click", "chkShow Click"}))
      << "pressed, selected, the first of the two with E pressed, toggled";
  EXPECT_EQ(form_->control("optBoth").value(), -1);
  EXPECT_EQ(form_->control("optOne").value(), 0);
  // The second holder of E must stay untouched, neither toggled nor merely passed the key.
  EXPECT_EQ(form_->control("chkEnable").value(), platform::kUnchecked);
  EXPECT_EQ(form_->control("chkShow").value(), platform::kChecked);
  EXPECT_TRUE(form_->control("chkShow").hasFocus());
  // The check box now has the focus already, and its key still toggles it, back to unchecked.
  Alt(Qt::Key_S);
  EXPECT_EQ(form_->control("chkShow").value(), platform::kUnchecked);
}

TEST_F(KeysTest, AMenuWhoseKeyNoShownControlHoldsOpensWithAlt) {
  Alt(Qt::Key_F);  // the hidden "&Files" does not count
  auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
  ASSERT_NE(popup, nullptr);
  // title() returns the caption with its ampersand, as it was given to addMenu.
  EXPECT_EQ(popup->title(), "&File");
  // With the menu open, a letter without Alt chooses the item. It is sent to the popup, which
  // takes the keys while it is open.
  QTest::keyClick(popup, Qt::Key_X);
  EXPECT_EQ(events, (std::vector<std::string>{"mnuExit Click"}));
}

TEST_F(KeysTest, F10SelectsTheMenuBarAndATitlesLetterOpensItsMenu) {
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_F10);
  EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
  // After F10 the letter comes without Alt and goes to the titles alone. With Alt the same H would
  // select optBoth.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_H);
  QWidget* popup = QApplication::activePopupWidget();
  ASSERT_NE(popup, nullptr) << "the Help menu, although a control holds H";
  // The open menu comes before the controls: A chooses About here, although the window has a
  // button with that letter.
  QTest::keyClick(popup, Qt::Key_A);
  EXPECT_EQ(events, (std::vector<std::string>{"mnuAbout Click"}));

  // Alt pressed and let go alone does the same; Esc leaves the menu bar.
  QTest::keyPress(QApplication::focusWidget(), Qt::Key_Alt, Qt::AltModifier);
  // The release right after the press, with no key between them, is what makes this a lone Alt and
  // not the start of an access key.
  QTest::keyRelease(QApplication::focusWidget(), Qt::Key_Alt);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_F);
  auto* file = qobject_cast<QMenu*>(QApplication::activePopupWidget());
  ASSERT_NE(file, nullptr);
  EXPECT_EQ(file->title(), "&File");
  // The menu is closed directly, so the next F10 starts with no popup open.
  file->hide();
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_F10);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
  // After Esc the letter with Alt has to reach the button again. The last entry is compared
  // because events still holds the click on About.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::AltModifier);
  EXPECT_EQ(events.back(), "cmdDisplay Click") << "the window has its keys again";
}

// F10, or Alt pressed and let go alone, chooses the menu bar: its first
// title navy, Left and Right moving along the bar and round its ends, Down
// or Enter opening the menu with its first item highlighted. Esc in the menu
// goes back to its title; a second Esc leaves the bar, the focus where it was.
TEST_F(KeysTest, F10OrALoneAltChoosesTheFirstTitleAndArrowsEnterAndEscMoveOnTheBar) {
  auto* bar = WindowOf(*form_)->findChild<QMenuBar*>();
  ASSERT_NE(bar, nullptr);
  // Looks up the focused widget at the moment of each press, so the keys follow the focus wherever
  // choosing the bar puts it.
  auto key = [](Qt::Key k) { QTest::keyClick(QApplication::focusWidget(), k); };
  // choose selects the menu bar and open is the key that opens the chosen title's menu, so both
  // ways in and both ways to open are covered by two rows.
  struct Case {
    const char* name;
    std::function<void()> choose;
    Qt::Key open;
  };
  const Case cases[] = {
      {"F10, then Down", [&] { key(Qt::Key_F10); }, Qt::Key_Down},
      {"a lone Alt, then Enter",
       [] {
         QTest::keyPress(QApplication::focusWidget(), Qt::Key_Alt, Qt::AltModifier);
         QTest::keyRelease(QApplication::focusWidget(), Qt::Key_Alt);
       },
       Qt::Key_Return},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // One character stands for each title from left to right, with # for a navy one. The check at
    // the head of the loop also makes sure that the round before has left the bar as it found it.
    ASSERT_EQ(NavyTitles(*bar), "...");
    c.choose();
    EXPECT_EQ(NavyTitles(*bar), "#..");
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << "no menu opens yet";
    key(Qt::Key_Right);
    EXPECT_EQ(NavyTitles(*bar), ".#.");
    // Two presses from the second title: the first goes to the left end, the second round to the
    // last title.
    key(Qt::Key_Left);
    key(Qt::Key_Left);
    EXPECT_EQ(NavyTitles(*bar), "..#") << "round the left end";
    key(Qt::Key_Right);
    EXPECT_EQ(NavyTitles(*bar), "#..") << "round the right end";
    key(Qt::Key_Right);
    // Opened from the second title and not the first, so the test would notice if opening fell
    // back to the start of the bar.
    key(c.open);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->title(), "&Actions");
    EXPECT_EQ(NavyTitles(*bar), ".#.") << "the open title";
    EXPECT_TRUE(FirstItemNavy(*menu));
    // Esc is sent to the menu and closes just that; the next one goes through the focused widget
    // and leaves the bar.
    QTest::keyClick(menu, Qt::Key_Escape);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    EXPECT_EQ(NavyTitles(*bar), ".#.") << "back to its title";
    key(Qt::Key_Escape);
    EXPECT_EQ(NavyTitles(*bar), "...");
    EXPECT_TRUE(form_->control("cmdDisplay").hasFocus()) << "the focus where it was";
  }
  EXPECT_TRUE(events.empty()) << "nothing pressed or chosen";
}

// A click elsewhere in the window, or another window taking the focus,
// leaves the bar as Esc does. The mouse over a title marks nothing; a
// click on it opens it, navy.
TEST_F(KeysTest, AClickElsewhereOrAnotherWindowLeavesTheBarAndTheMouseMarksOnlyAnOpenTitle) {
  auto* bar = WindowOf(*form_)->findChild<QMenuBar*>();
  ASSERT_NE(bar, nullptr);
  QWidget* window = WindowOf(*form_);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_F10);
  ASSERT_EQ(NavyTitles(*bar), "#..");
  // Four pixels in from the bottom right corner, where no control lies. The click has to end the
  // bar's choice without moving the focus to something else.
  QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, QPoint(window->width() - 4, window->height() - 4));
  EXPECT_EQ(NavyTitles(*bar), "...") << "a click on the window's background";
  EXPECT_TRUE(form_->control("cmdDisplay").hasFocus());

  QTest::keyClick(QApplication::focusWidget(), Qt::Key_F10);
  ASSERT_EQ(NavyTitles(*bar), "#..");
  // A second top-level window that can become the active one. It is destroyed at the end of the
  // test.
  QWidget other;
  other.show();
  QApplication::setActiveWindow(&other);
  EXPECT_EQ(NavyTitles(*bar), "...") << "the window lost the focus";
  QApplication::setActiveWindow(window);
  EXPECT_TRUE(form_->control("cmdDisplay").hasFocus()) << "and has it back where it was";
  // Coming back to the window must not bring back the choice in the bar: the focus is restored to
  // the button, the mark is not.
  EXPECT_EQ(NavyTitles(*bar), "...");

  // The middle of the third title, in the bar's own coordinates, which are also the ones the mouse
  // calls expect.
  const QPoint help = bar->actionGeometry(bar->actions().at(2)).center();
  QTest::mouseMove(bar, help);
  EXPECT_EQ(NavyTitles(*bar), "...") << "the mouse over a title";
  QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, help);
  auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(NavyTitles(*bar), "..#");
  menu->hide();
  // Opening and closing a menu chooses nothing, and the click on the background presses nothing.
  EXPECT_TRUE(events.empty());
}

TEST_F(LooksTest, AMessageBoxCentresItsButtonsWithoutPicturesAndStaysOnTheScreen) {
  // 1800 characters without a line break of their own. In one line they would be far wider than a
  // screen, while the spaces give places to break.
  const QString longLine = QString("Winnings ").repeated(200);
  platform::TextSizedMessageBox box(QMessageBox::Information, "Winnings", longLine, QMessageBox::Ok);
  box.show();
  // Lets the pending layout and size changes take effect before positions are read.
  QApplication::processEvents();
  const QRect screen = box.screen()->availableGeometry();
  EXPECT_TRUE(screen.contains(box.frameGeometry())) << "long lines break";
  QAbstractButton* ok = box.button(QMessageBox::Ok);
  ASSERT_NE(ok, nullptr);
  // Either the button has no icon or the style tells dialogs not to show it; in both cases no
  // picture is drawn.
  EXPECT_TRUE(ok->icon().isNull() || QApplication::style()->styleHint(QStyle::SH_DialogButtonBox_ButtonsHaveIcons) == 0);
  // The button may lie inside another widget of the box, so its position is converted to the box's
  // coordinates before it is compared with the box's middle.
  const QPoint centre = ok->mapTo(&box, ok->rect().center());
  EXPECT_NEAR(centre.x(), box.width() / 2, 2) << "one button, centred";
  // These are the object names that Qt gives to the text and icon labels inside a QMessageBox,
  // which has no functions to reach them.
  auto* label = box.findChild<QLabel*>("qt_msgbox_label");
  auto* icon = box.findChild<QLabel*>("qt_msgboxex_icon_label");
  ASSERT_NE(icon, nullptr);
  EXPECT_LT(icon->geometry().right(), label->geometry().left()) << "the icon at the left of the text";
  EXPECT_LT(label->geometry().bottom(), ok->mapTo(&box, QPoint(0, 0)).y()) << "the buttons below";
  box.hide();
}

TEST_F(LooksTest, TheInputBoxHasItsPromptAtTheTopLeftItsButtonsAtTheRightAndItsEntryBelow) {
  platform::InputBoxDialog box("Set Delay", "Enter the delay", "10");
  EXPECT_EQ(box.text(), "10");
  // The box is not shown before this, so its parts must already be in place once it is
  // constructed. geometry() is relative to the parent widget, and the comparisons below need the
  // parts to share one.
  const QRect prompt = box.prompt()->geometry(), ok = box.ok()->geometry(), cancel = box.cancel()->geometry(),
              entry = box.entry()->geometry();
  EXPECT_LT(prompt.right(), ok.left());
  EXPECT_EQ(ok.left(), cancel.left());
  EXPECT_LT(ok.bottom(), cancel.top());
  // The entry must clear whichever reaches further down, the prompt or the lower button.
  EXPECT_GT(entry.top(), std::max(prompt.bottom(), cancel.bottom()));
  EXPECT_GT(entry.width(), box.width() * 9 / 10) << "across the bottom";
  EXPECT_TRUE(box.ok()->isDefault());
  // QFontInfo describes the font actually used after matching, so this compares the resulting
  // sizes and not the requests.
  EXPECT_EQ(QFontInfo(box.font()).pixelSize(), QFontInfo(platform::ToQFont({"MS Sans Serif", 8.25})).pixelSize());
}

// The rows of a box's grab that its icon and its text cover.
struct BoxRows {
  // First and last row with ink, counted from the top of the box, so icon and text can be compared
  // directly.
  std::pair<int, int> icon, text;
  // Starts at 1 so that lines() can divide even when RowsOf returns an empty value.
  int lineSpacing = 1;
  // Adding one line spacing before dividing makes a part of a line count as a line. With a spacing
  // of 13, text in rows 20 to 30 gives 23 / 13 = 1, and rows 20 to 43 give 36 / 13 = 2.
  int lines() const { return (text.second - text.first + lineSpacing) / lineSpacing; }
};

BoxRows RowsOf(QMessageBox& box) {
  // One picture of the whole box serves for both labels. The face is the background, against which
  // the rows with ink are found.
  const QImage image = GrabImage(&box);
  auto* label = box.findChild<QLabel*>("qt_msgbox_label");
  auto* icon = box.findChild<QLabel*>("qt_msgboxex_icon_label");
  // The empty value has icon rows 0 to 0, which fail the height check in the test of one-line
  // texts below.
  if (!label || !icon) return {};
  return {InkRows(image, icon->geometry(), kFace), InkRows(image, label->geometry(), kFace),
          QFontMetrics(label->font()).lineSpacing()};
}

// A text no taller than the icon stands centred on it, whatever the icon.
TEST_F(LooksTest, AOneLineTextStandsCentredOnTheIcon) {
  for (const QMessageBox::Icon icon :
       {QMessageBox::Information, QMessageBox::Critical, QMessageBox::Warning, QMessageBox::Question}) {
    SCOPED_TRACE(icon);
    platform::TextSizedMessageBox box(icon, "Brisavel", "This feature is not yet implemented", QMessageBox::Ok);
    box.show();
    QApplication::processEvents();
    const BoxRows rows = RowsOf(box);
    // Needs more than 20 rows of icon, as centring on an icon that was not drawn would mean
    // nothing.
    ASSERT_GT(rows.icon.second, rows.icon.first + 20) << "the icon is drawn";
    EXPECT_EQ(rows.lines(), 1);
    // The sum of the first and last row is twice the middle, which avoids halves. A difference of
    // 6 between the sums therefore allows the middles to be 3 pixels apart.
    EXPECT_NEAR(rows.text.first + rows.text.second, rows.icon.first + rows.icon.second, 6)
        << "text rows " << rows.text.first << "-" << rows.text.second << ", icon rows " << rows.icon.first << "-"
        << rows.icon.second;
    box.hide();
  }
}

// A line longer than five eighths of the screen breaks, so the box stands
// well inside the screen; the lines the text breaks itself stay as they are.
TEST_F(LooksTest, LongLinesBreakWellInsideTheScreenAndTheTextsOwnBreaksStay) {
  // 110 amounts in a row with no line break of their own, so the box has to break the text at the
  // spaces.
  QString prizes = "Elements: ";
  for (int amount = 0; amount < 110; ++amount) prizes += QString("$%1.00, ").arg(amount);
  struct Case {
    const char* title;
    QString text;
    int lines;  // 0: more than one
  };
  // The first two texts have no break and must get at least one. The last has one break and two
  // short halves, so it must come out as exactly two lines with none added.
  const Case cases[] = {
      {"Secret Disclaimer",
       "One more thing, while there is a lot of safeguards in here to protect game integrity, be careful.  "
       "Because I cannot guarantee that everything in here works all the time under all conditions.",
       0},
      {"Prizes", prizes, 0},
      {"Unsure about Terms -- Hmmm",
       "Hmmm, this game is pretty cool.\nIf you agree to the legal terms then give it a try and find out if you "
       "like it.",
       2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    platform::TextSizedMessageBox box(QMessageBox::Information, c.title, c.text, QMessageBox::Ok);
    box.show();
    QApplication::processEvents();
    const QRect screen = box.screen()->availableGeometry();
    // The limit is for the whole box, so it leaves room beyond the text for the icon and margins.
    // On a screen 800 pixels wide the box may take up to 600, and a text that is broken must make
    // it wider than 400.
    EXPECT_LE(box.width(), screen.width() * 3 / 4);
    const BoxRows rows = RowsOf(box);
    if (c.lines) {
      EXPECT_EQ(rows.lines(), c.lines);
    } else {
      EXPECT_GT(rows.lines(), 1);
      EXPECT_GT(box.width(), screen.width() / 2) << "broken at the room, not before";
    }
    box.hide();
  }
}

TEST_F(LooksTest, AMessageBoxIsAsWideAsItsLineOfTwentyNumbers) {
  QString numbers;
  // Gives the twenty numbers from 4 to 80. Every number has a space on both sides, so the line has
  // two spaces between numbers and one at its end.
  for (int n = 4; n <= 80; n += 4) numbers += QString(" %1 ").arg(n);
  platform::TextSizedMessageBox box(QMessageBox::Information, "Winning Numbers", numbers, QMessageBox::Ok);
  box.show();
  QApplication::processEvents();
  QApplication::processEvents();
  auto* label = box.findChild<QLabel*>("qt_msgbox_label");
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(RowsOf(box).lines(), 1);
  // The advance counts the spaces at both ends as well. A label narrower than that could break the
  // line before its last number.
  EXPECT_GE(label->width(), QFontMetrics(label->font()).horizontalAdvance(numbers));
  EXPECT_EQ(QFontInfo(label->font()).pixelSize(), QFontInfo(platform::ToQFont({"MS Sans Serif", 8.25})).pixelSize());
  box.hide();
}

// A focused list with nothing chosen shows the dotted focus rectangle on its
// first line, empty or not.
TEST_F(LooksTest, AFocusedListWithNothingChosenShowsItsFocusOnTheFirstLine) {
  // Runs with an empty list and with two entries. The empty one has no item whose rectangle could
  // be used, yet must show the focus in the same place.
  for (const int entries : {0, 2}) {
    SCOPED_TRACE(entries);
    auto& form = Make("frmList" + std::to_string(entries), [](TestForm& f) {
      f.add(ControlKind::CommandButton, "cmdFirst", 120, 120, 900, 375);
      f.add(ControlKind::ListBox, "lstNumbers", 120, 600, 1200, 1500);
    });
    // Adds 5 and 15 without choosing either, so the list index stays at -1.
    for (int i = 0; i < entries; ++i) form.control("lstNumbers").addItem(std::to_string(10 * i + 5));
    form.show();
    QApplication::setActiveWindow(WindowOf(form));
    // The viewport is the part of the list that holds the lines, without its border, so row 0 of
    // the picture is the top of the first line. The cast relies on the layer using an item view
    // for a list box.
    QWidget* lines = static_cast<QAbstractItemView*>(WidgetOf(form.control("lstNumbers")))->viewport();
    const int right = lines->width() - 3;
    // The button added first has the focus at this point. Seeing no dots now shows that those
    // found later come from the focus.
    EXPECT_FALSE(DottedRow(GrabImage(lines), 0, 2, right)) << "without the focus";
    form.control("lstNumbers").setFocus();
    // Taking the focus must not choose the first entry, or the rectangle would prove nothing about
    // a list without a choice.
    ASSERT_EQ(form.control("lstNumbers").listIndex(), -1);
    const QImage focused = GrabImage(lines);
    EXPECT_TRUE(DottedRow(focused, 0, 2, right)) << "the rectangle's top";
    // Looks below the top line for the next dotted row and stops at the first one. If there is
    // none, bottom stays 0 and the check for more than 5 fails.
    int bottom = 0;
    for (int y = 2; y < lines->height() && !bottom; ++y)
      if (DottedRow(focused, y, 2, right)) bottom = y;
    EXPECT_GT(bottom, 5) << "its bottom";
    // The list is about 100 pixels high, so the lower edge has to come within roughly the first 33
    // rows; a rectangle round the whole list would not pass.
    EXPECT_LT(bottom, lines->height() / 3) << "round one line";
    // Takes this form off the screen before the next round shows its own.
    form.hide();
  }
}

}  // namespace
}  // namespace platform_test
