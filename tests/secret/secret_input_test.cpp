// The winning-number dialog: entering, removing and clearing numbers, the
// update that evaluates them, Done, close requests and the typing limit.
#include <QTest>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/game_lock.h"
#include "engine/game_state.h"
#include "engine/status.h"
#include "platform/settings.h"
#include "platform/testing.h"
#include "secret/secret_input_window.h"
#include "tests/secret/secret_test.h"
#include "window/keypad_window.h"
#include "window/window_routines.h"

namespace {

using namespace keno;
using Strings = std::vector<std::string>;

// Twenty numbers in no order.
const std::vector<Int16> kTwenty{44, 3, 80, 17, 61, 9, 22, 70, 1, 35, 48, 27, 66, 12, 53, 75, 30, 58, 5, 39};

// Helpers act on the dialog's controls with setText and click, so its own handlers run as they
// would for a user. Outcomes are then read from the list, the recorded texts and boxes, and the
// engine's globals.
class SecretInputTest : public testing_support::SecretTest {
 protected:
  // The dialog is reached through the panel's cmdWinning button, so the panel has to be open
  // first. Both text logs are emptied last, which lets a test compare a whole log and see just
  // what it caused itself.
  void OpenDialog() {
    ASSERT_TRUE(OpenPanel());
    Press("cmdWinning");
    ASSERT_TRUE(Dialog().visible());
    panelTexts.clear();
    dialogTexts.clear();
  }
  // Looked up anew on each call, and used after closing too: several tests ask loaded() or read a
  // control once the dialog has gone.
  static secret::SecretInputWindow& Dialog() {
    return platform::TheForm<secret::SecretInputWindow>();
  }
  static platform::Control& Box() { return Dialog().control("txtNumber"); }
  static platform::Control& List() { return Dialog().control("lstNumbers"); }
  static void Type(const std::string& text) { Box().setText(text); }
  static void Add(const std::string& text) {
    Type(text);
    Dialog().control("cmdAddNumber").click();
  }
  static void AddAll(const std::vector<Int16>& numbers) {
    for (Int16 n : numbers) Add(std::to_string(n));
  }
  static void PressDialog(std::string_view button) { Dialog().control(button).click(); }
  // Reads the rows in display order, so comparing the result checks the list's sorting as well as
  // its contents.
  static std::vector<std::string> Entries() {
    std::vector<std::string> out;
    for (int i = 0; i < List().listCount(); ++i) out.push_back(List().list(i));
    return out;
  }
  // Takes its argument by value, so the constant kTwenty keeps its jumbled order.
  static std::vector<Int16> Sorted(std::vector<Int16> numbers) {
    std::sort(numbers.begin(), numbers.end());
    return numbers;
  }
};

TEST_F(SecretInputTest, TwentyNumbersInAnyOrderAreStoredAscendingAndEvaluated) {
  OpenDialog();
  EXPECT_EQ(panelTexts, Strings{});
  EXPECT_EQ(window::GetKeypadTarget(), &Box());
  SkipResultsWindow();
  // Of these seven, 3, 17 and 22 are in kTwenty while 4, 6, 7 and 8 are not, hence the three
  // matches expected below.
  GivePlayerNumbers({3, 17, 22, 4, 6, 7, 8});
  AddAll(kTwenty);
  // Sorted as numbers before being turned into text, because a text sort would put "12" ahead of
  // "9".
  std::vector<std::string> ascending;
  for (Int16 n : Sorted(kTwenty)) ascending.push_back(std::to_string(n));
  EXPECT_EQ(Entries(), ascending);
  EXPECT_EQ(DrawnCells(), Sorted(kTwenty));  // drawn from the moment they are listed
  EXPECT_EQ(dialogTexts, Strings(20, "Number added"));
  EXPECT_EQ(Box().text(), "");

  PressDialog("cmdUpdate");
  EXPECT_EQ(Elements(WinningNumbers), Sorted(kTwenty));
  EXPECT_EQ(DrawnCells(), Sorted(kTwenty));
  EXPECT_EQ(WinningNumbersValid, kTrue);
  EXPECT_EQ(NumberOfMatches, 3);
  // The sum counts evaluated games whichever way this one went, so the check does not depend on
  // the prize for three matches.
  EXPECT_EQ(Wins + Losses, 1);
  EXPECT_EQ(dialogTexts.back(), "Updating numbers");
  EXPECT_FALSE(Dialog().loaded());
}

TEST_F(SecretInputTest, UpdateNeedsExactlyTwentyNumbers) {
  OpenDialog();
  // The old set runs downwards, so even a mere re-sort of the stored array would show up against
  // the copy in before. It shares 44, 48, 53 and 58 with kTwenty, and those are still accepted
  // below: a cell already marked as drawn does not make a number a duplicate, only the list does.
  GiveWinningNumbers({60, 59, 58, 57, 56, 55, 54, 53, 52, 51, 50, 49, 48, 47, 46, 45, 44, 43, 42, 41});
  const auto before = Elements(WinningNumbers);
  AddAll(std::vector<Int16>(kTwenty.begin(), kTwenty.begin() + 19));
  // A number typed but not added does not count as the twentieth. The refused update also empties
  // the box and returns the focus to it.
  Type("7");
  PressDialog("cmdUpdate");
  EXPECT_EQ(dialogTexts.back(), "Cannot update, not enough numbers picked");
  EXPECT_EQ(Box().text(), "");
  EXPECT_TRUE(Box().hasFocus());
  EXPECT_EQ(Elements(WinningNumbers), before);
  EXPECT_TRUE(Dialog().loaded());

  // Twenty, but a game is running: nothing is replaced under it.
  Add("2");
  {
    // The lock lasts until the closing brace. With twenty entries Done takes the same path as
    // Update, so both presses are refused with the same text and the dialog stays open with its
    // list intact.
    GameLock game;
    PressDialog("cmdUpdate");
    PressDialog("cmdDone");
  }
  EXPECT_EQ(Strings(dialogTexts.end() - 2, dialogTexts.end()),
            (Strings{"Cannot update, system busy", "Cannot update, system busy"}));
  EXPECT_EQ(Elements(WinningNumbers), before);
  EXPECT_TRUE(Dialog().loaded());
  EXPECT_EQ(List().listCount(), 20);
}

TEST_F(SecretInputTest, AddRefusesWhatIsNoNewBoardNumber) {
  OpenDialog();
  Add("7");
  struct Case {
    const char* text;
    const char* report;
  };
  // Every text here fits the two-character limit, so it reaches the Add button instead of being
  // emptied while typed. ".4" counts as a number but one outside the board, unlike "ab", and " 7"
  // is a duplicate because the values are compared, not the spelling.
  const Case cases[] = {
      {"", "Cannot add number, no number specified"}, {"0", "Cannot add number, number out of range"},
      {"81", "Cannot add number, number out of range"}, {"-5", "Cannot add number, number out of range"},
      {".4", "Cannot add number, number out of range"}, {"ab", "Cannot add number, not a valid number"},
      {"7", "Cannot add same number twice"},            {" 7", "Cannot add same number twice"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    Add(c.text);
    EXPECT_EQ(dialogTexts.back(), c.report);
    EXPECT_EQ(Box().text(), "");
    EXPECT_EQ(Entries(), Strings{"7"});
  }
  EXPECT_EQ(DrawnCells(), std::vector<Int16>{7});

  // Leaving out the first element, 44, gives nineteen numbers, which with the 7 already listed
  // make exactly twenty.
  AddAll(std::vector<Int16>(kTwenty.begin() + 1, kTwenty.end()));  // 7 is not among them
  ASSERT_EQ(List().listCount(), 20);
  // 8 is on the board and not yet listed, so a full list is the one reason left to refuse it.
  Add("8");
  EXPECT_EQ(dialogTexts.back(), "Cannot add number, list is full");
  EXPECT_EQ(List().listCount(), 20);
}

TEST_F(SecretInputTest, RemoveMakesANumberDrawableAgainClearDoesNot) {
  OpenDialog();
  AddAll({30, 10, 20});
  WinningNumbersValid = kTrue;
  // The list is sorted to 10, 20, 30, so index 1 is the 20 although 30 was added first.
  List().setListIndex(1);  // 20
  PressDialog("cmdRemoveNumber");
  EXPECT_EQ(Entries(), (Strings{"10", "30"}));
  EXPECT_EQ(DrawnCells(), (std::vector<Int16>{10, 30}));
  EXPECT_EQ(List().listIndex(), 0);
  // Selecting the first entry is a click on the list, with its own text.
  EXPECT_EQ(Strings(dialogTexts.end() - 2, dialogTexts.end()),
            (Strings{"Number removed", "This is a list of the current numbers"}));
  EXPECT_EQ(WinningNumbersValid, kTrue);

  // With nothing selected the removal is refused, and unlike a refused Add it leaves the typed
  // text in the box.
  List().setListIndex(-1);
  Type("5");
  PressDialog("cmdRemoveNumber");
  EXPECT_EQ(dialogTexts.back(), "Cannot remove selected number");
  EXPECT_EQ(Box().text(), "5");

  // Clearing empties the list and drops the valid flag, but the cells of 10 and 30 stay marked as
  // drawn.
  PressDialog("cmdClearNumbers");
  EXPECT_EQ(List().listCount(), 0);
  EXPECT_EQ(WinningNumbersValid, kFalse);
  EXPECT_EQ(DrawnCells(), (std::vector<Int16>{10, 30}));
  WinningNumbersValid = kTrue;
  PressDialog("cmdRemoveNumber");  // an empty list clears the flag
  EXPECT_EQ(WinningNumbersValid, kFalse);
  EXPECT_EQ(Strings(dialogTexts.end() - 2, dialogTexts.end()),
            (Strings{"Numbers cleared", "Cannot remove selected number"}));
}

TEST_F(SecretInputTest, DoneBelowTwentyLeavesTheNumbersInvalidAndMarked) {
  OpenDialog();
  GiveWinningNumbers({60, 59, 58, 57, 56, 55, 54, 53, 52, 51, 50, 49, 48, 47, 46, 45, 44, 43, 42, 41});
  const auto before = Elements(WinningNumbers);
  AddAll({1, 2, 3});
  PressDialog("cmdDone");
  EXPECT_EQ(WinningNumbersValid, kFalse);
  EXPECT_EQ(Elements(WinningNumbers), before);
  // The marks are the union of the three listed numbers and the old set 41 to 60. The stored array
  // keeps the old set as well; the flag alone says that it no longer counts.
  std::vector<Int16> drawn{1, 2, 3};
  for (Int16 n = 41; n <= 60; ++n) drawn.push_back(n);
  EXPECT_EQ(DrawnCells(), drawn);
  EXPECT_EQ(dialogTexts.back(), "Done, numbers untouched");
  EXPECT_FALSE(Dialog().loaded());

  // The next opening starts empty.
  Press("cmdWinning");
  EXPECT_EQ(List().listCount(), 0);
}

TEST_F(SecretInputTest, DoneWithTwentyIsUpdate) {
  OpenDialog();
  SkipResultsWindow();
  AddAll(kTwenty);
  PressDialog("cmdDone");
  EXPECT_FALSE(Dialog().loaded());
  EXPECT_EQ(Elements(WinningNumbers), Sorted(kTwenty));
  EXPECT_EQ(WinningNumbersValid, kTrue);
  EXPECT_EQ(dialogTexts.back(), "Updating numbers");
  EXPECT_EQ(Dialog().control("lblStatus").caption(), "Updating numbers");
}

TEST_F(SecretInputTest, CloseRequestsByTheirCause) {
  struct Case {
    int cause;
    bool closed;
    const char* box;
  };
  // A null box means that no message box is expected. The unknown cause stands last because it
  // leaves the dialog loaded, and a case after it would not start from a closed one.
  const Case cases[] = {
      {platform::kCloseByUser, true, nullptr},
      {platform::kCloseBySessionEnd, true, nullptr},
      {platform::kCloseByTaskManager, true, nullptr},
      {platform::kCloseByProgram, true, nullptr},
      {7, false, "Unknown unload mode encountered"},
  };
  ASSERT_TRUE(OpenPanel());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cause);
    Press("cmdWinning");
    dialogTexts.clear();
    boxes.clear();
    // Raised before each request so that Done's effect can be seen: with an empty list Done lowers
    // the flag, while a close by the program leaves it up.
    WinningNumbersValid = kTrue;
    ASSERT_TRUE(Run([&] { platform::RequestClose(Dialog(), c.cause); }));
    EXPECT_EQ(Dialog().loaded(), !c.closed);
    // Every cause but the program's runs Done.
    const bool done = c.cause != platform::kCloseByProgram && c.closed;
    EXPECT_EQ(dialogTexts, done ? Strings{"Done, numbers untouched"} : Strings{});
    EXPECT_EQ(WinningNumbersValid, done ? kFalse : kTrue);
    EXPECT_EQ(boxes.size(), c.box ? 1u : 0u);
    if (c.box) {
      EXPECT_EQ(boxes[0].title, "Secret Input QueryUnload");
    }
  }
}

TEST_F(SecretInputTest, TheBoxHoldsTwoCharactersOrTheHiddenWord) {
  OpenDialog();
  struct Case {
    const char* text;
    const char* kept;
  };
  // Text over two characters survives just as long as it is a beginning of the hidden word in
  // exact case; otherwise the box is emptied, not cut back to two. So "Lux" and "lum" vanish while
  // "Lum" stays.
  const Case cases[] = {
      {"L", "L"},   {"Lu", "Lu"},       {"Lum", "Lum"}, {"Lume", "Lume"}, {"Lumex", "Lumex"},
      {"123", ""},  {"lum", ""},        {"Lux", ""},    {"Lumexx", ""},   {"LUMEX", ""},
      {"\xC3\xA9\xC3\xA9", "\xC3\xA9\xC3\xA9"},  // two letters, four bytes
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    Type(c.text);
    EXPECT_EQ(Box().text(), c.kept);
  }

  // The hidden word with twenty entries: its two boxes, then the update.
  SkipResultsWindow();
  AddAll(kTwenty);
  // Typed after the numbers, since each Add puts its own text in the box.
  Type("Lumex");
  PressDialog("cmdUpdate");
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_EQ(boxes[0].text, "This is a secret");
  EXPECT_EQ(boxes[1].text, "Gee, you are perceptive");
  EXPECT_EQ(boxes[1].title, "Brisavel");
  EXPECT_EQ(boxes[1].style, platform::kExclamation);
  EXPECT_EQ(WinningNumbersValid, kTrue);
}

TEST_F(SecretInputTest, TheHiddenWordComesFromTheSettings) {
  const auto folder = std::filesystem::temp_directory_path() / "kenosecret-settings";
  std::filesystem::create_directories(folder);
  // The unnamed stream is destroyed at the end of this statement, so the file is written and
  // closed before the dialog opens.
  std::ofstream(folder / "kenoplay.conf") << "WinningInputWord=Quorvane\n";
  platform::SetSettingsFolderForTests(folder.string());
  OpenDialog();
  Type("Quorv");
  EXPECT_EQ(Box().text(), "Quorv");
  // Three letters of the word used in the test above are now refused, so the configured word
  // replaces that one instead of joining it.
  Type("Lum");
  EXPECT_EQ(Box().text(), "");
  platform::SetSettingsFolderForTests("");
  std::filesystem::remove_all(folder);
}

TEST_F(SecretInputTest, WithTheDisplayOffItsStatusLineStaysEmpty) {
  OpenDialog();
  // Switched off after the opening. The presses below then go through accepted and refused input,
  // both labels and every button, and none may leave a text.
  SystemStatusOn = kFalse;
  SkipResultsWindow();
  Add("");
  Add("5");
  Add("5");
  Dialog().control("lblPrompt").click();
  Dialog().control("lblStatus").click();
  PressDialog("cmdRemoveNumber");
  PressDialog("cmdUpdate");
  PressDialog("cmdClearNumbers");
  PressDialog("cmdDone");
  EXPECT_TRUE(dialogTexts.empty());
  EXPECT_EQ(Dialog().control("lblStatus").caption(), "");
}

TEST_F(SecretInputTest, KeysAfterTheDialogClosedReachNothing) {
  OpenDialog();
  AddAll({1, 2});
  PressDialog("cmdDone");
  ASSERT_FALSE(Dialog().loaded());
  // The keypad keeps the closed dialog's box as its target and presses by name.
  ASSERT_EQ(window::GetKeypadTarget(), &Box());
  dialogTexts.clear();
  // Had the Add handler run, 42 would have been listed and its cell marked; the last check shows
  // that the cell is still available.
  Box().setText("42");
  ASSERT_TRUE(Run([] { window::GetKeypadTarget()->form().call("cmdAddNumber_Click"); }));
  ASSERT_TRUE(Run([] { window::GetKeypadTarget()->form().call("cmdUpdate_Click"); }));
  EXPECT_FALSE(Dialog().loaded());
  EXPECT_TRUE(dialogTexts.empty());
  EXPECT_TRUE(boxes.empty());
  EXPECT_EQ(WinningNumberAvailable(42), kTrue);
}

TEST_F(SecretInputTest, StoreWinningNumbersTakesOnlyTwentyBoardNumbers) {
  OpenDialog();
  GiveWinningNumbers({60, 59, 58, 57, 56, 55, 54, 53, 52, 51, 50, 49, 48, 47, 46, 45, 44, 43, 42, 41});
  const auto before = Elements(WinningNumbers);
  const auto drawn = DrawnCells();
  // One array is a number short though its values are valid, the other has the right length but
  // holds 81, one past the board. Each therefore fails for a single reason and gives one box.
  NumberArray nineteen(1, 19), outside(1, 20);
  nineteen.Fill(5);
  outside.Fill(81);
  ASSERT_TRUE(Run([&] {
    Dialog().StoreWinningNumbers(nineteen);
    Dialog().StoreWinningNumbers(outside);
  }));
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_EQ(boxes[0].text, "Internal array error");
  EXPECT_EQ(boxes[0].title, "StoreWinningNumbers");
  EXPECT_EQ(Elements(WinningNumbers), before);
  EXPECT_EQ(DrawnCells(), drawn);
}

TEST_F(SecretInputTest, TheKeypadTypesIntoTheDialogAndLetsGoOfItOnceItCloses) {
  OpenDialog();
  auto& keypad = platform::TheForm<window::KeypadWindow>();
  ASSERT_TRUE(keypad.visible());
  // Sends a real mouse click to the key's widget, so the whole route from keypad to dialog is
  // exercised, unlike the click() calls elsewhere.
  auto key = [&](int index) { QTest::mouseClick(platform::WidgetOf(keypad.control("cmdKeys", index)), Qt::LeftButton); };
  // A digit key's index is one below its digit, and index 11 is Enter. The keys 4, 2, Enter, 7,
  // Enter thus add 42 and then 7, which the list shows in ascending order.
  key(3);   // 4
  key(1);   // 2
  key(11);  // Enter
  key(6);   // 7
  key(11);
  EXPECT_EQ(Entries(), (Strings{"7", "42"}));
  EXPECT_EQ(DrawnCells(), (std::vector<Int16>{7, 42}));

  PressDialog("cmdDone");
  ASSERT_FALSE(Dialog().loaded());
  key(0);  // 1: the closed dialog gets nothing, and the keypad goes
  key(11);
  EXPECT_FALSE(Dialog().loaded());
  EXPECT_FALSE(keypad.visible());
  // Done with two entries left their cells marked, and the late 1 and Enter have added no third.
  EXPECT_EQ(DrawnCells(), (std::vector<Int16>{7, 42}));
}

}  // namespace
