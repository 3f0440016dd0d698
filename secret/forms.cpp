#include "secret/forms.h"

#include <memory>

#include "platform/app.h"
#include "secret/command_shell_window.h"
#include "secret/secret_input_window.h"
#include "secret/secret_panel.h"
#include "secret/system_window.h"

namespace secret {

void RegisterForms() {
  platform::RegisterForm("frmCommandShell", [] { return std::make_unique<CommandShellWindow>(); });
  platform::RegisterForm("frmSecret", [] { return std::make_unique<SecretPanel>(); });
  platform::RegisterForm("frmSystem", [] { return std::make_unique<SystemWindow>(); });
  platform::RegisterForm("frmSecretInput", [] { return std::make_unique<SecretInputWindow>(); });
}

}  // namespace secret
