// How the layer draws and takes keys as the platform the game was made for
// did: fonts with the named font's metrics, frames, back colours, the
// disabled look, option groups, tab order and access keys.
#include <QApplication>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "platform/message_box.h"
#include "platform/native.h"

#include "platform/color.h"
#include "tests/platform/test_form.h"

namespace platform_test {
namespace {

using platform::Control;
using platform::ControlKind;
using platform::WidgetOf;
using platform::WindowOf;

using LooksTest = PlatformTest;

// Measures the fonts the label widgets really carry, not the FontSpec that was asked for, so both
// the font substitution and its hand-over to the widget are covered. The expected sizes are in
// pixels.
TEST_F(LooksTest, AStandInFontHasTheNamedFontsLineHeightAndCellWidth) {
  struct Case {
    platform::FontSpec font;
    int lineHeight;  // or, for a proportional font, one pixel less
    int cellWidth;   // 0: proportional, not checked
  };
  const Case cases[] = {
      {{"Terminal", 9, true, false}, 12, 8},
      {{"Terminal", 9, false, false}, 12, 8},
      {{"MS Sans Serif", 8.25, true, false}, 13, 0},
      {{"MS Sans Serif", 8.25, false, false}, 13, 0},
      {{"Times New Roman", 18, true, true}, 27, 0},
      {{"Courier New", 10, false, false}, 15, 8},
  };
  // The labels share one name and differ by index, so the loop below finds case i again as
  // control("lblFont", i). Both loops must run over the same array in the same order.
  auto& form = Make("frmFonts", [&](TestForm& f) {
    for (size_t i = 0; i < std::size(cases); ++i)
      f.add(ControlKind::Label, "lblFont", 0, 300 * static_cast<int>(i), 3000, 300, nullptr, static_cast<int>(i))
          .setFont(cases[i].font);
  });
  form.show();
  for (size_t i = 0; i < std::size(cases); ++i) {
    const Case& c = cases[i];
    SCOPED_TRACE(c.font.name + " " + std::to_string(c.font.size));
    const QFontMetrics metrics(WidgetOf(form.control("lblFont", static_cast<int>(i)))->font());
    if (c.cellWidth) {
      EXPECT_EQ(metrics.height(), c.lineHeight);
      // Ten digits are measured together, so a fraction of a pixel in the advance shows up: a cell
      // of 8 must give exactly 80.
      EXPECT_EQ(metrics.horizontalAdvance(QString(10, '0')), 10 * c.cellWidth);
    } else {
      EXPECT_TRUE(metrics.height() == c.lineHeight || metrics.height() == c.lineHeight - 1) << metrics.height();
    }
  }
}

TEST_F(LooksTest, AFramesChildrenLieInsideItsBorderBelowTheCaption) {
  auto& form = Make("frmFrame", [](TestForm& f) {
    f.setFont({"MS Sans Serif", 8.25, true, false});
    Control& frame = f.add(ControlKind::Frame, "fraPattern", 120, 120, 2055, 4455);
    frame.setCaption("Patterns");
    f.add(ControlKind::OptionButton, "optTop", 120, 240, 1775, 255, &frame).setCaption("Top");
  });
  form.show();
  QWidget* frame = WidgetOf(form.control("fraPattern"));
  QWidget* top = WidgetOf(form.control("optTop"));
  EXPECT_EQ(top->parentWidget(), frame);
  // Form units are 15 to the pixel here: left 120 gives 8 and top 240 gives 16. The position
  // counts from the frame's corner, so neither border nor caption height is added.
  EXPECT_EQ(top->pos(), QPoint(8, 16)) << "placed from the frame's outer corner";
  const int border = platform::FrameBorderTop(form.control("fraPattern"));
  // The division drops the remainder, so a font height of 12 or 13 gives 6 in both cases.
  EXPECT_EQ(border, QFontMetrics(frame->font()).height() / 2) << "the top line runs through the caption";
  EXPECT_GT(top->y(), border + 1);
  // With the border at 6, the inner area starts at x 2 and y 8 and stops 2 pixels short of the
  // right and bottom edges. The option at (8, 16) must fit in it whole, not just by its corner.
  EXPECT_TRUE(frame->rect().adjusted(2, border + 2, -2, -2).contains(top->geometry()));
}

TEST_F(LooksTest, ButtonsKeepTheirFaceWhileOtherControlsFillTheirBackColour) {
  auto& form = Make("frmColours", [](TestForm& f) {
    f.add(ControlKind::CommandButton, "cmdPlay", 120, 120, 900, 375).setCaption("&Play");
    f.add(ControlKind::OptionButton, "optBoth", 120, 600, 900, 300).setCaption("&Both");
    f.add(ControlKind::Label, "lblSpots", 120, 1000, 900, 300).setCaption("Spots");
  });
  form.show();
  const platform::Color green = platform::Rgb(0, 128, 0);
  // The application's own button colour is the reference, so the check holds under whatever style
  // the tests run with.
  const QColor face = QApplication::palette().color(QPalette::Button);
  for (const char* name : {"cmdPlay", "optBoth", "lblSpots"}) form.control(name).setBackColor(green);
  QWidget* button = WidgetOf(form.control("cmdPlay"));
  EXPECT_EQ(button->palette().color(QPalette::Button), face);
  EXPECT_EQ(form.control("cmdPlay").backColor(), green) << "the property keeps what was set";
  QWidget* option = WidgetOf(form.control("optBoth"));
  EXPECT_EQ(option->palette().color(QPalette::Window), QColor(0, 128, 0));
  EXPECT_TRUE(option->autoFillBackground()) << "the whole rectangle";
  EXPECT_EQ(WidgetOf(form.control("lblSpots"))->palette().color(QPalette::Window), QColor(0, 128, 0));

  // A palette is set only when the colour shown changes: the style's
  // pixmap caches keep their keys. A handler that paints and restores
  // before the next pass changes nothing on the screen.
  const qint64 key = option->palette().cacheKey();
  // Setting the colour already shown must leave the palette alone. The cache key is compared
  // because a palette rebuilt with equal colours would pass a comparison of colours.
  form.control("optBoth").setBackColor(green);
  EXPECT_EQ(WidgetOf(form.control("optBoth"))->palette().cacheKey(), key);
  // Both changes happen inside one Run, so the colour ends where it began and the key must be the
  // one taken before.
  Run([&] {
    form.control("optBoth").setBackColor(platform::kButtonFace);
    form.control("optBoth").setBackColor(green);
  });
  EXPECT_EQ(WidgetOf(form.control("optBoth"))->palette().cacheKey(), key);
}

TEST_F(LooksTest, DisabledTextIsGreyWhateverItsForeColour) {
  auto& form = Make("frmDisabled", [](TestForm& f) {
    Control& label = f.add(ControlKind::Label, "lblStatus", 120, 120, 3000, 300);
    label.setForeColor(platform::kWhite);
    label.setBackColor(platform::kBlack);
    f.add(ControlKind::OptionButton, "optSpots", 120, 600, 900, 300).setCaption("&Spots");
    f.add(ControlKind::TextBox, "txtPattern", 120, 1000, 900, 300).setForeColor(platform::Rgb(0, 0, 192));
  });
  form.show();
  // Label and option are held to this exact grey; the text box, which draws with the Text role,
  // must merely differ from its enabled colour.
  const QColor grey = QApplication::palette().color(QPalette::Disabled, QPalette::WindowText);
  struct Case {
    const char* name;
    QPalette::ColorRole role;
  };
  for (const Case& c : {Case{"lblStatus", QPalette::WindowText}, Case{"optSpots", QPalette::WindowText},
                        Case{"txtPattern", QPalette::Text}}) {
    SCOPED_TRACE(c.name);
    Control& control = form.control(c.name);
    // Read before the control is disabled, and from the Active group by name, so the value is the
    // enabled text colour whatever state the widget is in.
    const QColor fore = WidgetOf(control)->palette().color(QPalette::Active, c.role);
    control.setEnabled(false);
    QWidget* w = WidgetOf(control);
    EXPECT_FALSE(w->isEnabled());
    EXPECT_NE(w->palette().color(QPalette::Disabled, c.role), fore);
    if (c.role == QPalette::WindowText) {
      EXPECT_EQ(w->palette().color(QPalette::Disabled, c.role), grey);
    }
  }
}

// An option group is one Tab stop, its selected option; arrows move within
// it and select. A label's access key moves the focus to the next control
// in tab order.
class TabTest : public PlatformTest {
 protected:
  void SetUp() override {
    PlatformTest::SetUp();
    form_ = &Make("frmTabs", [this](TestForm& f) {
      f.add(ControlKind::CommandButton, "cmdFirst", 120, 120, 900, 375);
      Control& frame = f.add(ControlKind::Frame, "fraMethod", 120, 600, 3600, 700);
      frame.setCaption("&Method");
      for (const char* name : {"optA", "optB", "optC"}) {
        // The fourth letter of the name sets the column: optA lies at 120, optB at 1220 and optC
        // at 2320, whose right edge of 3320 stays inside the frame's 3600.
        Control& o = f.add(ControlKind::OptionButton, name, 120 + 1100 * (name[3] - 'A'), 240, 1000, 300, &frame);
        o.setCaption(name);
        o.onClick = Note(std::string(name) + " Click");
      }
      f.add(ControlKind::Label, "lblSpots", 120, 1500, 900, 300).setCaption("Sp&ots");
      f.add(ControlKind::Label, "lblNote", 1200, 1500, 900, 300).setCaption("note");
      f.add(ControlKind::ComboBox, "cboSpots", 120, 1900, 1200, 300);
      f.add(ControlKind::CommandButton, "cmdLast", 120, 2400, 900, 375);
    });
    // Selects optB before the form is shown. The tests count on the middle option being selected,
    // so that a group entered at its first option would be noticed.
    form_->control("optB").setValue(-1);
    // Drops whatever the set-up recorded, so the tests see just the clicks their own keys cause.
    events.clear();
    form_->show();
    // Qt gives keyboard focus to widgets of the active window. Without this, hasFocus() and
    // QApplication::focusWidget(), on which the tests rely, would find nothing.
    QApplication::setActiveWindow(WindowOf(*form_));
  }
  // Returns the name of the first control that has the focus, or an empty string if none has.
  std::string Focused() const {
    for (int i = 0; i < form_->controlCount(); ++i)
      if (form_->controlAt(i).hasFocus()) return form_->controlAt(i).name();
    return "";
  }
  TestForm* form_ = nullptr;
};

TEST_F(TabTest, TabVisitsEachControlOnceAndAnOptionGroupAtItsSelectedOption) {
  WidgetOf(form_->control("cmdFirst"))->setFocus();
  std::vector<std::string> visited{Focused()};
  // Four Tabs pass the three other stops and come round to cmdFirst. The focus widget is asked for
  // again before each key, because the last key moved it.
  for (int i = 0; i < 4; ++i) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    visited.push_back(Focused());
  }
  EXPECT_EQ(visited, (std::vector<std::string>{"cmdFirst", "optB", "cboSpots", "cmdLast", "cmdFirst"}));
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
  EXPECT_EQ(Focused(), "cmdLast");
}

TEST_F(TabTest, ArrowsMoveWithinTheGroupAndSelect) {
  WidgetOf(form_->control("optB"))->setFocus();
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
  EXPECT_EQ(Focused(), "optC");
  EXPECT_EQ(form_->control("optC").value(), -1);
  EXPECT_EQ(form_->control("optB").value(), 0);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
  EXPECT_EQ(Focused(), "optA") << "round to the first";
  // From optA, Up wraps round to optC, which is now disabled, and so goes on to optB.
  form_->control("optC").setEnabled(false);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
  EXPECT_EQ(Focused(), "optB") << "a disabled option is passed over";
  // Moving by arrow clicks the option it lands on, once per move, and the disabled optC adds no
  // second entry.
  EXPECT_EQ(events, (std::vector<std::string>{"optC Click", "optA Click", "optB Click"}));
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  EXPECT_EQ(Focused(), "cboSpots");
}

TEST_F(TabTest, AccessKeysOfLabelsAndFramesMoveTheFocusToTheNextControl) {
  WidgetOf(form_->control("cmdFirst"))->setFocus();
  // The key goes to the window, not to the focused button, since an access key must work wherever
  // the focus is.
  QTest::keyClick(WindowOf(*form_), Qt::Key_O, Qt::AltModifier);
  EXPECT_EQ(Focused(), "cboSpots") << "past the label without an access key";
  // The control after the frame is optA, but optB is selected and so receives the focus.
  QTest::keyClick(WindowOf(*form_), Qt::Key_M, Qt::AltModifier);
  EXPECT_EQ(Focused(), "optB") << "a group takes the focus at its selected option";
  EXPECT_TRUE(events.empty()) << "the option is not clicked";
  form_->control("cboSpots").setEnabled(false);
  QTest::keyClick(WindowOf(*form_), Qt::Key_O, Qt::AltModifier);
  EXPECT_EQ(Focused(), "cmdLast") << "a disabled control is passed over";
  auto* label = qobject_cast<QLabel*>(WidgetOf(form_->control("lblSpots")));
  EXPECT_EQ(label->text(), "Sp&ots");
  // The label is its own buddy: that makes Qt treat the & as a mnemonic, while the focus move
  // checked above goes to another control.
  EXPECT_EQ(label->buddy(), label) << "Qt underlines the letter of a label with a buddy";
}

TEST_F(LooksTest, AMessageBoxIsAsWideAsItsLineOfTwentyNumbers) {
  QString numbers;
  // Builds twenty numbers, 4 to 80, with a space on both sides of each: 78 characters in which a
  // line break could fall at any gap.
  for (int n = 4; n <= 80; n += 4) numbers += QString(" %1 ").arg(n);
  // Opened with show() rather than exec(), so the test goes on to measure the box without waiting
  // for an answer.
  platform::TextSizedMessageBox box(QMessageBox::Information, "Winning Numbers", numbers, QMessageBox::Ok);
  box.show();
  QApplication::processEvents();
  QApplication::processEvents();
  // Qt's own object name for the text label inside a QMessageBox. The assertion below ends the
  // test if it is not found, before the pointer is used.
  auto* label = box.findChild<QLabel*>("qt_msgbox_label");
  ASSERT_NE(label, nullptr);
  EXPECT_LT(label->height(), 2 * QFontMetrics(label->font()).lineSpacing()) << "one line";
  EXPECT_GE(label->width(), QFontMetrics(label->font()).horizontalAdvance(numbers));
  // QFontInfo gives the size of the font actually matched; QFont::pixelSize() would return -1 for
  // a font set in points.
  EXPECT_EQ(QFontInfo(label->font()).pixelSize(), QFontInfo(platform::ToQFont({"MS Sans Serif", 8.25})).pixelSize());
  box.hide();
}

}  // namespace
}  // namespace platform_test
