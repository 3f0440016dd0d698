/*
 * Gives the windows shared helpers: access to engine variables, showing and hiding of windows,
 * list and text box routines, and a common way to close. The list routines build on one another:
 * sorting swaps neighbours, and swapping checks its indexes with InListBounds. Flags are passed as
 * the engine's Flag type, so callers test them with IsTrue.
 */
#include "window/window_routines.h"

#include "engine/busy.h"
#include "engine/game_state.h"
#include "engine/main_window.h"
#include "engine/status.h"
#include "platform/app.h"
#include "platform/convert.h"
#include "window/keypad_window.h"
#include "window/toolbar_window.h"

namespace window {

void SetReturnFormName(std::string_view name) { keno::ReturnFormName = name; }
std::string GetReturnFormName() { return keno::ReturnFormName; }
void SetToolbarShown(Flag flag) { keno::ToolbarShown = flag; }
Flag GetToolbarShown() { return keno::ToolbarShown; }
void SetInputDialogOpen(Flag flag) { keno::InputDialogOpen = flag; }
Flag GetInputDialogOpen() { return keno::InputDialogOpen; }
// Only the pointer is kept, so the box must exist for as long as it is the target.
void SetKeypadTarget(platform::Control* box) { keno::KeypadTarget = box; }
platform::Control* GetKeypadTarget() { return keno::KeypadTarget; }

void ShowNumberEntry() {
  platform::TheForm<KeypadWindow>().show();
}

void HideNumberEntry() {
  platform::TheForm<KeypadWindow>().hide();
}

void ShowKeno() { keno::Keno().show(); }

void HideToolbar() {
  platform::TheForm<ToolbarWindow>().hide();
  keno::Keno().setFocus();
}

void FetchToolbar() {
  keno::UpdateSystemStatus(keno::Keno(), "Fetching toolbar", keno::StatusFlag::Normal);
  keno::SetControlsEnabled(keno::Keno(), keno::kFalse);
  platform::TheForm<ToolbarWindow>().show();
  keno::SetControlsEnabled(keno::Keno(), keno::kTrue);
}

void SetSimulationTimer(Flag flag) { keno::KenoControl("tmrSimulation").setEnabled(flag != 0); }

void ReconfigureWindow(Flag) {
  platform::MsgBox("This feature is not working and has been disabled", platform::kCritical, keno::kProductTitle);
}

Flag ListIsEmpty(platform::Control& list) { return keno::ToFlag(list.listCount() == 0); }
Flag ListHasSelection(platform::Control& list) { return keno::ToFlag(list.listIndex() != -1); }

Flag InListBounds(platform::Control& list, Int16 index) {
  // With 20 items, 0 to 19 are in bounds, while -1 and 20 are not.
  return keno::ToFlag(index >= 0 && index < list.listCount());
}

Flag FocusListItem(platform::Control& list, Int16 index) {
  // The list takes the focus even when the answer is kFalse. An item with empty text counts as
  // absent, and the selection then stays as it was.
  list.setFocus();
  if (list.list(index).empty()) return keno::kFalse;
  list.setListIndex(index);
  return keno::kTrue;
}

// A bubble sort by numeric value, so 9 comes before 10. Pass j puts the j-th largest number in its
// final place, which is why each pass stops one pair earlier: 10, 9, 2 becomes 9, 2, 10 and then
// 2, 9, 10. Equal numbers are not swapped, and a list of fewer than two items is left alone.
void SortListNumbers(platform::Control& list) {
  const int n = list.listCount();
  for (int j = 1; j <= n - 1; ++j) {
    const int m = list.listCount();
    for (int i = 0; i <= m - j - 1; ++i)
      if (platform::Val(list.list(i + 1)) < platform::Val(list.list(i)))
        SwapListElements(list, static_cast<Int16>(i), static_cast<Int16>(i + 1));
  }
}

void SwapListElements(platform::Control& list, Int16 i, Int16 j) {
  if (keno::IsTrue(InListBounds(list, i)) && keno::IsTrue(InListBounds(list, j))) {
    // Item i goes through an Int16 and is written back as a trimmed number, while item j is copied
    // as text. The items must therefore be numbers within the Int16 range.
    const Int16 kept = platform::TextToInt16(list.list(i));
    list.setList(i, list.list(j));
    list.setList(j, keno::TrimNumber(platform::Str(kept)));
    return;
  }
  platform::MsgBox("List element out of bounds", platform::kCritical, "SwapListElements");
  // An index out of bounds ends the program once the message has been shown.
  platform::End();
}

void ClearAndFocus(platform::Control& box) {
  // The text is cleared before the visibility test, so a hidden box is emptied as well as
  // reported.
  box.setText("");
  if (box.visible()) {
    box.setFocus();
    return;
  }
  platform::MsgBox("Attempt to set invisible focus", platform::kCritical, "Clear text and retry");
}

// Stops at the first loaded form of that name. If none has it, nothing happens.
void FocusFormByName(std::string_view name) {
  for (platform::Form* form : platform::LoadedForms()) {
    if (form->name() != name) continue;
    try {
      form->setFocus();
    } catch (const platform::RuntimeError&) {
      // A hidden window cannot take the focus; the caller has nothing to undo.
    }
    return;
  }
}

// Routes a close from outside through the window's own Done action: the close is cancelled and
// done runs instead. If done unloads the window from code, that close arrives as kCloseByProgram
// and passes with cancel untouched. False means the cause was not recognised and nothing was done.
bool CloseThroughDone(int& cancel, int cause, const std::function<void()>& done) {
  switch (cause) {
    case platform::kCloseByProgram: return true;
    case platform::kCloseByUser:
    case platform::kCloseBySessionEnd:
    case platform::kCloseByTaskManager:
      cancel = 1;
      done();
      return true;
    default:
      return false;
  }
}

}  // namespace window
