/*
 * Lets the user put together a set of 20 winning numbers in a list box and hand it to the game.
 * Each accepted number is marked as unavailable in the game's shared state at once, while the
 * winning numbers themselves change only in Update. Update needs a full list and an idle game,
 * then stores the set, declares it valid, matches it and unloads the form. Done with a shorter
 * list declares the winning numbers invalid and closes. The on-screen keypad can type into the
 * number box and reach Add and Update by name.
 */
#include "secret/secret_input_window.h"

#include <cmath>
#include <limits>

#include "engine/game.h"
#include "engine/game_lock.h"
#include "engine/grid.h"
#include "engine/pattern.h"
#include "engine/status.h"
#include "platform/app.h"
#include "platform/convert.h"
#include "platform/settings.h"
#include "window/main_window.h"
#include "window/text_characters.h"
#include "window/window_routines.h"

namespace secret {

using namespace keno;
using platform::ControlKind;

namespace {

// Serves as the most entries Add accepts, the exact count Update asks for and the upper bound of
// the array handed over.
constexpr int kWinningCount = 20;

// Asked for at each use and not kept. The change handler compares beginnings of the word, Update
// the whole of it.
std::string HiddenWord() { return platform::Setting("WinningInputWord", "Lumex"); }

}  // namespace

SecretInputWindow::SecretInputWindow() : platform::Form(std::string(kName)) {
  setCaption("Input Winning Numbers");
  setStyle(platform::FormStyle::FixedDialog);
  move(3630, 2085, 3720, 4020);
  const platform::FontSpec labelFont{"MS Sans Serif", 8.25, true, false};
  using Button = ButtonRow<SecretInputWindow>;
  // Each row gives name, caption, left, top and handler; the size is common to the table and
  // passed to addButtons.
  static const Button kButtons[] = {
      {"cmdAddNumber", "&Add Number", 120, 1320, &SecretInputWindow::cmdAddNumber_Click},
      {"cmdRemoveNumber", "&Remove Number", 1560, 1320, &SecretInputWindow::cmdRemoveNumber_Click},
      {"cmdClearNumbers", "&Clear Numbers", 120, 2160, &SecretInputWindow::cmdClearNumbers_Click},
      {"cmdUpdate", "&Update", 1560, 2160, &SecretInputWindow::cmdUpdate_Click},
  };
  static const Button kLowerButtons[] = {
      {"cmdKeypad", "&Keypad", 120, 3360, &SecretInputWindow::cmdKeypad_Click},
      {"cmdDone", "&Done", 2400, 3360, &SecretInputWindow::cmdDone_Click},
  };

  platform::Control& prompt = addBorderedLabel("lblPrompt", "&Enter New Number: ", 120, 120, 2655, 285);
  prompt.setFont(labelFont);
  prompt.onClick = [this] {
    Report("Enter numbers here");
    control("txtNumber").setFocus();
  };
  platform::Control& number = add(ControlKind::TextBox, "txtNumber", 2880, 120, 735, 285);
  number.onChange = [this] { txtNumber_Change(); };
  platform::Control& current = addBorderedLabel("lblCurrent", "Current &Numbers: ", 120, 720, 2655, 285);
  current.setFont(labelFont);
  current.onClick = [this] {
    Report("Current numbers are here");
    control("lstNumbers").setFocus();
  };
  add(ControlKind::ListBox, "lstNumbers", 2880, 720, 735, 2010).onClick = [this] {
    Report("This is a list of the current numbers");
  };
  addButtons(kButtons, 1215, 495);
  platform::Control& status = add(ControlKind::Label, "lblStatus", 120, 2880, 3495, 255);
  status.setBorder(true);
  status.onClick = [this] { Report("Current status is displayed here"); };
  addButtons(kLowerButtons, 1215, 495);
  // Enter presses Add and Escape presses Done. Both lines look the buttons up by name, so they
  // must follow the addButtons calls.
  control("cmdAddNumber").setDefault(true);
  control("cmdDone").setCancel(true);

  // Published by name for callers outside the form. Such a call can come when the form is not
  // loaded, so both handlers test loaded() first.
  defineProcedure("cmdAddNumber_Click", [this] { cmdAddNumber_Click(); });
  defineProcedure("cmdUpdate_Click", [this] { cmdUpdate_Click(); });
}

void SecretInputWindow::Report(const std::string& text) { UpdateSystemStatus(*this, text, StatusFlag::Normal); }

void SecretInputWindow::Form_Load() { cmdKeypad_Click(); }

void SecretInputWindow::cmdKeypad_Click() {
  // The target is set before the keypad is shown, so that its first key already goes to this
  // form's box.
  window::SetKeypadTarget(&control("txtNumber"));
  window::ShowNumberEntry();
}

// Two characters hold any board number; only the hidden word, from its
// third letter on, may grow longer.
void SecretInputWindow::txtNumber_Change() {
  platform::Control& box = control("txtNumber");
  const std::string text = box.text();
  // Up to two characters pass untested, letters included; Add judges them later.
  if (window::TextLength(text) <= 2) return;
  const std::string word = HiddenWord();
  // The comparison covers just the characters typed so far, and case counts.
  if (text.size() <= word.size() && word.compare(0, text.size(), text) == 0) return;
  // Should this raise another change event, the empty text ends at the length test above.
  box.setText("");
}

void SecretInputWindow::cmdAddNumber_Click() {
  // The keypad can still press it after the dialog has closed.
  if (!loaded()) return;
  platform::Control& box = control("txtNumber");
  const std::string text = box.text();
  if (text.empty()) {
    window::ClearAndFocus(box);
    Report("Cannot add number, no number specified");
    return;
  }
  // Tested before the text is read as a number, so with 20 entries even a duplicate or a bad text
  // gets the message that the list is full.
  if (control("lstNumbers").listCount() >= kWinningCount) {
    window::ClearAndFocus(box);
    Report("Cannot add number, list is full");
    return;
  }
  const double value = platform::Val(text);
  if (value != 0) {
    // Halves go to the even neighbour in the default rounding mode: 2.5 becomes 2 and 3.5 becomes
    // 4.
    const double rounded = std::nearbyint(value);
    // The range must be tested before the cast, since converting a double that does not fit, such
    // as 40000, to 16 bits is undefined.
    if (rounded >= std::numeric_limits<Int16>::min() && rounded <= std::numeric_limits<Int16>::max()) {
      AddListNumber(static_cast<Int16>(rounded));
    } else {
      window::ClearAndFocus(box);
      Report("Cannot add number, number out of range");
    }
    // Runs after a refusal too; the message that AddListNumber reported is not replaced here.
    window::SortListNumbers(control("lstNumbers"));
    window::ClearAndFocus(box);
    return;
  }
  window::ClearAndFocus(box);
  // A value of 0 ends here. Only the exact text 0 is called out of range; other texts that come to
  // 0 are called invalid.
  Report(text == "0" ? "Cannot add number, number out of range" : "Cannot add number, not a valid number");
}

// Adds the number only if it is new and on the board. Each way out clears the box for the next
// entry, and the shared flag changes only on success.
void SecretInputWindow::AddListNumber(Int16 number) {
  platform::Control& list = control("lstNumbers");
  platform::Control& box = control("txtNumber");
  for (int i = 0; i < list.listCount(); ++i) {
    if (platform::Val(list.list(i)) == number) {
      window::ClearAndFocus(box);
      Report("Cannot add same number twice");
      return;
    }
  }
  if (!IsTrue(IsKenoNumber(number))) {
    window::ClearAndFocus(box);
    Report("Cannot add number, number out of range");
    return;
  }
  list.addItem(TrimNumber(platform::Str(number)));
  window::ClearAndFocus(box);
  // Taken at once, not at Update; cmdRemoveNumber_Click gives the number back.
  WinningNumberAvailable(number) = kFalse;
  Report("Number added");
}

void SecretInputWindow::cmdRemoveNumber_Click() {
  platform::Control& list = control("lstNumbers");
  platform::Control& box = control("txtNumber");
  if (IsTrue(window::ListIsEmpty(list)) || !IsTrue(window::ListHasSelection(list))) {
    // An empty list also withdraws the game's valid flag; a list that merely lacks a selection
    // leaves it alone.
    if (IsTrue(window::ListIsEmpty(list))) WinningNumbersValid = kFalse;
    Report("Cannot remove selected number");
    box.setFocus();
    return;
  }
  // Read before removeItem, which takes away the selected entry that this text comes from.
  const double value = platform::Val(list.text());
  // Keeps the index into the availability flags within the board. The entry leaves the list even
  // when this test fails.
  if (value >= 1 && value <= 80) {
    WinningNumberAvailable(static_cast<Int16>(value)) = kTrue;
  } else {
    platform::MsgBox("Cannot reset number status", platform::kCritical, kProductTitle);
  }
  list.removeItem(list.listIndex());
  Report("Number removed");
  list.setFocus();
  if (!IsTrue(window::ListIsEmpty(list))) {
    // The first entry is selected next, not the neighbour of the removed one.
    window::FocusListItem(list, 0);
  } else {
    window::ClearAndFocus(box);
  }
}

// The drawn flags of the removed entries stay as they are.
void SecretInputWindow::cmdClearNumbers_Click() {
  control("lstNumbers").clear();
  WinningNumbersValid = kFalse;
  Report("Numbers cleared");
  window::ClearAndFocus(control("txtNumber"));
}

void SecretInputWindow::cmdUpdate_Click() {
  if (!loaded()) return;
  platform::Control& box = control("txtNumber");
  platform::Control& list = control("lstNumbers");
  // The word only brings up two messages; the usual tests follow, so it does not stand in for a
  // full list.
  if (box.text() == HiddenWord()) {
    platform::MsgBox("This is a secret", platform::kExclamation, kProductTitle);
    platform::MsgBox("Gee, you are perceptive", platform::kExclamation, kProductTitle);
  }
  if (list.listCount() != kWinningCount) {
    Report("Cannot update, not enough numbers picked");
    box.setText("");
    box.setFocus();
    return;
  }
  // Numbers replaced under a running draw or evaluation would mix two sets.
  if (IsTrue(GameInProgress())) {
    Report("Cannot update, system busy");
    return;
  }
  NumberArray numbers(1, kWinningCount);
  // The list counts from 0 and the array from 1: entry 0 goes to numbers(1), entry 19 to
  // numbers(20).
  for (int i = 1; i <= kWinningCount; ++i) numbers(i) = platform::TextToInt16(list.list(i - 1));
  Report("Updating numbers");
  HideForKeno();
  StoreWinningNumbers(numbers);
  // Set after the new numbers are stored and before MatchNumbers runs, so the matching sees the
  // new set declared valid.
  WinningNumbersValid = kTrue;
  MatchNumbers();
  platform::Unload(*this);
}

// Checks the bounds and every value before it touches shared state, so a refused array leaves the
// old numbers whole. Duplicates are not tested here; AddListNumber keeps them out of the list.
void SecretInputWindow::StoreWinningNumbers(const NumberArray& array) {
  bool good = array.LBound() == 1 && array.UBound() == kWinningCount;
  for (int i = array.LBound(); good && i <= array.UBound(); ++i) good = IsTrue(IsKenoNumber(array(i)));
  if (!good) {
    platform::MsgBox("Internal array error", platform::kCritical, "StoreWinningNumbers");
    return;
  }
  // The old set is reset before the loop; done afterwards, it would undo the marks of the new one.
  ResetWinningAvailability();
  InitializeWinningNumbers();
  for (int i = 1; i <= kWinningCount; ++i) {
    WinningNumberAvailable(array(i)) = kFalse;
    WinningNumbers(i) = array(i);
  }
  ClearWinningGrid();
  // Marks the grid only when the numbers were valid already: Update sets
  // the flag after this.
  ShowWinningNumbersOnGrid();
  CheckPatternPlay();
}

// With 20 entries Done is Update, which closes the dialog itself; its
// "Done, numbers updated" would have no open dialog to show on.
void SecretInputWindow::cmdDone_Click() {
  if (control("lstNumbers").listCount() == kWinningCount) {
    cmdUpdate_Click();
    return;
  }
  // A shorter list is dropped with the form, and the game is told that it has no valid winning
  // numbers.
  WinningNumbersValid = kFalse;
  Report("Done, numbers untouched");
  HideForKeno();
  platform::Unload(*this);
}

// Only hides the form and passes the focus on; both callers unload it themselves afterwards.
void SecretInputWindow::HideForKeno() {
  hide();
  window::FocusFormByName(window::KenoWindow::kName);
}

void SecretInputWindow::Form_QueryUnload(int& cancel, int cause) {
  if (window::CloseThroughDone(cancel, cause, [this] { cmdDone_Click(); })) return;
  // Reached when CloseThroughDone did not handle the cause; a cancel other than 0 keeps the form
  // open.
  cancel = 1;
  platform::MsgBox("Unknown unload mode encountered", platform::kCritical, "Secret Input QueryUnload");
}

}  // namespace secret
