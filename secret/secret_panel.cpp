// The panel's controls and its testing shortcuts.
#include "secret/secret_panel.h"

#include <cmath>

#include "engine/busy.h"
#include "engine/game.h"
#include "engine/game_lock.h"
#include "engine/game_state.h"
#include "engine/grid.h"
#include "engine/main_window.h"
#include "engine/pattern.h"
#include "engine/random_seed.h"
#include "engine/status.h"
#include "platform/app.h"
#include "platform/convert.h"
#include "platform/random.h"
#include "secret/secret_input_window.h"
#include "window/hidden_windows.h"
#include "window/main_window.h"
#include "window/window_routines.h"

namespace secret {

using namespace keno;
using platform::ControlKind;

namespace {

// Builds the panel's controls from a button table and a few separate calls, then binds each
// control by name to a member function or a small lambda. A click either acts on the shared game
// state through engine calls or opens another window. The play loop keeps its state in the timer's
// enabled flag: a click toggles it, and each tick presses the main window's Play. Text goes out by
// two routes, Write straight to the status line and Report through the engine's status display,
// which can wait, so the order of a Report and a state change matters.
struct Button {
  const char* name;
  const char* caption;
  int left, top;
};

// Four rows of six, in the order of the panel's tab stops.
const Button kButtons[] = {
    {"cmdReset", "&Reset System", 720, 480},        {"cmdPlayLoop", "Play Loop", 2040, 480},
    {"cmdMode", "Mode", 3360, 480},                 {"cmdTool", "Fetch Toolbar", 4680, 480},
    {"cmdDelay", "Set Delay", 6000, 480},           {"cmdTicTacToe", "Tic Tac Toe", 7320, 480},
    {"cmdLoadP", "L&oad Player", 720, 1080},        {"cmdLoad", "&Load Winning", 2040, 1080},
    {"cmdShowAll", "&Show All", 3360, 1080},        {"cmdWinning", "&Input Winning", 4680, 1080},
    {"cmdWin", "Winnings", 6000, 1080},             {"cmdKillWindow", "Kill Grid", 7320, 1080},
    {"cmdSaveP", "Sav&e Player", 720, 1680},        {"cmdSave", "Save &Winning", 2040, 1680},
    {"cmdHideAll", "Hide &All", 3360, 1680},        {"cmdInstant", "I&nstant Win", 4680, 1680},
    {"cmdRealGame", "Real &Game", 6000, 1680},      {"cmdLifeStory", "Life Story", 7320, 1680},
    {"cmdSystem", "System &Variables", 720, 2280},  {"cmdAuthor", "A&uthor Info", 2040, 2280},
    {"cmdDontPush", "&Don't Push", 3360, 2280},     {"cmdHide", "&Hide", 4680, 2280},
    {"cmdLines", "Lines", 6000, 2280},              {"cmdAddress", "Show Address", 7320, 2280},
};

// The author's and the maker's contact texts; every one of them made up.
const char* const kAuthorName = "Ostrel Quarrendy";
// Held as a std::string, not a character pointer, because two handlers join it to a literal with
// +, which needs a string on one side.
const std::string kPostalBlock =
    "Quarrendy Software Works\r"
    "Attn: Ostrel Quarrendy\r"
    "1420 Larkmoor Lane, Suite 5\r"
    "Fenwick Hollow, ZX 00142\r"
    "Business: (555) 555-0142\r"
    "Pager: (555) 555-0187";

// Builds the control name from the index, so 3 finds "lin3" on the main window. cmdLines_Click
// passes 1 to 8.
platform::Control& KenoLine(int i) { return KenoControl("lin" + std::to_string(i)); }

}  // namespace

SecretPanel::SecretPanel() : platform::Form(std::string(kName)) { Layout(); }

// Controls are created first and wired afterwards, because the wiring looks each one up by name. A
// new button therefore needs its table entry and its handler line under exactly the same name.
void SecretPanel::Layout() {
  setCaption("Secret Stuff");
  setStyle(platform::FormStyle::FixedDialog);
  move(1440, 2295, 8640, 4380);
  const platform::FontSpec buttonFont{"MS Sans Serif", 8.25, true, false};

  platform::Control& sanity = add(ControlKind::CommandButton, "cmdSystemSanityCheck", 720, 120, 7815, 255);
  sanity.setCaption("Syste&m Sanity Check");
  sanity.setFont(buttonFont);
  // Buttons are 1215 by 495 on steps of 1320 and 600, which leaves a gap of 105 both ways. The
  // last column ends at 7320 + 1215 = 8535, the same right edge as the sanity button at 720 +
  // 7815.
  for (const Button& b : kButtons) {
    platform::Control& button = add(ControlKind::CommandButton, b.name, b.left, b.top, 1215, 495);
    button.setCaption(b.caption);
    button.setFont(buttonFont);
  }
  control("cmdHide").setCancel(true);

  add(ControlKind::Label, "lblStatus", 720, 2880, 5175, 255).setBorder(true);
  add(ControlKind::Label, "lblWhat", 6000, 2880, 615, 255).setBorder(true);
  // The sanity check and the percent label's click read this range back from the bar, so their
  // arithmetic follows a change made here.
  add(ControlKind::ProgressBar, "prbPercent", 720, 3240, 5175, 255).setRange(0, 100);
  add(ControlKind::Label, "lblPercent", 6000, 3240, 615, 255).setBorder(true);
  // Created stopped: only Play Loop starts it.
  addTimer("tmrSimulation", 1000, false);

  // Stores the handler in the control already added under that name. The handlers capture the
  // panel itself, so they must not outlive it.
  auto on = [this](std::string_view name, std::function<void()> handler) { control(name).onClick = std::move(handler); };
  on("cmdSystemSanityCheck", [this] { cmdSystemSanityCheck_Click(); });
  on("cmdReset", [this] { cmdReset_Click(); });
  on("cmdPlayLoop", [this] { cmdPlayLoop_Click(); });
  on("cmdMode", [this] { cmdMode_Click(); });
  on("cmdTool", [this] { cmdTool_Click(); });
  on("cmdDelay", [this] { cmdDelay_Click(); });
  on("cmdTicTacToe", [this] { cmdTicTacToe_Click(); });
  on("cmdLoadP", [this] { cmdLoadP_Click(); });
  on("cmdLoad", [this] { cmdLoad_Click(); });
  on("cmdShowAll", [this] { cmdShowAll_Click(); });
  on("cmdWinning", [this] { cmdWinning_Click(); });
  // The prize table is read when the button is clicked, not when the handler is bound, so the box
  // shows the values of that moment.
  on("cmdWin", [this] { Print2DArrayMsg(KenoPrize); });
  on("cmdKillWindow", [] { HideWinningGrid(); });
  on("cmdSaveP", [this] { cmdSaveP_Click(); });
  on("cmdSave", [this] { cmdSave_Click(); });
  on("cmdHideAll", [this] { cmdHideAll_Click(); });
  on("cmdInstant", [this] { cmdInstant_Click(); });
  on("cmdRealGame", [this] { cmdRealGame_Click(); });
  on("cmdLifeStory", [] {
    platform::MsgBox("Want to know more about the people behind this game?\r"
                     "Write to us at ostrel@example.org or at:\r" + kPostalBlock,
                     platform::kExclamation, std::string(kProductTitle) + " [Life Story Mode?]");
  });
  on("cmdSystem", [this] { cmdSystem_Click(); });
  on("cmdAuthor", [this] {
    Write("Display information about author");
    platform::MsgBox(std::string(kAuthorName) + "\rGive me a call at (555) 555-0163, I'd love to hear from you!",
                     platform::kInformation, "Author Info");
  });
  on("cmdDontPush", [this] {
    Write("Fatal button push");
    platform::MsgBox("Hey, I said not to push!\rWhat if this button does something bad?\rGood thing it doesn't!",
                     platform::kCritical, "Don't Push");
  });
  on("cmdHide", [this] { cmdHide_Click(); });
  on("cmdLines", [this] { cmdLines_Click(); });
  on("cmdAddress", [] {
    platform::MsgBox("You can reach us the old-fashioned way:\r" + kPostalBlock, platform::kExclamation,
                     "Corporate Address");
  });
  on("lblWhat", [this] { lblWhat_Click(); });
  on("lblPercent", [this] { lblPercent_Click(); });
  on("prbPercent", [this] { Write("Right now, this does not do anything"); });
  control("tmrSimulation").onTimer = [this] { tmrSimulation_Timer(); };

  // These three routines are also registered under their names, apart from any click handler. The
  // strings have to stay as they are for a lookup by name to find them.
  defineProcedure("cmdSystem_Click", [this] { cmdSystem_Click(); });
  defineProcedure("ErrorHandler", [this] { ErrorHandler(); });
  defineProcedure("ClearSystemStatus", [this] { ClearSystemStatus(); });
}

// Puts the bar at zero and stops the timer, so that a load does not begin with the play loop
// running.
void SecretPanel::Form_Load() {
  control("prbPercent").setValue(0);
  control("tmrSimulation").setEnabled(false);
}

void SecretPanel::Write(const std::string& text) { control("lblStatus").setCaption(text); }

void SecretPanel::Report(const std::string& text) { UpdateSystemStatus(*this, text, StatusFlag::Normal); }

// ---- Play loop and wait length ---------------------------------------------

void SecretPanel::cmdPlayLoop_Click() {
  // Whether the loop runs is recorded only in this timer's enabled flag. A busy game with the
  // timer off was not started by a running loop, so it is left alone and the click is refused.
  platform::Control& timer = control("tmrSimulation");
  if (IsTrue(GetSystemBusy())) {
    if (!timer.enabled()) {
      platform::MsgBox("Cannot begin simulation, system busy", platform::kExclamation, "Simulation");
      return;
    }
    // The busy game was started by the loop: end the loop and leave the busy
    // state, then silence the display so the running game cannot enter it
    // again. The Show Status check mark stays as it is.
    timer.setEnabled(false);
    // Has to come before SetSystemStatus(kFalse) below, since Report shows its text only while the
    // status display is on.
    Report("Shutting down simulation, please wait");
    EndBusy(Keno());
    SetSystemStatus(kFalse);
    return;
  }
  // With no game busy the click is a plain toggle. Numbers are not checked here but on each tick,
  // so the loop can be switched on before any are picked.
  const bool on = !timer.enabled();
  timer.setEnabled(on);
  Report(on ? "Simulation on" : "Simulation off");
}

// A timer never ticks inside its own tick, and a Play that arrives while a
// game runs is turned away, so a game longer than a tick nests no other.
void SecretPanel::tmrSimulation_Timer() {
  if (IsTrue(GetPlayerNumbersValid())) {
    Report("Running simulation");
    MainWindow().cmdPlay_Click();
    return;
  }
  // Stopped before the report, because Report can wait and a live timer could tick again
  // meanwhile. It also keeps the message from coming back every second.
  control("tmrSimulation").setEnabled(false);
  Report("Cannot begin simulation, no numbers picked");
}

void SecretPanel::cmdDelay_Click() {
  const std::string answer = platform::InputBox("Please enter system delay: ", "Set System Delay Interval", "5000");
  // An empty answer ends the command with both intervals unchanged.
  if (answer.empty()) {
    Report("Operation aborted");
    return;
  }
  // Rounded to the nearest whole number, halves to the even neighbour.
  const double delay = std::nearbyint(platform::Val(answer));
  // Tested after rounding, so 30000.4 passes as 30000 and 30001 is refused. Written as a negated
  // range so that a value that is not a number fails too. The upper limit fits a 16-bit integer,
  // which the casts below rely on.
  if (!(delay >= 0 && delay <= 30000)) {
    platform::MsgBox("Error: system delay value out of range", platform::kCritical, "Set System Delay Interval");
    return;
  }
  SetSystemDelayInterval(static_cast<Int16>(delay));
  SetDefaultDelayInterval(static_cast<Int16>(delay));
}

// Public, so it repeats the range check for callers other than the delay dialog. A refused value
// leaves the old default in place.
void SecretPanel::SetDefaultDelayInterval(Int16 delay) {
  if (delay < 0 || delay > 30000) {
    platform::MsgBox("Illegal default delay at SetDefaultDelayInterval", platform::kCritical, "Internal Error");
    return;
  }
  DefaultDelayInterval = delay;
}

// ---- Testing shortcuts -----------------------------------------------------

void SecretPanel::cmdInstant_Click() {
  // The filler comes first, so that its own box shows before a refusal.
  InstantWinFiller = FindAvailablePlayerNumber();
  if (!IsTrue(PlayerNumbersUsable())) {
    Report("Cannot win, no player numbers picked");
    return;
  }
  // The winning numbers are about to be overwritten, which must not happen while a game is still
  // using them.
  if (IsTrue(GameInProgress())) {
    Report("Cannot win, system busy");
    return;
  }
  Report("Generating instant win scenario");
  // Old availability marks and grid marks go first; otherwise numbers of the previous draw would
  // stay marked beside the new ones.
  ResetWinningAvailability();
  ClearWinningGrid();
  // The loops below write positions 1 to 20, so the array must have exactly those bounds before
  // they run.
  if (WinningNumbers.LBound() != 1 || WinningNumbers.UBound() != 20) InitializeWinningNumbers();
  const Int16 spots = NumberOfSpots;
  // Copies every pick into the winning set, then pads the rest. With 4 spots, positions 1 to 4
  // hold the picks and 5 to 20 hold the same filler sixteen times; with 20 spots the padding loop
  // does not run.
  for (Int16 i = 1; i <= spots; ++i) {
    WinningNumbers(i) = PlayerNumbers(i);
    WinningNumberAvailable(PlayerNumbers(i)) = kFalse;
  }
  WinningNumberAvailable(InstantWinFiller) = kFalse;
  for (Int16 i = static_cast<Int16>(spots + 1); i <= 20; ++i) WinningNumbers(i) = InstantWinFiller;
  SetWinningNumbersValid(kTrue);
  ShowWinningNumbersOnGrid();
  CheckPatternPlay();
  MatchNumbers();
}

void SecretPanel::cmdSystemSanityCheck_Click() {
  platform::Control& bar = control("prbPercent");
  // Rnd yields 0 up to but not including 1, so the added 1 makes the top value reachable. With a
  // range of 0 to 100, a draw of 0.5 gives floor(50.5) = 50, which counts as sane, and 0.49 gives
  // 49, which does not.
  const int value = static_cast<int>(std::floor((bar.max() - bar.min() + 1) * platform::Rnd())) + bar.min();
  bar.setValue(value);
  control("lblPercent").setCaption(platform::Str(value) + "%");
  Write(value < 50 ? "System is way off" : "System is sane");
}

void SecretPanel::lblPercent_Click() {
  platform::Control& bar = control("prbPercent");
  bar.setValue(bar.min());
  control("lblPercent").setCaption("0%");
}

void SecretPanel::cmdReset_Click() {
  Write("Resetting system");
  window::ShowKeno();
}

// Mode and Lines read SystemMode as a flag: outside the regular layout
// ("[QuickPlay]" while a quick play runs) they do nothing.
void SecretPanel::cmdMode_Click() {
  if (SystemMode != "True") return;
  Report("Switching to compact mode");
  window::ReconfigureWindow(kFalse);
}

void SecretPanel::cmdLines_Click() {
  if (SystemMode != "True") return;
  // The first line speaks for all eight. Each is then set to the opposite of that one reading, so
  // they end up alike even if they differed before.
  const bool shown = KenoLine(1).visible();
  const std::string text = shown ? "Lines off" : "Lines on";
  UpdateSystemStatus(Keno(), text, StatusFlag::Normal);
  Report(text);
  for (int i = 1; i <= 8; ++i) KenoLine(i).setVisible(!shown);
}

void SecretPanel::cmdTool_Click() {
  // The stored flag decides the direction, not the toolbar's own visibility, so flag and window
  // have to change together in both branches.
  if (IsTrue(window::GetToolbarShown())) {
    window::SetToolbarShown(kFalse);
    window::HideToolbar();
  } else {
    window::SetToolbarShown(kTrue);
    window::FetchToolbar();
  }
}

void SecretPanel::cmdTicTacToe_Click() {
  platform::Form& game = window::secret_game_view();
  if (!game.visible()) game.show();
  game.setFocus();
}

void SecretPanel::cmdShowAll_Click() {
  Write("Showing all controls");
  SetControlsEnabled(Keno(), kTrue);
  // Follows the enabling of all controls, so the Options button is hidden each time, also when
  // cmdHide_Click comes through here.
  KenoControl("cmdOptions").setVisible(false);
}

void SecretPanel::cmdHideAll_Click() {
  Write("Hiding all controls");
  SetControlsEnabled(Keno(), kFalse);
}

void SecretPanel::cmdWinning_Click() {
  Write("Inputting" + platform::Str(20) + " winning numbers");
  platform::TheForm<SecretInputWindow>().show();
}

void SecretPanel::cmdRealGame_Click() {
  // The new value is kept in a local, so the report names the state just set.
  const Flag on = ToFlag(!IsTrue(GetRealRandom()));
  SetRealRandom(on);
  Report(IsTrue(on) ? "MEGA-Random number system on" : "MEGA-Random number system off");
}

// Takes its bounds from the array, so any lower bound works. A cell of 5 becomes "$5.00, ":
// TrimNumber removes the blank that Str puts before a number that is not negative.
void SecretPanel::Print2DArrayMsg(const platform::Array2<Int32>& array) {
  std::string text = "Elements: ";
  for (int i = array.LBound(1); i <= array.UBound(1); ++i)
    for (int j = array.LBound(2); j <= array.UBound(2); ++j)
      text += "$" + TrimNumber(platform::Str(array(i, j))) + ".00, ";
  platform::MsgBox(text, platform::kExclamation, "Prizes");
}

// Hide puts the main window's controls back; the close box does not.
void SecretPanel::cmdHide_Click() {
  cmdShowAll_Click();
  hide();
  window::FocusFormByName(window::KenoWindow::kName);
  // Last on purpose: the main window already has its controls and the focus back, and no member is
  // used after the unload.
  platform::Unload(*this);
}

void SecretPanel::lblWhat_Click() {
  platform::MsgBox("Looking for secrets, eh?\rSorry, but this label is a worthless piece of sh**!\r",
                   platform::kCritical, "Dumb Windows Button Pusher Trap");
  control("lblStatus").setCaption("");
  control("lblWhat").setCaption("");
}

void SecretPanel::Form_Click() {
  platform::MsgBox("Isn't this secret section impressive looking?", platform::kQuestion, "Secret Functions");
  platform::MsgBox("By the way, a lot of this stuff was used for debugging.", platform::kInformation,
                   "Secret Function Explaination");
  platform::MsgBox(
      "One more thing, while there is a lot of safeguards in here to protect game integrity, be careful.  "
      "Because I cannot guarantee that everything in here works all the time under all conditions.",
      platform::kExclamation, "Secret Disclaimer");
}

}  // namespace secret
