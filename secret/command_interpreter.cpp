/*
 * Answers a typed command with a line of text and nothing more. ExecuteCommand handles empty text
 * itself and otherwise calls "ValidCommand" by name on the form that holds the command control, so
 * that form must have defined a function of that name.
 */
#include "secret/command_interpreter.h"

#include "engine/types.h"
#include "platform/form.h"

namespace secret {

std::string ExecuteCommand(platform::Control& command, platform::Control& message) {
  const std::string text = GetCommandText(command);
  std::string reply, result;
  if (text.empty()) {
    reply = "Error: null command.";
  } else if (command.form().call("ValidCommand", text) == keno::kTrue) {
    reply = "Command accepted.";
  } else {
    reply = "Error: unknown command.";
    result = "ERROR";
  }
  SetCommandMessage(message, reply);
  return result;
}

std::string GetCommandText(const platform::Control& command) { return command.text(); }

void SetCommandMessage(platform::Control& message, const std::string& text) { message.setText(text); }

}  // namespace secret
