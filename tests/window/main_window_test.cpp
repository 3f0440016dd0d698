// The main window's commands, menus, timers, click help and busy state,
// driven through its real widgets.
#include <QApplication>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include "engine/busy.h"
#include "engine/errors.h"
#include "engine/game_state.h"
#include "engine/random_seed.h"
#include "engine/status.h"
#include "platform/app.h"
#include "platform/testing.h"
#include "tests/support/keno_test.h"
#include "window/main_window.h"
#include "window/winning_grid_window.h"

namespace {

using namespace keno;

// Drives the started main window through its widgets, menu items and, where a test needs no real
// event, its handlers directly. Status() reads what the status line holds now, while Shown()
// searches the texts recorded since the start or the last clearing of statusTexts. The difference
// matters because a report is often emptied from the line before Run returns. Engine globals such
// as SystemBusy are set directly to put the window into a state without playing a game.
class MainWindowTest : public testing_support::KenoTest {
 protected:
  void SetUp() override {
    KenoTest::SetUp();
    ASSERT_TRUE(StartGame());
  }
  platform::Form& Keno() { return platform::TheForm<window::KenoWindow>(); }
  platform::Control& C(std::string_view name) { return Keno().control(name); }
  QWidget* W(std::string_view name) { return platform::WidgetOf(C(name)); }
  void Click(std::string_view name) { QTest::mouseClick(W(name), Qt::LeftButton); }
  std::string Status() { return C("lblStatus").caption(); }
  bool Shown(const std::string& text) const {
    const auto shown = ShownStatusTexts();
    return std::find(shown.begin(), shown.end(), text) != shown.end();
  }
};

// ---- Busy state ----------------------------------------------------------------

TEST_F(MainWindowTest, BusyDisablesEverythingButTheStatusLineAndSimulationButton) {
  // Switched on beforehand, since a timer that was off could not show that the busy state spares
  // it.
  C("tmrSimulation").setEnabled(true);
  ASSERT_TRUE(Run([this] { BeginBusy(Keno()); }));
  EXPECT_EQ(SystemBusy, kTrue);
  EXPECT_TRUE(Shown("Controls disabled"));
  for (int i = 0; i < Keno().controlCount(); ++i) {
    platform::Control& c = Keno().controlAt(i);
    // Lines have no enabled property, so reading it here would fail.
    if (c.kind() == platform::ControlKind::Line) continue;
    SCOPED_TRACE(c.name());
    const bool live = c.name() == "lblStatus" || c.name() == "cmdSimulation" || c.name() == "tmrSimulation";
    EXPECT_EQ(c.enabled(), live);
  }
  EXPECT_EQ(C("cmdPlay").mousePointer(), platform::kPointerHourglass);
  // The status line stays enabled yet still gets the hourglass; only being enabled does not decide
  // the pointer.
  EXPECT_EQ(C("lblStatus").mousePointer(), platform::kPointerHourglass);
  EXPECT_EQ(C("cmdSimulation").mousePointer(), platform::kPointerDefault);
  // The lines lack the properties; their failures were recorded and passed over.
  EXPECT_EQ(ErrorNumber, platform::kNotSupported);
  EXPECT_EQ(ErrorSource, "kenoplay");
  EXPECT_EQ(ErrorDescription, "Object doesn't support this property or method");
  EXPECT_TRUE(boxes.empty());

  // Drops the texts of BeginBusy, so that the check below sees only what EndBusy reports.
  statusTexts.clear();
  ASSERT_TRUE(Run([this] { EndBusy(Keno()); }));
  EXPECT_EQ(SystemBusy, kFalse);
  EXPECT_TRUE(C("cmdPlay").enabled());
  EXPECT_TRUE(C("mnuActions").enabled());
  EXPECT_EQ(C("cmdPlay").mousePointer(), platform::kPointerDefault);
  EXPECT_TRUE(ShownStatusTexts().empty());  // silent, then the line is emptied
  EXPECT_EQ(Status(), "");
  EXPECT_TRUE(C("tmrSimulation").enabled());
}

TEST_F(MainWindowTest, BusyStateEdgeCases) {
  // Twice begin and once end leave the window idle.
  ASSERT_TRUE(Run([this] {
    // Busy is a flag and not a count: the first EndBusy releases the window however many times it
    // was begun. Code that nests the two calls goes idle at the inner end.
    BeginBusy(Keno());
    BeginBusy(Keno());
    EndBusy(Keno());
  }));
  EXPECT_EQ(SystemBusy, kFalse);
  EXPECT_TRUE(C("cmdQuickplay").enabled());

  // A busy game switches the enhanced-random timer on again, whatever its item shows.
  ASSERT_TRUE(Run([] { SetRealRandom(kFalse); }));
  ASSERT_TRUE(Run([this] {
    BeginBusy(Keno());
    EXPECT_FALSE(C("tmrNumbers").enabled());
    EndBusy(Keno());
  }));
  EXPECT_TRUE(C("tmrNumbers").enabled());
  // Timer and check mark now disagree. The menu command copes with this because it goes by the
  // timer.
  EXPECT_FALSE(C("mnuRandom").checked());

  // With the display off nothing happens, and the line is not emptied.
  ASSERT_TRUE(Run([this] { ToggleSystemStatus(Keno()); }));
  // A caption written by hand would vanish if either call emptied the line.
  C("lblStatus").setCaption("kept");
  ASSERT_TRUE(Run([this] { BeginBusy(Keno()); }));
  EXPECT_EQ(SystemBusy, kFalse);
  EXPECT_TRUE(C("cmdPlay").enabled());
  EXPECT_EQ(C("cmdPlay").mousePointer(), platform::kPointerDefault);
  ASSERT_TRUE(Run([this] { EndBusy(Keno()); }));
  EXPECT_EQ(Status(), "kept");
}

TEST_F(MainWindowTest, SetControlsEnabledKeepsTheSimulationAndReportsOnlyWhenIdle) {
  C("tmrSimulation").setEnabled(true);
  // Disabled beforehand to show that the button is left alone in both directions: it is neither
  // switched off with the rest nor switched on again with them.
  C("cmdSimulation").setEnabled(false);
  ASSERT_TRUE(Run([this] { SetControlsEnabled(Keno(), kFalse); }));
  EXPECT_TRUE(Shown("Controls disabled"));
  EXPECT_TRUE(C("tmrSimulation").enabled());
  EXPECT_FALSE(C("cmdSimulation").enabled());
  EXPECT_FALSE(C("tmrNumbers").enabled());
  ASSERT_TRUE(Run([this] { SetControlsEnabled(Keno(), kTrue); }));
  EXPECT_TRUE(Shown("Controls enabled"));
  EXPECT_FALSE(C("cmdSimulation").enabled());
  EXPECT_TRUE(C("cmdOptions").enabled());  // enabled like every other control

  statusTexts.clear();
  // The same call as above, but with the busy flag set it works without a report.
  SystemBusy = kTrue;
  ASSERT_TRUE(Run([this] { SetControlsEnabled(Keno(), kFalse); }));
  EXPECT_TRUE(ShownStatusTexts().empty());
}

TEST_F(MainWindowTest, ShowStatusSwitchesTheDisplayAndRefusesWhileBusy) {
  platform::TriggerMenu(C("mnuStatus"));
  EXPECT_EQ(SystemStatusOn, kFalse);
  EXPECT_FALSE(C("mnuStatus").checked());
  // The switch to off is itself still reported, and then the line is emptied. Switching on leaves
  // its report standing.
  EXPECT_EQ(ShownStatusTexts(), std::vector<std::string>{"System update status off"});
  EXPECT_EQ(Status(), "");
  platform::TriggerMenu(C("mnuStatus"));
  EXPECT_EQ(SystemStatusOn, kTrue);
  EXPECT_TRUE(C("mnuStatus").checked());
  EXPECT_EQ(Status(), "System update status on");

  SystemBusy = kTrue;
  // Keeps the item enabled, so that the refusal has to come from the command and not from a
  // disabled menu item.
  C("mnuStatus").setEnabled(true);
  platform::TriggerMenu(C("mnuStatus"));
  EXPECT_EQ(SystemStatusOn, kTrue);
  Keno().call("cmdShowStatus_Click");
  EXPECT_EQ(SystemStatusOn, kTrue);
}

TEST_F(MainWindowTest, CheckMenuTouchesOnlyMenuItems) {
  // The first two calls need only return without harm, as a button and a label carry no check
  // mark. Only the menu item's mark is read back.
  CheckMenu(C("cmdPlay"), kTrue);
  CheckMenu(C("lblStatus"), kTrue);
  CheckMenu(C("mnuToolbar"), kTrue);
  EXPECT_TRUE(C("mnuToolbar").checked());
}

// ---- Spots list ------------------------------------------------------------------

TEST_F(MainWindowTest, ChoosingSpotsResetsThePlayerNumbersUnlessTheInputDialogIsOpen) {
  // Non-default values everywhere, so that each reset below can be seen.
  PlayerNumbersValid = WinningNumbersValid = kTrue;
  PlayerNumbers(3) = 42;
  // The list index is zero-based while the entries start at 1 spot, so index 9 means 10 spots and
  // index 1 below means 2.
  ASSERT_TRUE(Run([this] { C("cboSpots").setListIndex(9); }));
  EXPECT_TRUE(Shown("Changing number of spots to 10"));
  EXPECT_EQ(NumberOfSpots, 10);
  EXPECT_EQ(PlayerNumbers.UBound(), 10);
  for (int i = 1; i <= 10; ++i) EXPECT_EQ(PlayerNumbers(i), 0);
  EXPECT_EQ(PlayerNumbersValid, kFalse);
  EXPECT_EQ(WinningNumbersValid, kFalse);

  InputDialogOpen = kTrue;
  PlayerNumbersValid = WinningNumbersValid = kTrue;
  PlayerNumbers(3) = 42;
  ASSERT_TRUE(Run([this] { C("cboSpots").setListIndex(1); }));
  EXPECT_EQ(NumberOfSpots, 2);
  // With the dialog open only the count changes. The array keeps its ten places and the 42 in
  // place 3, so its upper bound may then differ from NumberOfSpots.
  EXPECT_EQ(PlayerNumbers.UBound(), 10);
  EXPECT_EQ(PlayerNumbers(3), 42);
  EXPECT_EQ(PlayerNumbersValid, kTrue);
  EXPECT_EQ(WinningNumbersValid, kTrue);
}

// ---- Status line, background and help ------------------------------------------------

TEST_F(MainWindowTest, StatusLineClickEndsARunningWait) {
  // A long report whose wait is cut short by a click on the line.
  DefaultDelayInterval = SystemDelayInterval = 30000;
  int passes = 0;
  QTimer counter;
  QObject::connect(&counter, &QTimer::timeout, [&] {
    // A zero-interval timer fires on each pass of the event loop, so this also needs the wait to
    // keep processing events. The click comes once, on pass 50; a further one could find no wait
    // and put the explanation on the line.
    if (++passes == 50) QTest::mouseClick(W("lblStatus"), Qt::LeftButton);
  });
  counter.start(0);
  ASSERT_TRUE(Run([this] { UpdateSystemStatus(Keno(), "Long report", StatusFlag::Normal); }));
  counter.stop();
  EXPECT_LT(passes, 1000);
  // The click ends the wait by pushing its counter one past the interval, 30000 + 1.
  EXPECT_EQ(SystemDelayCounterInner, 30001);
  EXPECT_TRUE(Shown("Killing system delay"));
  EXPECT_EQ(Status(), "");
}

TEST_F(MainWindowTest, StatusLineClickWithoutAWaitExplainsItself) {
  // The first click after start-up always kills (the outer counters are 0).
  Click("lblStatus");
  EXPECT_EQ(ShownStatusTexts(), std::vector<std::string>{"Killing system delay"});
  EXPECT_EQ(Status(), "");
  Click("lblStatus");
  EXPECT_EQ(Status(), "This line will explain game actions");
}

TEST_F(MainWindowTest, BackgroundClickShowsTheTitleOnlyWhenIdle) {
  // While busy the click must leave no text at all, so the recorded texts are checked and not just
  // the line.
  SystemBusy = kTrue;
  Keno().Form_Click();
  EXPECT_TRUE(ShownStatusTexts().empty());
  SystemBusy = kFalse;
  ASSERT_TRUE(Run([this] { Keno().Form_Click(); }));
  EXPECT_EQ(Status(), ProgramTitle);
}

TEST_F(MainWindowTest, ClickHelpTexts) {
  // The order matters for the options. A click on an option that is already selected brings no
  // help, so the one selected at the start comes last in its group: optNumberPick and optPlayerNum
  // are clicked after another option has taken the selection from them.
  const std::pair<const char*, const char*> help[] = {
      {"lblMethod", "This section determines what to quickpick"},
      {"fraMethod", "Please pick a quickpicking method"},
      {"optSpotPick", "Quickpick number of spots to play only"},
      {"optBothPick", "Quickpick number of spots and player numbers"},
      {"optNumberPick", "Quickpick player numbers only"},
      {"lblNumbers", "This section determines what to display"},
      {"fraNumbers", "Please pick display method"},
      {"optWinningNum", "Display winning numbers only"},
      {"optBothNum", "Display player numbers and winning numbers"},
      {"optPlayerNum", "Display player numbers only"},
      {"lblSpots", "This box shows the number of spots to play"},
  };
  for (const auto& [name, text] : help) {
    SCOPED_TRACE(name);
    Click(name);
    EXPECT_EQ(Status(), text);
  }
  // An option's help comes when it becomes the selected one.
  EXPECT_EQ(C("optPlayerNum").value(), -1);
  // A selected option has the value -1, an unselected one 0.
  EXPECT_EQ(C("optWinningNum").value(), 0);
  EXPECT_EQ(C("optNumberPick").value(), -1);
}

// ---- Buttons and keys ---------------------------------------------------------------------

TEST_F(MainWindowTest, ButtonsWithoutAFeatureAndTheHiddenOptions) {
  Click("cmdRules");
  // Both buttons show the same text; only the style of the box tells them apart.
  Click("cmdCommandShell");
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_EQ(boxes[0].text, "This feature is not yet implemented");
  EXPECT_EQ(boxes[0].style, platform::kExclamation);
  EXPECT_EQ(boxes[0].title, "Brisavel");
  EXPECT_EQ(boxes[1].text, "This feature is not yet implemented");
  EXPECT_EQ(boxes[1].style, platform::kCritical);

  boxes.clear();
  ASSERT_TRUE(Run([this] { Keno().call("cmdOptions_Click"); }));
  ASSERT_EQ(boxes.size(), 3u);
  EXPECT_EQ(boxes[0].title, "Options");
  EXPECT_EQ(boxes[1].text, "You must be very perceptive to find this");
  EXPECT_EQ(boxes[1].title, "Keno Bullshit");
  EXPECT_EQ(boxes[2].text, "Warning: Windows 95 detected.  Hide your hardware.  Upgrade your software.");
  EXPECT_EQ(boxes[2].title, "Anti-Microsoft");

  boxes.clear();
  // These items can be chosen but do nothing: no box, no status text and no end of the program.
  for (const char* item : {"mnuOpenPlayer", "mnuSavePlayer", "mnuOpenWinning", "mnuSaveWinning", "mnuOpenRules",
                           "mnuSaveRules"})
    platform::TriggerMenu(C(item));
  EXPECT_TRUE(boxes.empty());
  EXPECT_TRUE(ShownStatusTexts().empty());
  EXPECT_FALSE(platform::Ended());
}

TEST_F(MainWindowTest, EnterPressesQuickplayAndEscPressesDone) {
  int quickplays = 0;
  // The counter replaces the button's own handler, so Enter is counted without a game being
  // played.
  C("cmdQuickplay").onClick = [&] { ++quickplays; };
  QTest::keyClick(platform::WindowOf(Keno()), Qt::Key_Return);
  EXPECT_EQ(quickplays, 1);
  // Enter presses the button that has the focus instead.
  QApplication::setActiveWindow(platform::WindowOf(Keno()));
  // Needs the active window set just before: without it Qt reports no focus widget for the key
  // events to go to.
  C("cmdRules").setFocus();
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  EXPECT_EQ(quickplays, 1);
  EXPECT_TRUE(BoxShown("This feature is not yet implemented"));
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
  EXPECT_TRUE(platform::Ended());
}

TEST_F(MainWindowTest, ThePatternBoxPassesTheFocusToQuickplay) {
  platform::WindowOf(Keno())->activateWindow();
  QApplication::setActiveWindow(platform::WindowOf(Keno()));
  // Focus is given to the widget itself, which brings the box's own focus handling into play.
  W("txtPattern")->setFocus();
  EXPECT_TRUE(C("cmdQuickplay").hasFocus());
  // Moves the focus away again, or the next check would pass on what the first one left.
  C("cmdPlay").setFocus();
  QTest::mouseClick(W("txtPattern"), Qt::LeftButton);
  EXPECT_TRUE(C("cmdQuickplay").hasFocus()) << "a click into it too";
}

// ---- Timers, simulation and options ---------------------------------------------------------

TEST_F(MainWindowTest, RandomTimerTicksAddTheIntervalAndWrap) {
  ElapsedTimeTotal = 0;
  // The handler is called directly, so the test need not wait for the timer.
  C("tmrNumbers").onTimer();
  EXPECT_EQ(ElapsedTimeTotal, 1000);
  ElapsedTimeTotal = 2147483000;
  C("tmrNumbers").onTimer();
  // 2147483000 + 1000 is beyond the largest 32-bit value, 2147483647. The total then restarts at
  // the fixed value -2147483647, where plain wrapping would give -2147483296. The next tick adds
  // 1000 to it as usual.
  EXPECT_EQ(ElapsedTimeTotal, -2147483647);
  C("tmrNumbers").onTimer();
  EXPECT_EQ(ElapsedTimeTotal, -2147482647);
}

TEST_F(MainWindowTest, EnhancedRandomNumbersFollowsTheTimerNotItsCheckMark) {
  C("mnuRandom").setChecked(false);  // out of step with the running timer
  platform::TriggerMenu(C("mnuRandom"));
  EXPECT_FALSE(C("tmrNumbers").enabled());
  EXPECT_FALSE(C("mnuRandom").checked());
  EXPECT_EQ(Status(), "MEGA-Random number system off");
  // A zero interval would keep the timer from ticking, so switching the system on must also
  // restore 1000.
  C("tmrNumbers").setInterval(0);
  platform::TriggerMenu(C("mnuRandom"));
  EXPECT_TRUE(C("tmrNumbers").enabled());
  EXPECT_EQ(C("tmrNumbers").interval(), 1000);
  EXPECT_TRUE(C("mnuRandom").checked());
  EXPECT_EQ(Status(), "MEGA-Random number system on");
}

TEST_F(MainWindowTest, TheSimulationButton) {
  // Each click goes by the timer: off becomes on, and on becomes off.
  ASSERT_TRUE(Run([this] { Keno().control("cmdSimulation").onClick(); }));
  EXPECT_TRUE(C("tmrSimulation").enabled());
  EXPECT_EQ(Status(), "Simulation on");
  ASSERT_TRUE(Run([this] { Keno().control("cmdSimulation").onClick(); }));
  EXPECT_FALSE(C("tmrSimulation").enabled());
  EXPECT_EQ(Status(), "Simulation off");

  // While busy the two directions differ. With the timer off a start is refused in a box; with it
  // on, as set further down, the click is accepted and shuts the simulation down.
  SystemBusy = kTrue;
  ASSERT_TRUE(Run([this] { Keno().control("cmdSimulation").onClick(); }));
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, "Cannot begin simulation, system busy");
  EXPECT_EQ(boxes[0].title, "Simulation");
  EXPECT_FALSE(C("tmrSimulation").enabled());

  C("tmrSimulation").setEnabled(true);
  ASSERT_TRUE(Run([this] { Keno().control("cmdSimulation").onClick(); }));
  EXPECT_FALSE(C("tmrSimulation").enabled());
  EXPECT_TRUE(Shown("Shutting down simulation, please wait"));
  // The shutdown also ends the busy state and turns the status display off, so the Show Status
  // check mark no longer matches SystemStatusOn.
  EXPECT_EQ(SystemBusy, kFalse);
  EXPECT_EQ(SystemStatusOn, kFalse);
  EXPECT_TRUE(C("mnuStatus").checked());  // left as it was
}

TEST_F(MainWindowTest, StopSimulationStopsTheTimer) {
  C("tmrSimulation").setEnabled(true);
  platform::TriggerMenu(C("mnuStopSimulation"));
  EXPECT_FALSE(C("tmrSimulation").enabled());
  EXPECT_EQ(Status(), "Simulation halted");
  // While a game is busy the Actions menu is disabled with the rest.
  ASSERT_TRUE(Run([this] { BeginBusy(Keno()); }));
  // The item is out of reach during a game, which leaves the simulation button, kept enabled by
  // BeginBusy, as the way to stop.
  EXPECT_FALSE(C("mnuStopSimulation").enabled());
}

TEST_F(MainWindowTest, ShowWinningNumberGridHidesAndReloadsTheGrid) {
  platform::Form& grid = platform::TheForm<window::WinningGridWindow>();
  platform::TriggerMenu(C("mnuWinningGrid"));
  EXPECT_FALSE(grid.visible());
  EXPECT_FALSE(C("mnuWinningGrid").checked());
  // Hiding the grid leaves this flag set: it tells that the grid is loaded, not that it can be
  // seen.
  EXPECT_EQ(WinningGridLoaded, kTrue);
  platform::TriggerMenu(C("mnuWinningGrid"));
  EXPECT_TRUE(grid.visible());
  EXPECT_TRUE(C("mnuWinningGrid").checked());
  EXPECT_TRUE(Shown("Winning grid passed test"));
}

}  // namespace
