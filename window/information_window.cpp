/*
 * Fills one disabled text box with the application line and a memory report, afresh at each fill.
 * Form_Click empties the box, writes the application line and hands the box to the memory routine
 * last.
 */
#include "window/information_window.h"

#include "platform/app.h"
#include "window/help_windows.h"
#include "window/memory_information.h"

namespace window {

using platform::Control;
using platform::ControlKind;

InformationWindow::InformationWindow() : platform::Form(std::string(kName)) {
  setCaption("Information");
  setStyle(platform::FormStyle::FixedDialog, false);
  move(1710, 1905, 7845, 5580);
  Control& text = add(ControlKind::TextBox, "txtInformation", 120, 120, 7575, 4815);
  text.setMultiLine(true);
  text.setFont({"MS Sans Serif", 8.25, true, false});
  // Read only: a click on it is a click on the window, which refreshes it.
  text.setEnabled(false);
  Control& ok = add(ControlKind::CommandButton, "cmdOkay", 120, 5040, 7575, 375);
  ok.setCaption("&Ok");
  ok.setFont({"Times New Roman", 9.75, true, false});
  ok.setDefault(true);
  ok.onClick = [this] { platform::Unload(*this); };
  defineProcedure("Form_Click", [this] { Form_Click(); });
}

void InformationWindow::Form_Click() {
  Control& text = control("txtInformation");
  ClearInformation(text);
  LoadApplicationInformation(text);
  ShowMemoryInformation(text, GetMemoryInformation());
}

void InformationWindow::ClearInformation(Control& txtDestination) { txtDestination.setText(""); }

// Keeps what the box already holds, between a leading line break and the application line. On an
// emptied box that gives break, line, break; without ClearInformation before it, the older text
// would stay above the new line.
void InformationWindow::LoadApplicationInformation(Control& txtDestination) {
  txtDestination.setText(std::string("\r\n") + txtDestination.text() + ApplicationLine() + "\r\n");
}

}  // namespace window
