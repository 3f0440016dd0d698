/*
 * Edits a list of picks and, on Update, copies it into the engine's player numbers. Typed text
 * goes through the length limit, Val and rounding to AddListNumber, which refuses duplicates and
 * numbers out of range. The list is a working copy: the numbers in play stay as they were until
 * Update, though the availability marks follow additions and removals at once. Opening the dialog
 * points the keypad at its text box and shows it, and unloading hides it again.
 */
#include "window/input_dialog.h"

#include <string_view>

#include "engine/game_lock.h"
#include "engine/game_state.h"
#include "engine/main_window.h"
#include "engine/status.h"
#include "platform/app.h"
#include "platform/convert.h"
#include "window/input_word.h"
#include "window/main_window.h"
#include "window/text_characters.h"
#include "window/window_routines.h"

namespace window {

using namespace keno;
using platform::ControlKind;

namespace {

// Checked in cmdAddNumber_Click before the text is read; AddListNumber can be called from
// elsewhere without this limit.
constexpr int kMostNumbers = 10;

// A value rounded to a whole number, halves to the even neighbour. Beyond
// 16 bits it is no keno number either, and reads as the nearest bound.
Int16 Rounded(double value) {
  // Both tests are negated so that a value that is not a number, which fails every comparison,
  // ends here as -32768 instead of reaching CInt. The upper bound is strict because 32767.5 would
  // round to the even 32768, one more than 16 bits hold.
  if (!(value > -32768.5)) return -32768;
  if (!(value < 32767.5)) return 32767;
  return platform::CInt(value);
}

}  // namespace

InputDialog::InputDialog() : platform::Form(std::string(kName)) {
  setCaption("Input Numbers");
  setStyle(platform::FormStyle::FixedDialog);
  move(3705, 2175, 4080, 4020);

  const platform::FontSpec bold{"MS Sans Serif", 8.25, true, false};
  using Button = ButtonRow<InputDialog>;
  static const Button kButtons[] = {
      {"cmdAddNumber", "&Add Number", 120, 1320, &InputDialog::cmdAddNumber_Click},
      {"cmdRemoveNumber", "&Remove Number", 1800, 1320, &InputDialog::cmdRemoveNumber_Click},
      {"cmdClearNumbers", "&Clear Numbers", 120, 2160, &InputDialog::cmdClearNumbers_Click},
      {"cmdUpdate", "&Update", 1800, 2160, &InputDialog::cmdUpdate_Click},
  };
  static const Button kLowerButtons[] = {
      {"cmdKeypad", "&Keypad", 120, 3360, &InputDialog::cmdKeypad_Click},
      {"cmdGetCurrentNumbers", "&Load Current", 1440, 3360, &InputDialog::cmdGetCurrentNumbers_Click},
      {"cmdDone", "&Done", 2760, 3360, &InputDialog::cmdDone_Click},
  };

  // Each label's access key moves the focus to the control that follows it.
  addBorderedLabel("lblPrompt", "&Enter New Number: ", 120, 120, 2895, 285).setFont(bold);
  add(ControlKind::TextBox, "txtNumber", 3240, 120, 735, 285);
  addBorderedLabel("lblCurrent", "Current &Numbers: ", 120, 720, 2895, 285).setFont(bold);
  add(ControlKind::ListBox, "lstNumbers", 3240, 720, 735, 2010);
  addButtons(kButtons, 1215, 495);
  addBorderedLabel("lblStatus", "", 120, 2880, 3855, 255);
  addButtons(kLowerButtons, 1215, 495);
  control("cmdAddNumber").setDefault(true);
  control("cmdDone").setCancel(true);

  control("txtNumber").onChange = [this] { txtNumber_Change(); };
  control("lblPrompt").onClick = [this] {
    Status("Enter numbers here");
    control("txtNumber").setFocus();
  };
  control("lblCurrent").onClick = [this] {
    Status("Current numbers are here");
    control("lstNumbers").setFocus();
  };
  control("lblStatus").onClick = [this] { Status("Current status is displayed here"); };

  defineProcedure("ClearListNumbers", [this] { ClearListNumbers(); });
  defineProcedure("RemoveAllNumbers", [this] { RemoveAllNumbers(); });
  defineProcedure("cmdAddNumber_Click", [this] { cmdAddNumber_Click(); });
  defineProcedure("cmdGetCurrentNumbers_Click", [this] { cmdGetCurrentNumbers_Click(); });
  defineProcedure("cmdUpdate_Click", [this] { cmdUpdate_Click(); });
}

void InputDialog::Status(const char* text) { control("lblStatus").setCaption(text); }

// The keypad gets its text box before it is shown. The open flag set here is taken back in
// cmdDone_Click, the keypad in Form_Unload.
void InputDialog::Form_Load() {
  SetKeypadTarget(&control("txtNumber"));
  ShowNumberEntry();
  SetInputDialogOpen(kTrue);
}

// The typing limit: one or two characters of any kind, or a beginning of
// the hidden word of three letters or more.
void InputDialog::txtNumber_Change() {
  platform::Control& box = control("txtNumber");
  const std::string text = box.text();
  if (TextLength(text) <= 2) return;
  // The typed text must be the beginning of the word, not the other way round, so that the word
  // can be typed letter by letter. Text such as "123" is wiped as a whole unless the word starts
  // with it. Should the wipe raise another change, that call ends at the length test above.
  if (!std::string_view(InputWord()).starts_with(text)) box.setText("");
}

void InputDialog::ClearListNumbers() { control("lstNumbers").clear(); }

// Works on the engine's state and leaves the list box alone: the spots go back to 7, and both the
// player and the winning numbers count as invalid until they are set anew.
void InputDialog::RemoveAllNumbers() {
  SetNumberOfSpots(7);
  UpdateSystemStatus(*this, "Default spots set", StatusFlag::Normal);
  SetPlayerNumbersValid(kFalse);
  UpdateSystemStatus(*this, "Player numbers invalidated", StatusFlag::Normal);
  SetWinningNumbersValid(kFalse);
  UpdateSystemStatus(*this, "Winning numbers invalidated", StatusFlag::Normal);
}

// List entries count from 0 and player numbers from 1, so entry 0 becomes PlayerNumbers(1). The
// numbers are initialized before the loop writes them, and marked valid only once the last one is
// in place. The caller makes sure that the list is not empty.
void InputDialog::UpdateListNumbers(platform::Control& numlist) {
  const int count = numlist.listCount();
  SetNumberOfSpots(static_cast<Int16>(count));
  InitializePlayerNumbers();
  for (int i = 1; i <= count; ++i) PlayerNumbers(i) = Rounded(platform::Val(numlist.list(i - 1)));
  SetPlayerNumbersValid(kTrue);
  ShowNumberOfSpots(GetNumberOfSpots());
}

void InputDialog::cmdAddNumber_Click() {
  platform::Control& box = control("txtNumber");
  platform::Control& list = control("lstNumbers");
  const std::string text = box.text();
  if (!text.empty() && list.listCount() < kMostNumbers) {
    const double value = platform::Val(text);
    // Zero stands for text without a usable number. A fraction is not zero and goes on: ".4"
    // rounds to 0 and is then refused by AddListNumber as out of range.
    if (value != 0) {
      AddListNumber(Rounded(value));
      // Runs after a refused number too, where it finds the list as it was; the status text from
      // AddListNumber tells the player which case it was.
      SortListNumbers(list);
      ClearAndFocus(box);
      return;
    }
    Status(text == "0" ? "Cannot add number, number out of range" : "Cannot add number, not a valid number");
  } else if (!text.empty()) {
    Status("Cannot add number, list is full");
  } else {
    Status("Cannot add number, no number specified");
  }
  ClearAndFocus(box);
}

// Compares by value rather than by text, so the way an entry is written does not matter. The range
// test has to come before the availability mark, which is indexed by the number.
void InputDialog::AddListNumber(Int16 number) {
  platform::Control& list = control("lstNumbers");
  for (int i = 0; i < list.listCount(); ++i) {
    const std::string entry = list.list(i);
    if (!entry.empty() && platform::Val(entry) == number) {
      Status("Cannot add same number twice");
      return;
    }
  }
  if (number < 1 || number > 80) {
    Status("Number out of range");
    return;
  }
  list.addItem(TrimNumber(platform::Str(number)));
  PlayerNumberAvailable(number) = kFalse;
  Status("Number added");
}

void InputDialog::cmdRemoveNumber_Click() {
  platform::Control& box = control("txtNumber");
  platform::Control& list = control("lstNumbers");
  if (!IsTrue(ListHasSelection(list)) || IsTrue(ListIsEmpty(list))) {
    // An empty list is told apart from a missing selection, as it needs another message and leaves
    // the focus where it is.
    if (IsTrue(ListIsEmpty(list))) {
      Status("No numbers in list");
      return;
    }
    Status("No number selected");
    ClearAndFocus(box);
    return;
  }
  const int selected = list.listIndex();
  // Read before the entry is removed, since afterwards the same index means the next entry or
  // none. The mark set below makes the number available again, undoing what AddListNumber did.
  const Int16 value = Rounded(platform::Val(list.list(selected)));
  if (value >= 1 && value <= 80) PlayerNumberAvailable(value) = kTrue;
  else platform::MsgBox("Cannot reset number status", platform::kCritical, kProductTitle);
  list.removeItem(selected);
  Status("Number removed");
  FocusListItem(list, 0);
  if (IsTrue(ListIsEmpty(list))) ClearAndFocus(box);
}

void InputDialog::cmdClearNumbers_Click() {
  control("lstNumbers").clear();
  Status("Numbers cleared");
  ClearAndFocus(control("txtNumber"));
}

void InputDialog::cmdUpdate_Click() {
  platform::Control& box = control("txtNumber");
  // Tested before the list and the running game, so the word works with an empty list and during a
  // game. The match is exact, including upper and lower case.
  if (box.text() == InputWord()) {
    ToggleSecretButton();
    ClearAndFocus(box);
    return;
  }
  if (IsTrue(ListIsEmpty(control("lstNumbers")))) {
    Status("Cannot update, no numbers picked");
    ClearAndFocus(box);
    return;
  }
  // Numbers replaced under a running game would be matched half old, half new.
  if (IsTrue(GameInProgress())) {
    Status("Cannot update, system busy");
    return;
  }
  // Both sets are invalid while the numbers change. UpdateListNumbers makes the player numbers
  // valid again; the winning numbers stay invalid, as they belong to the earlier picks.
  SetPlayerNumbersValid(kFalse);
  SetWinningNumbersValid(kFalse);
  UpdateListNumbers(control("lstNumbers"));
  Status("Numbers updated");
}

// The Secret button shares its place with the hidden Simulation button,
// which moves below it while the Secret button shows, in the regular layout.
void InputDialog::ToggleSecretButton() {
  platform::Control& secret = KenoControl("cmdSecret");
  platform::Control& simulation = *KenoControls().cmdSimulation;
  const bool regular = SystemMode == "True";
  if (secret.visible()) {
    secret.setVisible(false);
    UpdateSystemStatus(Keno(), "Secret button off", StatusFlag::Normal);
    Status("Secret off");
    // A hidden button keeps its place, so its top still serves as the spot the Simulation button
    // returns to, at the full height of 855.
    if (regular) simulation.move(simulation.left(), secret.top(), simulation.width(), 855);
  } else {
    secret.setVisible(true);
    UpdateSystemStatus(Keno(), "Secret button on", StatusFlag::Normal);
    Status("Secret on");
    if (regular) simulation.move(simulation.left(), 4080, simulation.width(), 495);
  }
}

// Replaces the list with the stored numbers in their stored order, without sorting. The first one
// outside 1 to 80 stops the loading: with 5, 90, 12 stored, 5 is listed, 90 resets the engine's
// state and 12 is not looked at.
void InputDialog::cmdGetCurrentNumbers_Click() {
  if (!IsTrue(GetPlayerNumbersValid())) {
    UpdateSystemStatus(*this, "No numbers to load", StatusFlag::Normal);
    return;
  }
  ClearListNumbers();
  const Int16 spots = GetNumberOfSpots();
  for (Int16 i = 1; i <= spots; ++i) {
    const Int16 n = GetPlayerNumber(i);
    if (n < 1 || n > 80) {
      RemoveAllNumbers();
      return;
    }
    AddListNumber(n);
  }
}

void InputDialog::cmdKeypad_Click() {
  SetKeypadTarget(&control("txtNumber"));
  ShowNumberEntry();
}

// The focus goes to the main window first; the Unload then runs Form_Unload, which hides the
// keypad and passes the focus on to the form named as the return form.
void InputDialog::cmdDone_Click() {
  hide();
  SetInputDialogOpen(kFalse);
  FocusFormByName(KenoWindow::kName);
  platform::Unload(*this);
}

void InputDialog::Form_QueryUnload(int& cancel, int cause) {
  // Done is handed over as the action for closes that should go through it. A false result means
  // that the cause was not one CloseThroughDone knows.
  if (!CloseThroughDone(cancel, cause, [this] { cmdDone_Click(); }))
    platform::MsgBox("Unknown unload mode encountered", platform::kCritical, "Input QueryUnload");
}

void InputDialog::Form_Unload(int&) {
  HideNumberEntry();
  FocusFormByName(GetReturnFormName());
}

}  // namespace window
