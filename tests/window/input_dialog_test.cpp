// The player-number dialog, driven through its real widgets: Add with its
// refusals and the typing limit, Remove, Clear, Update with the hidden word,
// Load Current, and its closes.
#include <QAbstractItemView>
#include <QApplication>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <fstream>

#include "engine/busy.h"
#include "engine/game_lock.h"
#include "engine/game_state.h"
#include "engine/status.h"
#include "platform/settings.h"
#include "platform/testing.h"
#include "tests/support/game_test.h"
#include "tests/support/highlight_pixels.h"
#include "window/input_dialog.h"
#include "window/keypad_window.h"
#include "window/main_window.h"

namespace {

using namespace keno;

// Tests the player-number dialog as the user meets it: opened with the main window's Input button,
// then driven by keys and clicks on its Qt widgets. The results are read back through the platform
// controls, the game's shared number arrays and flags, and the recorded status texts and message
// boxes. SetUp starts the game and opens the dialog, so a test begins with an open, empty dialog.
// Several tests clear the recorded texts halfway, so that the next comparison sees only what one
// action wrote.
class InputDialogTest : public testing_support::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    // A failed ASSERT in SetUp makes the framework skip the test body, so no test runs against a
    // dialog that did not open.
    ASSERT_TRUE(StartQuickly());
    ASSERT_TRUE(Open());
  }
  void TearDown() override {
    // Undone here and not in the test that sets it, because a failed ASSERT there would leave the
    // body early and hand its settings folder on to the next test.
    platform::SetSettingsFolderForTests("");
    GameTest::TearDown();
  }

  bool Open() {
    // This is also how the tests reopen the dialog. The status texts written while it opens are
    // dropped, so DialogTexts starts with the test's own actions.
    const bool running = Run([this] { KenoControl("cmdInput").click(); });
    DialogTexts().clear();
    return running;
  }
  static platform::Form& Dialog() { return platform::TheForm<window::InputDialog>(); }
  static platform::Control& C(std::string_view name) { return Dialog().control(name); }
  static QWidget* W(std::string_view name) { return platform::WidgetOf(C(name)); }

  // Types into the number box as the user does, key by key.
  static void Type(const QString& text) { QTest::keyClicks(W("txtNumber"), text); }
  // Return in the number box presses cmdAddNumber, the dialog's default button.
  static void Enter() { QTest::keyClick(W("txtNumber"), Qt::Key_Return); }
  static void Click(std::string_view name) { QTest::mouseClick(W(name), Qt::LeftButton); }
  static void Add(const QString& text) {
    Type(text);
    Enter();
  }
  // Text put into the box at once, as a paste does.
  static void Paste(const std::string& text) {
    // insert replaces the selection in a single change, so the typing limit sees the whole text at
    // once and not one key after another. The cast relies on the control being built on a
    // QLineEdit.
    auto* box = static_cast<QLineEdit*>(W("txtNumber"));
    box->selectAll();
    box->insert(QString::fromStdString(text));
  }

  static std::string Box() { return C("txtNumber").text(); }
  // Whether the control has the focus once the window system has caught up.
  static bool Focused(std::string_view name) {
    // Focus changes can arrive as events, so asking without this could give the state before the
    // last click.
    QCoreApplication::processEvents();
    return C(name).hasFocus();
  }
  static std::string Status() { return C("lblStatus").caption(); }
  static std::vector<std::string> Entries() {
    std::vector<std::string> out;
    for (int i = 0; i < C("lstNumbers").listCount(); ++i) out.push_back(C("lstNumbers").list(i));
    return out;
  }
  // The captions of the dialog's status line.
  std::vector<std::string>& DialogTexts() { return windowStatusTexts["frmInput"]; }
};

using Entries_ = std::vector<std::string>;

// ---- Add ------------------------------------------------------------------------

TEST_F(InputDialogTest, AddTakesTheLeadingNumberOrSaysWhyNot) {
  struct Case {
    const char* typed;
    const char* status;
    Entries_ listed;
  };
  // No text here is longer than two characters, so the typing limit leaves them alone and Add
  // itself decides. Fractions are rounded before the range check: .6 becomes 1 and is accepted, .5
  // becomes 0 and is refused.
  const Case cases[] = {
      {"0", "Cannot add number, number out of range", {}},
      {"00", "Cannot add number, not a valid number", {}},
      {"ab", "Cannot add number, not a valid number", {}},
      {"81", "Number out of range", {}},
      {"-5", "Number out of range", {}},
      {"7.", "Number added", {"7"}},
      {".6", "Number added", {"1"}},
      {".5", "Number out of range", {}},  // 0.5 rounds to the even 0
      {" 9", "Number added", {"9"}},
      {"+4", "Number added", {"4"}},
      {"", "Cannot add number, no number specified", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    // Empties the list for the next row. The rows that succeed use the different numbers 7, 1, 9
    // and 4, so none can be refused as a repeat of an earlier one.
    C("lstNumbers").clear();
    Add(c.typed);
    EXPECT_EQ(Status(), c.status);
    EXPECT_EQ(Entries(), c.listed);
    EXPECT_EQ(Box(), "");
    EXPECT_TRUE(Focused("txtNumber"));
  }
  // The refusals show in the status line only; no message box may appear.
  EXPECT_TRUE(boxes.empty());
}

// Sorting as text would give 17, 42, 5, so the expected order 5, 17, 42 proves that the values are
// compared.
TEST_F(InputDialogTest, AddedNumbersAreTakenListedOnceAndSortedByValue) {
  for (const char* n : {"42", "5", "17"}) Add(n);
  EXPECT_EQ(Entries(), (Entries_{"5", "17", "42"}));
  EXPECT_EQ(PlayerNumberAvailable(42), kFalse);
  EXPECT_EQ(PlayerNumberAvailable(6), kTrue);

  Add("17");
  EXPECT_EQ(Status(), "Cannot add same number twice");
  EXPECT_EQ(Entries(), (Entries_{"5", "17", "42"}));
  EXPECT_EQ(Box(), "");

  // Seven more numbers, leaving out the 5 that is already listed, bring the list to its limit of
  // ten.
  for (const char* n : {"1", "2", "3", "4", "6", "7", "8"}) Add(n);
  ASSERT_EQ(Entries().size(), 10u);
  Add("9");
  EXPECT_EQ(Status(), "Cannot add number, list is full");
  EXPECT_EQ(Box(), "");
  // With the box empty, the missing number is reported even though the list is full, so that check
  // comes first.
  Enter();
  EXPECT_EQ(Status(), "Cannot add number, no number specified");
  EXPECT_EQ(Entries().size(), 10u);
  // A number refused because the list was full must not be left marked as taken.
  EXPECT_EQ(PlayerNumberAvailable(9), kTrue);
}

TEST_F(InputDialogTest, TheTypingLimitKeepsTwoCharactersOrTheHiddenWord) {
  // "12" stands, then the 3 makes a third character that does not begin the hidden word, and the
  // whole box is emptied. "Tov" passes the same check because it begins the word.
  Type("123");
  EXPECT_EQ(Box(), "");
  Type("Tovi");
  EXPECT_EQ(Box(), "Tovi");
  Type("k");
  EXPECT_EQ(Box(), "Tovik");
  Type("s");
  EXPECT_EQ(Box(), "");
  Type("tov");  // another case is no beginning of the word
  EXPECT_EQ(Box(), "");

  // Pasted texts of any kind: two characters stand, longer ones go, and Add
  // refuses what is no number.
  struct Case {
    std::string pasted;
    std::string kept;
  };
  // Characters are counted, not bytes: "éé" stays although it takes four bytes in UTF-8, while the
  // blank in "12 " counts as a third character.
  const Case cases[] = {
      {std::string(10000, '7'), ""}, {"1.5", ""},  {"Tovikk", ""}, {"12 ", ""},
      {"éé", "éé"},                  {"  ", "  "}, {"Tov", "Tov"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pasted.substr(0, 12));
    Paste(c.pasted);
    EXPECT_EQ(Box(), c.kept);
    EXPECT_EQ(static_cast<QLineEdit*>(W("txtNumber"))->text().toStdString(), c.kept);
    Enter();
    EXPECT_TRUE(Entries().empty());
  }
}

// Add treats the word like other text that is not a number. It works only through Update, so the
// secret button stays hidden here.
TEST_F(InputDialogTest, EnterWithTheHiddenWordIsAnInvalidNumber) {
  Add("Tovik");
  EXPECT_EQ(Status(), "Cannot add number, not a valid number");
  EXPECT_EQ(Box(), "");
  EXPECT_FALSE(KenoControl("cmdSecret").visible());
}

// ---- Remove and Clear --------------------------------------------------------------

TEST_F(InputDialogTest, RemoveTakesTheSelectedEntryAndFreesItsNumber) {
  Type("12");
  Click("cmdRemoveNumber");
  EXPECT_EQ(Status(), "No numbers in list");
  EXPECT_EQ(Box(), "12");  // kept
  // The refusal on an empty list kept the 12, and the next number would be typed behind it: "123"
  // would be wiped and only the 0 of 30 would reach Add.
  C("txtNumber").setText("");

  for (const char* n : {"30", "20", "10"}) Add(n);
  Type("12");
  Click("cmdRemoveNumber");
  EXPECT_EQ(Status(), "No number selected");
  EXPECT_EQ(Box(), "");

  // The list reads 10, 20, 30, so index 1 is the 20. After its removal the selection stands on the
  // 10, which lets the two clicks further down work without a new choice.
  C("lstNumbers").setListIndex(1);
  Click("cmdRemoveNumber");
  EXPECT_EQ(Status(), "Number removed");
  EXPECT_EQ(Entries(), (Entries_{"10", "30"}));
  EXPECT_EQ(PlayerNumberAvailable(20), kTrue);
  EXPECT_EQ(C("lstNumbers").listIndex(), 0);
  EXPECT_TRUE(Focused("lstNumbers"));

  Click("cmdRemoveNumber");
  Click("cmdRemoveNumber");
  EXPECT_TRUE(Entries().empty());
  EXPECT_TRUE(Focused("txtNumber"));  // the last one gone: back to the box
  EXPECT_TRUE(boxes.empty());
}

// The 99 goes straight into the list, past Add's range check. Freeing its number fails with a
// critical box, but the entry is removed all the same.
TEST_F(InputDialogTest, RemovingAnEntryOutsideTheBoardStillRemovesIt) {
  C("lstNumbers").addItem("99");
  C("lstNumbers").setListIndex(0);
  Click("cmdRemoveNumber");
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, "Cannot reset number status");
  EXPECT_EQ(boxes[0].title, "Brisavel");
  EXPECT_EQ(boxes[0].style, platform::kCritical);
  EXPECT_TRUE(Entries().empty());
  EXPECT_EQ(Status(), "Number removed");
}

// Clear empties the list without freeing its numbers, unlike Remove, so 8 and 9 stay unavailable.
// Without an Update the game's own player numbers are untouched.
TEST_F(InputDialogTest, ClearAndDoneLeaveTheGameAsItWas) {
  GivePlayerNumbers({1, 2, 3});
  for (const char* n : {"8", "9"}) Add(n);
  Click("cmdClearNumbers");
  EXPECT_EQ(Status(), "Numbers cleared");
  EXPECT_TRUE(Entries().empty());
  Click("cmdDone");
  EXPECT_FALSE(Dialog().loaded());
  EXPECT_EQ(Elements(PlayerNumbers), (std::vector<Int16>{1, 2, 3}));
  EXPECT_EQ(PlayerNumberAvailable(8), kFalse);  // stays taken
  EXPECT_EQ(PlayerNumberAvailable(9), kFalse);
}

// ---- Update ----------------------------------------------------------------------

TEST_F(InputDialogTest, UpdateMakesTheListThePlayerNumbers) {
  Click("cmdUpdate");
  EXPECT_EQ(Status(), "Cannot update, no numbers picked");

  // Set to true beforehand so that the test can see Update turn it off: new player numbers make
  // the old winning numbers invalid.
  WinningNumbersValid = kTrue;
  for (const char* n : {"42", "5", "17"}) Add(n);
  statusTexts.clear();
  Click("cmdUpdate");
  EXPECT_EQ(Status(), "Numbers updated");
  EXPECT_EQ(NumberOfSpots, 3);
  EXPECT_EQ(Elements(PlayerNumbers), (std::vector<Int16>{5, 17, 42}));
  EXPECT_EQ(PlayerNumbersValid, kTrue);
  EXPECT_EQ(WinningNumbersValid, kFalse);
  // The list counts from 0, so index 2 is the entry for three spots.
  EXPECT_EQ(KenoControl("cboSpots").listIndex(), 2);
  EXPECT_EQ(ShownStatusTexts(), (std::vector<std::string>{"Updating number of spots", "Changing number of spots to 3"}));
}

TEST_F(InputDialogTest, UpdateDuringAGameChangesNoNumbers) {
  GivePlayerNumbers({1, 2, 3, 4});
  Add("50");
  // The lock is held until the end of the test, so both updates below run while a game counts as
  // in progress.
  GameLock game;
  Click("cmdUpdate");
  EXPECT_EQ(Status(), "Cannot update, system busy");
  EXPECT_EQ(Elements(PlayerNumbers), (std::vector<Int16>{1, 2, 3, 4}));
  EXPECT_EQ(NumberOfSpots, 4);
  // The hidden word still works.
  Type("Tovik");
  // The word is handled before the busy check, or this click would be refused like the first one.
  Click("cmdUpdate");
  EXPECT_TRUE(KenoControl("cmdSecret").visible());
}

TEST_F(InputDialogTest, TheHiddenWordTogglesTheSecretButton) {
  GivePlayerNumbers({4, 5});
  Add("60");
  platform::Control& secret = KenoControl("cmdSecret");
  platform::Control& simulation = KenoControl("cmdSimulation");
  struct Step {
    bool visible;
    const char* dialog;
    const char* main;
    int top, height;
  };
  // The simulation button makes room for the secret button while its lower edge stays put: 4080 +
  // 495 and 3720 + 855 are both 4575.
  const Step steps[] = {{true, "Secret on", "Secret button on", 4080, 495},
                        {false, "Secret off", "Secret button off", 3720, 855}};
  for (const Step& s : steps) {
    statusTexts.clear();
    Type("Tovik");
    Click("cmdUpdate");
    EXPECT_EQ(secret.visible(), s.visible);
    EXPECT_EQ(Status(), s.dialog);
    EXPECT_EQ(ShownStatusTexts(), (std::vector<std::string>{s.main}));
    EXPECT_EQ(simulation.top(), s.top);
    EXPECT_EQ(simulation.height(), s.height);
    EXPECT_FALSE(simulation.visible());
    EXPECT_EQ(Box(), "");
  }
  // Update took the word and stopped there: the listed 60 did not become a player number.
  EXPECT_EQ(Entries(), (Entries_{"60"}));
  EXPECT_EQ(Elements(PlayerNumbers), (std::vector<Int16>{4, 5}));

  // While a quick play runs the layout is no flag: only the button toggles.
  SystemMode = kQuickPlayMode;
  // The two steps above ended with the button hidden and the layout at 3720 and 855. This toggle
  // shows the button again but leaves that layout alone.
  Type("Tovik");
  Click("cmdUpdate");
  EXPECT_TRUE(secret.visible());
  EXPECT_EQ(simulation.top(), 3720);
  EXPECT_EQ(simulation.height(), 855);
  EXPECT_FALSE(platform::Ended());
}

TEST_F(InputDialogTest, TheHiddenWordComesFromTheSettingsFile) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  // The stream is a temporary, so it is flushed and closed at the end of this statement, before
  // the folder is put to use.
  std::ofstream(folder.filePath("kenoplay.conf").toStdString()) << "InputWord=Orbel\n";
  platform::SetSettingsFolderForTests(folder.path().toStdString());

  // "To" stands, the v makes a third character and empties the box, and the last two keys leave
  // "ik".
  Type("Tovik");
  EXPECT_EQ(Box(), "ik");  // no longer a beginning of the word
  C("txtNumber").setText("");
  Type("Orbel");
  Click("cmdUpdate");
  EXPECT_TRUE(KenoControl("cmdSecret").visible());
  EXPECT_EQ(Status(), "Secret on");
}

// ---- Load Current --------------------------------------------------------------------

TEST_F(InputDialogTest, LoadCurrentListsThePlayerNumbersInTheirOrder) {
  // No player numbers have been given yet, so one refusal is the whole record since the dialog
  // opened.
  Click("cmdGetCurrentNumbers");
  EXPECT_EQ(DialogTexts(), (std::vector<std::string>{"No numbers to load"}));

  GivePlayerNumbers({30, 4, 12});
  // The 77 must vanish, since loading replaces the list. The loaded numbers keep the game's order
  // and are not sorted as added ones are.
  Add("77");
  Click("cmdGetCurrentNumbers");
  EXPECT_EQ(Entries(), (Entries_{"30", "4", "12"}));
  EXPECT_EQ(Status(), "Number added");
  EXPECT_EQ(PlayerNumberAvailable(4), kFalse);

  // Without the status display nothing shows.
  ASSERT_TRUE(Run([] { ToggleSystemStatus(platform::TheForm<window::KenoWindow>()); }));
  // Invalid numbers would bring the "No numbers to load" text again, so the empty record shows
  // that the display setting silences it.
  PlayerNumbersValid = kFalse;
  DialogTexts().clear();
  Click("cmdGetCurrentNumbers");
  EXPECT_TRUE(DialogTexts().empty());
}

// Loading goes number by number: 9 and 3 are listed, the bad one ends it, and 15 is never reached.
// The game falls back to 7 spots and marks both sets of numbers invalid, but the stored array
// keeps its contents.
TEST_F(InputDialogTest, LoadCurrentStopsAtAStoredNumberOffTheBoard) {
  for (Int16 bad : {Int16{0}, Int16{81}}) {
    SCOPED_TRACE(bad);
    GivePlayerNumbers({9, 3, bad, 15});
    DialogTexts().clear();
    Click("cmdGetCurrentNumbers");
    EXPECT_EQ(Entries(), (Entries_{"9", "3"}));
    EXPECT_EQ(NumberOfSpots, 7);
    EXPECT_EQ(PlayerNumbersValid, kFalse);
    EXPECT_EQ(WinningNumbersValid, kFalse);
    EXPECT_EQ(Elements(PlayerNumbers), (std::vector<Int16>{9, 3, bad, 15}));
    EXPECT_EQ(DialogTexts(), (std::vector<std::string>{"Number added", "Number added", "Default spots set",
                                                     "Player numbers invalidated", "Winning numbers invalidated"}));
  }
  // More spots than stored numbers: the getter's own box, then the same.
  GivePlayerNumbers({5});
  // Set after GivePlayerNumbers, which sets the spots to the count it is given. The 5 loads, and
  // the second read finds nothing stored.
  NumberOfSpots = 3;
  Click("cmdGetCurrentNumbers");
  EXPECT_EQ(Entries(), (Entries_{"5"}));
  EXPECT_EQ(boxes.size(), 1u);
  EXPECT_EQ(NumberOfSpots, 7);
}

// ---- Labels, opening and closing ------------------------------------------------------

TEST_F(InputDialogTest, TheLabelsExplainThemselves) {
  Click("lblCurrent");
  EXPECT_EQ(Status(), "Current numbers are here");
  EXPECT_TRUE(Focused("lstNumbers"));
  Click("lblPrompt");
  EXPECT_EQ(Status(), "Enter numbers here");
  EXPECT_TRUE(Focused("txtNumber"));
  Click("lblStatus");
  EXPECT_EQ(Status(), "Current status is displayed here");
  EXPECT_TRUE(Focused("txtNumber"));
}

TEST_F(InputDialogTest, TheLabelsAccessKeysMoveTheFocusToTheBoxAndTheList) {
  Add("33");
  QWidget* window = platform::WindowOf(Dialog());
  // Qt delivers shortcuts to the active window only, so the access keys would do nothing before
  // this.
  ASSERT_TRUE(QTest::qWaitForWindowActive(window));
  QTest::keyClick(window, Qt::Key_N, Qt::AltModifier);
  EXPECT_TRUE(Focused("lstNumbers"));
  // Nothing chosen: the focus rectangle stands on the first line.
  QWidget* lines = static_cast<QAbstractItemView*>(platform::WidgetOf(C("lstNumbers")))->viewport();
  EXPECT_TRUE(testing_support::DottedRow(testing_support::GrabImage(lines), 0, 2, lines->width() - 3));
  QTest::keyClick(window, Qt::Key_E, Qt::AltModifier);
  EXPECT_TRUE(Focused("txtNumber"));
  // A click on the prompt label would have written "Enter numbers here"; the text left by Add
  // shows that the key only moved the focus.
  EXPECT_EQ(Status(), "Number added");  // no Click
  EXPECT_EQ(C("lstNumbers").listIndex(), -1);
}

TEST_F(InputDialogTest, OpeningShowsTheKeypadAndEnterAndEscAreAddAndDone) {
  EXPECT_EQ(InputDialogOpen, kTrue);
  // The addresses are compared: the keypad must write into this very control.
  EXPECT_EQ(KeypadTarget, &C("txtNumber"));
  EXPECT_TRUE(platform::TheForm<window::KeypadWindow>().visible());
  EXPECT_TRUE(C("cmdAddNumber").isDefault());
  Type("3");
  QTest::keyClick(W("cmdDone"), Qt::Key_Return);  // Enter on another button presses that one
  EXPECT_FALSE(Dialog().loaded());

  ASSERT_TRUE(Open());
  QTest::keyClick(W("txtNumber"), Qt::Key_Escape);
  EXPECT_FALSE(Dialog().loaded());
  EXPECT_EQ(InputDialogOpen, kFalse);
  EXPECT_FALSE(platform::TheForm<window::KeypadWindow>().visible());
}

// Each cause must unload the dialog and hide the keypad. The unknown cause 7 is reported in a box
// but closes the dialog too. After causes 1 and 7 the flag is still set, and the next opening must
// work even so.
TEST_F(InputDialogTest, EveryCloseEndsInDoneAndTheNextOpeningStartsEmpty) {
  for (int cause : {0, 1, 2, 3, 7}) {
    SCOPED_TRACE(cause);
    Add("11");
    Type("2");
    // Emptied in each round, so the count below belongs to this cause alone.
    boxes.clear();
    ASSERT_TRUE(Run([cause] { platform::RequestClose(Dialog(), cause); }));
    EXPECT_FALSE(Dialog().loaded());
    EXPECT_FALSE(platform::TheForm<window::KeypadWindow>().visible());
    // Done clears the flag; the program's own unload leaves it to its caller.
    EXPECT_EQ(InputDialogOpen, cause == 0 || cause == 2 || cause == 3 ? kFalse : kTrue);
    EXPECT_EQ(boxes.size(), cause == 7 ? 1u : 0u);
    if (cause == 7) {
      EXPECT_EQ(boxes[0].text, "Unknown unload mode encountered");
      EXPECT_EQ(boxes[0].title, "Input QueryUnload");
    }
    ASSERT_TRUE(Open());
    EXPECT_TRUE(Entries().empty());
    EXPECT_EQ(Box(), "");
    EXPECT_EQ(Status(), "");
  }
  EXPECT_FALSE(platform::Ended());
}

// The 21 survives, which tells this apart from a new opening, where the list starts empty.
TEST_F(InputDialogTest, ASecondInputOnlyBringsTheDialogForward) {
  Add("21");
  // Moves the activation away first; otherwise the dialog would be in front already and the check
  // would prove nothing.
  platform::TheForm<window::KenoWindow>().setFocus();
  ASSERT_TRUE(Open());
  QCoreApplication::processEvents();
  EXPECT_EQ(QApplication::activeWindow(), platform::WindowOf(Dialog()));
  EXPECT_EQ(Entries(), (Entries_{"21"}));
}

TEST_F(InputDialogTest, ClosingGivesTheFocusToTheWindowThatOpenedIt) {
  Click("cmdDone");
  // Activation passes between windows through events, so these have to run before the active
  // window is asked for.
  QCoreApplication::processEvents();
  EXPECT_EQ(QApplication::activeWindow(), platform::WindowOf(platform::TheForm<window::KenoWindow>()));
}

}  // namespace
