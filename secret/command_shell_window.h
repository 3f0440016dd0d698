#pragma once
// The command shell "frmCommandShell": a command line, a reply line and the
// choice of what Quit does. Nothing in the game opens it.
#include <string>
#include <string_view>

#include "engine/types.h"
#include "platform/form.h"

namespace secret {

class CommandShellWindow : public platform::Form {
 public:
  static constexpr std::string_view kName = "frmCommandShell";
  CommandShellWindow();

  void Form_Load() override;

  // Any command but the empty text is valid.
  static keno::Flag ValidCommand(const std::string& Command);

 private:
  void cmdQuit_Click();
};

}  // namespace secret
