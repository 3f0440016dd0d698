#pragma once
// The winning grid window "frmWinning": the board as 80 display-only check
// boxes and a Quickplay button.
#include <string_view>

#include "engine/grid.h"
#include "platform/form.h"

namespace window {

class WinningGridWindow : public platform::Form, public keno::GridView {
 public:
  static constexpr std::string_view kName = "frmWinning";
  WinningGridWindow();

  void Form_Load() override;
  void Form_QueryUnload(int& cancel, int cause) override;
  void Form_Unload(int& cancel) override;

 private:
  void chkWinningGrid_Click(int index);
  void cmdGridTest_Click();
};

}  // namespace window
