// The start-up window and its animation, the screens that follow it with
// their waits and gestures, and the closes that reach them.
#include <QFontMetrics>
#include <QLabel>
#include <QTest>
#include <QWidget>

#include <map>
#include <set>

#include "platform/testing.h"
#include "tests/support/keno_test.h"
#include "tests/support/passes.h"
#include "window/intro_window.h"
#include "window/main_window.h"
#include "window/startup_screens.h"
#include "window/startup_state.h"
#include "window/window_pause.h"

namespace {

using testing_support::PassCounter;
using window::IntroWindow;

// Plays the start-up sequence from the first window, through its animation and waiting screens, to
// the main window or the tic tac toe window. Waits are measured in event passes, not in time:
// PassCounter counts them, and its callback injects clicks, keys and closes while a show call is
// still waiting. Agree starts the sequence, answers the windows as they appear and records their
// order in shown. Modifier keys held at the dedication and rating screens choose the branch.
// Restart gives a table row a new program, since a finished run leaves windows and state behind.
constexpr auto kAllThree = Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier;

// Stands in for the tic tac toe window.
class GameWindow : public platform::Form {
 public:
  GameWindow() : platform::Form("frmTicTacToe") {}
};

// Form names looked up on each pass by Agree. ExistingForm does the lookup, so watching does not
// create a window that the sequence itself did not.
const char* const kWatched[] = {"frmBitmapIntro", "frmBitmapAgree", "frmBitmapDedication",
                                "frmRating",      "frmTicTacToe",   "Keno"};

class StartupScreensTest : public testing_support::KenoTest {
 protected:
  static platform::Form& Form(std::string_view name) { return platform::FormNamed(name); }
  static IntroWindow& Intro() { return platform::TheForm<window::IntroWindow>(); }
  // The window's own surface, away from its controls.
  static QWidget* Surface(platform::Form& form) { return platform::WindowOf(form)->childAt(2, 2); }
  static QWidget* Widget(platform::Form& form, std::string_view control) {
    return platform::WidgetOf(form.control(control));
  }
  static void ClickSurface(platform::Form& form, Qt::KeyboardModifiers keys = {}) {
    QTest::mouseClick(Surface(form), Qt::LeftButton, keys, QPoint(2, 2));
  }

  void ShowIntro() { ASSERT_TRUE(Run([] { Intro().show(); })); }
  // Starts the program afresh inside a table of cases.
  void Restart() {
    TearDown();
    SetUp();
    boxes.clear();
    // This list belongs to this fixture, so the base class set-up does not empty it.
    shown.clear();
  }

  // Presses Agree and answers each screen at its first pass on screen: with
  // its action in `act`, or else a plain click on it. Returns false when the
  // program ended.
  bool Agree(std::map<std::string, std::function<void(platform::Form&)>> act = {}) {
    PassCounter watcher([this, act](int) {
      for (const char* name : kWatched) {
        platform::Form* f = platform::ExistingForm(name);
        // A window stays visible for many passes; the set makes sure it is answered once and
        // listed once.
        if (!f || !f->visible() || seen_.count(name)) continue;
        // Marked before the action runs, so a pass that comes during the action cannot answer the
        // same window again.
        seen_.insert(name);
        shown.push_back(name);
        // An action given for a screen replaces the click, so it has to end the wait itself or the
        // screen stays until its passes run out. The main window and the tic tac toe window are
        // only recorded, not clicked.
        if (auto it = act.find(name); it != act.end()) it->second(*f);
        else if (std::string_view(name).starts_with("frmBitmapA") || std::string_view(name) == "frmBitmapDedication" ||
                 std::string_view(name) == "frmRating")
          ClickSurface(*f);
      }
    });
    // Starts each call afresh. The first window is marked as seen because it is already on screen,
    // which keeps it out of shown.
    seen_ = {"frmBitmapIntro"};
    return Run([] { Intro().cmdAgree_Click(); });
  }

  std::vector<std::string> shown;

 private:
  std::set<std::string> seen_;
};

TEST_F(StartupScreensTest, TheStartUpWindowIsLaidOutWithAgreeFocused) {
  ShowIntro();
  IntroWindow& intro = Intro();
  EXPECT_EQ(intro.caption(), "Welcome to Ostrel's Keno for Windows 95");
  EXPECT_FALSE(intro.controlBox());
  EXPECT_EQ(platform::WindowOf(intro)->size(), QSize(443, 470));
  EXPECT_EQ(platform::WindowOf(intro)->focusWidget(), Widget(intro, "cmdAgree"));
  EXPECT_TRUE(intro.control("cmdAgree").isDefault());
  EXPECT_TRUE(intro.control("cmdDisagree").isCancel());
  for (const char* logo : {"imgKeno", "picKeno3D", "picKeno6D", "picKeno"})
    EXPECT_FALSE(intro.control(logo).visible()) << logo;
  EXPECT_EQ(intro.control("cmdUnsure").font().bold, true);
}

TEST_F(StartupScreensTest, TheWaitingScreensCarryTheirTexts) {
  platform::Form& thanks = Form("frmBitmapAgree");
  EXPECT_EQ(thanks.caption(), "Agreement of Terms -- Thank You");
  EXPECT_EQ(thanks.control("lblThanks").caption(),
            "Thank you for choosing this program as a means of entertainment.  It should provide enjoyment for "
            "people who like playing Keno.  I tried to make it as user friendly as possible.  If anyone has any "
            "additional suggestions, please feel free to email me at: ostrel@example.org");
  EXPECT_EQ(thanks.control("lblThanks").foreColor(), platform::Rgb(128, 0, 128));
  // Nobody clicks here, so show returns only after the full wait. The screen is still loaded then,
  // and its label can be measured.
  ASSERT_TRUE(Run([&] { thanks.show(); }));
  auto* label = static_cast<QLabel*>(Widget(thanks, "lblThanks"));
  const QRect room = label->contentsRect();
  // Measures the text wrapped to the label's width; a height above the label's own would mean the
  // last lines are cut off.
  EXPECT_LE(QFontMetrics(label->font()).boundingRect(room, Qt::TextWordWrap, label->text()).height(), room.height())
      << "the whole text, the address included, shows";
  EXPECT_EQ(thanks.control("lblSponsor").caption(), "Brought to you by: ");
  EXPECT_EQ(Form("frmBitmapDedication").caption(), "Dedication");
  EXPECT_EQ(Form("frmRating").caption(), "Voluntary Game Rating System Compliance");
  EXPECT_EQ(Form("frmRating").picture(), Form("frmHelpRating").picture()) << "one picture for both";
  for (const char* screen : {"frmBitmapAgree", "frmBitmapDedication", "frmRating"})
    EXPECT_FALSE(Form(screen).controlBox()) << screen;
}

// The start position, the slide's arguments, and then the expected passes and end position. xdest
// and ydest are distances from the start, not positions: 5500 by steps of 40 takes 138 steps, or
// 5520, and -1560 + 5520 = 3960.
struct Slide {
  int left, top, xdest, ydest, step;
  int steps, endLeft, endTop;
};

TEST_F(StartupScreensTest, ASlideTakesItsStepsAndEndsOnOrJustPastItsTarget) {
  // The first four rows chain, each starting where the one before ended. An axis that has arrived
  // stops while the other goes on: in the third row y takes 43 steps, 80 + 1720 = 1800, and x
  // takes 44, 320 + 1760 = 2080. Landing exactly differs by direction: 6500 by 50 stops after 130
  // steps, while -3600 by -40 takes a 91st step and ends at 3960 - 3640 = 320.
  const Slide slides[] = {
      {-1560, -1800, 5500, 5500, 40, 138, 3960, 3720},  // the animation's four slides
      {3960, 3720, -3600, -3600, -40, 91, 320, 80},
      {320, 80, 1740, 1700, 40, 44, 2080, 1800},
      {2080, 1800, 6500, 6500, 50, 130, 8580, 8300},
      {0, 0, 100, 300, 40, 8, 120, 320},        // longer down: diagonal, then down
      {500, 500, -300, -100, -40, 8, 180, 180},  // the diagonal runs until x arrives
      {0, 0, 100, 100, -40, 0, 0, 0},            // a step that never arrives is not taken
      {0, 0, 100, 100, 0, 0, 0, 0},
  };
  ShowIntro();
  platform::Control& logo = Intro().control("imgKeno");
  for (const Slide& s : slides) {
    SCOPED_TRACE(std::to_string(s.left) + "," + std::to_string(s.top) + " by " + std::to_string(s.xdest) + "," +
                 std::to_string(s.ydest) + " step " + std::to_string(s.step));
    // Hidden first, so the check at the end shows that Zoom makes the logo visible, even in the
    // rows where it takes no step.
    logo.setVisible(false);
    logo.move(s.left, s.top, logo.width(), logo.height());
    PassCounter passes;
    ASSERT_TRUE(Run([&] { IntroWindow::Zoom(logo, s.xdest, s.ydest, s.step); }));
    // One event pass for each step, so the pass count is the step count.
    EXPECT_EQ(passes.passes(), s.steps);
    EXPECT_EQ(logo.left(), s.endLeft);
    EXPECT_EQ(logo.top(), s.endTop);
    EXPECT_TRUE(logo.visible());
  }
}

TEST_F(StartupScreensTest, TheSmallProceduresCountTheirPasses) {
  ShowIntro();
  IntroWindow& intro = Intro();
  struct Case {
    std::function<void()> run;
    int passes;
  };
  // SmallDelay counts from 0 up to and including its argument: 5 gives 6 passes, 0 gives 1 and a
  // negative argument gives none.
  const Case cases[] = {
      {[] { IntroWindow::SmallDelay(5); }, 6},
      {[] { IntroWindow::SmallDelay(0); }, 1},
      {[] { IntroWindow::SmallDelay(-3); }, 0},
      {[&] { IntroWindow::KenoEffect3DX2(intro.control("imgKeno"), intro.control("picKeno3D"),
                                         intro.control("picKeno6D"), 2); }, 6},
      // To the window's centre, halves to the even twip: 2085, 2048.
      {[&] { IntroWindow::CenterControl(intro.control("imgKeno"), intro); }, 2085 + 2048},
  };
  // Fixes the start and the size that the centring row depends on. At 15 twips to the pixel the
  // window is 6645 by 7050, so left is (6645 - 2475) / 2 = 2085 and top is (7050 - 2955) / 2 =
  // 2047.5, rounded to 2048. Moving one twip a pass, first along one axis and then the other,
  // takes the sum of both.
  intro.control("imgKeno").move(0, 0, 2475, 2955);
  for (const Case& c : cases) {
    PassCounter passes;
    ASSERT_TRUE(Run(c.run));
    EXPECT_EQ(passes.passes(), c.passes);
  }
  EXPECT_FALSE(intro.control("picKeno3D").visible());
  EXPECT_TRUE(intro.control("picKeno6D").visible());
  EXPECT_EQ(intro.control("imgKeno").left(), 2085);
  EXPECT_EQ(intro.control("imgKeno").top(), 2048);
  for (int n : {-7, 0, 9}) EXPECT_EQ(IntroWindow::GetStep(n), n < 0 ? -1 : n > 0 ? 1 : 0);

  // The arguments are a position, not an offset: the logo was at 2085, 2048 and ends at exactly
  // -5, 7.
  IntroWindow::MoveControl(intro.control("imgKeno"), -5, 7);
  EXPECT_EQ(intro.control("imgKeno").left(), -5);
  EXPECT_EQ(intro.control("imgKeno").top(), 7);

  // The main window has timers and menus too: a control without Visible is
  // passed over and the rest are hidden.
  ASSERT_TRUE(StartKeno());
  ASSERT_TRUE(Run([] { IntroWindow::HideAllControls(platform::TheForm<window::KenoWindow>()); }));
  EXPECT_FALSE(platform::TheForm<window::KenoWindow>().control("cmdPlay").visible());
  EXPECT_FALSE(platform::TheForm<window::KenoWindow>().control("lblStatus").visible());
}

TEST_F(StartupScreensTest, TheLogoSlidesOfTheUnusedProceduresEndTheProgram) {
  for (bool relative : {false, true}) {
    SCOPED_TRACE(relative);
    Restart();
    ShowIntro();
    platform::Control& logo = Intro().control("picKeno");
    PassCounter passes;
    // False is expected, because both procedures end the program once their slide is done.
    EXPECT_FALSE(Run([&] {
      if (relative) Intro().MoveKenoLogoRelative(-2, 3);
      else Intro().MoveKenoLogo(-1557, -1799);
    }));
    EXPECT_TRUE(platform::Ended());
    // The logo starts at -1560, -1800. The relative slide adds -2 and 3 to that, while the
    // absolute one goes to the given position.
    EXPECT_EQ(logo.left(), relative ? -1562 : -1557);
    EXPECT_EQ(logo.top(), relative ? -1797 : -1799);
    // Both slides cover 3 twips on their longer axis, at 11 passes for each twip.
    EXPECT_EQ(passes.passes(), 3 * 11);
    EXPECT_EQ(Intro().control("cmdAgree").visible(), relative) << "only the absolute slide hides the rest";
  }
}

// One row of gestures: the keys and button used on the dedication screen, the keys used on the
// rating screen if it comes, and the windows expected in order.
struct Sequence {
  const char* name;
  Qt::KeyboardModifiers dedicationKeys;
  Qt::MouseButton button;
  Qt::KeyboardModifiers ratingKeys;
  std::vector<std::string> shown;
};

TEST_F(StartupScreensTest, TheGesturesDecideWhichWindowsFollow) {
  using V = std::vector<std::string>;
  const V plain{"frmBitmapAgree", "frmBitmapDedication", "Keno"};
  const V rated{"frmBitmapAgree", "frmBitmapDedication", "frmRating", "Keno"};
  const Sequence cases[] = {
      {"no keys", {}, Qt::LeftButton, {}, plain},
      {"Shift Ctrl", Qt::ShiftModifier | Qt::ControlModifier, Qt::LeftButton, {}, plain},
      {"Shift Alt", Qt::ShiftModifier | Qt::AltModifier, Qt::LeftButton, {}, plain},
      {"Ctrl Alt", Qt::ControlModifier | Qt::AltModifier, Qt::LeftButton, {}, plain},
      {"all three", kAllThree, Qt::LeftButton, {}, rated},
      {"all three, right button", kAllThree, Qt::RightButton, {}, rated},
      {"then Shift Ctrl", kAllThree, Qt::LeftButton, Qt::ShiftModifier | Qt::ControlModifier, rated},
      {"then Shift Alt", kAllThree, Qt::LeftButton, Qt::ShiftModifier | Qt::AltModifier, rated},
      {"then Ctrl Alt", kAllThree, Qt::LeftButton, Qt::ControlModifier | Qt::AltModifier, rated},
      {"then all three", kAllThree, Qt::LeftButton, kAllThree,
       {"frmBitmapAgree", "frmBitmapDedication", "frmRating", "frmTicTacToe"}},
  };
  for (const Sequence& c : cases) {
    SCOPED_TRACE(c.name);
    Restart();
    // Registered after Restart in each row, so a row does not depend on a registration outliving
    // the program before it.
    platform::RegisterForm("frmTicTacToe", [] { return std::make_unique<GameWindow>(); });
    ShowIntro();
    std::string dedicationCaption, ratingCaption;
    ASSERT_TRUE(Agree({
        {"frmBitmapDedication",
         [&](platform::Form& f) {
           QWidget* name = Widget(f, "imgName");
           // Press and release are sent apart because the caption changes on the press, and it has
           // to be read before the click is complete and ends the wait.
           QTest::mousePress(name, c.button, c.dedicationKeys, QPoint(5, 5));
           dedicationCaption = f.caption();
           QTest::mouseRelease(name, c.button, c.dedicationKeys, QPoint(5, 5));
           if (c.button != Qt::LeftButton) ClickSurface(f);  // only a left click ends the wait
         }},
        {"frmRating",
         [&](platform::Form& f) {
           QTest::mousePress(Surface(f), Qt::LeftButton, c.ratingKeys, QPoint(20, 20));
           ratingCaption = f.caption();
           QTest::mouseRelease(Surface(f), Qt::LeftButton, c.ratingKeys, QPoint(20, 20));
         }},
    }));
    EXPECT_EQ(shown, c.shown);
    // All three keys together are needed and two of them do nothing, but the mouse button does not
    // matter: the right button row counts as a gesture too.
    const bool ratingGesture = c.dedicationKeys == kAllThree;
    // The second gesture can only follow the first, as the rating screen appears only after that
    // one.
    const bool secretGesture = ratingGesture && c.ratingKeys == kAllThree;
    EXPECT_EQ(window::RatingEngaged, keno::ToFlag(ratingGesture));
    EXPECT_EQ(window::SecretGameActive, keno::ToFlag(secretGesture));
    EXPECT_EQ(dedicationCaption, ratingGesture ? "Voluntary Rating System Engaged" : "Dedication");
    // Without the first gesture the rating screen does not appear, and ratingCaption stays empty.
    if (ratingGesture) {
      EXPECT_EQ(ratingCaption, secretGesture ? "Secret Game Activated" : "Voluntary Game Rating System Compliance");
    }
    // The two endings exclude each other: the secret game takes the place of the main window.
    EXPECT_EQ(platform::ExistingForm<window::KenoWindow>() != nullptr, !secretGesture);
    // (The main window's start-up adds the box of the missing prize file.)
    EXPECT_EQ(boxes.empty() ? "" : boxes[0].title, secretGesture ? "Secret Bonus Game" : "ErrorHandler");
    if (secretGesture) {
      EXPECT_EQ(boxes[0].title, "Secret Bonus Game");
      EXPECT_EQ(boxes[0].style, platform::kInformation);
      EXPECT_EQ(boxes[0].text, window::kSecretBonusGameText);
      // The literal pins the wording itself; comparing with the constant alone would accept a
      // changed text.
      EXPECT_TRUE(boxes[0].text.starts_with(
          "Welcome to Ostrel's Tic Tac Toe for Windows\r95.  By the way, you have found a secret\r"
          "part of Ostrel's Keno Game for Windows 95. \rThis game is really cool.  Hope you like\r"
          "it.  Here is a tip: the computer is     \rruthless and will stop at nothing to win, \r"
          "so be careful."));
      // Lines are separated by carriage returns only.
      EXPECT_EQ(boxes[0].text.find('\n'), std::string::npos);
    }
    // Every screen is gone once its wait is over.
    for (const char* screen : {"frmBitmapIntro", "frmBitmapAgree", "frmBitmapDedication", "frmRating"})
      if (platform::Form* f = platform::ExistingForm(screen)) {
        EXPECT_FALSE(f->loaded()) << screen;
      }
  }
}

TEST_F(StartupScreensTest, WithoutTheTicTacToeGameTheSecretGestureFailsByName) {
  testing_support::ExpectMissingNames();
  testing_support::ExpectUntrappedError(platform::kControlNotFound);
  // Takes the window out of the registry, so that looking it up by name fails.
  platform::RegisterForm("frmTicTacToe", nullptr);
  ShowIntro();
  auto gesture = [](platform::Form& f) { QTest::mouseClick(Surface(f), Qt::LeftButton, kAllThree, QPoint(5, 5)); };
  ASSERT_TRUE(Agree({{"frmBitmapDedication",
                      [](platform::Form& f) { QTest::mouseClick(Widget(f, "imgName"), Qt::LeftButton, kAllThree); }},
                     {"frmRating", gesture}}));
  EXPECT_EQ(testing_support::MissingNames(), (std::vector<std::string>{"frmTicTacToe"}));
  // The message box comes before the failed lookup, so it is shown even though no game follows,
  // and the program itself does not end.
  ASSERT_FALSE(boxes.empty());
  EXPECT_EQ(boxes[0].title, "Secret Bonus Game");
}

TEST_F(StartupScreensTest, AfterTheAnimationTheLogosStandOutsideTheWindow) {
  ShowIntro();
  ASSERT_TRUE(Agree());
  for (const char* logo : {"imgKeno", "picKeno3D", "picKeno6D"}) {
    SCOPED_TRACE(logo);
    // The end of the animation's fourth slide: 2080 + 6500 and 1800 + 6500. The window is only
    // 6645 by 7050 twips, so the logos lie beyond its right and bottom edges.
    EXPECT_EQ(Intro().control(logo).left(), 8580);
    EXPECT_EQ(Intro().control(logo).top(), 8300);
    EXPECT_TRUE(Intro().control(logo).visible());
  }
  EXPECT_FALSE(Intro().control("cmdAgree").visible());
  EXPECT_FALSE(Intro().loaded());
  EXPECT_TRUE(Form("Keno").visible());
  EXPECT_EQ(window::WindowDelayLimit, 0) << "the screens' query call";
}

TEST_F(StartupScreensTest, EnterAgreesAndEscapeDisagrees) {
  for (bool enter : {true, false}) {
    SCOPED_TRACE(enter ? "Enter" : "Esc");
    Restart();
    ShowIntro();
    // Clicks the two waiting screens away in the Enter row, which would otherwise sit out their
    // full waits. In the Esc row neither appears.
    PassCounter watcher([this](int) {
      for (const char* name : {"frmBitmapAgree", "frmBitmapDedication"})
        if (platform::Form* f = platform::ExistingForm(name); f && f->visible()) ClickSurface(*f);
    });
    // The result is not tested here because it differs between the rows; Ended is checked instead.
    Run([enter] { QTest::keyClick(platform::WindowOf(Intro()), enter ? Qt::Key_Return : Qt::Key_Escape); });
    EXPECT_EQ(platform::Ended(), !enter);
    EXPECT_EQ(platform::ExistingForm<window::KenoWindow>() != nullptr, enter);
    EXPECT_EQ(BoxShown("Sorry, you must agree to use the program"), !enter);
  }
}

TEST_F(StartupScreensTest, DisagreeEndsTheProgramWithNoOtherWindowCreated) {
  ShowIntro();
  EXPECT_FALSE(Run([] { Intro().control("cmdDisagree").click(); }));
  EXPECT_TRUE(platform::Ended());
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, "Sorry, you must agree to use the program");
  EXPECT_EQ(boxes[0].title, "Disagreement of Terms -- Sorry");
  EXPECT_EQ(boxes[0].style, platform::kInformation);
  EXPECT_FALSE(Intro().loaded());
  for (const char* name : kWatched)
    if (std::string_view(name) != "frmBitmapIntro") {
      // ExistingForm does not create a form, so null proves that the sequence had not reached that
      // window.
      EXPECT_EQ(platform::ExistingForm(name), nullptr) << name;
    }
}

TEST_F(StartupScreensTest, UnsureChangesNothingAndAgreeStillRunsTheWholeSequence) {
  ShowIntro();
  ASSERT_TRUE(Run([] { Intro().control("cmdUnsure").click(); }));
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text,
            "Hmmm, this game is pretty cool.\rIf you agree to the legal terms then give it a try and find out if "
            "you like it.");
  EXPECT_EQ(boxes[0].title, "Unsure about Terms -- Hmmm");
  EXPECT_EQ(boxes[0].style, platform::kInformation);
  EXPECT_TRUE(Intro().visible());
  for (const char* button : {"cmdAgree", "cmdDisagree", "cmdUnsure"}) EXPECT_TRUE(Intro().control(button).visible());
  EXPECT_EQ(platform::LoadedForms().size(), 1u);
  // Runs the sequence to its end after Unsure, which shows that the earlier button left no state
  // behind that changes it.
  ASSERT_TRUE(Agree());
  EXPECT_EQ(shown, (std::vector<std::string>{"frmBitmapAgree", "frmBitmapDedication", "Keno"}));
}

// How an end of the wait arrives: by the user's hand or a close request.
struct Ender {
  const char* name;
  // A std::function and not a plain pointer, because some entries capture the name of the control
  // they click.
  std::function<void(platform::Form&)> act;
  bool ends;  // the program ends
};

TEST_F(StartupScreensTest, EveryClickKeyAndCloseEndsAScreensWait) {
  // Each screen with the controls that are clicked on it. The rating screen has none listed, so
  // there only its surface, the key and the closes are tried.
  std::vector<std::pair<const char*, std::vector<const char*>>> screens = {
      {"frmBitmapAgree", {"lblThanks", "imgVTS", "lblSponsor", "picOrvikLogo"}},
      {"frmBitmapDedication", {"imgTitle", "imgName", "imgDate", "imgPhrase"}},
      {"frmRating", {}},
  };
  for (const auto& [screen, parts] : screens) {
    std::vector<Ender> enders = {
        {"click", [](platform::Form& f) { ClickSurface(f); }, false},
        {"key", [](platform::Form& f) { QTest::keyClick(platform::WindowOf(f), Qt::Key_Space); }, false},
        {"close box", [](platform::Form& f) { platform::WindowOf(f)->close(); }, false},
        {"session end", [](platform::Form&) { platform::SimulateSessionEnd(); }, true},
        {"task manager", [](platform::Form&) { platform::SimulateTaskManagerClose(); }, true},
    };
    for (const char* part : parts) {
      enders.push_back({part, [part](platform::Form& f) { QTest::mouseClick(Widget(f, part), Qt::LeftButton); }, false});
      if (std::string_view(part) == "imgVTS" || std::string_view(part) == "picOrvikLogo")
        enders.push_back({"double click", [part](platform::Form& f) { QTest::mouseDClick(Widget(f, part), Qt::LeftButton); }, false});
    }
    for (const Ender& e : enders) {
      SCOPED_TRACE(std::string(screen) + ": " + e.name);
      Restart();
      platform::Form& f = Form(screen);
      // Acts on the first pass only, when show is already waiting; an action sent before show
      // would not meet the wait.
      PassCounter passes([&](int pass) {
        if (pass == 1) e.act(f);
      });
      // A click, key or close box only ends the wait, and show returns. The session end and the
      // task manager end the whole program from within it.
      EXPECT_EQ(Run([&] { f.show(); }), !e.ends);
      // Far below the 30000 passes of an undisturbed wait, so the screen did not simply run out.
      EXPECT_LT(passes.passes(), 1000);
      EXPECT_EQ(platform::Ended(), e.ends);
      if (!e.ends) {
        EXPECT_TRUE(f.loaded()) << "the sequence unloads the screen, not the close";
      }
      // Holds for the forced closes as well: at these screens the program ends without the notice
      // that the main window shows.
      EXPECT_TRUE(boxes.empty());
    }
  }
}

TEST_F(StartupScreensTest, AScreenLeftAloneWaits30000Passes) {
  platform::Form& screen = Form("frmBitmapAgree");
  PassCounter passes;
  ASSERT_TRUE(Run([&] { screen.show(); }));
  // The small margin allows for passes outside the counted wait itself.
  EXPECT_GE(passes.passes(), 30000);
  EXPECT_LT(passes.passes(), 30100);
  EXPECT_EQ(window::WindowDelaySmall, 30001);
  // The limit is back at 0 although the pause ran with 30000, because a query call follows the
  // pause and sets it.
  EXPECT_EQ(window::WindowDelayLimit, 0);
  EXPECT_EQ(platform::TheForm<window::AgreeScreen>().WindowDelayCount, 1);
}

TEST_F(StartupScreensTest, ClosingTheStartUpWindowDisagreesOrEndsTheProgram) {
  const Ender enders[] = {
      {"close box", [](platform::Form& f) { platform::WindowOf(f)->close(); }, true},
      {"session end", [](platform::Form&) { platform::SimulateSessionEnd(); }, true},
      {"task manager", [](platform::Form&) { platform::SimulateTaskManagerClose(); }, true},
  };
  // The same closes are tried on the idle window and in the middle of the slides, where the
  // animation's own passes deliver them.
  for (bool animating : {false, true}) {
    for (const Ender& e : enders) {
      SCOPED_TRACE(std::string(e.name) + (animating ? " during the animation" : ""));
      Restart();
      ShowIntro();
      PassCounter passes([&](int pass) {
        if (pass == 1) e.act(Intro());
      });
      if (animating) Run([] { Intro().cmdAgree_Click(); });
      else Run([] { for (int i = 0; i < 50; ++i) platform::DoEvents(); });
      EXPECT_TRUE(platform::Ended());
      // Only the close box counts as disagreeing and brings the apology; the other two end the
      // program without a box of that text.
      EXPECT_EQ(BoxShown("Sorry, you must agree to use the program"), std::string_view(e.name) == "close box");
      EXPECT_EQ(platform::ExistingForm<window::AgreeScreen>(), nullptr);
      EXPECT_EQ(platform::ExistingForm<window::KenoWindow>(), nullptr);
    }
  }
}

}  // namespace
