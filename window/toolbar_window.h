#pragma once
// The toolbar window "frmKenoTool": a row of picture buttons that press the
// main window's commands, refused while a game or the simulation runs, and
// its own status line.
#include <string_view>

#include "platform/control.h"
#include "platform/form.h"

namespace window {

class ToolbarWindow : public platform::Form {
 public:
  static constexpr std::string_view kName = "frmKenoTool";
  ToolbarWindow();

  void Form_Load() override;
  void Form_Unload(int& cancel) override;

 private:
  void tlbKeno_ButtonClick(const platform::ToolbarButton& button);
  void Report(const std::string& text);
};

}  // namespace window
