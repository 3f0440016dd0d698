// A button's caption that is wider than the button breaks at a blank into
// two lines, as on the desktop the game was made for.
#include <QPushButton>

#include "tests/platform/test_form.h"

namespace {

using platform::ControlKind;

class ButtonTextTest : public platform_test::PlatformTest {};

TEST_F(ButtonTextTest, AWideCaptionBreaksAtTheBlankThatBalancesTheLines) {
  platform_test::TestForm& form = Make("frmButtons", [](platform_test::TestForm& f) {
    f.add(ControlKind::CommandButton, "cmdNarrow", 0, 0, 1215, 495).setCaption("&Remove Number");
    f.add(ControlKind::CommandButton, "cmdWide", 0, 600, 3000, 495).setCaption("&Remove Number");
    f.add(ControlKind::CommandButton, "cmdOneWord", 0, 1200, 300, 495).setCaption("&Somethingwide");
  });
  form.show();
  auto shown = [&](const char* name) { return static_cast<QPushButton*>(platform::WidgetOf(form.control(name)))->text(); };
  EXPECT_EQ(shown("cmdNarrow"), "&Remove\nNumber");
  EXPECT_EQ(shown("cmdWide"), "&Remove Number");
  EXPECT_EQ(shown("cmdOneWord"), "&Somethingwide");
  // The caption itself stays as the program set it, also when set later.
  form.control("cmdNarrow").setCaption("Get Three Matches");
  EXPECT_EQ(form.control("cmdNarrow").caption(), "Get Three Matches");
  EXPECT_EQ(shown("cmdNarrow").count('\n'), 1);
}

}  // namespace
