// The list, focus and window routines the dialogs share.
#include <QApplication>

#include "engine/game_state.h"
#include "platform/app.h"
#include "platform/testing.h"
#include "tests/support/keno_test.h"
#include "window/main_window.h"
#include "window/window_routines.h"

namespace {

using namespace window;

// A dialog with a number list and a text box, as the input dialogs have.
class ListDialog : public platform::Form {
 public:
  // The name given here is the one SetUp registers and dialog() looks up, so all three must agree.
  ListDialog() : platform::Form("frmListDialog") {
    add(platform::ControlKind::ListBox, "lstNumbers", 120, 120, 1200, 2000);
    add(platform::ControlKind::TextBox, "txtNumber", 1440, 120, 1200, 285);
  }
};

class WindowRoutinesTest : public testing_support::KenoTest {
 protected:
  // The form is registered before dialog() is first called, because it is made by name. It is
  // shown at once, since controls in a hidden window cannot take the focus.
  void SetUp() override {
    KenoTest::SetUp();
    platform::RegisterForm("frmListDialog", [] { return std::make_unique<ListDialog>(); });
    dialog().show();
  }
  platform::Form& dialog() { return platform::FormNamed("frmListDialog"); }
  platform::Control& list() { return dialog().control("lstNumbers"); }
  // Empties the list first, so that it holds exactly the given entries in the given order.
  void Fill(std::initializer_list<const char*> entries) {
    list().clear();
    for (const char* e : entries) list().addItem(e);
  }
  // Copies the rows from top to bottom, so that order and text can be compared in one go.
  std::vector<std::string> Entries() {
    std::vector<std::string> out;
    for (int i = 0; i < list().listCount(); ++i) out.push_back(list().list(i));
    return out;
  }
};

TEST_F(WindowRoutinesTest, SortListNumbersSortsByValue) {
  struct Case {
    std::vector<const char*> in;
    std::vector<std::string> out;
  };
  // Sorted as text, "10" would come before "2" and "9"; by value the result is 2, 9, 10. The lists
  // of one entry and none cover the cases with nothing to swap.
  const Case cases[] = {
      {{"9", "10", "2"}, {"2", "9", "10"}},
      {{"80", "1", "45", "7", "12"}, {"1", "7", "12", "45", "80"}},
      {{"5"}, {"5"}},
      {{}, {}},
  };
  for (const Case& c : cases) {
    list().clear();
    for (const char* e : c.in) list().addItem(e);
    SortListNumbers(list());
    EXPECT_EQ(Entries(), c.out);
  }
}

TEST_F(WindowRoutinesTest, SwapListElementsRewritesTheMovedEntryAsItsValue) {
  Fill({"3", "12"});
  SwapListElements(list(), 0, 1);
  EXPECT_EQ(Entries(), (std::vector<std::string>{"12", "3"}));
  // The entry moved down is turned into a number and back, so "07" arrives in row 1 as "7".
  Fill({"07", "5"});
  SwapListElements(list(), 0, 1);
  EXPECT_EQ(Entries(), (std::vector<std::string>{"5", "7"}));
}

TEST_F(WindowRoutinesTest, SwapListElementsOutOfBoundsEndsTheProgram) {
  Fill({"3"});
  // Row 1 does not exist in a list of one entry. Run returns false because the routine ends the
  // program after its box.
  EXPECT_FALSE(Run([this] { SwapListElements(list(), 0, 1); }));
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, "List element out of bounds");
  EXPECT_EQ(boxes[0].title, "SwapListElements");
  EXPECT_EQ(boxes[0].style, platform::kCritical);
  EXPECT_TRUE(platform::Ended());
}

TEST_F(WindowRoutinesTest, ListTests) {
  Fill({});
  EXPECT_EQ(ListIsEmpty(list()), keno::kTrue);
  EXPECT_EQ(ListHasSelection(list()), keno::kFalse);
  // Row 0 is out of bounds too when the list is empty.
  EXPECT_EQ(InListBounds(list(), 0), keno::kFalse);
  // Qt gives a widget the focus only in the active window, so the dialog is activated before the
  // focus is tested.
  QApplication::setActiveWindow(platform::WindowOf(dialog()));
  // With no row to select the result is false, but the list itself still takes the focus.
  EXPECT_EQ(FocusListItem(list(), 0), keno::kFalse);
  EXPECT_TRUE(list().hasFocus());

  Fill({"4", "8"});
  EXPECT_EQ(ListIsEmpty(list()), keno::kFalse);
  // Two entries make rows 0 and 1 valid; 2 and -1 are the nearest values outside.
  EXPECT_EQ(InListBounds(list(), 1), keno::kTrue);
  EXPECT_EQ(InListBounds(list(), 2), keno::kFalse);
  EXPECT_EQ(InListBounds(list(), -1), keno::kFalse);
  EXPECT_EQ(FocusListItem(list(), 0), keno::kTrue);
  EXPECT_EQ(list().listIndex(), 0);
  EXPECT_EQ(ListHasSelection(list()), keno::kTrue);
}

TEST_F(WindowRoutinesTest, ClearAndFocusOnAHiddenBoxStillEmptiesIt) {
  platform::Control& box = dialog().control("txtNumber");
  box.setText("12");
  box.setVisible(false);
  // The focus cannot go to a hidden box, which is reported, but the text must be gone all the
  // same.
  ClearAndFocus(box);
  EXPECT_EQ(box.text(), "");
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, "Attempt to set invisible focus");
  EXPECT_EQ(boxes[0].title, "Clear text and retry");

  box.setVisible(true);
  box.setText("12");
  QApplication::setActiveWindow(platform::WindowOf(dialog()));
  ClearAndFocus(box);
  EXPECT_EQ(box.text(), "");
  EXPECT_TRUE(box.hasFocus());
}

// Asks for the toolbar, which this test never opens, and for the dialog after hiding it. Both
// calls must pass without a box and without ending the program.
TEST_F(WindowRoutinesTest, FocusFormByNameIgnoresUnknownAndHiddenWindows) {
  FocusFormByName("frmKenoTool");
  dialog().hide();
  FocusFormByName("frmListDialog");
  EXPECT_TRUE(boxes.empty());
  EXPECT_FALSE(platform::Ended());
}

TEST_F(WindowRoutinesTest, AccessorsStoreWhatTheyAreGiven) {
  SetReturnFormName("frmKenoTool");
  EXPECT_EQ(GetReturnFormName(), "frmKenoTool");
  SetToolbarShown(keno::kTrue);
  EXPECT_EQ(GetToolbarShown(), keno::kTrue);
  // 5 is neither of the two flag values, so getting it back shows that the setter keeps the number
  // as given and does not reduce it to true or false.
  SetInputDialogOpen(5);
  EXPECT_EQ(GetInputDialogOpen(), 5);
  platform::Control& box = dialog().control("txtNumber");
  SetKeypadTarget(&box);
  // The pointer must lead to the very same control, which still belongs to the dialog.
  EXPECT_EQ(GetKeypadTarget(), &box);
}

// The main window's timer and buttons are used here, so the game has to be started first.
TEST_F(WindowRoutinesTest, SimulationTimerAndFetchToolbar) {
  ASSERT_TRUE(StartGame());
  SetSimulationTimer(keno::kTrue);
  EXPECT_TRUE(platform::TheForm<window::KenoWindow>().control("tmrSimulation").enabled());
  SetSimulationTimer(keno::kFalse);
  EXPECT_FALSE(platform::TheForm<window::KenoWindow>().control("tmrSimulation").enabled());

  ASSERT_TRUE(Run([] { FetchToolbar(); }));
  const auto shown = ShownStatusTexts();
  // Fetching disables the controls for its duration, and they must be enabled again at the end, as
  // the Play button confirms.
  EXPECT_EQ(shown, (std::vector<std::string>{"Fetching toolbar", "Controls disabled", "Controls enabled"}));
  EXPECT_TRUE(platform::TheForm<window::KenoWindow>().control("cmdPlay").enabled());
}

TEST_F(WindowRoutinesTest, ReconfigureWindowOnlySaysItIsDisabled) {
  ASSERT_TRUE(StartGame());
  // The position is noted before the calls, to show afterwards that neither value of the flag
  // moved the button.
  const int left = platform::TheForm<window::KenoWindow>().control("cmdPlay").left();
  for (keno::Flag regular : {keno::kFalse, keno::kTrue}) {
    // Emptied on each pass, so that one box is expected for each call.
    boxes.clear();
    ASSERT_TRUE(Run([regular] { ReconfigureWindow(regular); }));
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "This feature is not working and has been disabled");
    EXPECT_EQ(boxes[0].style, platform::kCritical);
    EXPECT_EQ(boxes[0].title, "Brisavel");
  }
  EXPECT_EQ(platform::TheForm<window::KenoWindow>().control("cmdPlay").left(), left);
}

}  // namespace
