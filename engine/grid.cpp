/*
 * Paints the 80 boxes of the grid window from the game state. Two flags on the window steer it:
 * passed_test lets painting through, and changed tells a user's click from a change made here.
 * Check marks carry the winning numbers and background colours the player's, so both can show on
 * one box. Showing the grid loads the window again, and hiding it turns painting off.
 */
#include "engine/grid.h"

#include "engine/busy.h"
#include "engine/game_state.h"
#include "engine/main_window.h"
#include "platform/app.h"

namespace keno {

namespace {

platform::Form& GridWindow() { return grid_view.form(); }
GridView& Grid() { return grid_view(); }
platform::Control& Box(int n) { return Grid().chkWinningGrid(n - 1); }

}  // namespace

platform::Control& GridView::chkWinningGrid(int index) const {
  if (index < 0 || index >= static_cast<int>(boxes_.size())) platform::Raise(platform::kSubscriptOutOfRange);
  return *boxes_[static_cast<size_t>(index)];
}

// Stores pointers to the window's own controls, so they hold only as long as those controls exist.
void GridView::BindBoxes(const platform::Form& window) {
  for (int i = 0; i < static_cast<int>(boxes_.size()); ++i)
    boxes_[static_cast<size_t>(i)] = &window.control("chkWinningGrid", i);
}

Flag GetGridPassedTest() { return Grid().passed_test; }
void SetGridPassedTest(Flag flag) { Grid().passed_test = flag; }
Flag GetGridChanged() { return Grid().changed; }
void SetGridChanged(Flag flag) { Grid().changed = flag; }

// The changed flag is lowered around setValue so the new value is not taken for a user's click and
// undone. It is raised again even when n is off the board.
void SetWinningGrid(Int16 n, Int16 value) {
  if (GetGridPassedTest() == kFalse) return;
  SetGridChanged(kFalse);
  if (IsKenoNumber(n) == kTrue) Box(n).setValue(value);
  else platform::MsgBox("Illegal grid location", platform::kInformation, "SetWinningGrid");
  SetGridChanged(kTrue);
}

// A colour leaves the box's value alone, so the changed flag is not needed here.
void WinningCellColor(Int16 n, platform::Color color) {
  if (GetGridPassedTest() != kTrue) return;
  if (IsKenoNumber(n) == kTrue) Box(n).setBackColor(color);
  else platform::MsgBox("Illegal grid location", platform::kInformation, "WinningCellColor");
}

// Resets value and colour separately, since matches grey the value while player numbers change the
// background.
void ClearWinningGrid() {
  if (GetGridPassedTest() == kFalse) return;
  for (Int16 n = 1; n <= 80; ++n) {
    SetWinningGrid(n, platform::kUnchecked);
    WinningCellColor(n, platform::kButtonFace);
  }
}

void CheckAllWinningCells() {
  if (GetGridPassedTest() == kFalse) return;
  for (Int16 n = 1; n <= 80; ++n) SetWinningGrid(n, platform::kChecked);
}

void GrayAllWinningCells() {
  if (GetGridPassedTest() == kFalse) return;
  for (Int16 n = 1; n <= 80; ++n) SetWinningGrid(n, platform::kGrayed);
}

void EnableWinningGrid() {
  if (GetGridPassedTest() == kFalse) return;
  for (int n = 1; n <= 80; ++n) Box(n).setEnabled(true);
}

void DisableWinningGrid() {
  if (GetGridPassedTest() == kFalse) return;
  for (int n = 1; n <= 80; ++n) Box(n).setEnabled(false);
}

void ShowWinningNumbersOnGrid() {
  if (WinningNumbersValid != kTrue) return;
  for (int i = 1; i <= 20; ++i) SetWinningGrid(WinningNumbers(i), platform::kChecked);
}

void ShowPlayerNumbersOnGrid() {
  if (PlayerNumbersUsable() != kTrue) return;
  for (int i = 1; i <= NumberOfSpots; ++i) WinningCellColor(PlayerNumbers(i), kGreen);
}

void ShowNumbersOnGrid() {
  ShowWinningNumbersOnGrid();
  ShowPlayerNumbersOnGrid();
}

// The flag must be set first, or every painting call below would return at once. It ends as
// kFalse, so painting stays off until SetGridPassedTest allows it.
Flag TestWinningGrid() {
  SetGridPassedTest(kTrue);
  DisableWinningGrid();
  EnableWinningGrid();
  CheckAllWinningCells();
  GrayAllWinningCells();
  ClearWinningGrid();
  SetGridPassedTest(kFalse);
  return kTrue;
}

void ShowWinningGrid() {
  // A loaded window is unloaded first, so load starts from a new one.
  if (WinningGridLoaded == kTrue) platform::Unload(GridWindow());
  GridWindow().load();
  platform::Control& item = *KenoControls().mnuWinningGrid;
  item.setEnabled(false);
  CheckMenu(item, kTrue);
  item.setEnabled(true);
}

void HideWinningGrid() {
  SetGridPassedTest(kFalse);
  GridWindow().hide();
  CheckMenu(*KenoControls().mnuWinningGrid, kFalse);
}

// The flag is lowered so that putting the value back does not count as another click to undo.
void UndoGridClick(platform::Control& box) {
  SetGridChanged(kFalse);
  box.setValue(box.value() == platform::kChecked ? platform::kUnchecked : platform::kChecked);
  SetGridChanged(kTrue);
}

}  // namespace keno
