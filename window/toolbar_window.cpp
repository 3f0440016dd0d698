/*
 * Turns clicks on the toolbar's buttons into calls of the main window's own command handlers. A
 * click arrives with the button's key, which is looked up in a command table. If the system is
 * busy or the simulation timer is on, the command is refused with a reason. Otherwise its progress
 * text is reported, the handler runs, and the focus goes back to the toolbar or, for Input, to the
 * input dialog.
 */
#include "window/toolbar_window.h"

#include <string>

#include "engine/busy.h"
#include "engine/game_state.h"
#include "engine/main_window.h"
#include "engine/status.h"
#include "platform/app.h"
#include "window/input_dialog.h"
#include "window/window_routines.h"

namespace window {

using namespace keno;
using platform::ControlKind;
using platform::ToolbarButton;
using platform::ToolbarButtonStyle;

namespace {

// The commands the buttons press on the main window, by key.
struct Command {
  const char* key;
  const char* action;  // in the refusals: "Cannot " + action + reason
  const char* progress;
  // A pointer to a member function, called on whatever MainWindow() returns at the time of the
  // click.
  void (MainWindowView::*handler)();
};
// The keys must equal those given to the buttons in the constructor. Quit has no entry because it
// is handled before the lookup.
constexpr Command kCommands[] = {
    {"Quickpick", "quickpick", "Quickpicking", &MainWindowView::cmdQuickpick_Click},
    {"Quickplay", "quickplay", "Quickplaying", &MainWindowView::cmdQuickplay_Click},
    {"Input", "input", "Inputting", &MainWindowView::cmdInput_Click},
    {"Display", "display", "Displaying", &MainWindowView::cmdDisplay_Click},
    {"Play", "play", "Playing", &MainWindowView::cmdPlay_Click},
    {"Matches", "get matches", "Getting Matches", &MainWindowView::cmdDispMatches_Click},
    {"Status", "change status display", "Toggling Status Display", &MainWindowView::cmdShowStatus_Click},
};

// Answers null for a key without an entry, such as a separator's. Otherwise the pointer leads into
// the constant table and stays valid for the whole run.
const Command* CommandOf(const std::string& key) {
  for (const Command& c : kCommands)
    if (key == c.key) return &c;
  return nullptr;
}

}  // namespace

ToolbarWindow::ToolbarWindow() : platform::Form(std::string(kName)) {
  setCaption("Keno Toolbar");
  setStyle(platform::FormStyle::FixedToolWindow);
  move(6630, 2340, 4920, 1140);

  platform::Control& bar = add(ControlKind::Toolbar, "tlbKeno", 0, 0, 4920, 630);
  const ToolbarButton buttons[] = {
      {"Quickpick", "Quickpick", "Quickpick", 1},
      {"Quickplay", "Quickplay", "Quickplay", 2},
      {"separator1", "", "", 0, ToolbarButtonStyle::Separator},
      {"Input", "Input Numbers", "Input Numbers", 3},
      {"Display", "Display Numbers", "Display Numbers", 4},
      {"Play", "Play Game", "Play Game", 5},
      {"Matches", "Get Matches", "Get Matches", 6},
      {"separator2", "", "", 0, ToolbarButtonStyle::Separator},
      {"Status", "Toggle Status Display", "Toggle Status Display", 7},
      {"Quit", "Quit Game", "Quit Game", 8},
  };
  for (const ToolbarButton& b : buttons) bar.addButton(b);
  bar.setImageList("imglstKeno");
  bar.onButtonClick = [this](const ToolbarButton& b) { tlbKeno_ButtonClick(b); };

  platform::Control& status = add(ControlKind::Label, "lblStatus", 0, 720, 5040, 375);
  status.setForeColor(platform::kWhite);
  status.setBackColor(platform::kBlack);
  status.setFont({"Times New Roman", 12, true, false});
  status.setBorder(true);
  status.onClick = [this] { Report("This is the toolbar status line"); };

  platform::Control& images = add(ControlKind::ImageList, "imglstKeno", 0, 0, 0, 0);
  // The picture files are numbered like the buttons, 1 for Quickpick to 8 for Quit, so a further
  // button with a picture needs a higher bound here.
  for (int i = 1; i <= 8; ++i) images.addImage(":/pictures/toolbar_" + std::to_string(i) + ".png");
}

void ToolbarWindow::Report(const std::string& text) { UpdateSystemStatus(*this, text, StatusFlag::Normal); }

// The window is shown before it asks for the focus, because a hidden window cannot take it.
void ToolbarWindow::Form_Load() {
  CheckMenu(KenoControl("mnuToolbar"), kTrue);
  show();
  setFocus();
  if (!IsTrue(GetToolbarShown())) ReconfigureWindow(kFalse);
  Report("Toolbar Activated");
  ClearStatus(*this);
}

void ToolbarWindow::Form_Unload(int&) {
  CheckMenu(KenoControl("mnuToolbar"), kFalse);
  ReconfigureWindow(kTrue);
  // Reported on the main window, since the toolbar with its own status line is going away.
  UpdateSystemStatus(Keno(), "Toolbar deactivated", StatusFlag::Normal);
}

void ToolbarWindow::tlbKeno_ButtonClick(const ToolbarButton& button) {
  // Quit comes before the busy test, so it works during a game or a simulation too.
  if (button.key == "Quit") {
    Report("Quitting...");
    MainWindow().cmdQuit_Click();
    return;
  }
  const Command* command = CommandOf(button.key);
  if (!command) {
    platform::MsgBox("Getting click-happy, huh?", platform::kQuestion, "Keno Toolbar");
    return;
  }
  const bool busy = IsTrue(GetSystemBusy());
  const bool simulation = IsTrue(GetSimulationTimer());
  if (busy || simulation) {
    // For Play, busy alone gives "Cannot play, system busy", both flags give "Cannot play,
    // simulation running", and the timer alone gives "Cannot play, invisible simulation running".
    const char* reason = busy && simulation ? ", simulation running"
                         : busy             ? ", system busy"
                                            : ", invisible simulation running";
    Report(std::string("Cannot ") + command->action + reason);
    ClearStatus(*this);
    return;
  }
  Report(command->progress);
  (MainWindow().*command->handler)();
  if (button.key == "Input") {
    // The dialog gives the focus back to the toolbar when it closes.
    SetReturnFormName(kName);
    platform::TheForm<InputDialog>().setFocus();
    ClearStatus(*this);
    // Leaving here skips the setFocus at the end, which would take the focus away from the dialog.
    return;
  }
  ClearStatus(*this);
  // The toolbar may have been closed while the command ran.
  if (visible()) setFocus();
}

}  // namespace window
