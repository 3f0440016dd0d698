// Controls of the platform layer, driven through their real widgets: kinds
// and their properties, keys (default and cancel buttons, KeyPress), buttons,
// text, lists, option groups, check boxes, timers, menus, bars, toolbars and
// image lists, and looks.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QToolButton>
#include <chrono>
#include <thread>

#include "platform/color.h"
#include "tests/platform/test_form.h"

namespace platform_test {
namespace {

using platform::Control;
using platform::ControlKind;
using platform::WidgetOf;
using platform::WindowOf;

using ControlsTest = PlatformTest;

// Each row gets a control of its own on one shared form, so a write made by one row can't change
// what another row sees. Rows with error 0 guard the other side: they show that the refusals
// belong to the kind and not to the property as such.
TEST_F(ControlsTest, APropertyTheKindLacksRaises438) {
  // One row: a control of this kind is made, use is run on it, and the error it raises must equal
  // error. A value of 0 means that use must raise nothing; what only labels the failure message.
  struct Case {
    ControlKind kind;
    const char* what;
    std::function<void(Control&)> use;
    int error;
  };
  // Short name that keeps the table rows on one line.
  constexpr int kLacks = platform::kNotSupported;
  const Case cases[] = {
      {ControlKind::Line, "Enabled", [](Control& c) { c.setEnabled(false); }, kLacks},
      {ControlKind::Line, "read Enabled", [](Control& c) { (void)c.enabled(); }, kLacks},
      {ControlKind::Line, "MousePointer", [](Control& c) { c.setMousePointer(11); }, kLacks},
      {ControlKind::Timer, "MousePointer", [](Control& c) { c.setMousePointer(11); }, kLacks},
      {ControlKind::Timer, "Visible", [](Control& c) { c.setVisible(false); }, kLacks},
      {ControlKind::Timer, "Caption", [](Control& c) { c.setCaption("x"); }, kLacks},
      {ControlKind::Menu, "MousePointer", [](Control& c) { c.setMousePointer(11); }, kLacks},
      {ControlKind::Menu, "read MousePointer", [](Control& c) { (void)c.mousePointer(); }, kLacks},
      {ControlKind::Menu, "BackColor", [](Control& c) { c.setBackColor(platform::kWhite); }, kLacks},
      {ControlKind::Label, "Text", [](Control& c) { c.setText("x"); }, kLacks},
      {ControlKind::Label, "Interval", [](Control& c) { c.setInterval(10); }, kLacks},
      {ControlKind::Label, "Value", [](Control& c) { c.setValue(1); }, kLacks},
      {ControlKind::TextBox, "Caption", [](Control& c) { c.setCaption("x"); }, kLacks},
      {ControlKind::TextBox, "AddItem", [](Control& c) { c.addItem("x"); }, kLacks},
      {ControlKind::CommandButton, "Checked", [](Control& c) { c.setChecked(true); }, kLacks},
      {ControlKind::CheckBox, "Default", [](Control& c) { c.setDefault(true); }, kLacks},
      {ControlKind::Image, "BackColor", [](Control& c) { c.setBackColor(platform::kWhite); }, kLacks},
      {ControlKind::Image, "Focus", [](Control& c) { c.setFocus(); }, kLacks},
      {ControlKind::Label, "TabStop", [](Control& c) { c.setTabStop(false); }, kLacks},
      {ControlKind::Timer, "Refresh", [](Control& c) { c.refresh(); }, kLacks},
      // What the kinds do have.
      {ControlKind::Timer, "Enabled", [](Control& c) { c.setEnabled(false); }, 0},
      {ControlKind::Menu, "Enabled", [](Control& c) { c.setEnabled(false); }, 0},
      {ControlKind::Menu, "Checked", [](Control& c) { c.setChecked(true); }, 0},
      {ControlKind::Label, "MousePointer", [](Control& c) { c.setMousePointer(11); }, 0},
      {ControlKind::Label, "BackColor", [](Control& c) { c.setBackColor(platform::kWhite); }, 0},
      {ControlKind::Line, "Visible", [](Control& c) { c.setVisible(false); }, 0},
      {ControlKind::ProgressBar, "Value", [](Control& c) { c.setValue(50); }, 0},
      {ControlKind::TextBox, "TabStop", [](Control& c) { c.setTabStop(false); }, 0},
      // Values out of their range.
      {ControlKind::CheckBox, "Value 3", [](Control& c) { c.setValue(3); }, platform::kInvalidCall},
      {ControlKind::ProgressBar, "Value 101", [](Control& c) { c.setValue(101); }, platform::kInvalidCall},
      {ControlKind::Timer, "Interval -1", [](Control& c) { c.setInterval(-1); }, platform::kInvalidCall},
      {ControlKind::ListBox, "List -1", [](Control& c) { (void)c.list(-1); },
       platform::kInvalidPropertyIndex},
      {ControlKind::ListBox, "ListIndex 0 of none", [](Control& c) { c.setListIndex(0); },
       platform::kInvalidPropertyIndex},
      {ControlKind::ComboBox, "Text not listed", [](Control& c) { c.setText("x"); },
       platform::kPropertyReadOnly},
  };
  auto& form = Make("frmKinds", [&](TestForm& f) {
    // Menu rows need a parent to hang under, so this top menu is added first. It has its own name
    // and takes no number from the count below.
    Control& menu = f.addMenu("mnuTop", "&Top");
    int n = 0;
    for (const Case& c : cases) {
      // The name comes from the row's place in the table: row 0 is ctl0, row 1 is ctl1. The loop
      // that runs the rows counts in the same way, so both must walk the whole table in the same
      // order.
      const std::string name = "ctl" + std::to_string(n++);
      if (c.kind == ControlKind::Menu)
        f.addMenu(name, "&Item", &menu);
      else
        f.add(c.kind, name, 0, 0, 300, 300);
    }
  });
  // Shown before the rows run, so each access meets a control of a loaded window and not one that
  // is still being built.
  form.show();
  int n = 0;
  for (const Case& c : cases) {
    Control& control = form.control("ctl" + std::to_string(n++));
    // A row that fails does not stop the loop; the kind and the property in the message tell which
    // one it was.
    EXPECT_EQ(ErrorOf([&] { c.use(control); }), c.error) << control.typeName() << " " << c.what;
  }
}

// A window with a text box, a default, a cancel and another button.
class KeysTest : public PlatformTest {
 protected:
  // The base set-up runs first, since Make and the events list come from the base class. The form
  // is shown at the end, so each test starts with live widgets and with formKey and textKey still
  // empty.
  void SetUp() override {
    PlatformTest::SetUp();
    form_ = &Make("frmKeys", [this](TestForm& f) {
      Control& text = f.add(ControlKind::TextBox, "txtEntry", 120, 120, 1200, 300);
      // The key arrives by reference: what the handler leaves in it is what gets typed, and 0
      // types nothing. It is recorded before textKey can replace it, so events holds the key as
      // the text box received it.
      text.onKeyPress = [this](int& key) {
        events.push_back("txtEntry KeyPress " + std::to_string(key));
        // An empty std::function throws when called, hence the test before the call. With textKey
        // unset the key passes through unchanged.
        if (textKey) key = textKey(key);
      };
      // The default button: Enter presses it unless another button has the key. cmdCancel below
      // plays the same part for Esc, and cmdOther has neither role.
      Control& ok = f.add(ControlKind::CommandButton, "cmdOK", 120, 600, 900, 375);
      ok.setDefault(true);
      ok.onClick = Note("cmdOK Click");
      Control& cancel = f.add(ControlKind::CommandButton, "cmdCancel", 1200, 600, 900, 375);
      cancel.setCancel(true);
      cancel.onClick = Note("cmdCancel Click");
      f.add(ControlKind::CommandButton, "cmdOther", 2400, 600, 900, 375).onClick = Note("cmdOther Click");
      f.add(ControlKind::CheckBox, "chkPlain", 120, 1200, 900, 300);
    });
    // Like the text box handler, this records the key first and then lets formKey replace it. With
    // key preview on it runs before the control's own handler, which then gets the replaced key.
    form_->onKeyPress = [this](int& key) {
      events.push_back("Form KeyPress " + std::to_string(key));
      if (formKey) key = formKey(key);
    };
    form_->show();
  }
  // A null name stands for the window itself, which lets a table row send its key to no control at
  // all.
  QWidget* Widget(const char* name) { return name ? WidgetOf(form_->control(name)) : WindowOf(*form_); }

  // Set in SetUp before a test body runs, so the tests use it without a null check.
  TestForm* form_ = nullptr;
  // Read anew at each key press, so a test can swap them between keys without building another
  // form. Left empty, they leave the key alone.
  std::function<int(int)> textKey, formKey;
};

// Enter sent to a button presses that button, even the cancel button; sent anywhere else it
// presses the default button. Esc presses the cancel button wherever it is sent.
TEST_F(KeysTest, EnterPressesTheDefaultOrTheFocusedButtonAndEscTheCancelButton) {
  struct Case {
    // Names the control that gets the key.
    const char* to;  // nullptr: the window itself
    Qt::Key key;
    std::string pressed;
  };
  const Case cases[] = {
      {"txtEntry", Qt::Key_Return, "cmdOK Click"},      {"txtEntry", Qt::Key_Enter, "cmdOK Click"},
      {"chkPlain", Qt::Key_Return, "cmdOK Click"},      {"cmdOther", Qt::Key_Return, "cmdOther Click"},
      {"cmdCancel", Qt::Key_Return, "cmdCancel Click"}, {"cmdOK", Qt::Key_Return, "cmdOK Click"},
      {nullptr, Qt::Key_Return, "cmdOK Click"},         {"txtEntry", Qt::Key_Escape, "cmdCancel Click"},
      {"cmdOther", Qt::Key_Escape, "cmdCancel Click"},  {"cmdOK", Qt::Key_Escape, "cmdCancel Click"},
      {nullptr, Qt::Key_Escape, "cmdCancel Click"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.to ? c.to : "window") + " " + std::to_string(c.key));
    events.clear();
    // The key is sent straight to the named widget, so the rows need no step that moves the focus
    // and can stand in any order.
    QTest::keyClick(Widget(c.to), c.key);
    // The whole list is compared, so this also proves that the key pressed one button once and
    // raised no KeyPress: an extra "txtEntry KeyPress 13" would fail the row.
    EXPECT_EQ(events, std::vector<std::string>{c.pressed});
  }
  // Keys taken by a button must leave no trace in the text box, although several rows sent Enter
  // or Esc to it.
  EXPECT_EQ(form_->control("txtEntry").text(), "");
}

// A default button that is disabled, or a cancel button that is hidden, does not take its key. The
// key then goes on to the text box as an ordinary character, 13 for Enter and 27 for Esc.
TEST_F(KeysTest, EnterAndEscWithoutAUsableButtonAreTypedKeys) {
  form_->control("cmdOK").setEnabled(false);
  form_->control("cmdCancel").setVisible(false);
  QTest::keyClick(Widget("txtEntry"), Qt::Key_Return);
  QTest::keyClick(Widget("txtEntry"), Qt::Key_Escape);
  EXPECT_EQ(events, (std::vector<std::string>{"txtEntry KeyPress 13", "txtEntry KeyPress 27"}));

  events.clear();
  // Enabled again before the default role is taken away, so that the missing role is the one
  // reason left for Enter to be typed.
  form_->control("cmdOK").setEnabled(true);
  form_->control("cmdOK").setDefault(false);
  QTest::keyClick(Widget("txtEntry"), Qt::Key_Return);
  EXPECT_EQ(events, (std::vector<std::string>{"txtEntry KeyPress 13"})) << "no default button";
}

// Without key preview the window's handler is passed over when a control has the key. With it, the
// window goes first and can change or swallow the key: 97 turned into 66 by the window reaches the
// text box as 66, and 0 does not reach it.
TEST_F(KeysTest, TypedKeysReachTheFocusedControlAndWithKeyPreviewTheWindowFirst) {
  struct Case {
    const char* to;
    bool preview;
    std::function<int(int)> formKey, textKey;
    // The expected events in their order, then the text that txtEntry must hold afterwards. The
    // text is checked for rows that send the key elsewhere too, where it must stay empty.
    std::vector<std::string> events;
    std::string typed;
  };
  auto zero = [](int) { return 0; };
  // Turns 'a' (97) into 'B' (66), a different letter, so the typed text shows that the handler's
  // key was used and not a mere change of case. Other keys pass through.
  auto upper = [](int k) { return k == 'a' ? 'B' : k; };
  const Case cases[] = {
      {"txtEntry", false, {}, {}, {"txtEntry KeyPress 97"}, "a"},
      {"txtEntry", true, {}, {}, {"Form KeyPress 97", "txtEntry KeyPress 97"}, "a"},
      {"txtEntry", true, zero, {}, {"Form KeyPress 97"}, ""},
      {"txtEntry", false, {}, zero, {"txtEntry KeyPress 97"}, ""},
      {"txtEntry", false, {}, upper, {"txtEntry KeyPress 97"}, "B"},
      {"txtEntry", true, upper, {}, {"Form KeyPress 97", "txtEntry KeyPress 66"}, "B"},
      // A control without a KeyPress handler keeps its keys from the window.
      {"cmdOther", false, {}, {}, {}, ""},
      {"cmdOther", true, {}, {}, {"Form KeyPress 97"}, ""},
      {nullptr, false, {}, {}, {"Form KeyPress 97"}, ""},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(n++);
    events.clear();
    // The form serves all rows, so each row sets everything the one before may have left behind:
    // the text, key preview and both handlers' replacements.
    form_->control("txtEntry").setText("");
    form_->setKeyPreview(c.preview);
    formKey = c.formKey;
    textKey = c.textKey;
    // Key_A without a modifier types a small 'a', the 97 in the table.
    QTest::keyClick(Widget(c.to), Qt::Key_A);
    EXPECT_EQ(events, c.events);
    EXPECT_EQ(form_->control("txtEntry").text(), c.typed);
  }
}

// Backspace has a character code, 8, and so raises KeyPress and still deletes: "12" becomes "1".
// End and Left move the caret and must not show up in events.
TEST_F(KeysTest, BackspaceAndControlKeysAreTypedKeysToo) {
  form_->control("txtEntry").setText("12");
  // Puts the caret behind the 2, wherever setText left it, so that Backspace has that digit to
  // delete.
  QTest::keyClick(Widget("txtEntry"), Qt::Key_End);
  QTest::keyClick(Widget("txtEntry"), Qt::Key_Backspace);
  QTest::keyClick(Widget("txtEntry"), Qt::Key_Left);  // no character: no KeyPress
  EXPECT_EQ(events, (std::vector<std::string>{"txtEntry KeyPress 8"}));
  EXPECT_EQ(form_->control("txtEntry").text(), "1");
}

// Checks which events a click raises, in which order and with which numbers. MouseDown comes
// before Click, the space bar counts as a click on a button, and the right mouse button raises
// MouseDown without a Click.
TEST_F(ControlsTest, ButtonsAndLabelsAnswerTheMouseAndDisabledOnesDoNot) {
  auto& form = Make("frmMouse", [this](TestForm& f) {
    f.add(ControlKind::CommandButton, "cmdGo", 120, 120, 900, 375).onClick = Note("cmdGo Click");
    Control& label = f.add(ControlKind::Label, "lblStatus", 120, 600, 2400, 300);
    label.onClick = Note("lblStatus Click");
    // The arguments are the button, the modifier keys and the position. The position is in the
    // form's units, 15 to a pixel: a click at pixel (4, 2) must arrive as 60 and 30.
    label.onMouseDown = [this](int b, int s, int x, int y) {
      events.push_back("lblStatus MouseDown " + std::to_string(b) + " " + std::to_string(s) + " " +
                       std::to_string(x) + " " + std::to_string(y));
    };
  });
  form.show();
  // Finds the bare area of the window. Pixel (300, 220) is 4500 by 3300 in form units, beyond the
  // label, which ends at 2520 by 900, so no control lies under the point.
  QWidget* client = WindowOf(form)->childAt(QPoint(300, 220));
  QTest::mouseClick(WidgetOf(form.control("cmdGo")), Qt::LeftButton);
  QTest::keyClick(WidgetOf(form.control("cmdGo")), Qt::Key_Space);
  // The left button is reported as 1 and Shift as 1; the right button in the next step is 2 with
  // no modifier, 0.
  QTest::mouseClick(WidgetOf(form.control("lblStatus")), Qt::LeftButton, Qt::ShiftModifier, QPoint(4, 2));
  QTest::mouseClick(WidgetOf(form.control("lblStatus")), Qt::RightButton, Qt::NoModifier, QPoint(4, 2));
  // A click on the bare area belongs to the form, so it lands in form.log and not in events.
  // Control is reported as 2, which gives "MouseDown 1 2".
  QTest::mouseClick(client, Qt::LeftButton, Qt::ControlModifier);
  EXPECT_EQ(events, (std::vector<std::string>{"cmdGo Click", "cmdGo Click", "lblStatus MouseDown 1 1 60 30",
                                              "lblStatus Click", "lblStatus MouseDown 2 0 60 30"}));
  // The clicks on the button and the label must not be passed on to the form, or they would add
  // entries here.
  EXPECT_EQ(form.log, (std::vector<std::string>{"Initialize", "Load", "MouseDown 1 2", "Click"}));

  events.clear();
  form.control("cmdGo").setEnabled(false);
  form.control("lblStatus").setEnabled(false);
  QTest::mouseClick(WidgetOf(form.control("cmdGo")), Qt::LeftButton);
  QTest::mouseClick(WidgetOf(form.control("lblStatus")), Qt::LeftButton);
  // A disabled button ignores a click made by code as well as one made by the mouse. Once enabled
  // again, the same call raises Click.
  form.control("cmdGo").click();
  EXPECT_TRUE(events.empty());
  form.control("cmdGo").setEnabled(true);
  form.control("cmdGo").click();
  EXPECT_EQ(events, (std::vector<std::string>{"cmdGo Click"}));
}

// Typing raises one Change for each character. A write from code raises one for the whole write,
// and none when the text stays the same.
TEST_F(ControlsTest, TextBoxesRaiseChangeForTypingAndForCode) {
  auto& form = Make("frmText", [this](TestForm& f) {
    f.add(ControlKind::TextBox, "txtEntry", 120, 120, 1200, 300).onChange = Note("Change");
    Control& lines = f.add(ControlKind::TextBox, "txtLines", 120, 600, 2400, 900);
    // Set while the form is being built, before the window is shown.
    lines.setMultiLine(true);
    lines.onChange = Note("Lines Change");
  });
  form.show();
  Control& text = form.control("txtEntry");
  QTest::keyClicks(WidgetOf(text), "42");
  EXPECT_EQ(text.text(), "42");
  EXPECT_EQ(events, (std::vector<std::string>{"Change", "Change"}));
  events.clear();
  // The first write turns "42" into "7" and raises Change; the second finds "7" already there and
  // raises nothing.
  text.setText("7");
  text.setText("7");
  EXPECT_EQ(events, (std::vector<std::string>{"Change"})) << "only a change is a Change";
  EXPECT_EQ(static_cast<QLineEdit*>(WidgetOf(text))->text(), "7");

  events.clear();
  Control& lines = form.control("txtLines");
  QTest::keyClicks(WidgetOf(lines), "ab");
  EXPECT_EQ(lines.text(), "ab");
  // Replaces "ab" in a single step, so it adds one Change to the two from typing, even though the
  // new text has two lines.
  lines.setText("x\ny");
  EXPECT_EQ(events, (std::vector<std::string>{"Lines Change", "Lines Change", "Lines Change"}));
}

// Selecting by key, by index and by text all end in the same Click, and the model and the widget
// must agree on the selected row after each.
TEST_F(ControlsTest, ListBoxSelectionFromTheUserAndFromCodeRaisesClick) {
  auto& form = Make("frmList", [this](TestForm& f) {
    Control& list = f.add(ControlKind::ListBox, "lstNumbers", 120, 120, 1200, 1500);
    // The text is read inside the handler, so the selection must already be updated when Click is
    // raised; otherwise the entry selected before would be recorded. The handler keeps a reference
    // to the control, which must stay where it is while the form lives.
    list.onClick = [this, &list] { events.push_back("Click " + list.text()); };
  });
  form.show();
  Control& list = form.control("lstNumbers");
  auto* widget = static_cast<QListWidget*>(WidgetOf(list));
  for (const char* e : {"10", "20", "30"}) list.addItem(e);
  EXPECT_EQ(list.listIndex(), -1);
  EXPECT_EQ(widget->count(), 3);
  // A Qt widget has the focus only while its window is active, so without this the setFocus below
  // would not take hold.
  QApplication::setActiveWindow(WindowOf(form));
  widget->setFocus();
  ASSERT_TRUE(widget->hasFocus());
  EXPECT_EQ(list.listIndex(), -1) << "the focus alone chooses nothing";
  EXPECT_TRUE(events.empty());

  // With nothing selected, the first Down selects row 0 and the second row 1, which gives "Click
  // 10" and "Click 20".
  QTest::keyClick(widget, Qt::Key_Down);
  QTest::keyClick(widget, Qt::Key_Down);
  EXPECT_EQ(list.listIndex(), 1);
  list.setListIndex(2);
  EXPECT_EQ(widget->currentRow(), 2);
  // Writing the text selects the entry that reads the same, here row 0, and raises Click as an
  // index write does.
  list.setText("10");
  EXPECT_EQ(events, (std::vector<std::string>{"Click 10", "Click 20", "Click 30", "Click 10"}));

  // Removes the selected entry. The selection becomes none and does not slide to the entry that
  // moves up; the list is now 20, 30.
  list.removeItem(0);
  EXPECT_EQ(list.listIndex(), -1);
  // Index 1 exists, so 30 is replaced by 33. Index 5 lies past the end, so 40 is appended as entry
  // 2 without a gap, which makes three entries.
  list.setList(1, "33");
  list.setList(5, "40");
  EXPECT_EQ(list.listCount(), 3);
  EXPECT_EQ(list.list(1), "33");
  EXPECT_EQ(list.list(2), "40");
  // Reading one past the last entry gives an empty string. A negative index is an error instead,
  // as the table of property errors above checks.
  EXPECT_EQ(list.list(3), "");
  EXPECT_EQ(widget->item(1)->text(), "33");
  EXPECT_EQ(widget->count(), 3);
  list.clear();
  EXPECT_EQ(widget->count(), 0);
  // The list is empty by now, so even index 0 is out of range.
  EXPECT_EQ(ErrorOf([&] { list.removeItem(0); }), platform::kInvalidCall);
}

// The combo box must show nothing while the list index is -1. A QComboBox by itself makes the
// first item added to an empty box current, so the layer has to hold that back.
TEST_F(ControlsTest, ComboBoxShowsWhatItsListIndexSays) {
  auto& form = Make("frmCombo", [this](TestForm& f) {
    Control& spots = f.add(ControlKind::ComboBox, "cboSpots", 120, 120, 1200, 300);
    spots.onClick = [this, &spots] { events.push_back("Click " + spots.text()); };
    // An entry added this early must still reach the widget: the index checks below count it as
    // entry 0.
    spots.addItem("1 Spot");  // before the window loads
  });
  form.show();
  Control& spots = form.control("cboSpots");
  auto* widget = static_cast<QComboBox*>(WidgetOf(spots));
  spots.addItem("2 Spots");
  spots.addItem("3 Spots");
  EXPECT_EQ(spots.listIndex(), -1);
  EXPECT_EQ(widget->currentIndex(), -1) << "no entry shown while none is selected";
  EXPECT_EQ(spots.text(), "");

  spots.setListIndex(1);
  EXPECT_EQ(widget->currentIndex(), 1);
  // Selects entry 2 by its text. Up then moves from 2 to 1, and that choice by the user must come
  // back into the model's list index.
  spots.setText("3 Spots");
  EXPECT_EQ(widget->currentText(), "3 Spots");
  QTest::keyClick(widget, Qt::Key_Up);
  EXPECT_EQ(spots.listIndex(), 1);
  EXPECT_EQ(events, (std::vector<std::string>{"Click 2 Spots", "Click 3 Spots", "Click 2 Spots"}));

  spots.clear();
  EXPECT_EQ(widget->currentIndex(), -1);
  // The box is empty again, the case in which Qt would select the new item on its own. The index
  // must stay -1 in the widget and in the model.
  spots.addItem("4 Spots");
  EXPECT_EQ(widget->currentIndex(), -1);
  EXPECT_EQ(spots.listIndex(), -1);
}

// Selecting an option clears the others in its own container and no others. Two options sit in the
// frame and two directly on the form, so each pair must keep its own selection.
TEST_F(ControlsTest, OptionButtonsFormOneGroupPerContainer) {
  auto& form = Make("frmOptions", [this](TestForm& f) {
    Control& frame = f.add(ControlKind::Frame, "fraMethod", 120, 120, 2400, 1200);
    int top = 240;
    for (const char* n : {"optA1", "optA2"}) {
      // The last argument makes the frame the container. The second loop leaves it out, which puts
      // its options on the form itself.
      f.add(ControlKind::OptionButton, n, 120, top, 1800, 300, &frame).onClick =
          Note(std::string(n) + " Click");
      top += 360;
    }
    for (const char* n : {"optB1", "optB2"}) {
      // After the first loop top is 960, so these two lie at 1560 and 1920, below the frame, which
      // ends at 1320. The mouse clicks therefore can't hit the frame by mistake.
      f.add(ControlKind::OptionButton, n, 120, top + 600, 1800, 300).onClick =
          Note(std::string(n) + " Click");
      top += 360;
    }
  });
  form.show();
  auto value = [&](const char* n) { return form.control(n).value(); };
  auto shown = [&](const char* n) {
    return static_cast<QRadioButton*>(WidgetOf(form.control(n)))->isChecked();
  };
  auto click = [&](const char* n) { QTest::mouseClick(WidgetOf(form.control(n)), Qt::LeftButton); };

  // Selecting from code raises Click too. A selected option reads as -1 and one not selected as 0.
  form.control("optB2").setValue(-1);
  click("optA1");
  click("optA2");
  click("optA2");  // already selected: no Click
  EXPECT_EQ(events, (std::vector<std::string>{"optB2 Click", "optA1 Click", "optA2 Click"}));
  EXPECT_EQ(value("optA1"), 0);
  EXPECT_EQ(value("optA2"), -1);
  EXPECT_EQ(value("optB2"), -1) << "another container, another group";
  // Compares the model with what the widgets show for all four, which would reveal a group that Qt
  // keeps differently from the model.
  for (const char* n : {"optA1", "optA2", "optB1", "optB2"}) EXPECT_EQ(shown(n), value(n) != 0) << n;

  events.clear();
  // The first write selects optB1, clears optB2 and raises the one Click. The second changes
  // nothing, and the third clears optB1 without a Click and without selecting its neighbour, so
  // the group ends with none selected.
  form.control("optB1").setValue(true);
  form.control("optB1").setValue(true);
  form.control("optB1").setValue(false);
  EXPECT_EQ(events, (std::vector<std::string>{"optB1 Click"}));
  EXPECT_EQ(value("optB1"), 0);
  EXPECT_EQ(value("optB2"), 0);
  EXPECT_EQ(value("optA2"), -1);
  for (const char* n : {"optA1", "optA2", "optB1", "optB2"}) EXPECT_EQ(shown(n), value(n) != 0) << n;

  events.clear();
  // A click on a disabled option must neither raise Click nor select it. Its group has no
  // selection at this point, so any change would show.
  form.control("optB2").setEnabled(false);
  click("optB2");
  EXPECT_TRUE(events.empty());
  EXPECT_FALSE(shown("optB2"));
}

// The values are 0, 1 and 2, and a write that changes nothing raises no Click: writing 1, 1, 2, 0,
// 0, 2 gives four Clicks, for 1, 2, 0 and 2.
TEST_F(ControlsTest, CheckBoxesTakeThreeValuesAndRaiseClickOnEachChange) {
  auto& form = Make("frmCheck", [this](TestForm& f) {
    Control& box = f.add(ControlKind::CheckBox, "chkGrid", 120, 120, 1800, 300);
    box.onClick = [this, &box] { events.push_back("Click " + std::to_string(box.value())); };
  });
  form.show();
  Control& box = form.control("chkGrid");
  auto* widget = static_cast<QCheckBox*>(WidgetOf(box));
  // Translates Qt's check state into the control's numbers, with 2 for the partly checked box, so
  // that both sides can be compared directly.
  auto shown = [&] {
    const Qt::CheckState s = widget->checkState();
    return s == Qt::Checked ? 1 : s == Qt::PartiallyChecked ? 2 : 0;
  };

  for (const int v : {1, 1, 2, 0, 0, 2}) {
    box.setValue(v);
    EXPECT_EQ(shown(), v);
  }
  EXPECT_EQ(events, (std::vector<std::string>{"Click 1", "Click 2", "Click 0", "Click 2"}));

  events.clear();
  // The box starts at 2 from the writes above. The first click takes it to 1, and from there
  // clicks switch between 0 and 1 without coming back to 2.
  for (int i = 0; i < 3; ++i) {
    QTest::mouseClick(widget, Qt::LeftButton);
    EXPECT_EQ(shown(), box.value());
  }
  // The space bar acts as a fourth click and takes the box from 1 to 0, the state the disabled box
  // must keep below.
  QTest::keyClick(widget, Qt::Key_Space);
  EXPECT_EQ(events, (std::vector<std::string>{"Click 1", "Click 0", "Click 1", "Click 0"}));

  events.clear();
  box.setEnabled(false);
  QTest::mouseClick(widget, Qt::LeftButton);
  EXPECT_TRUE(events.empty());
  EXPECT_EQ(shown(), 0);
}

// A timer runs only while its window is loaded, it is enabled and its interval is above 0. While
// its handler is running, a further tick must not start the handler again.
TEST_F(ControlsTest, TimersTickWhileEnabledWithAnIntervalAndNeverReenterTheirHandler) {
  // depth counts the handler calls that are open at the moment and deepest remembers the highest
  // count. A tick raised inside the handler would bring deepest to 2.
  int ticks = 0, depth = 0, deepest = 0;
  auto& form = Make("frmTimer", [&](TestForm& f) {
    Control& timer = f.addTimer("tmrTick", 1, true);
    timer.onTimer = [&] {
      ++ticks;
      ++depth;
      deepest = std::max(deepest, depth);
      // Only the first tick waits, or each later one would hold the test up as well.
      if (ticks == 1) {
        // Waits long enough for further ticks to fall due.
        for (int i = 0; i < 20; ++i) {
          std::this_thread::sleep_for(std::chrono::milliseconds(1));
          // Handles events while the handler is still open, which is when a second tick could get
          // in. The timer's interval is 1, so ticks fall due during the wait.
          platform::DoEvents();
        }
      }
      --depth;
    };
  });
  Control& timer = form.control("tmrTick");
  EXPECT_FALSE(platform::TimerRunning(timer)) << "not before its window loads";
  form.load();
  EXPECT_TRUE(platform::TimerRunning(timer));
  // Further ticks must still come after the long first one: holding them back during the handler
  // must not stop the timer.
  ASSERT_TRUE(PumpUntil([&] { return ticks >= 3; }));
  EXPECT_EQ(deepest, 1);

  // An interval of 0 stops the timer although Enabled stays true, so setting 5 is enough to start
  // it again.
  timer.setInterval(0);
  EXPECT_FALSE(platform::TimerRunning(timer));
  timer.setInterval(5);
  EXPECT_TRUE(platform::TimerRunning(timer));
  timer.setEnabled(false);
  EXPECT_FALSE(platform::TimerRunning(timer));
  timer.setEnabled(true);
  EXPECT_TRUE(platform::TimerRunning(timer));

  // The control outlives the unload and keeps its Enabled and Interval, which is why loading again
  // starts it without another write.
  platform::Unload(form);
  EXPECT_FALSE(platform::TimerRunning(timer)) << "stopped with its window";
  form.load();
  EXPECT_TRUE(platform::TimerRunning(timer));
}

// Choosing an item runs its handler but does not change its check mark; the program sets that
// itself. Qt flips a checkable action when it is triggered, so the layer has to keep the mark in
// step with the model.
TEST_F(ControlsTest, MenuItemsRunTheirClickAndLeaveTheCheckMarkToTheProgram) {
  auto& form = Make("frmMenus", [this](TestForm& f) {
    Control& options = f.addMenu("mnuOptions", "&Options");
    f.addMenu("mnuStatus", "Show &Status", &options).onClick = Note("mnuStatus Click");
    f.addMenu("mnuBar", "-", &options);
    // A menu inside a menu, to show that an item two levels down runs its handler as well.
    Control& more = f.addMenu("mnuMore", "&More", &options);
    f.addMenu("mnuDeep", "&Deep", &more).onClick = Note("mnuDeep Click");
    // This default button must stay unpressed. If Enter in the open menu got through to the
    // window, "cmdOK Click" would turn up in events.
    Control& ok = f.add(ControlKind::CommandButton, "cmdOK", 120, 120, 900, 375);
    ok.setDefault(true);
    ok.onClick = Note("cmdOK Click");
  });
  form.show();
  QAction* status = nullptr;
  // The action is found by its caption, since the test needs Qt's own object to see what the menu
  // really shows.
  for (QAction* a : WindowOf(form)->findChildren<QAction*>())
    if (a->text() == "Show &Status") status = a;
  ASSERT_NE(status, nullptr);
  Control& item = form.control("mnuStatus");

  platform::TriggerMenu(item);
  EXPECT_FALSE(item.checked());
  EXPECT_FALSE(status->isChecked());
  EXPECT_FALSE(status->isCheckable()) << "an unchecked item shows no check box";
  item.setChecked(true);
  EXPECT_TRUE(status->isChecked());
  // Now the item is checked and so checkable, the case in which Qt would clear the mark by itself.
  // It must survive the trigger.
  platform::TriggerMenu(item);
  EXPECT_TRUE(item.checked());
  EXPECT_TRUE(status->isChecked());
  // Takes the place of the handler that recorded, so later choices of this item leave no event.
  // That is why events holds "mnuStatus Click" just twice, from the two triggers above.
  item.onClick = [&item] { item.setChecked(!item.checked()); };
  platform::TriggerMenu(item);
  EXPECT_FALSE(item.checked());
  EXPECT_FALSE(status->isChecked());

  platform::TriggerMenu(form.control("mnuDeep"));
  EXPECT_TRUE(form.control("mnuBar").isSeparator());
  // Enter in an open menu chooses its item, not the window's default button.
  auto* menu = qobject_cast<QMenu*>(status->parent());
  ASSERT_NE(menu, nullptr);
  // Opens the menu without waiting for a choice, so the test can go on and send the key.
  menu->popup(QPoint(0, 0));
  menu->setActiveAction(status);
  // Runs the item's handler, which turns the mark from off to on; the last check of the test
  // relies on this.
  QTest::keyClick(menu, Qt::Key_Return);
  EXPECT_FALSE(menu->isVisible());
  // A disabled item ignores its trigger, so "mnuDeep Click" stays in events once, from the earlier
  // call.
  form.control("mnuDeep").setEnabled(false);
  platform::TriggerMenu(form.control("mnuDeep"));
  EXPECT_EQ(events, (std::vector<std::string>{"mnuStatus Click", "mnuStatus Click", "mnuDeep Click"}));
  EXPECT_TRUE(item.checked()) << "the item's own Click set it";
}

// A value above the range is refused and the old one kept, while a range that shrinks below the
// value pulls the value in.
TEST_F(ControlsTest, ProgressAndScrollBarsKeepTheirValueInRange) {
  auto& form = Make("frmBars", [this](TestForm& f) {
    f.add(ControlKind::ProgressBar, "prbResults", 120, 120, 2400, 300);
    f.add(ControlKind::HScrollBar, "hsbDelay", 120, 600, 2400, 300).onChange = Note("Change");
  });
  form.show();
  Control& bar = form.control("prbResults");
  bar.setRange(0, 20);
  bar.setValue(15);
  EXPECT_EQ(static_cast<QProgressBar*>(WidgetOf(bar))->value(), 15);
  EXPECT_EQ(static_cast<QProgressBar*>(WidgetOf(bar))->maximum(), 20);
  // 21 is one above the maximum of 20. The write must fail before anything is stored, so the bar
  // still holds 15.
  EXPECT_EQ(ErrorOf([&] { bar.setValue(21); }), platform::kInvalidCall);
  EXPECT_EQ(bar.value(), 15);
  // The value 15 no longer fits, so it becomes 10, the new maximum, without an error.
  bar.setRange(0, 10);
  EXPECT_EQ(bar.value(), 10);

  Control& delay = form.control("hsbDelay");
  delay.setRange(0, 5000);
  delay.setValue(2500);
  auto* scroll = static_cast<QScrollBar*>(WidgetOf(delay));
  // Three pixels from the right edge lies the arrow, which moves the bar by one step, 2500 to
  // 2501. With the write from code above that makes two Changes; setting the range raised none.
  QTest::mouseClick(scroll, Qt::LeftButton, {},
                    QPoint(scroll->width() - 3, scroll->height() / 2));  // right arrow
  EXPECT_EQ(delay.value(), 2501);
  EXPECT_EQ(scroll->value(), 2501);
  EXPECT_EQ(events, (std::vector<std::string>{"Change", "Change"}));
}

// Follows properties from the model to the Qt widgets, both right after the window is shown and
// when they are written later.
TEST_F(ControlsTest, EnabledVisibleColoursPointerAndCaptionsReachTheWidgets) {
  const QString picture = QDir::temp().filePath("kenoplay-platform-picture.png");
  // A small picture made on the spot, so the test depends on no file from elsewhere. It must exist
  // until setPicture has run and is removed at the end.
  QImage(8, 6, QImage::Format_RGB32).save(picture);
  auto& form = Make("frmLooks", [](TestForm& f) {
    f.add(ControlKind::Label, "lblSpots", 120, 120, 1200, 300).setCaption("&Spots && <b>more</b>");
    f.add(ControlKind::CommandButton, "cmdQuit", 120, 600, 900, 375).setCaption("&Quit");
    f.add(ControlKind::TextBox, "txtPattern", 120, 1100, 900, 300);
    f.add(ControlKind::Image, "imgLogo", 1500, 120, 600, 450);
  });
  form.show();
  Control& label = form.control("lblSpots");
  auto* labelWidget = static_cast<QLabel*>(WidgetOf(label));
  // Qt underlines the access key and shows "&&" as "&".
  EXPECT_EQ(labelWidget->text(), "&Spots && <b>more</b>");
  // Plain text keeps Qt from reading the caption as markup, so the b tags show as they were
  // written.
  EXPECT_EQ(labelWidget->textFormat(), Qt::PlainText);
  EXPECT_EQ(label.caption(), "&Spots && <b>more</b>");
  // A carriage return, alone or with its line feed, breaks the line.
  label.setCaption("Regular Play Results: \rNo pattern played\r\nlast");
  EXPECT_EQ(labelWidget->text(), "Regular Play Results: \nNo pattern played\nlast");
  EXPECT_EQ(static_cast<QPushButton*>(WidgetOf(form.control("cmdQuit")))->text(), "&Quit");

  label.setBackColor(platform::Rgb(0, 128, 0));
  label.setForeColor(platform::Rgb(192, 0, 0));
  EXPECT_EQ(labelWidget->palette().color(QPalette::Window), QColor(0, 128, 0));
  EXPECT_EQ(labelWidget->palette().color(QPalette::WindowText), QColor(192, 0, 0));
  // A system colour is no fixed value: it has to be looked up in the application's palette, here
  // the colour of buttons.
  label.setBackColor(platform::kButtonFace);
  EXPECT_EQ(labelWidget->palette().color(QPalette::Window), QApplication::palette().color(QPalette::Button));
  Control& text = form.control("txtPattern");
  text.setBackColor(platform::kWhite);
  // A text box paints its background with the Base role, where a label uses Window, so the same
  // property must set a different role.
  EXPECT_EQ(WidgetOf(text)->palette().color(QPalette::Base), QColor(255, 255, 255));

  Control& quit = form.control("cmdQuit");
  quit.setMousePointer(platform::kPointerHourglass);
  EXPECT_EQ(WidgetOf(quit)->cursor().shape(), Qt::WaitCursor);
  quit.setMousePointer(platform::kPointerDefault);
  // The default pointer means no cursor of its own, not an arrow. With the attribute cleared, the
  // widget takes the cursor of its parent, and so a pointer set on the form can show through.
  EXPECT_FALSE(WidgetOf(quit)->testAttribute(Qt::WA_SetCursor));
  EXPECT_EQ(quit.mousePointer(), platform::kPointerDefault);
  form.setMousePointer(platform::kPointerHourglass);
  // The point lies on the bare area of the window, clear of all four controls.
  EXPECT_EQ(WindowOf(form)->childAt(QPoint(300, 220))->cursor().shape(), Qt::WaitCursor);

  quit.setEnabled(false);
  EXPECT_FALSE(WidgetOf(quit)->isEnabled());
  quit.setVisible(false);
  // isHidden tells whether the widget itself was hidden, while isVisible below also needs its
  // window to be on screen.
  EXPECT_TRUE(WidgetOf(quit)->isHidden());
  EXPECT_FALSE(quit.visible());
  quit.setVisible(true);
  EXPECT_TRUE(WidgetOf(quit)->isVisible());

  form.control("imgLogo").setPicture(picture.toStdString());
  EXPECT_FALSE(static_cast<QLabel*>(WidgetOf(form.control("imgLogo")))->pixmap().isNull());
  QFile::remove(picture);
}

// A write of the value a property holds does not reach the widget: a widget
// changed behind the model's back stays as it is until a write changes the
// value. The effects that come with a write stay: selecting the selected
// entry raises Click again, and the enabled timer keeps running.
TEST_F(ControlsTest, AWriteOfTheValueHeldLeavesTheWidgetAloneAndKeepsItsEffects) {
  // The values given here are the ones the cases write back as already held, so the two must be
  // changed together.
  auto& form = Make("frmSame", [this](TestForm& f) {
    f.add(ControlKind::Label, "lblStatus", 120, 120, 2400, 300).setCaption("Ready");
    f.add(ControlKind::CommandButton, "cmdGo", 120, 600, 900, 375);
    Control& list = f.add(ControlKind::ListBox, "lstSpots", 120, 1100, 1200, 900);
    for (const char* e : {"1 Spot", "2 Spots"}) list.addItem(e);
    // Set after the entries are added and before anything is selected.
    list.onClick = Note("Click");
    f.add(ControlKind::OptionButton, "optOne", 1500, 600, 1200, 300).onClick = Note("Option Click");
    // Enabled with an interval of 60000, the same two values that the end of the test writes
    // again.
    f.addTimer("tmrTick", 60000, true);
  });
  form.show();
  Control& label = form.control("lblStatus");
  Control& go = form.control("cmdGo");
  auto* labelWidget = static_cast<QLabel*>(WidgetOf(label));
  QWidget* goWidget = WidgetOf(go);
  // Each case changes the widget behind the model's back and tells whether
  // the widget still shows that change.
  struct Case {
    const char* what;
    // tamper changes the widget alone, writeHeld writes the value the model already holds, and
    // writeOther writes a different one. If the control did not start with the value of writeHeld,
    // that write would be a real change and the first check would fail.
    std::function<void()> tamper, writeHeld, writeOther;
    std::function<bool()> tampered;
  };
  // Changes one role in a copy of the palette and sets the copy back, which leaves the label's
  // other colours as they were.
  const auto redText = [&] {
    QPalette red = labelWidget->palette();
    red.setColor(QPalette::WindowText, Qt::red);
    labelWidget->setPalette(red);
  };
  const Case cases[] = {
      {"Caption", [&] { labelWidget->setText("behind"); }, [&] { label.setCaption("Ready"); },
       [&] { label.setCaption(""); }, [&] { return labelWidget->text() == "behind"; }},
      {"Enabled", [&] { goWidget->setEnabled(false); }, [&] { go.setEnabled(true); },
       [&] { go.setEnabled(false); }, [&] { return !goWidget->isEnabled(); }},
      {"Visible", [&] { goWidget->hide(); }, [&] { go.setVisible(true); }, [&] { go.setVisible(false); },
       [&] { return goWidget->isHidden(); }},
      {"MousePointer", [&] { goWidget->setCursor(Qt::WaitCursor); },
       [&] { go.setMousePointer(platform::kPointerDefault); },
       [&] { go.setMousePointer(platform::kPointerHourglass); },
       [&] { return goWidget->testAttribute(Qt::WA_SetCursor); }},
      {"ForeColor", redText, [&] { label.setForeColor(platform::kButtonText); },
       [&] { label.setForeColor(platform::Rgb(0, 0, 255)); },
       [&] { return labelWidget->palette().color(QPalette::WindowText) == QColor(Qt::red); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.tamper();
    // Must do nothing to the widget. For Caption, the widget reads "behind" and the model "Ready";
    // writing "Ready" equals the model's value, so "behind" stays.
    c.writeHeld();
    EXPECT_TRUE(c.tampered()) << "the value held was written to the widget again";
    // A different value and then the old one are two real changes, so both reach the widget and
    // wipe out the tampering. This also leaves the control as the next case expects it: the
    // button, for one, is enabled and visible again.
    c.writeOther();
    c.writeHeld();
    EXPECT_FALSE(c.tampered()) << "a change did not reach the widget";
  }
  EXPECT_EQ(labelWidget->text(), "Ready");

  Control& list = form.control("lstSpots");
  // The three writes all select entry 1 and each raises Click, although the second and third
  // change nothing.
  list.setListIndex(1);
  list.setListIndex(1);
  list.setText("2 Spots");
  Control& option = form.control("optOne");
  // An option differs from the list: selecting it again raises no second Click.
  option.setValue(-1);
  option.setValue(-1);
  EXPECT_EQ(events, (std::vector<std::string>{"Click", "Click", "Click", "Option Click"}));

  Control& timer = form.control("tmrTick");
  // Both writes repeat what the timer holds, so it must go on running.
  timer.setEnabled(true);
  timer.setInterval(60000);
  EXPECT_TRUE(platform::TimerRunning(timer));
}

// ---- Toolbars and image lists --------------------------------------------------

using platform::ToolbarButton;
using platform::ToolbarButtonStyle;

class ToolbarTest : public PlatformTest {
 protected:
  // Builds a toolbar with four entries, a separator among them, and an image list with two
  // pictures. The window is not shown here, so a test can look at the model alone.
  void SetUp() override {
    PlatformTest::SetUp();
    form_ = &Make("frmBar", [](TestForm& f) {
      platform::Control& bar = f.add(ControlKind::Toolbar, "tlbBar", 0, 0, 3000, 630);
      // The fields are the key, the tool tip, the description and the number of the picture in the
      // image list, counted from 1.
      bar.addButton({"One", "First", "The first", 1});
      bar.addButton({"gap", "", "", 0, ToolbarButtonStyle::Separator});
      bar.addButton({"Two", "Second", "The second", 2});
      // Asks for picture 9, which the list of two lacks. The button must still appear, just
      // without a picture.
      bar.addButton({"Bare", "No picture", "", 9});
      // The image list is given by name and does not exist yet at this point; it is added on the
      // next line. The name must therefore be looked up later, when the pictures are needed.
      bar.setImageList("imgPictures");
      platform::Control& images = f.add(ControlKind::ImageList, "imgPictures", 0, 0, 0, 0);
      images.addImage(":/pictures/toolbar_1.png");
      images.addImage(":/pictures/toolbar_2.png");
    });
    // Uses bar(), which goes through form_, so it has to come after Make has returned and form_ is
    // set.
    bar().onButtonClick = [this](const ToolbarButton& b) { events.push_back(b.key + " " + b.toolTip); };
  }
  platform::Control& bar() { return form_->control("tlbBar"); }
  // Gives null for a separator as well as for a number past the last entry, since qobject_cast
  // passes null on. Where the difference matters, the tests ask ToolbarButtonWidget itself.
  auto* Button(int index) { return qobject_cast<QToolButton*>(platform::ToolbarButtonWidget(bar(), index)); }

  TestForm* form_ = nullptr;
};

TEST_F(ToolbarTest, ButtonsAndPicturesAreNumberedFromOne) {
  EXPECT_EQ(bar().buttonCount(), 4);
  EXPECT_EQ(bar().button(3).key, "Two");
  EXPECT_EQ(bar().button(3).description, "The second");
  // 0 and 5 are the nearest numbers outside 1 to 4; 0 in particular would pass if the count began
  // at zero.
  EXPECT_EQ(ErrorOf([this] { (void)bar().button(0); }), platform::kSubscriptOutOfRange);
  EXPECT_EQ(ErrorOf([this] { (void)bar().button(5); }), platform::kSubscriptOutOfRange);
  platform::Control& images = form_->control("imgPictures");
  EXPECT_EQ(images.imageCount(), 2);
  EXPECT_EQ(images.image(2), ":/pictures/toolbar_2.png");
  EXPECT_EQ(ErrorOf([&] { (void)images.image(3); }), platform::kSubscriptOutOfRange);
  // Only toolbars have buttons and only image lists pictures by number.
  EXPECT_EQ(ErrorOf([&] { images.addButton({}); }), platform::kNotSupported);
  EXPECT_EQ(ErrorOf([this] { bar().addImage("x"); }), platform::kNotSupported);
  // An image list is not shown on the window, so it has no Visible to set.
  EXPECT_EQ(ErrorOf([&] { images.setVisible(false); }), platform::kNotSupported);
}

TEST_F(ToolbarTest, TheWidgetShowsEachButtonWithItsPictureAndToolTip) {
  form_->show();
  // The lines below use the pointer without a check, so the test has to stop here if the button is
  // missing.
  ASSERT_NE(Button(1), nullptr);
  EXPECT_EQ(Button(1)->toolTip(), "First");
  EXPECT_FALSE(Button(1)->icon().isNull());
  EXPECT_EQ(Button(1)->iconSize(), QSize(32, 32));
  EXPECT_EQ(Button(2), nullptr);  // a separator is no button
  // The separator still has a widget of its own and so takes a place in the row and a number in
  // the count.
  EXPECT_NE(platform::ToolbarButtonWidget(bar(), 2), nullptr);
  EXPECT_TRUE(Button(4)->icon().isNull());  // a number the image list lacks: no picture
  EXPECT_EQ(platform::ToolbarButtonWidget(bar(), 5), nullptr);
  // Left to right in their order.
  EXPECT_LT(Button(1)->x(), platform::ToolbarButtonWidget(bar(), 2)->x());
  EXPECT_LT(platform::ToolbarButtonWidget(bar(), 2)->x(), Button(3)->x());
}

TEST_F(ToolbarTest, AClickRaisesButtonClickWithTheButton) {
  form_->show();
  QTest::mouseClick(Button(3), Qt::LeftButton);
  QTest::mouseClick(Button(1), Qt::LeftButton);
  EXPECT_EQ(events, (std::vector<std::string>{"Two Second", "One First"}));

  // Nothing for a separator, a disabled toolbar or an unloaded window.
  events.clear();
  // Calls the control directly, since a separator has no button the mouse could press.
  bar().userButtonClick(2);
  bar().setEnabled(false);
  bar().userButtonClick(1);
  // Enabled again, so that the unloaded window is the one reason left for the next click to be
  // ignored.
  bar().setEnabled(true);
  platform::Unload(*form_);
  bar().userButtonClick(1);
  EXPECT_TRUE(events.empty());
}

// The handler adds a button to the bar whose click is still being handled. The click must finish
// properly and the new button must get its widget.
TEST_F(ToolbarTest, AHandlerMayChangeTheButtonsOfItsOwnClick) {
  form_->show();
  bar().onButtonClick = [this](const ToolbarButton& b) {
    bar().addButton({"Three", "Third", "", 1});
    // Reads b after the list of buttons has grown. The reference must still be good then, so it
    // must not point into storage that moves when a button is added.
    events.push_back(b.key);
  };
  QTest::mouseClick(Button(1), Qt::LeftButton);
  // Handles events still pending after the click before the widgets are looked at.
  QCoreApplication::processEvents();
  EXPECT_EQ(events, (std::vector<std::string>{"One"}));
  // The bar had four entries, so the new one is number 5. The test stops here if it has no widget,
  // since the next line uses it.
  ASSERT_NE(Button(5), nullptr);
  EXPECT_EQ(Button(5)->toolTip(), "Third");
}

}  // namespace
}  // namespace platform_test
