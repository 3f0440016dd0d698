/*
 * Makes the command shell window available by name through a factory; there is no state to reset.
 */
#include "secret/forms.h"

#include <memory>

#include "platform/app.h"
#include "secret/command_shell_window.h"

namespace secret {

void RegisterForms() {
  platform::RegisterForm("frmCommandShell", [] { return std::make_unique<CommandShellWindow>(); });
}

void ResetState() {}

}  // namespace secret
