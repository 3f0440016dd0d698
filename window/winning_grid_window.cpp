/*
 * Builds the board of 80 check boxes, tests it on load and keeps it from being changed by hand.
 * Form_Load stores the test result in passed_test, which later decides whether Grid Reset may run.
 * Clicks on a box are handed back to the shared grid code to be undone, and Quickplay passes
 * control to the main window. WinningGridLoaded is true from the end of loading until the form
 * unloads.
 */
#include "window/winning_grid_window.h"

#include "engine/game_lock.h"
#include "engine/game_state.h"
#include "engine/main_window.h"
#include "engine/status.h"
#include "platform/app.h"

namespace window {

using namespace keno;
using platform::ControlKind;

WinningGridWindow::WinningGridWindow() : platform::Form(std::string(kName)) {
  setCaption("Winning Numbers");
  setStyle(platform::FormStyle::FixedToolWindow);
  move(4425, 2670, 2895, 2985);
  platform::Control& grid = add(ControlKind::Frame, "fraNumberGrid", 120, 120, 2655, 2295);
  grid.setBackColor(0xC0C0C0);
  for (int i = 0; i < 80; ++i) {
    platform::Control& box =
        add(ControlKind::CheckBox, "chkWinningGrid", 120 + 240 * (i % 10), 240 + 240 * (i / 10), 255, 255, &grid, i);
    box.onClick = [this, i] { chkWinningGrid_Click(i); };
  }
  BindBoxes(*this);
  const platform::FontSpec bold{"MS Sans Serif", 8.25, true, false};
  // Grid Reset lies behind Quickplay in the same place: it is added first.
  platform::Control& reset = add(ControlKind::CommandButton, "cmdGridTest", 120, 2520, 2655, 375);
  reset.setCaption("&Grid Reset");
  reset.setFont(bold);
  reset.setEnabled(false);
  reset.onClick = [this] { cmdGridTest_Click(); };
  platform::Control& quickplay = add(ControlKind::CommandButton, "cmdQuickplay", 120, 2520, 2655, 375);
  quickplay.setCaption("&Quickplay");
  quickplay.setFont(bold);
  quickplay.onClick = [] {
    // A click while a game runs starts nothing, and must not clear that
    // game's grid either.
    if (GameInProgress() == kTrue) return;
    ClearWinningGrid();
    MainWindow().cmdQuickplay_Click();
  };
  platform::Control& number = add(ControlKind::Label, "lblNumber", 120, 2520, 2655, 255);
  number.setVisible(false);
  number.setBorder(true);
  number.setForeColor(platform::kWhite);
  number.setBackColor(platform::kBlack);
  number.setFont({"Times New Roman", 8.25, true, false});
}

void WinningGridWindow::Form_Load() {
  show();
  UpdateSystemStatus(Keno(), "Testing grid", StatusFlag::Normal);
  passed_test = TestWinningGrid();
  UpdateSystemStatus(Keno(), passed_test == kTrue ? "Winning grid passed test" : "Winning grid failed test",
                     StatusFlag::Normal);
  ClearWinningGrid();
  UpdateSystemStatus(Keno(), "Winning grid intialized", StatusFlag::Normal);
  ClearStatus(Keno());
  // Set last, after the test and the clearing, and set even when the test failed; only passed_test
  // records a failure.
  WinningGridLoaded = kTrue;
}

void WinningGridWindow::chkWinningGrid_Click(int index) {
  // When changed is not kTrue the click is left as it stands.
  if (changed == kTrue) UndoGridClick(chkWinningGrid(index));
}

void WinningGridWindow::cmdGridTest_Click() {
  // Anything but a passed test stops here, before a cell is touched.
  if (passed_test != kTrue) {
    UpdateSystemStatus(Keno(), "Cannot reset winning number grid", StatusFlag::Normal);
    return;
  }
  DisableWinningGrid();
  EnableWinningGrid();
  CheckAllWinningCells();
  GrayAllWinningCells();
  ClearWinningGrid();
}

void WinningGridWindow::Form_QueryUnload(int& cancel, int cause) {
  switch (cause) {
    case platform::kCloseByUser:
      // The user's close box only hides the window: the unload is cancelled, so Form_Unload does
      // not run and WinningGridLoaded stays true. The other causes leave cancel alone.
      cancel = 1;
      HideWinningGrid();
      hide();
      UpdateSystemStatus(Keno(), "Winning number grid disabled by user", StatusFlag::Normal);
      break;
    case platform::kCloseByProgram:
    case platform::kCloseBySessionEnd: HideWinningGrid(); break;
    case platform::kCloseByTaskManager:
      HideWinningGrid();
      UpdateSystemStatus(Keno(), "Winning grid disabled by task manager", StatusFlag::Normal);
      break;
    default: break;
  }
}

void WinningGridWindow::Form_Unload(int&) { WinningGridLoaded = kFalse; }

}  // namespace window
