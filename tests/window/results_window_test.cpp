// The counted window pause and the results window: its contents, its pause
// and what ends it early, and its refusals of a close.
#include <QTest>

#include "engine/game_state.h"
#include "engine/results.h"
#include "engine/status.h"
#include "platform/testing.h"
#include "tests/support/game_test.h"
#include "window/results_window.h"
#include "window/window_pause.h"

namespace {

using namespace keno;
using window::WindowDelay;
using window::WindowDelayLarge;
using window::WindowDelayLimit;
using window::WindowDelayMedium;
using window::WindowDelaySmall;

using WindowPauseTest = testing_support::GameTest;

// Runs the counted window pause directly and then through the results window, and reads its
// outcome from counters that keep their values after a call. WindowDelay tests check the limits,
// levels and kill. The results tests go through ShowWith, which hooks caption changes of
// lblResults and posts a probe once the results text is set. The probe runs among the events the
// pause lets through, so a click, key or close request lands while ShowResults is still waiting,
// and the counters then tell a killed pause from one that ran out.
platform::Form& Results() { return platform::TheForm<window::ResultsWindow>(); }

TEST_F(WindowPauseTest, PausesUpTo30000PassesAndRefusesMore) {
  Int32 count = 0;
  EXPECT_EQ(WindowDelay(30000, 0, count), 0);
  EXPECT_EQ(WindowDelayLimit, 30000);
  // The counter ends one past the limit, as a loop variable does: 30000 passes leave 30001.
  EXPECT_EQ(WindowDelaySmall, 30001);
  EXPECT_EQ(WindowDelayMedium, 0);
  EXPECT_EQ(count, 1);
  EXPECT_EQ(WindowDelay(0, 3, count), 1);  // the count, unchanged, and no pause
  EXPECT_EQ(count, 1);

  // Distinct marks, so a refused call that touched one of these counters would show.
  WindowDelaySmall = 11, WindowDelayMedium = 12, WindowDelayLarge = 13;
  for (Int16 limit : {Int16{30001}, Int16{32767}}) {
    EXPECT_EQ(WindowDelay(limit, 0, count), -1);
    EXPECT_EQ(WindowDelayLimit, 0);  // from the level-3 call
    EXPECT_EQ(WindowDelaySmall, 11);
    EXPECT_EQ(WindowDelayMedium, 12);
    EXPECT_EQ(WindowDelayLarge, 13);
    EXPECT_EQ(count, 1);
  }
}

// Level 1 takes the count from 0 to 2 and level 2 from 2 to 5. The unknown level 7 adds nothing,
// while level 0 adds 1 even with a negative limit.
TEST_F(WindowPauseTest, EachLevelAddsItselfPlusOneToTheCount) {
  Int32 count = 0;
  WindowDelay(3, 1, count);
  EXPECT_EQ(count, 2);
  EXPECT_EQ(WindowDelayMedium, 4);
  EXPECT_EQ(WindowDelaySmall, 4);
  WindowDelay(3, 2, count);
  EXPECT_EQ(count, 5);
  EXPECT_EQ(WindowDelayLarge, 4);
  WindowDelay(3, 7, count);  // no such level
  EXPECT_EQ(count, 5);
  WindowDelay(-4, 0, count);  // no pass, but counted
  EXPECT_EQ(count, 6);
}

TEST_F(WindowPauseTest, AKilledPauseLeavesTheCountersAtItsLimit) {
  Int32 count = 0;
  // Queued before the pause begins, so the kill is delivered by the pause's own event passes.
  Post(window::KillDelay);
  WindowDelay(15000, 0, count);
  EXPECT_EQ(WindowDelaySmall, 15001);
  EXPECT_EQ(WindowDelayMedium, 15000);
  EXPECT_EQ(WindowDelayLarge, 15000);
  EXPECT_EQ(count, 1);

  // With no pause running a kill only sets the counters; the next pause
  // starts from 1 and runs out.
  WindowDelayLimit = 40;
  window::KillDelay();
  EXPECT_EQ(WindowDelaySmall, 40);
  WindowDelay(5, 0, count);
  EXPECT_EQ(WindowDelaySmall, 6);
  // A level 0 pause moves the small counter only, so the medium one keeps the 40 from the kill.
  EXPECT_EQ(WindowDelayMedium, 40);
}

class ResultsWindowTest : public testing_support::GameTest {
 protected:
  // Starts and shows results with the percentage; `during` runs once the
  // window shows them, posted so that it arrives inside the pause.
  void ShowWith(std::function<void()> during, Int16 percent = 42) {
    ASSERT_TRUE(StartQuickly());
    ResultsText = "Regular Play Results: \rNo numbers matched: 0%\r";
    MatchPercent = percent;
    onCaption = [this, during](const platform::Control& c, const std::string& text) {
      if (c.name() != "lblResults") return;
      labelTexts.push_back(text);
      // The label also changes when it is cleared and when a close is refused; without this test
      // those changes would post the probe again.
      if (text != ResultsText) return;
      Post([this, during] {
        barDuringPause = Results().control("prbMatch").value();
        playEnabledDuringPause = KenoControl("cmdPlay").enabled();
        if (during) during();
      });
    };
    ASSERT_TRUE(Run(ShowResults));
  }
  // The small counter reads 15001 after either ending, so the medium one decides: 15000 after a
  // kill, still 0 when the pause ran out.
  static bool PauseWasKilled() { return WindowDelayMedium == 15000 && WindowDelaySmall == 15001; }

  std::vector<std::string> labelTexts;
  // Both start values differ from what the tests expect, so a probe that did not run fails them.
  int barDuringPause = -1;
  bool playEnabledDuringPause = true;
};

TEST_F(ResultsWindowTest, ShowsTheResultsForTheWholePauseWithTheMainWindowDisabled) {
  ShowWith(nullptr);
  EXPECT_EQ(labelTexts, (std::vector<std::string>{"", ResultsText, ""}));
  EXPECT_EQ(barDuringPause, 42);
  EXPECT_FALSE(playEnabledDuringPause);
  EXPECT_TRUE(KenoControl("cmdPlay").enabled());
  EXPECT_FALSE(Results().loaded());
  EXPECT_EQ(Results().caption(), "Results");
  EXPECT_EQ(WindowDelayLimit, 15000);
  EXPECT_EQ(WindowDelaySmall, 15001);  // ran out
  EXPECT_EQ(WindowDelayMedium, 0);
  EXPECT_EQ(platform::TheForm<window::ResultsWindow>().WindowDelayCount, 1);
  const auto shown = ShownStatusTexts();
  EXPECT_EQ(shown, (std::vector<std::string>{"Controls disabled", "Controls enabled"}));
}

TEST_F(ResultsWindowTest, APercentageAbove100FillsTheBar) {
  ShowWith(nullptr, 150);
  EXPECT_EQ(barDuringPause, 100);
  EXPECT_FALSE(Results().loaded());
}

struct Ender {
  // Becomes the suffix of the test name, where googletest accepts only letters, digits and
  // underscores.
  const char* name;
  void (*end)();
};

class EndPauseTest : public ResultsWindowTest, public ::testing::WithParamInterface<Ender> {};

TEST_P(EndPauseTest, EndsThePauseAtOnce) {
  ShowWith(GetParam().end);
  EXPECT_TRUE(PauseWasKilled());
  EXPECT_EQ(labelTexts.back(), "");
  EXPECT_FALSE(Results().loaded());
}

INSTANTIATE_TEST_SUITE_P(
    ClicksAndKeys, EndPauseTest,
    ::testing::Values(Ender{"LabelClick", [] { Results().control("lblResults").click(); }},
                      Ender{"BarClick", [] { Results().control("prbMatch").click(); }},
                      Ender{"WindowClick", [] { Results().Form_Click(); }},
                      Ender{"Key", [] {
                              Results().setFocus();
                              QTest::keyClick(platform::WindowOf(Results()), Qt::Key_X);
                            }}),
    [](const auto& row) { return std::string(row.param.name); });

struct CloseCase {
  int cause;
  const char* text;  // nullptr: the close goes ahead
};

class ResultsCloseTest : public ResultsWindowTest, public ::testing::WithParamInterface<CloseCase> {};

TEST_P(ResultsCloseTest, RefusesEveryCloseButTheProgramsAndEndsThePause) {
  const CloseCase c = GetParam();
  // Starts as true, so a refusal is seen only if RequestClose really answered false.
  bool closed = true;
  ShowWith([&closed, cause = c.cause] { closed = platform::RequestClose(Results(), cause); });
  EXPECT_FALSE(Results().loaded());
  // A refused close writes its notice into the label and kills the pause; the window then goes
  // away by the normal end of the wait, which clears the label last.
  if (c.text) {
    EXPECT_FALSE(closed);
    EXPECT_EQ(labelTexts, (std::vector<std::string>{"", ResultsText, c.text, ""}));
    EXPECT_TRUE(PauseWasKilled());
  } else {
    EXPECT_TRUE(closed);
    EXPECT_FALSE(PauseWasKilled());
  }
}

INSTANTIATE_TEST_SUITE_P(Causes, ResultsCloseTest,
                         ::testing::Values(CloseCase{platform::kCloseByUser, "Shutting down, please wait..."},
                                           CloseCase{platform::kCloseByProgram, nullptr},
                                           CloseCase{platform::kCloseBySessionEnd,
                                                     "Windows shutdown detected, please wait..."},
                                           CloseCase{platform::kCloseByTaskManager,
                                                     "Task shutdown detected, please wait..."}));

}  // namespace
