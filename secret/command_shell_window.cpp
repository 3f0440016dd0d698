/*
 * Builds a fixed dialog with a command line, a disabled reply line and two options that decide
 * what Quit does. The Execute button passes both text boxes to ExecuteCommand, which asks back
 * through the ValidCommand function published here under its name. Quit reads the options and then
 * hides or unloads the form.
 */
#include "secret/command_shell_window.h"

#include "engine/game_state.h"
#include "platform/app.h"
#include "secret/command_interpreter.h"

namespace secret {

using platform::Control;
using platform::ControlKind;

CommandShellWindow::CommandShellWindow() : platform::Form(std::string(kName)) {
  setStyle(platform::FormStyle::FixedDialog);
  move(795, 1980, 10695, 1770);
  const platform::FontSpec terminal{"Terminal", 9, false, false};

  Control& commandPrompt = add(ControlKind::Label, "lblCommandPrompt", 120, 120, 1455, 255);
  commandPrompt.setCaption("&Command:");
  commandPrompt.setBorder(true);
  Control& command = add(ControlKind::TextBox, "txtCommand", 1680, 120, 8895, 285);
  command.setFont(terminal);
  Control& messagePrompt = add(ControlKind::Label, "lblMessagePrompt", 120, 480, 1455, 255);
  messagePrompt.setCaption("&Message:");
  messagePrompt.setBorder(true);
  Control& message = add(ControlKind::TextBox, "txtMessage", 1680, 480, 8895, 285);
  message.setFont(terminal);
  message.setEnabled(false);

  Control& execute = add(ControlKind::CommandButton, "cmdCommandExecute", 120, 840, 2895, 255);
  execute.setCaption("&Execute Command");
  execute.setDefault(true);
  execute.onClick = [this] { (void)ExecuteCommand(control("txtCommand"), control("txtMessage")); };

  Control& quitType = add(ControlKind::Frame, "fraQuitType", 3120, 840, 2895, 615);
  quitType.setCaption("Quit &Type");
  Control& hide = add(ControlKind::OptionButton, "optHide", 240, 240, 1215, 255, &quitType);
  hide.setCaption("&Hide");
  // Hide starts as the choice, so Quit finds one of the two options set; cmdQuit_Click takes a
  // value other than 0 as chosen.
  hide.setValueWithoutClick(-1);
  Control& unload = add(ControlKind::OptionButton, "optUnload", 1560, 240, 1215, 255, &quitType);
  unload.setCaption("&Unload");

  Control& quit = add(ControlKind::CommandButton, "cmdQuit", 7680, 840, 2895, 255);
  quit.setCaption("&Quit");
  quit.setCancel(true);
  quit.onClick = [this] { cmdQuit_Click(); };

  // The name is what a caller without this class can use; it must stay in step with the text the
  // interpreter asks for.
  defineFunction("ValidCommand", [](const std::string& text) { return int{ValidCommand(text)}; });
}

void CommandShellWindow::Form_Load() {
  setCaption(std::string(keno::kProductTitle) + " Command Shell " + "Version 6.0b");
}

// Tests the length alone and trims nothing, so a single blank counts as a command.
keno::Flag CommandShellWindow::ValidCommand(const std::string& Command) { return keno::ToFlag(!Command.empty()); }

// The options are asked in order and the first one set wins. With neither set, the message appears
// and the form stays as it is.
void CommandShellWindow::cmdQuit_Click() {
  if (control("optHide").value() != 0) hide();
  else if (control("optUnload").value() != 0) platform::Unload(*this);
  else platform::MsgBox("Error: unload type not determined", platform::kCritical, "Command Shell");
}

}  // namespace secret
