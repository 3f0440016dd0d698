#include "window/results_window.h"

#include <algorithm>

#include "engine/game_state.h"
#include "platform/app.h"
#include "window/window_pause.h"

namespace window {

using platform::ControlKind;

ResultsWindow::ResultsWindow() : platform::Form(std::string(kName)) {
  setCaption("Results");
  setStyle(platform::FormStyle::FixedDialog);
  move(2925, 3225, 5550, 2715);
  setFont({"Terminal", 9, true, false});
  setKeyPreview(true);
  platform::Control& results = add(ControlKind::Label, "lblResults", 120, 120, 5295, 2055);
  results.setBorder(true);
  results.onClick = [this] { kill_delay(); };
  platform::Control& match = add(ControlKind::ProgressBar, "prbMatch", 120, 2280, 5295, 255);
  match.setRange(0, 100);
  match.onClick = [this] { kill_delay(); };
}

void ResultsWindow::Form_Load() {
  show();
  platform::Control& results = control("lblResults");
  results.setCaption("");
  results.setCaption(keno::ResultsText);
  // The percentage runs past 100 only when the spots changed during an
  // evaluation; the bar then shows full instead of failing.
  control("prbMatch").setValue(std::clamp<int>(keno::MatchPercent, 0, 100));
  WindowDelayLimit = 15000;
  WindowLongWait = 0;
  (void)WindowDelay(WindowDelayLimit, WindowLongWait, WindowDelayCount);
  results.setCaption("");
}

void ResultsWindow::Form_QueryUnload(int& cancel, int cause) {
  const char* text = nullptr;
  switch (cause) {
    case platform::kCloseByUser: text = "Shutting down, please wait..."; break;
    case platform::kCloseBySessionEnd: text = "Windows shutdown detected, please wait..."; break;
    case platform::kCloseByTaskManager: text = "Task shutdown detected, please wait..."; break;
    default: cancel = 0; return;  // the program closes it when the pause is over
  }
  // Refused: the pause ends instead, and the program then closes the window.
  setFocus();
  control("lblResults").setCaption(text);
  cancel = 1;
  kill_delay();
}

void ResultsWindow::Form_Click() { kill_delay(); }

void ResultsWindow::Form_KeyPress(int&) { kill_delay(); }

void ResultsWindow::kill_delay() { KillDelay(); }

}  // namespace window
