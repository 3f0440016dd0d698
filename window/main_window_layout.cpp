// The main window's controls and menus as they stand at design time.
#include <utility>
#include <vector>

#include "window/main_window.h"

namespace window {

using platform::ControlKind;

// Creates the controls and menus and sets their starting state. The names given here are the keys
// by which WireCommands and the handlers find them, so a renamed control has to be renamed there
// too. A control must be added before a later line looks it up or uses it as a parent.
void KenoWindow::Layout() {
  move(600, 2175, 10680, 5400);
  setStyle(platform::FormStyle::FixedDialog);
  setFont({"MS Sans Serif", 8.25, true, false});
  setIcon(":/pictures/keno_icon.png");

  add(ControlKind::CommandButton, "cmdQuickpick", 240, 240, 1575, 1455).setCaption("Q&uickpick");
  add(ControlKind::CommandButton, "cmdDisplay", 240, 1920, 1575, 1455).setCaption("Displ&ay Numbers");

  // A section: its bordered heading, then a frame of three options side by side.
  using Option = std::pair<const char*, const char*>;
  // The array reference fixes the number of options at three, matching the three left positions
  // below. The frame starts 480 below its heading: a top of 240 puts the frame at 720, and with a
  // height of 975 it ends at 1695, just above the dividing line at 1800.
  auto section = [&](const char* heading, const char* headingText, const char* frame, const char* frameText,
                     int top, const Option (&options)[3]) {
    addBorderedLabel(heading, headingText, 2040, top, 4815, 255);
    platform::Control& group = addFrame(frame, frameText, 2040, top + 480, 4815, 975);
    // Positions inside the frame, not the window, because the frame is passed as parent. The last
    // option ends at 3480 + 1215 = 4695, within the frame's width of 4815.
    const int lefts[] = {240, 1800, 3480};
    for (int i = 0; i < 3; ++i)
      add(ControlKind::OptionButton, options[i].first, lefts[i], 240, 1215, 495, &group).setCaption(options[i].second);
  };
  section("lblMethod", "Quickpicking Section:", "fraMethod", "&Quickpicking Method", 240,
          {{"optNumberPick", "&Numbers"}, {"optSpotPick", "&Spots"}, {"optBothPick", "&Both"}});
  section("lblNumbers", "Display Section:", "fraNumbers", "Numbers To Displa&y", 1920,
          {{"optPlayerNum", "Playe&r"}, {"optWinningNum", "&Winning"}, {"optBothNum", "Bot&h"}});

  add(ControlKind::CommandButton, "cmdRules", 120, 3600, 3255, 615).setCaption("Input Rules");
  add(ControlKind::CommandButton, "cmdPatternPlay", 3480, 3600, 1695, 615).setCaption("Pattern Play");
  add(ControlKind::CommandButton, "cmdCommandShell", 5280, 3600, 1815, 615).setCaption("&Command Shell");
  addBorderedLabel("lblCurrentPattern", "Current Pattern:", 120, 4320, 2175, 255);
  add(ControlKind::TextBox, "txtPattern", 2400, 4320, 8055, 285);

  add(ControlKind::CommandButton, "cmdInput", 7200, 120, 3375, 495).setCaption("&Input Numbers");
  platform::Control& options = add(ControlKind::CommandButton, "cmdOptions", 9000, 120, 1575, 495);
  options.setCaption("Op&tions");
  // Hidden and disabled, yet it must exist: WireCommands looks it up by name.
  options.setVisible(false);
  options.setEnabled(false);
  addBorderedLabel("lblSpots", "Sp&ots", 7200, 840, 1575, 315);
  add(ControlKind::ComboBox, "cboSpots", 9000, 840, 1575, 315);
  platform::Control& quickplay = add(ControlKind::CommandButton, "cmdQuickplay", 7200, 1320, 3375, 495);
  quickplay.setCaption("Quic&kplay");
  // As the default button, Quickplay is pressed by the Enter key; Done, the cancel button below,
  // is pressed by Escape.
  quickplay.setDefault(true);
  // The pattern box is never edited. It sits just before Quickplay in tab
  // order and is no Tab stop, so Tab from the control before it goes on to
  // Quickplay and Shift+Tab from Quickplay back to that control; a click
  // into it hands the focus on to Quickplay (its GotFocus).
  platform::Control& pattern = control("txtPattern");
  pattern.setTabStop(false);
  // Needs both controls to exist, so it comes after Quickplay is created although the pattern box
  // was added earlier.
  moveInTabOrder(pattern, quickplay);
  add(ControlKind::CommandButton, "cmdPlay", 7200, 1920, 3375, 495).setCaption("&Play");
  add(ControlKind::CommandButton, "cmdDispMatches", 7200, 2520, 3375, 495).setCaption("&Get Matches");
  platform::Control& quit = add(ControlKind::CommandButton, "cmdQuit", 7200, 3120, 3375, 495);
  quit.setCaption("&Done");
  quit.setCancel(true);
  // Shares its left, top and width with the Simulation button added next. Both start hidden, and
  // they would overlap if shown together.
  platform::Control& secret = add(ControlKind::CommandButton, "cmdSecret", 7200, 3720, 3375, 255);
  secret.setCaption("Se&cret");
  secret.setVisible(false);
  platform::Control& simulation = add(ControlKind::CommandButton, "cmdSimulation", 7200, 3720, 3375, 855);
  simulation.setCaption("Si&mulation");
  simulation.setVisible(false);

  // The status line that Report writes to; it also takes clicks, which end a running delay. It
  // starts at 4680, below the Simulation button's lower edge at 3720 + 855 = 4575.
  platform::Control& status = addBorderedLabel("lblStatus", "", 0, 4680, 10485, 615);
  status.setForeColor(platform::kWhite);
  status.setBackColor(platform::kBlack);
  status.setFont({"Times New Roman", 18, true, true});

  // tmrNumbers_Timer reads this interval back and adds it to the elapsed time, so the figure sets
  // both how often the timer ticks and how much a tick counts.
  addTimer("tmrNumbers", 1000, false);
  addTimer("tmrSimulation", 100, false);

  struct LineSpec {
    const char* name;
    int x1, y1, x2, y2;
  };
  // lin2 to lin5 form a box from 120, 120 to 6960, 3480. lin1 splits it into the quickpick and
  // display halves, lin6 cuts off the column of the two large buttons, and lin7 and lin8 run
  // between a heading and its frame: the upper heading ends at 495, the line is at 600 and the
  // frame starts at 720. Moving a section means moving its lines as well.
  static const LineSpec kLines[] = {
      {"lin1", 120, 1800, 6960, 1800}, {"lin2", 6960, 120, 6960, 3480}, {"lin3", 120, 3480, 6960, 3480},
      {"lin4", 120, 3480, 120, 120},   {"lin5", 6960, 120, 120, 120},   {"lin6", 1920, 120, 1920, 3480},
      {"lin7", 1920, 600, 6960, 600},  {"lin8", 1920, 2280, 6960, 2280},
  };
  for (const LineSpec& l : kLines) {
    platform::Control& line = addLine(l.name, l.x1, l.y1, l.x2, l.y2);
    line.setBorderWidth(5);
    // The string_view makes this a comparison of text; two plain char pointers would be compared
    // by address.
    if (std::string_view(l.name) == "lin1") line.setBorderColor(platform::kBlack);
  }

  struct MenuSpec {
    const char* name;
    const char* caption;
    std::vector<std::pair<const char*, const char*>> items;
  };
  // An item's first string is its control name, used for wiring and for check marks; the second is
  // its caption, where "&" marks the access key and a lone "-" makes a separator.
  static const MenuSpec kMenus[] = {
      {"mnuFile",
       "&File",
       {{"mnuOpenPlayer", "&Open Player Numbers"},
        {"mnuSavePlayer", "&Save Player Numbers"},
        {"mnuOpenWinning", "O&pen Winning Numbers"},
        {"mnuSaveWinning", "S&ave Winning Numbers"},
        {"mnuOpenRules", "Op&en Keno Rules"},
        {"mnuSaveRules", "Sa&ve Keno Rules"},
        {"mnuSeparator", "-"},
        {"mnuExit", "E&xit"}}},
      {"mnuActions",
       "&Actions",
       {{"mnuDisplay", "&Display Numbers"},
        {"mnuMatches", "&Get Matches"},
        {"mnuInput", "&Input Player Numbers"},
        {"mnuPlay", "&Play"},
        {"mnuQuickpick", "&Quickpick"},
        {"mnuQuickplay", "Q&uickplay"},
        {"mnuStopSimulation", "&Stop Simulation"}}},
      {"mnuOptions",
       "&Options",
       {{"mnuRandom", "&Enhanced Random Numbers"},
        {"mnuStatus", "Show &Status"},
        {"mnuToolbar", "Show &Toolbar"},
        {"mnuWinningGrid", "Show &Winning Number Grid"}}},
      {"mnuHelp",
       "&Help",
       {{"mnuAbout", "&About"}, {"mnuDedication", "&Dedication"}, {"mnuInformation", "&Information"},
        {"mnuRating", "Ra&ting"}}},
  };
  for (const MenuSpec& m : kMenus) {
    // The top menu is created first because its items take it as their parent.
    platform::Control& menu = addMenu(m.name, m.caption);
    for (const auto& [name, caption] : m.items) addMenu(name, caption, &menu);
  }

  // Each of the two sections starts with its first option set, so there is a quickpick method and
  // a display method before the user has chosen one.
  control("optNumberPick").setValue(-1);
  control("optPlayerNum").setValue(-1);
}

}  // namespace window
