/*
 * Registers the four window classes of this subsystem with the platform layer, one template call
 * for each, and keeps no state.
 */
#include "secret/forms.h"

#include "platform/app.h"
#include "secret/command_shell_window.h"
#include "secret/secret_input_window.h"
#include "secret/secret_panel.h"
#include "secret/system_window.h"

namespace secret {

void RegisterForms() {
  platform::RegisterForm<CommandShellWindow>();
  platform::RegisterForm<SecretPanel>();
  platform::RegisterForm<SystemWindow>();
  platform::RegisterForm<SecretInputWindow>();
}

}  // namespace secret
