// The hidden panel: its opening and closing, the play loop, the wait length,
// the instant win and the other testing shortcuts.
#include <chrono>
#include <string>
#include <vector>

#include "engine/busy.h"
#include "engine/game_lock.h"
#include "engine/game_state.h"
#include "engine/random_seed.h"
#include "engine/status.h"
#include "platform/convert.h"
#include "platform/testing.h"
#include "tests/secret/secret_test.h"
#include "tictactoe/tictactoe_window.h"
#include "window/toolbar_window.h"
#include "window/window_routines.h"

namespace {

using namespace keno;
using Strings = std::vector<std::string>;

// The play loop runs on a timer, so it moves on only while messages are being handled. Its tests
// therefore pump messages until a condition holds, and often use the onStatus hook to look at or
// disturb a game halfway through.
class SecretPanelTest : public testing_support::SecretTest {
 protected:
  // Runs the message loop until the condition holds; false when it never did.
  static bool PumpUntil(const std::function<bool()>& done, int passes = 2000000) {
    // The pass limit turns a condition that never comes true into a failed test instead of a hang.
    for (int i = 0; i < passes && !done(); ++i) platform::DoEvents();
    // Asked once more after the loop, so a condition met on the very last pass still counts. The
    // callable must therefore bear being called repeatedly.
    return done();
  }
  platform::Control& Timer() { return PanelControl("tmrSimulation"); }
  // The play loop on, ticking as fast as the timer can.
  void StartLoop() {
    Press("cmdPlayLoop");
    ASSERT_TRUE(Timer().enabled());
    Timer().setInterval(1);
  }
};

TEST_F(SecretPanelTest, TheSecretButtonOpensAFreshModelessPanelEachTime) {
  ASSERT_TRUE(StartQuickly());
  KenoControl("cmdSecret").click();
  EXPECT_EQ(ShownStatusTexts(), Strings{"You have found the secret"});
  ASSERT_TRUE(Panel().visible());
  EXPECT_FALSE(Panel().modal());
  EXPECT_EQ(Panel().caption(), "Secret Stuff");
  EXPECT_TRUE(PanelControl("cmdHide").isCancel());

  // Leave the panel changed: a status text, the bar, the loop on, and the
  // main window's controls disabled.
  Press("cmdSystemSanityCheck");
  // Set by hand to a value other than 0, so that the reset of the bar on the next opening can be
  // seen.
  PanelControl("prbPercent").setValue(57);
  Press("cmdPlayLoop");
  // Enabled is a property of the control, whereas this asks about the underlying timer, which must
  // also have stopped once the panel is gone.
  ASSERT_TRUE(platform::TimerRunning(Timer()));
  // Made visible here because putting the controls back hides this button again, which could not
  // be seen if it were hidden already.
  KenoControl("cmdOptions").setVisible(true);
  Press("cmdHideAll");
  EXPECT_FALSE(KenoControl("cmdPlay").enabled());

  // Hide puts the main window's controls back and stops the loop with the panel.
  Press("cmdHide");
  EXPECT_FALSE(Panel().loaded());
  EXPECT_FALSE(platform::TimerRunning(Timer()));
  EXPECT_TRUE(KenoControl("cmdPlay").enabled());
  EXPECT_FALSE(KenoControl("cmdOptions").visible());
  EXPECT_EQ(panelTexts.back(), "Showing all controls");

  KenoControl("cmdSecret").click();
  ASSERT_TRUE(Panel().loaded());
  EXPECT_EQ(PanelStatus(), "");
  EXPECT_EQ(PanelControl("lblPercent").caption(), "");
  EXPECT_EQ(PanelControl("prbPercent").value(), 0);
  EXPECT_FALSE(Timer().enabled());

  // The close box closes it without touching the main window.
  Press("cmdHideAll");
  EXPECT_TRUE(platform::RequestClose(Panel(), platform::kCloseByUser));
  EXPECT_FALSE(Panel().loaded());
  EXPECT_FALSE(KenoControl("cmdPlay").enabled());
}

TEST_F(SecretPanelTest, SetDelaySetsBothIntervalsFrom0To30000) {
  ASSERT_TRUE(OpenPanel());
  struct Case {
    const char* answer;
    int expected;  // -1: both unchanged behind the range box
  };
  // The answer is read up to the first character that is not part of a number, so "  7 ms" gives 7
  // and "abc" gives 0, which is accepted. Rounding comes before the range check and sends halves
  // to the even neighbour: 12.5 becomes 12, 13.5 becomes 14, and 30000.5 becomes 30000 and passes,
  // while 30000.51 becomes 30001 and is refused.
  const Case cases[] = {
      {"30000", 30000}, {"0", 0},          {"12.5", 12},        {"13.5", 14},      {"  7 ms", 7},
      {"abc", 0},       {"   ", 0},         {"-0.4", 0},       {"30001", -1},       {"-1", -1},        {"99999", -1},
      {"1e9", -1},      {"30000.5", 30000}, {"30000.51", -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.answer);
    // 77 is none of the accepted results, so an interval left alone cannot be mistaken for one
    // that was set.
    SystemDelayInterval = DefaultDelayInterval = 77;
    boxes.clear();
    inputAnswers = {c.answer};
    Press("cmdDelay");
    const int expected = c.expected < 0 ? 77 : c.expected;
    EXPECT_EQ(SystemDelayInterval, expected);
    EXPECT_EQ(DefaultDelayInterval, expected);
    ASSERT_EQ(boxes.size(), c.expected < 0 ? 1u : 0u);
    if (c.expected < 0) {
      EXPECT_EQ(boxes[0].text, "Error: system delay value out of range");
      EXPECT_EQ(boxes[0].title, "Set System Delay Interval");
      EXPECT_EQ(boxes[0].style, platform::kCritical);
    }
  }
  ASSERT_FALSE(inputs.empty());
  EXPECT_EQ(inputs[0].prompt, "Please enter system delay: ");
  EXPECT_EQ(inputs[0].title, "Set System Delay Interval");
  EXPECT_EQ(inputs[0].defaultText, "5000");

  // Cancel (an empty answer) changes nothing; the report needs the display.
  SystemDelayInterval = DefaultDelayInterval = 5;
  Press("cmdDelay");
  SystemStatusOn = kFalse;
  Press("cmdDelay");
  // Two cancelled prompts leave one text, from the press made while the display was on. Comparing
  // the whole log also shows that none of the answers above reported anything there.
  EXPECT_EQ(panelTexts, Strings{"Operation aborted"});
  EXPECT_EQ(SystemDelayInterval, 5);
  EXPECT_EQ(DefaultDelayInterval, 5);

  boxes.clear();
  // Called directly, past the prompt, to reach the setter's own range check with the nearest
  // values outside 0 to 30000.
  Panel().SetDefaultDelayInterval(-1);
  Panel().SetDefaultDelayInterval(30001);
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_EQ(boxes[0].text, "Illegal default delay at SetDefaultDelayInterval");
  EXPECT_EQ(boxes[0].title, "Internal Error");
  EXPECT_EQ(DefaultDelayInterval, 5);
}

TEST_F(SecretPanelTest, InstantWinPlaysThePlayersNumbersAndFillsWithAFreeNumber) {
  ASSERT_TRUE(OpenPanel());
  SkipResultsWindow();
  const std::vector<Int16> mine{1, 2, 17, 22, 35, 48, 80};
  GivePlayerNumbers(mine);
  // With the player's own numbers taken, 1 and 2 are gone and 3 is the lowest number still free,
  // which is the filler expected below.
  for (Int16 n : mine) PlayerNumberAvailable(n) = kFalse;
  // The prize for seven matches on seven spots is fixed here so that the jackpot text has a known
  // amount.
  KenoPrize(7, 7) = 4000;

  Press("cmdInstant");
  EXPECT_EQ(InstantWinFiller, 3);
  std::vector<Int16> expected = mine;
  // Seven player numbers are padded with thirteen copies of the filler to make the twenty. The
  // repeated 3 marks a single cell, so just eight cells are drawn.
  expected.resize(20, 3);
  EXPECT_EQ(Elements(WinningNumbers), expected);
  EXPECT_EQ(DrawnCells(), (std::vector<Int16>{1, 2, 3, 17, 22, 35, 48, 80}));
  EXPECT_EQ(WinningNumbersValid, kTrue);
  EXPECT_EQ(MatchPercent, 100);
  EXPECT_EQ(MatchText, "All numbers matched");
  EXPECT_EQ(PrizeText, "Jackpot, you win $4000.00");
  EXPECT_EQ(Wins, 1);
  EXPECT_EQ(panelTexts, Strings{"Generating instant win scenario"});
}

TEST_F(SecretPanelTest, InstantWinRefusesWithoutAUsableSetOrWhileAGameRuns) {
  ASSERT_TRUE(OpenPanel());
  GiveWinningNumbers({5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24});
  const auto winning = Elements(WinningNumbers);

  // No numbers, and none free: the filler's own box comes first.
  PlayerNumberAvailable.Fill(kFalse);
  std::vector<size_t> boxesAtText;
  // Notes how many boxes had been shown when each status text arrived. A first entry of 1 proves
  // that the filler's box came before the refusal text, an order the two separate logs could not
  // show.
  onStatus = [&](const std::string&, const std::string&) { boxesAtText.push_back(boxes.size()); };
  Press("cmdInstant");
  ASSERT_FALSE(boxesAtText.empty());
  EXPECT_EQ(boxesAtText[0], 1u);
  EXPECT_TRUE(BoxShown("Cannot find any available numbers"));

  // A count past the end of the numbers is no set.
  GivePlayerNumbers({4, 5, 6, 7, 8});
  // Five numbers were given, so a count of 7 reaches past them and the set is refused.
  NumberOfSpots = 7;
  Press("cmdInstant");

  // The count matches the numbers again, which leaves the lock as the reason for the third
  // refusal.
  NumberOfSpots = 5;
  {
    GameLock game;
    Press("cmdInstant");
  }
  EXPECT_EQ(panelTexts, (Strings{"Cannot win, no player numbers picked", "Cannot win, no player numbers picked",
                                 "Cannot win, system busy"}));
  EXPECT_EQ(Elements(WinningNumbers), winning);
  EXPECT_EQ(Wins + Losses, 0);
}

TEST_F(SecretPanelTest, ThePlayLoopStopsOnItsFirstTickWithoutNumbers) {
  ASSERT_TRUE(OpenPanel());
  StartLoop();
  // No one presses anything here: the first tick finds no player numbers and switches the timer
  // off itself.
  ASSERT_TRUE(PumpUntil([&] { return !Timer().enabled(); }));
  EXPECT_EQ(panelTexts, (Strings{"Simulation on", "Cannot begin simulation, no numbers picked"}));

  // Switched on and off again by hand.
  Press("cmdPlayLoop");
  Press("cmdPlayLoop");
  EXPECT_FALSE(Timer().enabled());
  EXPECT_EQ(panelTexts.back(), "Simulation off");

  // While a game holds the busy state the loop does not start.
  SystemBusy = kTrue;
  Press("cmdPlayLoop");
  EXPECT_FALSE(Timer().enabled());
  // A single box for the whole test also shows that the missing numbers were reported as a status
  // text alone.
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, "Cannot begin simulation, system busy");
  EXPECT_EQ(boxes[0].title, "Simulation");
  EXPECT_EQ(boxes[0].style, platform::kExclamation);
}

TEST_F(SecretPanelTest, GamesLongerThanATickNeverNest) {
  ASSERT_TRUE(OpenPanel());
  SkipResultsWindow();
  GivePlayerNumbers({3, 17, 22, 35, 48, 61, 80});
  // Each game now takes many times the timer's 1 ms.
  platform::SetPassQuantum(std::chrono::microseconds(20));
  DefaultDelayInterval = FastDelayInterval = SystemDelayInterval = 50;
  int ticks = 0;
  bool nested = false;
  // Each tick announces itself on the panel before its game starts, so a game already in progress
  // at that moment would mean that one tick had begun inside another's game.
  onStatus = [&](const std::string& window, const std::string& text) {
    if (window != "frmSecret" || text != "Running simulation") return;
    ++ticks;
    nested = nested || IsTrue(GameInProgress());
  };
  StartLoop();
  ASSERT_TRUE(PumpUntil([&] { return ticks >= 3; }));
  Press("cmdPlayLoop");
  // The pass quantum is set on the platform and not on the fixture, so it is put back to zero
  // here.
  platform::SetPassQuantum(std::chrono::nanoseconds(0));
  EXPECT_FALSE(nested);
  // Ticks are counted when a game is announced and wins or losses when it is evaluated; equal
  // counts mean that every announced game ran to its end, once.
  EXPECT_EQ(Wins + Losses, ticks);
  EXPECT_EQ(panelTexts.back(), "Simulation off");
}

TEST_F(SecretPanelTest, PlayLoopInsideABusyLoopGameEndsTheLoopAndSilencesTheDisplay) {
  ASSERT_TRUE(OpenPanel());
  SkipResultsWindow();
  GivePlayerNumbers({3, 17, 22, 35, 48, 61, 80});
  bool pressed = false;
  // Waits for a text from the main window while the busy flag is set, which places the press
  // inside a running game. The pressed flag goes up before the press, so a main window text sent
  // during it cannot cause a second one.
  onStatus = [&](const std::string& window, const std::string&) {
    if (window != "Keno" || pressed || !IsTrue(SystemBusy)) return;
    pressed = true;
    Press("cmdPlayLoop");
  };
  StartLoop();
  // Both halves are needed: before the first tick no game is in progress either, so that condition
  // alone would end the wait at once.
  ASSERT_TRUE(PumpUntil([&] { return pressed && !IsTrue(GameInProgress()); }));
  EXPECT_FALSE(Timer().enabled());
  EXPECT_EQ(panelTexts.back(), "Shutting down simulation, please wait");
  EXPECT_EQ(SystemBusy, kFalse);
  EXPECT_EQ(SystemStatusOn, kFalse);
  EXPECT_TRUE(KenoControl("mnuStatus").checked());
  EXPECT_TRUE(KenoControl("cmdPlay").enabled());
  EXPECT_EQ(Wins + Losses, 1);  // the game itself ran to its end, silently
}

TEST_F(SecretPanelTest, ModeAndLinesActOnlyInTheRegularLayout) {
  ASSERT_TRUE(OpenPanel());
  Press("cmdMode");
  Press("cmdMode");
  // The same text twice, with a box each time, shows that the first press did not change the mode.
  EXPECT_EQ(panelTexts, (Strings{"Switching to compact mode", "Switching to compact mode"}));
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_EQ(boxes[1].text, "This feature is not working and has been disabled");

  // All eight lines follow the first one.
  auto lines = [&] {
    std::vector<bool> shown;
    for (int i = 1; i <= 8; ++i) shown.push_back(KenoControl("lin" + std::to_string(i)).visible());
    return shown;
  };
  // Starts from mixed lines. The first line is visible, so the press turns all eight off; flipping
  // each line for itself would have brought lin3 back.
  KenoControl("lin3").setVisible(false);
  Press("cmdLines");
  EXPECT_EQ(lines(), std::vector<bool>(8, false));
  Press("cmdLines");
  EXPECT_EQ(lines(), std::vector<bool>(8, true));
  EXPECT_EQ(ShownStatusTexts(), (Strings{"Lines off", "Lines on"}));
  EXPECT_EQ(Strings(panelTexts.end() - 2, panelTexts.end()), (Strings{"Lines off", "Lines on"}));

  // During a quick play neither does anything.
  SystemMode = kQuickPlayMode;
  // Logs are emptied so that any box or text found afterwards must come from the two presses in
  // quick play mode.
  boxes.clear();
  panelTexts.clear();
  Press("cmdMode");
  Press("cmdLines");
  EXPECT_TRUE(boxes.empty());
  EXPECT_TRUE(panelTexts.empty());
  EXPECT_EQ(lines(), std::vector<bool>(8, true));
}

TEST_F(SecretPanelTest, WinningsListsThe110PrizesBySpotsThenMatches) {
  ASSERT_TRUE(OpenPanel());
  KenoPrize.Fill(0);
  KenoPrize(2, 1) = 15;
  KenoPrize(10, 10) = -5;
  Press("cmdWin");
  std::string expected = "Elements: ";
  // Ten spot counts with 0 to 10 matches each give 110 entries, eleven to a spot count. Two spots
  // with one match is entry 11 + 1 = 12, and ten spots with ten matches is 9 * 11 + 10 = 109. The
  // sign follows the dollar mark, and the last entry keeps its comma and space.
  for (int i = 0; i < 110; ++i) expected += i == 12 ? "$15.00, " : i == 109 ? "$-5.00, " : "$0.00, ";
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, expected);
  EXPECT_EQ(boxes[0].title, "Prizes");
  EXPECT_EQ(boxes[0].style, platform::kExclamation);
}

TEST_F(SecretPanelTest, TheSanityCheckDrawsAWholePercentage) {
  ASSERT_TRUE(OpenPanel());
  // The bounds start at the wrong ends so that the first draw moves them inwards; both 0 and 100
  // must have turned up by the end.
  int low = 100, high = 0;
  for (int i = 0; i < 400; ++i) {
    Press("cmdSystemSanityCheck");
    const int value = PanelControl("prbPercent").value();
    low = std::min(low, value), high = std::max(high, value);
    ASSERT_EQ(PanelControl("lblPercent").caption(), platform::Str(value) + "%");
    // The bar, its label and the verdict must agree on every draw. The limit is 50: 49 is way off,
    // 50 is sane.
    ASSERT_EQ(PanelStatus(), value < 50 ? "System is way off" : "System is sane");
  }
  EXPECT_EQ(low, 0);
  EXPECT_EQ(high, 100);
  PanelControl("lblPercent").click();
  EXPECT_EQ(PanelControl("prbPercent").value(), 0);
  EXPECT_EQ(PanelControl("lblPercent").caption(), "0%");
}

TEST_F(SecretPanelTest, SwitchesActOnTheMainWindow) {
  ASSERT_TRUE(OpenPanel());
  // The starting state is read, not assumed, and picks which order of texts to expect. Two presses
  // lead back to it.
  const bool random = IsTrue(GetRealRandom());
  Press("cmdRealGame");
  EXPECT_EQ(IsTrue(GetRealRandom()), !random);
  Press("cmdRealGame");
  EXPECT_EQ(IsTrue(GetRealRandom()), random);
  EXPECT_EQ(panelTexts, random ? (Strings{"MEGA-Random number system off", "MEGA-Random number system on"})
                               : (Strings{"MEGA-Random number system on", "MEGA-Random number system off"}));

  Press("cmdTool");
  EXPECT_EQ(window::GetToolbarShown(), kTrue);
  EXPECT_TRUE(platform::TheForm<window::ToolbarWindow>().visible());
  Press("cmdTool");
  EXPECT_EQ(window::GetToolbarShown(), kFalse);
  EXPECT_FALSE(platform::TheForm<window::ToolbarWindow>().visible());

  Press("cmdHideAll");
  EXPECT_FALSE(KenoControl("cmdQuickplay").enabled());
  EXPECT_TRUE(KenoControl("cmdOptions").visible() == false);
  // Shown by hand first, because cmdShowAll enables the other controls yet hides this one.
  KenoControl("cmdOptions").setVisible(true);
  Press("cmdShowAll");
  EXPECT_TRUE(KenoControl("cmdQuickplay").enabled());
  EXPECT_FALSE(KenoControl("cmdOptions").visible());
  EXPECT_EQ(Strings(panelTexts.end() - 2, panelTexts.end()), (Strings{"Hiding all controls", "Showing all controls"}));

  Press("cmdReset");
  EXPECT_EQ(PanelStatus(), "Resetting system");

  // The tic tac toe game comes up modeless, and again to the front.
  Press("cmdTicTacToe");
  platform::Form& game = platform::TheForm<tictactoe::TicTacToeWindow>();
  EXPECT_TRUE(game.visible());
  EXPECT_FALSE(game.modal());
  Press("cmdTicTacToe");
  EXPECT_TRUE(game.visible());
}

TEST_F(SecretPanelTest, JokeAndContactBoxes) {
  ASSERT_TRUE(OpenPanel());
  struct Case {
    const char* control;  // "" for the panel's background
    size_t boxCount;
    const char* title;  // of the last box
    int style;
  };
  // The background shows three boxes in a row, of which the title and style of the last are
  // compared.
  const Case cases[] = {
      {"cmdDontPush", 1, "Don't Push", platform::kCritical},
      {"lblWhat", 1, "Dumb Windows Button Pusher Trap", platform::kCritical},
      {"", 3, "Secret Disclaimer", platform::kExclamation},
      {"cmdAuthor", 1, "Author Info", platform::kInformation},
      {"cmdAddress", 1, "Corporate Address", platform::kExclamation},
      {"cmdLifeStory", 1, "Brisavel [Life Story Mode?]", platform::kExclamation},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.control);
    boxes.clear();
    // The background has no control name to press, so its click handler is called on the panel
    // itself.
    if (*c.control) Press(c.control);
    else Run([] { Panel().Form_Click(); });
    ASSERT_EQ(boxes.size(), c.boxCount);
    EXPECT_EQ(boxes.back().title, c.title);
    EXPECT_EQ(boxes.back().style, c.style);
  }
  // The decoy label empties the status line and itself.
  PanelControl("lblWhat").setCaption("?");
  Press("cmdDontPush");
  EXPECT_EQ(PanelStatus(), "Fatal button push");
  Press("lblWhat");
  EXPECT_EQ(PanelStatus(), "");
  EXPECT_EQ(PanelControl("lblWhat").caption(), "");
}

}  // namespace
