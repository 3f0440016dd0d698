// The winning grid window: display only (a user's click is undone), Grid
// Reset, and what each cause of a close request does to it.
#include <QCheckBox>
#include <QTest>

#include "engine/grid.h"
#include "engine/status.h"
#include "platform/testing.h"
#include "tests/support/game_test.h"
#include "window/winning_grid_window.h"

namespace {

using namespace keno;

// Every test here starts from a game that StartQuickly has brought up. The helpers name a box by
// its winning number, 1 to 80, while the control array counts from 0, so number 7 is element 6.
class WinningGridWindowTest : public testing_support::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    ASSERT_TRUE(StartQuickly());
  }
  static platform::Form& Grid() { return platform::TheForm<window::WinningGridWindow>(); }
  static platform::Control& Box(int n) { return Grid().control("chkWinningGrid", n - 1); }
  static void Click(int n) { QTest::mouseClick(platform::WidgetOf(Box(n)), Qt::LeftButton); }
  // Reads the state from the Qt widget itself, coded like the control's value (0 cleared, 1
  // ticked, 2 grayed), so that a test can tell whether the two agree after a click.
  static int Shown(int n) {
    const Qt::CheckState s = static_cast<QCheckBox*>(platform::WidgetOf(Box(n)))->checkState();
    return s == Qt::Checked ? 1 : s == Qt::PartiallyChecked ? 2 : 0;
  }
};

TEST_F(WinningGridWindowTest, AUsersClickOnABoxIsUndoneAtOnce) {
  ASSERT_TRUE(Grid().visible());
  ASSERT_EQ(GetGridPassedTest(), kTrue);
  // Ticks boxes 5 to 24. Box 1 stays cleared and box 5 is ticked, which gives two of the three
  // starting states.
  GiveWinningNumbers({5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24});
  ASSERT_TRUE(Run(ShowWinningNumbersOnGrid));
  SetWinningGrid(7, platform::kGrayed);

  // A cleared and a ticked box stay as they were; a grayed one, which the
  // click ticks, ends cleared.
  struct Case {
    int n;
    // Two clicks on each box: the second shows that the undo also holds from the state the first
    // one left.
    std::vector<int> afterEachClick;
  };
  for (const Case& c : {Case{1, {0, 0}}, Case{5, {1, 1}}, Case{7, {0, 0}}}) {
    SCOPED_TRACE(c.n);
    for (const int value : c.afterEachClick) {
      Click(c.n);
      EXPECT_EQ(Box(c.n).value(), value);
      EXPECT_EQ(Shown(c.n), value);
    }
  }
  EXPECT_EQ(GetGridChanged(), kTrue);
  EXPECT_TRUE(statusTexts.empty());
}

TEST_F(WinningGridWindowTest, GridResetRunsTheTestSequenceOnTheLiveGridOnlyAfterTheSelfTest) {
  GiveWinningNumbers({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20});
  ASSERT_TRUE(Run(ShowWinningNumbersOnGrid));
  // Gives box 30 a colour of its own, so that the return to the button face further down proves
  // something.
  WinningCellColor(30, kGreen);
  platform::Control& reset = Grid().control("cmdGridTest");
  EXPECT_FALSE(reset.enabled()) << "the user cannot press it";

  std::vector<int> values;
  // Records the value at each click event of box 1. Setting a box to the value it already has adds
  // no entry, which is why the sequence of three steps yields only 2 and 0.
  Box(1).onClick = [&values] { values.push_back(Box(1).value()); };
  // Calls the handler directly, since the button is disabled.
  ASSERT_TRUE(Run(Grid().control("cmdGridTest").onClick));
  // Box 1 was checked: checked again, grayed, cleared.
  EXPECT_EQ(values, (std::vector<int>{2, 0}));
  EXPECT_EQ(GridBoxes(platform::kUnchecked).size(), 80u);
  EXPECT_EQ(Box(30).backColor(), platform::kButtonFace);
  EXPECT_EQ(GetGridPassedTest(), kTrue);
  EXPECT_TRUE(Box(1).enabled());

  // Hidden, the grid has no passed test: Grid Reset refuses and changes nothing.
  HideWinningGrid();
  SetSystemDelayOn(kFalse);
  // Both records are emptied here so that the checks below see only what the refused reset does.
  statusTexts.clear();
  values.clear();
  ASSERT_TRUE(Run(Grid().control("cmdGridTest").onClick));
  EXPECT_EQ(statusTexts, std::vector<std::string>{"Cannot reset winning number grid"});
  EXPECT_TRUE(values.empty());
}

// One cause of a close request, whether the form is still loaded afterwards, and the status texts
// expected from it.
struct CloseCase {
  int cause;
  bool staysLoaded;
  std::vector<std::string> texts;
};

class GridCloseTest : public WinningGridWindowTest, public ::testing::WithParamInterface<CloseCase> {};

TEST_P(GridCloseTest, EachCauseHidesTheGridAndOnlyTheCloseBoxKeepsItLoaded) {
  const CloseCase& c = GetParam();
  SetSystemDelayOn(kFalse);
  // The menu item must be checked beforehand, or finding it unchecked after the close would prove
  // nothing.
  ASSERT_TRUE(KenoControl("mnuWinningGrid").checked());
  ASSERT_TRUE(Run([&c] { platform::RequestClose(Grid(), c.cause); }));

  EXPECT_FALSE(Grid().visible());
  EXPECT_EQ(Grid().loaded(), c.staysLoaded);
  EXPECT_EQ(WinningGridLoaded, c.staysLoaded ? kTrue : kFalse);
  EXPECT_EQ(GetGridPassedTest(), kFalse);
  EXPECT_FALSE(KenoControl("mnuWinningGrid").checked());
  EXPECT_EQ(ShownStatusTexts(), c.texts);

  // A later game leaves the closed grid untouched.
  GiveWinningNumbers({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20});
  // On an open grid this draw would tick 20 boxes.
  ASSERT_TRUE(Run(ShowWinningNumbersOnGrid));
  EXPECT_EQ(GridBoxes(platform::kChecked).size(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Causes, GridCloseTest,
                         ::testing::Values(CloseCase{platform::kCloseByUser, true, {"Winning number grid disabled by user"}},
                                           CloseCase{platform::kCloseByProgram, false, {}},
                                           CloseCase{platform::kCloseBySessionEnd, false, {}},
                                           CloseCase{platform::kCloseByTaskManager, false,
                                                     {"Winning grid disabled by task manager"}}));

}  // namespace
