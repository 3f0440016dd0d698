#pragma once
// The hidden diagnostics panel "frmSecret": buttons that act on the game
// state directly, a play loop on a one-second timer, the number files and the
// system-variables listing. It stands outside the busy state: only Play Loop
// looks at SystemBusy. A button that would replace numbers under a running
// game refuses instead.
#include <string>
#include <string_view>

#include "engine/types.h"
#include "platform/array.h"
#include "platform/form.h"

namespace secret {

using keno::Flag;
using keno::Int16;
using keno::Int32;

class SecretPanel : public platform::Form {
 public:
  static constexpr std::string_view kName = "frmSecret";
  SecretPanel();

  void Form_Load() override;
  void Form_Click() override;

  // The listing in frmSystem, built line by line; newline counts only when it
  // is -1.
  void AddSystemBoolean(Flag value, Flag newline);
  void AddSystemStatus(const std::string& description, Flag newline);
  void AddSystemValue(Int16 value, Flag newline);
  void AddSystemLongValue(Int32 value, Flag newline);
  void ClearSystemStatus();
  // Shows the error recorded in ErrorNumber on the panel's status line.
  void ErrorHandler();
  void Print2DArrayMsg(const platform::Array2<Int32>& array);
  void SetDefaultDelayInterval(Int16 delay);
  void SystemStringValue(const std::string& value, Flag newline);
  void cmdSystem_Click();

 private:
  void Layout();
  // Writes the text on the panel's status line at once; Report shows it only
  // while the status display is on, then waits.
  void Write(const std::string& text);
  void Report(const std::string& text);
  void FileFailed(int error);

  void cmdSystemSanityCheck_Click();
  void cmdReset_Click();
  void cmdPlayLoop_Click();
  void tmrSimulation_Timer();
  void cmdMode_Click();
  void cmdTool_Click();
  void cmdDelay_Click();
  void cmdTicTacToe_Click();
  void cmdLoadP_Click();
  void cmdLoad_Click();
  void cmdShowAll_Click();
  void cmdWinning_Click();
  void cmdSaveP_Click();
  void cmdSave_Click();
  void cmdHideAll_Click();
  void cmdInstant_Click();
  void cmdRealGame_Click();
  void cmdHide_Click();
  void cmdLines_Click();
  void lblWhat_Click();
  void lblPercent_Click();
};

}  // namespace secret
