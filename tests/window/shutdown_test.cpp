// Closing the main window: the notice for each cause and state, the last
// reports, and the end of the program.
#include <QApplication>
#include <QCoreApplication>
#include <QMessageBox>
#include <QTimer>
#include <QWidget>

#include "engine/busy.h"
#include "engine/game_state.h"
#include "engine/status.h"
#include "platform/app.h"
#include "platform/testing.h"
#include "tests/support/keno_test.h"
#include "window/main_window.h"

namespace {

using namespace keno;

// Closes the main window for different causes and states and checks the notice box, the last
// status texts and the end of the program. Run answers false once the program has ended, so a
// false result is the expected one here. Requests from the session end or a SIGTERM are carried
// out while events run, which is why those tests go on with RunUntilEnded. A derived fixture
// removes the message box responder and watches real boxes with timers. Tests that close more than
// once call TearDown and SetUp in between, because a program that has ended must be started anew.
class ShutdownTest : public testing_support::KenoTest {
 protected:
  platform::Form& Keno() { return platform::TheForm<window::KenoWindow>(); }
  platform::Control& SimulationTimer() { return Keno().control("tmrSimulation"); }
  // Lets events run until the program ends (or a generous number of passes).
  bool RunUntilEnded() {
    return !Run([] {
      // The bound makes a program that does not end fail the test instead of hanging it.
      for (int pass = 0; pass < 10000; ++pass) platform::DoEvents();
    });
  }
};

struct CloseCase {
  int cause;
  bool busy;
  bool timer;
  const char* notice;  // nullptr: no notice
  int icon;
};

TEST_F(ShutdownTest, EachCauseAndStateShowsItsNoticeAndEndsTheProgram) {
  // For causes 0 and 1 the two states combine: busy with the timer reads as a simulation, busy
  // alone as a busy system, the timer alone as an invisible simulation, and neither gives no
  // notice. For causes 2 and 3 the text is the same whatever the state.
  const CloseCase cases[] = {
      {0, true, true, "Simulation detected, user shut down", platform::kCritical},
      {0, true, false, "System busy, user shut down", platform::kCritical},
      {0, false, true, "Invisible simulation, user shut down", platform::kCritical},
      {0, false, false, nullptr, 0},
      {1, true, true, "Simulation detected, code shut down", platform::kCritical},
      {1, true, false, "System busy, code shut down", platform::kCritical},
      {1, false, true, "Invisible simulation detected, code shut down", platform::kCritical},
      {1, false, false, nullptr, 0},
      {2, true, false, "Forced Windows shutdown detected, shutting down", platform::kExclamation},
      {2, false, false, "Forced Windows shutdown detected, shutting down", platform::kExclamation},
      {3, false, true, "Forced task shutdown detected, shutting down", platform::kExclamation},
      {3, false, false, "Forced task shutdown detected, shutting down", platform::kExclamation},
  };
  for (const CloseCase& c : cases) {
    SCOPED_TRACE("cause " + std::to_string(c.cause) + (c.busy ? " busy" : "") + (c.timer ? " timer" : ""));
    // Googletest calls these once around the whole test, so the loop calls them itself to give
    // each row a program that has not ended.
    TearDown();
    SetUp();
    ASSERT_TRUE(StartGame());
    if (c.busy) {
      ASSERT_TRUE(Run([this] { BeginBusy(Keno()); }));
    }
    ASSERT_EQ(SystemBusy, ToFlag(c.busy));
    SimulationTimer().setEnabled(c.timer);
    // Drops what the start left behind, so the lists checked below hold only what the close adds.
    boxes.clear();
    statusTexts.clear();

    EXPECT_FALSE(Run([&] { platform::RequestClose(Keno(), c.cause); }));

    if (c.notice) {
      ASSERT_EQ(boxes.size(), 1u);
      EXPECT_EQ(boxes[0].text, c.notice);
      EXPECT_EQ(boxes[0].style, c.icon);
      EXPECT_EQ(boxes[0].title, ProgramTitle);
    } else {
      EXPECT_TRUE(boxes.empty());
    }
    EXPECT_EQ(ShownStatusTexts(), (std::vector<std::string>{"Deallocating resources...", "Quitting..."}));
    // Holds for the rows that began busy or with the timer on as well, so the close itself resets
    // both.
    EXPECT_EQ(SystemBusy, kFalse);
    EXPECT_FALSE(SimulationTimer().enabled());
    EXPECT_TRUE(platform::Ended());
    EXPECT_TRUE(platform::LoadedForms().empty());
  }
}

TEST_F(ShutdownTest, LeavingTheBusyStateOnCloseRestoresThePointersAndControls) {
  ASSERT_TRUE(StartGame());
  ASSERT_TRUE(Run([this] { BeginBusy(Keno()); }));
  ASSERT_FALSE(Keno().control("cmdPlay").enabled());
  EXPECT_FALSE(Run([this] { platform::RequestClose(Keno(), 0); }));
  EXPECT_TRUE(Keno().control("cmdPlay").enabled());
  EXPECT_EQ(Keno().control("cmdPlay").mousePointer(), platform::kPointerDefault);
}

TEST_F(ShutdownTest, WithTheStatusDisplayOffTheCloseShowsNothing) {
  ASSERT_TRUE(StartGame());
  ASSERT_TRUE(Run([this] { ToggleSystemStatus(Keno()); }));
  statusTexts.clear();
  // The game is idle, so no notice is due either; the two last reports are missing because the
  // display is off.
  EXPECT_FALSE(Run([this] { platform::Unload(Keno()); }));
  EXPECT_TRUE(boxes.empty());
  EXPECT_TRUE(ShownStatusTexts().empty());
}

// Cause 7 lies outside the 0 to 3 of the table above. Neither a notice nor a last report comes,
// yet Run still answers false.
TEST_F(ShutdownTest, AnUnknownCauseSkipsTheLastReportsAndStillEnds) {
  ASSERT_TRUE(StartGame());
  statusTexts.clear();
  EXPECT_FALSE(Run([this] { platform::RequestClose(Keno(), 7); }));
  EXPECT_TRUE(boxes.empty());
  EXPECT_TRUE(ShownStatusTexts().empty());
}

TEST_F(ShutdownTest, TheCloseBoxTheSessionEndAndSigtermArriveAsCloseRequests) {
  ASSERT_TRUE(StartGame());
  platform::WindowOf(Keno())->close();
  EXPECT_TRUE(platform::Ended());
  EXPECT_TRUE(boxes.empty());

  const struct {
    // A plain function pointer, so the row can be recognised by comparing it further down.
    void (*request)();
    const char* notice;
  } forced[] = {
      {platform::SimulateSessionEnd, "Forced Windows shutdown detected, shutting down"},
      {platform::SimulateTaskManagerClose, "Forced task shutdown detected, shutting down"},
  };
  for (const auto& c : forced) {
    SCOPED_TRACE(c.notice);
    TearDown();
    SetUp();
    ASSERT_TRUE(StartGame());
    c.request();
    EXPECT_TRUE(RunUntilEnded());
    ASSERT_FALSE(boxes.empty());
    EXPECT_EQ(boxes[0].text, c.notice);
    // Only the termination's notice closes by itself.
    EXPECT_EQ(boxes[0].closesItself, c.request == platform::SimulateTaskManagerClose);
  }
}

// With the real boxes: nobody answers the notice of a SIGTERM.
class TerminationNoticeTest : public ShutdownTest {
 protected:
  void SetUp() override {
    ShutdownTest::SetUp();
    // Comes before the responder is removed, so a box opened during the start is still answered.
    ASSERT_TRUE(StartGame());
    platform::SetMessageBoxResponder(nullptr);
    // Counts the boxes up at once, and closes any left after a long while so
    // that a failing test does not hang.
    watch.setInterval(10);
    // Keeps ticking while a box is open, since a modal message box runs its own event loop.
    QObject::connect(&watch, &QTimer::timeout, [this] {
      int up = 0;
      for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<QMessageBox*>(w) && w->isVisible()) ++up;
      // Keeps the peak, so a second box that was up for only a short time still counts if a tick
      // saw it.
      mostBoxesUp = std::max(mostBoxesUp, up);
      if (up > 0) ++ticksWithABox;
    });
    watch.start();
    rescue.setSingleShot(true);
    QObject::connect(&rescue, &QTimer::timeout, [this] {
      // Lets the tests tell a box closed by this timer from one closed by the program.
      rescued = true;
      for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible()) box->done(QMessageBox::Ok);
    });
    // Thirty seconds: far beyond the 200 ms notice of one test and far below the ten minutes of
    // the others.
    rescue.start(30000);
  }
  void TearDown() override {
    // Both handlers use this fixture, so they are silenced before the base class takes the program
    // down.
    watch.stop();
    rescue.stop();
    ShutdownTest::TearDown();
  }
  QTimer watch, rescue;
  int mostBoxesUp = 0;
  int ticksWithABox = 0;
  bool rescued = false;
};

TEST_F(TerminationNoticeTest, TheNoticeClosesByItselfAndTheProgramEnds) {
  // Long enough for about twenty ticks of the 10 ms watch, so the notice is seen before it closes.
  platform::SetTerminationNoticeTimeout(std::chrono::milliseconds(200));
  platform::SimulateTaskManagerClose();
  EXPECT_TRUE(RunUntilEnded());
  EXPECT_FALSE(rescued);
  EXPECT_EQ(mostBoxesUp, 1);
  EXPECT_GT(ticksWithABox, 0) << "the notice was shown";
}

TEST_F(TerminationNoticeTest, ASecondSigtermClosesTheNoticeAtOnceAndStacksNoBox) {
  // Cannot run out before the rescue timer fires, so an end without a rescue must come from the
  // second SIGTERM.
  platform::SetTerminationNoticeTimeout(std::chrono::minutes(10));
  platform::SimulateTaskManagerClose();
  // Once the notice is up, two more SIGTERMs.
  QTimer again;
  again.setInterval(20);
  int sent = 0;
  QObject::connect(&again, &QTimer::timeout, [&] {
    if (ticksWithABox > 0 && sent < 2) {
      ++sent;
      platform::SimulateTaskManagerClose();
    }
  });
  again.start();
  EXPECT_TRUE(RunUntilEnded());
  EXPECT_FALSE(rescued);
  // One is enough: the first extra SIGTERM may end the program before the timer ticks again.
  EXPECT_GE(sent, 1);
  EXPECT_EQ(mostBoxesUp, 1);
}

TEST_F(TerminationNoticeTest, ASecondSigtermEndsTheProgramAtOnceWhateverBoxIsOpen) {
  platform::SetTerminationNoticeTimeout(std::chrono::minutes(10));
  // Another box is open when the first SIGTERM comes; once its notice is up
  // too, the second one.
  QTimer again;
  again.setInterval(5);
  int sent = 0;
  int boxesUpAtSecond = 0;
  QObject::connect(&again, &QTimer::timeout, [&] {
    int up = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
      if (qobject_cast<QMessageBox*>(w) && w->isVisible()) ++up;
    // With the other box alone, up is 1 and sent is 0, so the first SIGTERM goes out. When its
    // notice joins, up is 2 and sent is 1, and the second follows.
    if (up == sent + 1 && sent < 2) {
      if (++sent == 2) boxesUpAtSecond = up;
      platform::SimulateTaskManagerClose();
    }
  });
  again.start();
  statusTexts.clear();
  EXPECT_FALSE(Run([] { platform::MsgBox("Another box", platform::kInformation, ProgramTitle); }));
  EXPECT_TRUE(platform::Ended());
  EXPECT_FALSE(rescued);
  EXPECT_EQ(sent, 2);
  EXPECT_EQ(boxesUpAtSecond, 2);
  // The shut-down's last reports and their waits never came.
  EXPECT_TRUE(ShownStatusTexts().empty());
}

TEST_F(ShutdownTest, ASecondSigtermInTheLastWaitsEndsTheProgramThere) {
  ASSERT_TRUE(StartGame());
  // The second SIGTERM is raised from inside the first of the two last reports, so "Quitting..."
  // is not reached.
  onCaption = [](const platform::Control& c, const std::string& text) {
    if (c.name() == "lblStatus" && text == "Deallocating resources...") platform::SimulateTaskManagerClose();
  };
  platform::SimulateTaskManagerClose();
  EXPECT_TRUE(RunUntilEnded());
  EXPECT_TRUE(BoxShown("Forced task shutdown detected, shutting down"));
  EXPECT_EQ(ShownStatusTexts(), std::vector<std::string>{"Deallocating resources..."});
}

TEST_F(ShutdownTest, DoneAndExitCloseAsTheProgram) {
  ASSERT_TRUE(StartGame());
  // An idle close shows no notice. With the timer on, the wording reveals the cause: "code shut
  // down" and not "user shut down".
  SimulationTimer().setEnabled(true);
  Keno().control("cmdQuit").click();
  EXPECT_TRUE(platform::Ended());
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, "Invisible simulation detected, code shut down");

  TearDown();
  SetUp();
  ASSERT_TRUE(StartGame());
  platform::TriggerMenu(Keno().control("mnuExit"));
  EXPECT_TRUE(platform::Ended());
}

}  // namespace
