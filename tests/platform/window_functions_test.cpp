// Windows left out of the task bar, and public functions called by name
// with a text argument.
#include <QWidget>

#include "tests/platform/test_form.h"

namespace platform_test {
namespace {

using platform::WindowOf;

class FunctionForm : public TestForm {
 public:
  explicit FunctionForm(std::string name) : TestForm(std::move(name)) {
    // The answer is the text's length in bytes, which lets a test see that the argument arrived
    // whole.
    defineFunction("Length", [](const std::string& text) { return static_cast<int>(text.size()); });
  }
};

using WindowFunctionsTest = PlatformTest;

TEST_F(WindowFunctionsTest, AWindowOutOfTheTaskBarIsAToolWindowBeforeAndAfterLoading) {
  // The first round sets the property while the window is laid out, the second on a window already
  // shown.
  for (bool afterLoad : {false, true}) {
    SCOPED_TRACE(afterLoad);
    auto& form = Make(afterLoad ? "frmAfter" : "frmBefore", [&](TestForm& f) {
      if (!afterLoad) f.setShowInTaskbar(false);
    });
    form.show();
    if (afterLoad) form.setShowInTaskbar(false);
    EXPECT_FALSE(form.showInTaskbar());
    EXPECT_EQ(WindowOf(form)->windowType(), Qt::Tool);
    // Qt hides a shown window when its type changes, so a switch after loading has to show it
    // again.
    EXPECT_TRUE(WindowOf(form)->isVisible());
    form.setShowInTaskbar(true);
    EXPECT_EQ(WindowOf(form)->windowType(), Qt::Window);
  }
}

TEST_F(WindowFunctionsTest, AFunctionByNameTakesItsTextAndAnswers) {
  platform::RegisterForm("frmFunctions", [] { return std::make_unique<FunctionForm>("frmFunctions"); });
  platform::Form& form = platform::FormNamed("frmFunctions");
  EXPECT_TRUE(form.hasFunction("Length"));
  EXPECT_EQ(form.call("Length", ""), 0);
  // Blanks and semicolons do not split the argument: the text arrives as one piece of 5 bytes.
  EXPECT_EQ(form.call("Length", "a b;c"), 5);
  EXPECT_FALSE(form.hasFunction("Width"));
  EXPECT_FALSE(form.hasProcedure("Length")) << "functions and procedures are apart";
  EXPECT_EQ(ErrorOf([&] { form.call("Width", "x"); }), platform::kNotSupported);
}

}  // namespace
}  // namespace platform_test
