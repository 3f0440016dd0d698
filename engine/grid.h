#pragma once
// Painting the winning grid window's 80 boxes: box n - 1 shows number n.
// Every painting operation does nothing while the grid has not passed its
// self-test (hidden, not loaded, or being reloaded).
#include <array>

#include "engine/types.h"
#include "platform/app.h"
#include "platform/color.h"
#include "platform/control.h"
#include "platform/form.h"

namespace keno {

inline constexpr platform::Color kGreen = 0x8000;  // red 0, green 128, blue 0
inline constexpr platform::Color kRed = 192;

// The winning grid window as the engine sees it: its two public flags (the
// grid may be painted; a box's click comes from the user and is undone) and
// its 80 boxes. The grid window implements it.
class GridView {
 public:
  Flag passed_test = kFalse;
  Flag changed = kFalse;
  // Box n - 1 shows number n; raises 9 outside 0 to 79.
  platform::Control& chkWinningGrid(int index) const;

 protected:
  ~GridView() = default;
  // Called by the window once its boxes exist; a missing one raises 730.
  void BindBoxes(const platform::Form& window);

 private:
  std::array<platform::Control*, 80> boxes_{};
};

// The grid window, bound by the window subsystem when it registers it.
inline platform::FormView<GridView> grid_view;

Flag GetGridPassedTest();
void SetGridPassedTest(Flag flag);
Flag GetGridChanged();
void SetGridChanged(Flag flag);

void SetWinningGrid(Int16 n, Int16 value);
void WinningCellColor(Int16 n, platform::Color color);
void ClearWinningGrid();
void CheckAllWinningCells();
void GrayAllWinningCells();
void EnableWinningGrid();
void DisableWinningGrid();
void ShowWinningNumbersOnGrid();
void ShowPlayerNumbersOnGrid();
void ShowNumbersOnGrid();

Flag TestWinningGrid();
void ShowWinningGrid();
void HideWinningGrid();
void UndoGridClick(platform::Control& box);

}  // namespace keno
