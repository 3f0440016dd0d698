// The pattern chooser: Done stores the selected pattern, and the winning
// numbers stop being valid when the pattern played changes.
#include "engine/game_state.h"
#include "engine/pattern.h"
#include "engine/status.h"
#include "tests/support/game_test.h"
#include "window/pattern_window.h"

namespace {

using namespace keno;

class PatternWindowTest : public testing_support::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    ASSERT_TRUE(StartQuickly());
    GiveWinningNumbers({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20});
  }
  static platform::Form& Chooser() { return platform::TheForm<window::PatternWindow>(); }
  // Opens the chooser as the Pattern Play button does, without waiting on it.
  static void Open() { Chooser().show(); }
  static bool Done() { return Run(Chooser().control("cmdDone").onClick); }
};

TEST_F(PatternWindowTest, DoneStoresTheSelectedPatternAndUnloads) {
  struct Case {
    const char* option;
    const char* pattern;
    Flag validAfter;
  };
  const Case cases[] = {
      {"optRows", "Rows", kFalse},
      {"optRows", "Rows", kTrue},  // the pattern already played is set again
      {"optNone", "None", kFalse},
      {"optColumns", "Columns", kFalse},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.option);
    WinningNumbersValid = kTrue;
    statusTexts.clear();
    Open();
    // A fresh load selects the current pattern.
    EXPECT_NE(Chooser().control(std::string("opt") + GetPattern()).value(), 0);
    Chooser().control(c.option).setValue(-1);
    ASSERT_TRUE(Done());
    EXPECT_FALSE(Chooser().loaded());
    EXPECT_EQ(GetPattern(), c.pattern);
    EXPECT_EQ(KenoControl("txtPattern").text(), c.pattern);
    EXPECT_EQ(ShownStatusTexts(), std::vector<std::string>{std::string("Keno pattern set to ") + c.pattern});
    EXPECT_EQ(WinningNumbersValid, c.validAfter);
  }
}

TEST_F(PatternWindowTest, TheCloseBoxAndDoneWithoutASelectionChangeNothing) {
  Open();
  Chooser().control("optTop").setValue(-1);
  ASSERT_TRUE(Run([] { platform::RequestClose(Chooser(), platform::kCloseByUser); }));
  EXPECT_FALSE(Chooser().loaded());
  EXPECT_EQ(GetPattern(), "None");
  EXPECT_EQ(WinningNumbersValid, kTrue);

  // A pattern the chooser does not know leaves it with no selection.
  CurrentPattern = "Diagonal";
  Open();
  EXPECT_TRUE(BoxShown("Unknown pattern: [Diagonal]"));
  statusTexts.clear();
  ASSERT_TRUE(Done());
  EXPECT_EQ(GetPattern(), "Diagonal");
  EXPECT_TRUE(statusTexts.empty());
  EXPECT_EQ(WinningNumbersValid, kTrue);
}

}  // namespace
