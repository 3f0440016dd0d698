// The on-screen keypad typing into the player-number dialog: digits, Back,
// Clear and Enter, a third digit, Quit, the hidden button, and keys that
// reach no open owner.
#include <QTest>

#include "engine/errors.h"
#include "engine/game_state.h"
#include "platform/testing.h"
#include "tests/support/game_test.h"
#include "window/input_dialog.h"
#include "window/keypad_window.h"
#include "window/window_routines.h"

namespace {

using namespace keno;
using window::KeypadWindow;

// Each test clicks the real keypad and reads the outcome from the input dialog that owns it. SetUp
// starts the game and opens the dialog through the main window's own button, so the keypad is
// already up and aimed at the number box when a test begins. Both windows and the engine's error
// number are shared program state, so a test that depends on a clean value sets it first.
class KeypadTest : public testing_support::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    ASSERT_TRUE(StartQuickly());
    ASSERT_TRUE(Run([this] { KenoControl("cmdInput").click(); }));
  }
  static platform::Form& Dialog() { return platform::TheForm<window::InputDialog>(); }
  static KeypadWindow& Keypad() { return platform::TheForm<window::KeypadWindow>(); }
  static platform::Control& Key(int index) { return Keypad().control("cmdKeys", index); }
  // Presses keys by their captions' key letters, with the mouse.
  static void Press(const std::string& keys) {
    for (char k : keys) {
      // The key array is zero-based: 1 to 9 sit at 0 to 8, 0 at 9, Back at 10, Enter at 11, and
      // any other letter, C included, falls to Clear at 12. "42" therefore clicks 3 and then 1. Q
      // is looked up by its own name, so its index goes unused.
      const int index = k >= '1' && k <= '9' ? k - '1' : k == '0' ? 9 : k == 'B' ? 10 : k == 'E' ? 11 : 12;
      platform::Control& key = k == 'Q' ? Keypad().control("cmdQuit") : Key(index);
      QTest::mouseClick(platform::WidgetOf(key), Qt::LeftButton);
    }
  }
  static std::string Box() { return Dialog().control("txtNumber").text(); }
  static std::string Status() { return Dialog().control("lblStatus").caption(); }
  static std::vector<std::string> Entries() {
    platform::Control& list = Dialog().control("lstNumbers");
    std::vector<std::string> out;
    for (int i = 0; i < list.listCount(); ++i) out.push_back(list.list(i));
    return out;
  }
};

TEST_F(KeypadTest, LaidOutAsAPadOfThreeColumns) {
  EXPECT_TRUE(Keypad().visible());
  EXPECT_EQ(Keypad().caption(), "Keno Keypad");
  EXPECT_FALSE(Keypad().controlBox());
  EXPECT_EQ(Key(10).caption(), "&Back");
  EXPECT_LT(Key(10).left(), Key(9).left());  // Back stands left of 0
  EXPECT_EQ(Key(9).top(), Key(10).top());
  EXPECT_FALSE(Keypad().control("cmdTovik").visible());
}

TEST_F(KeypadTest, DigitsTypeAndEnterAddsThroughTheOwner) {
  Press("42");
  EXPECT_EQ(Box(), "42");
  Press("E");
  EXPECT_EQ(Entries(), (std::vector<std::string>{"42"}));
  EXPECT_EQ(Box(), "");
  EXPECT_EQ(Status(), "Number added");

  // A third digit adds the two before it.
  Press("427");
  // The list already holds 42, so the 7 makes the dialog try to add it again and be refused. The
  // two digits still leave the box and the 7 starts the next number.
  EXPECT_EQ(Status(), "Cannot add same number twice");
  EXPECT_EQ(Box(), "7");
  // C drops the 7, 1 and 2 fill the box, and the 3 pushes 12 into the list. 12 stands before 42
  // although it was added later.
  Press("C123");
  EXPECT_EQ(Entries(), (std::vector<std::string>{"12", "42"}));
  EXPECT_EQ(Box(), "3");

  // The 0 makes 30 and Back takes only that last digit away.
  Press("0B");
  EXPECT_EQ(Box(), "3");
  Press("B");
  EXPECT_EQ(Box(), "");
  Press("B");  // nothing to take back
  EXPECT_EQ(Box(), "");
  Press("55C");
  EXPECT_EQ(Box(), "");
  EXPECT_EQ(Entries(), (std::vector<std::string>{"12", "42"}));

  // Enter on an empty box reports on the status line; no message box opens.
  Press("E");
  EXPECT_EQ(Status(), "Cannot add number, no number specified");
  EXPECT_TRUE(boxes.empty());
}

TEST_F(KeypadTest, QuitHidesItAndTheOwnersKeypadButtonBringsItBack) {
  Press("Q");
  EXPECT_FALSE(Keypad().visible());
  EXPECT_TRUE(Keypad().loaded());
  // Clearing the target first shows that the dialog's button sets it again, rather than leaving
  // the one from SetUp.
  window::SetKeypadTarget(nullptr);
  QTest::mouseClick(platform::WidgetOf(Dialog().control("cmdKeypad")), Qt::LeftButton);
  EXPECT_TRUE(Keypad().visible());
  EXPECT_EQ(KeypadTarget, &Dialog().control("txtNumber"));
  Press("8");
  EXPECT_EQ(Box(), "8");
}

TEST_F(KeypadTest, SixHiddenClicksTypeTheWordAndPressUpdate) {
  platform::Control& hidden = Keypad().control("cmdTovik");
  for (const char* typed : {"T", "To", "Tov", "Tovi", "Tovik"}) {
    // The button is not visible, so the click goes to the control itself instead of through the
    // mouse.
    hidden.click();
    EXPECT_EQ(Box(), typed);
  }
  EXPECT_EQ(hidden.caption(), "k");
  EXPECT_FALSE(KenoControl("cmdSecret").visible());
  // The sixth click types nothing more: it switches the secret button on, empties the caption and
  // returns the index to 0. That reset lets the next six clicks run the same course and switch it
  // off.
  hidden.click();
  EXPECT_TRUE(KenoControl("cmdSecret").visible());
  EXPECT_EQ(Status(), "Secret on");
  EXPECT_EQ(hidden.caption(), "");
  EXPECT_EQ(Keypad().HiddenLetterIndex, 0);
  for (int i = 0; i < 6; ++i) hidden.click();
  EXPECT_FALSE(KenoControl("cmdSecret").visible());
}

TEST_F(KeypadTest, KeysReachNoClosedOwner) {
  QTest::mouseClick(platform::WidgetOf(Dialog().control("cmdDone")), Qt::LeftButton);
  ASSERT_FALSE(Dialog().loaded());
  // Starts from zero so that the last check speaks only of the keys pressed below.
  ErrorNumber = 0;
  // An owner that leaves the keypad shown when it closes.
  window::ShowNumberEntry();
  // The key press finds the owner closed, so it hides the keypad and types nothing.
  Press("4");
  EXPECT_FALSE(Keypad().visible());
  window::ShowNumberEntry();
  Keypad().control("cmdTovik").click();
  EXPECT_FALSE(Keypad().visible());
  EXPECT_EQ(Keypad().HiddenLetterIndex, 0);
  // Asked before Box() reads a control of the dialog, so that the reading cannot affect the
  // answer.
  EXPECT_FALSE(Dialog().loaded());
  EXPECT_EQ(Box(), "");
  EXPECT_TRUE(boxes.empty());
  EXPECT_EQ(ErrorNumber, 0);
}

TEST_F(KeypadTest, ATargetOnAWindowThatOwnsNoKeypadIsARuntimeError) {
  // The expected error is announced before the key press that raises it.
  testing_support::ExpectUntrappedError(platform::kNotSupported);
  window::SetKeypadTarget(&KenoControl("txtPattern"));
  Press("E");
  EXPECT_EQ(ErrorNumber, platform::kNotSupported);
  EXPECT_FALSE(platform::Ended());
}

TEST_F(KeypadTest, KeyLettersAndCommands) {
  KeypadWindow& pad = Keypad();
  KeypadWindow::KeyArray keys{};
  platform::Control& key = Key(0);
  // Every slot points to the same key, so slot 5 yields whatever caption the case has just set.
  for (auto& k : keys) k = &key;
  struct Case {
    const char* caption;
    const char* command;
    bool box;
  };
  // An ampersand before the key letter is skipped. A and D give an empty command silently, while
  // an unknown letter, a lower-case e, an empty caption or a lone ampersand also opens a box.
  const Case cases[] = {
      {"&7", "7", false}, {"3", "3", false},    {"&Back", "<", false}, {"Clear", "!", false},
      {"&Enter", "_", false}, {"&A", "", false}, {"D", "", false},      {"&e", "", true},
      {"&X", "", true},   {"", "", true},       {"&", "", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.caption);
    boxes.clear();
    key.setCaption(c.caption);
    EXPECT_EQ(pad.TranslateKeys(keys, 5), c.command);
    ASSERT_EQ(boxes.size(), c.box ? 1u : 0u);
    if (c.box) {
      EXPECT_EQ(boxes[0].text, "Cannot translate command, command unknown");
      EXPECT_EQ(boxes[0].title, "TranslateKeys");
    }
  }

  platform::Control& box = Dialog().control("txtNumber");
  struct Command {
    const char* text;
    const char* shown;
  };
  // A command is a single character, so "12" is unknown although both digits are valid alone. An
  // empty text and a lone ampersand count as faulty instead.
  const Command faulty[] = {{"", "Cannot execute command, command faulty"},
                            {"&", "Cannot execute command, command faulty"},
                            {"?", "Cannot execute command, command unknown"},
                            {"12", "Cannot execute command, command unknown"}};
  for (const Command& c : faulty) {
    boxes.clear();
    pad.PutTextString(box, c.text);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, c.shown);
    EXPECT_EQ(boxes[0].title, "PutTextString");
    EXPECT_EQ(boxes[0].style, platform::kCritical);
  }
  EXPECT_EQ(Box(), "");
}

}  // namespace
