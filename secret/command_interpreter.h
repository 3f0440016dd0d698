#pragma once
// The command shell's interpreter. It carries nothing out: a command reaches
// no process, shell or file. It only asks the command box's window whether
// the command is valid and writes the reply.
#include <string>

#include "platform/control.h"

namespace secret {

// Returns "" for an accepted (or empty) command and "ERROR" for an unknown
// one; the reply goes to the message box.
std::string ExecuteCommand(platform::Control& command, platform::Control& message);
std::string GetCommandText(const platform::Control& command);
void SetCommandMessage(platform::Control& message, const std::string& text);

}  // namespace secret
