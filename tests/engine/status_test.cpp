// The status reporter's flags, the counted system wait with its shared
// counters (nested waits and kills), the status-line routines and the
// reporter's trap.
#include "engine/status.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/errors.h"
#include "platform/app.h"
#include "platform/color.h"
#include "tests/support/keno_test.h"
#include "tests/support/passes.h"
#include "window/main_window.h"

namespace {

using namespace keno;
using platform::ControlKind;
using testing_support::AtNextPass;
using testing_support::PassCounter;

constexpr Int16 kWait = 6;
constexpr platform::Color kLabelColour = platform::kWhite;
constexpr platform::Color kGivenColour = 192;
const std::string kTitle = "Brisavel Version 6.0b for Windows 95";

// A window made of the given controls, in that order.
class TestWindow : public platform::Form {
 public:
  using Controls = std::vector<std::pair<ControlKind, std::string>>;
  TestWindow(std::string name, const Controls& controls) : platform::Form(std::move(name)) {
    for (const auto& [kind, control] : controls) add(kind, control, 0, 0, 1200, 300);
  }
};

std::string ObjectError(const std::string& type) {
  return "An object error has occured: \rInvolving object: " + type;
}

class StatusTest : public testing_support::KenoTest {
 protected:
  void SetUp() override {
    KenoTest::SetUp();
    Register("frmProbe", {{ControlKind::Label, "lblStatus"}, {ControlKind::CommandButton, "cmdGo"},
                          {ControlKind::CheckBox, "chkOption"}});
    Register("frmOther", {{ControlKind::CommandButton, "cmdOther"}, {ControlKind::Label, "lblStatus"}});
    Register("frmHidden", {{ControlKind::Label, "lblStatus"}, {ControlKind::CommandButton, "cmdHidden"}});
    Register("frmBare", {{ControlKind::TextBox, "txtOnly"}});
    Register("frmEmpty", {});
    Register("frmLined", {{ControlKind::Label, "lblStatus"}, {ControlKind::Line, "linRule"}});
    // Every box also notes which controls were enabled while it showed.
    platform::SetMessageBoxResponder([this](const platform::MessageBoxRequest& r) {
      boxes.push_back(r);
      enabledAtBox.push_back(EnabledStates());
      return platform::kAnswerOk;
    });
    ProgramTitle = kTitle;
    SetSystemStatus(kTrue);
    SetSystemDelayOn(kTrue);
    SetSystemDelayInterval(kWait);
    platform::TheForm<window::KenoWindow>();
  }

  static void Register(const std::string& name, const TestWindow::Controls& controls) {
    platform::RegisterForm(name, [name, controls] { return std::make_unique<TestWindow>(name, controls); });
  }
  static platform::Form& Window(std::string_view name) { return platform::FormNamed(name); }
  static platform::Control& Label(std::string_view window) { return Window(window).control("lblStatus"); }

  // The probe, another window shown and one loaded but hidden, in this loading order.
  void ShowProbeWindows() {
    Window("frmProbe").show();
    Window("frmOther").show();
    Window("frmHidden").load();
  }
  // Enabled states of the controls of the three windows, one digit each.
  static std::string EnabledStates() {
    std::string states;
    for (const char* name : {"frmProbe", "frmOther", "frmHidden"}) {
      platform::Form* f = platform::ExistingForm(name);
      for (int i = 0; f && i < f->controlCount(); ++i) states += f->controlAt(i).enabled() ? '1' : '0';
    }
    return states;
  }
  void ResetProbeWindows() {
    for (const char* name : {"frmProbe", "frmOther", "frmHidden"}) {
      Label(name).setCaption("Before");
      Label(name).setForeColor(kLabelColour);
      for (int i = 0; i < Window(name).controlCount(); ++i) Window(name).controlAt(i).setEnabled(true);
    }
    Window("frmHidden").control("cmdHidden").setEnabled(false);
    Window("frmProbe").setCaption("Probe");
    boxes.clear();
    enabledAtBox.clear();
  }

  std::vector<std::string> enabledAtBox;
};

// What a report of "Text" does with each flag: the probe window's status
// line and title, the other visible window's status line, the box, the wait.
struct FlagCase {
  Int32 flag;
  std::string label, otherLabel;
  bool coloured;  // the status lines written take the colour
  std::string title;
  std::string box;
  int style;
  bool waits;
  std::string labelDuringWait, titleDuringWait;
  std::string enabledDuringBox;  // probe (3 controls), other (2), hidden (2)
};

const std::vector<FlagCase>& FlagCases() {
  const std::string illegal = "Illegal System Status Flag Value";
  static const std::vector<FlagCase> cases = {
      {0, "Text", "Before", false, "Probe", "", 0, true, "Text", "Probe", ""},
      {1, "Text", "Before", true, "Probe", "", 0, false, "", "", ""},
      {2, "Text", "Text", false, "Probe", "", 0, false, "", "", ""},
      {4, "Text", "Text", true, "Probe", "", 0, false, "", "", ""},
      {8, "Before", "Before", false, "Probe", "Text", platform::kCritical, false, "", "", "0000000"},
      {16, "Before", "Before", false, "Probe", "Text", 4112, false, "", "", "0000000"},
      {32, "Before", "Before", false, "Probe", "Text", platform::kInformation, false, "", "", "1111110"},
      {64, "Before", "Before", false, "Probe", "Text", platform::kCritical, false, "", "", "1111110"},
      {128, "Before", "Before", false, "Probe", "Text", 4112, false, "", "", "1111110"},
      {256, "Text", "Before", false, "Probe", "Halted: 256", platform::kCritical, false, "", "", "0001110"},
      {512, "Text", "Before", false, "Probe", "", 0, false, "", "", ""},
      {1024, "", "Before", false, "Probe", "", 0, true, "Text", "Probe", ""},
      {2048, "Before", "Before", false, "Text", "", 0, false, "", "", ""},
      {4096, "Before", "Before", false, "Probe", "", 0, true, "Before", "Text", ""},
      {8192, "Before", "Before", false, "Probe", "", 0, false, "", "", ""},
      {16384, "Before", "Before", false, "Probe", "", 0, false, "", "", ""},
      {32768, "Before", "Before", false, "Probe", "", 0, false, "", "", ""},
      {65536, "Before", "Before", false, "Probe", "", 0, false, "", "", ""},
      {3, "Before", "Before", false, "Probe", illegal, platform::kCritical, false, "", "", "1111110"},
      {5, "Before", "Before", false, "Probe", illegal, platform::kCritical, false, "", "", "1111110"},
      {-1, "Before", "Before", false, "Probe", illegal, platform::kCritical, false, "", "", "1111110"},
      {131072, "Before", "Before", false, "Probe", illegal, platform::kCritical, false, "", "", "1111110"},
  };
  return cases;
}

TEST_F(StatusTest, EachFlagDoesItsOneThing) {
  ShowProbeWindows();
  for (const FlagCase& c : FlagCases()) {
    SCOPED_TRACE(testing::Message() << "flag " << c.flag);
    ResetProbeWindows();
    std::string labelDuringWait, titleDuringWait;
    PassCounter counter([&](int pass) {
      if (pass > 1) return;
      labelDuringWait = Label("frmProbe").caption();
      titleDuringWait = Window("frmProbe").caption();
    });
    UpdateSystemStatus(Window("frmProbe"), "Text", StatusFlag{c.flag}, kGivenColour);

    EXPECT_EQ(Label("frmProbe").caption(), c.label);
    EXPECT_EQ(Label("frmOther").caption(), c.otherLabel);
    EXPECT_EQ(Label("frmHidden").caption(), "Before");
    const bool probeColoured = c.coloured && c.label == "Text";
    const bool otherColoured = c.coloured && c.otherLabel == "Text";
    EXPECT_EQ(Label("frmProbe").foreColor(), probeColoured ? kGivenColour : kLabelColour);
    EXPECT_EQ(Label("frmOther").foreColor(), otherColoured ? kGivenColour : kLabelColour);
    EXPECT_EQ(Label("frmHidden").foreColor(), kLabelColour);
    EXPECT_EQ(Window("frmProbe").caption(), c.title);

    if (c.box.empty()) {
      EXPECT_TRUE(boxes.empty());
    } else {
      ASSERT_EQ(boxes.size(), 1u);
      EXPECT_EQ(boxes[0].text, c.box);
      EXPECT_EQ(boxes[0].style, c.style);
      EXPECT_EQ(boxes[0].title, kTitle);
      EXPECT_EQ(enabledAtBox[0], c.enabledDuringBox);
    }
    // Flags 8 and 16 enable every control afterwards, whatever it was before.
    const bool everywhere = c.flag == 8 || c.flag == 16;
    EXPECT_EQ(EnabledStates(), everywhere ? "1111111" : "1111110");

    EXPECT_EQ(counter.passes(), c.waits ? kWait : 0);
    if (c.waits) {
      EXPECT_EQ(labelDuringWait, c.labelDuringWait);
      EXPECT_EQ(titleDuringWait, c.titleDuringWait);
    }
    EXPECT_EQ(ErrorNumber, 0);
  }
}

// The fixture keeps each window's status line apart from the main window's.
TEST_F(StatusTest, EveryWindowsStatusLineIsRecordedByWindow) {
  ShowProbeWindows();
  windowStatusTexts.clear();
  UpdateSystemStatus(Window("frmProbe"), "Text", StatusFlag::EveryWindow);
  ClearStatus(Window("frmOther"));
  EXPECT_EQ(StatusTextsOf("frmProbe"), std::vector<std::string>{"Text"});
  EXPECT_EQ(StatusTextsOf("frmOther"), (std::vector<std::string>{"Text", ""}));
  EXPECT_TRUE(StatusTextsOf("frmHidden").empty());
  EXPECT_TRUE(statusTexts.empty());
}

TEST_F(StatusTest, WithTheDisplayOffNoFlagDoesAnythingButClearStatusStillEmpties) {
  ShowProbeWindows();
  SetSystemStatus(kFalse);
  for (const FlagCase& c : FlagCases()) {
    SCOPED_TRACE(testing::Message() << "flag " << c.flag);
    ResetProbeWindows();
    PassCounter counter;
    UpdateSystemStatus(Window("frmProbe"), "Text", StatusFlag{c.flag}, kGivenColour);
    EXPECT_EQ(counter.passes(), 0);
    EXPECT_TRUE(boxes.empty());
    for (const char* name : {"frmProbe", "frmOther", "frmHidden"}) {
      EXPECT_EQ(Label(name).caption(), "Before") << name;
      EXPECT_EQ(Label(name).foreColor(), kLabelColour) << name;
    }
    EXPECT_EQ(Window("frmProbe").caption(), "Probe");
    EXPECT_EQ(EnabledStates(), "1111110");
  }
  // A window without a status line is not even looked at.
  UpdateSystemStatus(Window("frmBare"), "Text", StatusFlag::Normal);
  EXPECT_TRUE(boxes.empty());
  EXPECT_EQ(ErrorNumber, 0);

  ClearStatus(Window("frmProbe"));
  EXPECT_EQ(Label("frmProbe").caption(), "");
}

// A report whose text has to be built builds it only when the display shows it.
TEST_F(StatusTest, ABuiltTextIsBuiltOnlyWhileTheDisplayIsOn) {
  int built = 0;
  const auto text = [&] {
    ++built;
    return std::string("Built");
  };
  SetSystemStatus(kFalse);
  PassCounter off;
  ReportStatus(text);
  AppendNumberToStatus(platform::FormNamed("Keno"), 7);
  EXPECT_EQ(built, 0);
  EXPECT_EQ(off.passes(), 0);
  EXPECT_TRUE(statusTexts.empty());

  SetSystemStatus(kTrue);
  PassCounter on;
  ReportStatus(text);
  EXPECT_EQ(built, 1);
  EXPECT_EQ(on.passes(), kWait);
  EXPECT_EQ(statusTexts, std::vector<std::string>{"Built"});
}

TEST_F(StatusTest, WithoutTheDelaySwitchTheWaitingFlagsReturnAtOnce) {
  ShowProbeWindows();
  struct Case {
    Flag delayOn;
    Int32 flag;
    std::string label, title;
  };
  // Only -1 switches the wait on.
  const std::vector<Case> cases = {{kFalse, 0, "Text", "Probe"}, {kFalse, 1024, "", "Probe"},
                                   {kFalse, 4096, "Before", "Probe"}, {1, 0, "Text", "Probe"},
                                   {1, 1024, "", "Probe"}, {1, 4096, "Before", "Probe"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "delay " << c.delayOn << ", flag " << c.flag);
    ResetProbeWindows();
    SetSystemDelayOn(c.delayOn);
    PassCounter counter;
    UpdateSystemStatus(Window("frmProbe"), "Text", StatusFlag{c.flag});
    EXPECT_EQ(counter.passes(), 0);
    EXPECT_EQ(Label("frmProbe").caption(), c.label);
    EXPECT_EQ(Window("frmProbe").caption(), c.title);
  }
}

TEST_F(StatusTest, AWaitOfNoPassesLetsNoEventRun) {
  platform::Form& probe = Window("frmProbe");
  for (Int16 interval : {Int16{0}, Int16{-5}}) {
    SCOPED_TRACE(interval);
    SetSystemDelayInterval(interval);
    AtNextPass event([] {});
    UpdateSystemStatus(probe, "Text", StatusFlag::Normal);
    EXPECT_FALSE(event.ran());
    EXPECT_EQ(Label("frmProbe").caption(), "Text");
    EXPECT_EQ(SystemDelayLimit, interval);
    EXPECT_EQ(SystemDelayCounterInner, 1);
  }
}

TEST_F(StatusTest, TheCountersAfterAFinishedAndAKilledWait) {
  {
    PassCounter counter;
    RunSystemDelay(kWait, kFalse);
    EXPECT_EQ(counter.passes(), kWait);
    EXPECT_EQ(SystemDelayLimit, kWait);
    EXPECT_EQ(SystemDelayCounterInner, kWait + 1);
    EXPECT_EQ(SystemDelayCounterMiddle, 0);
    EXPECT_EQ(SystemDelayCounterOuter, 0);
  }
  {
    const Int16 count = 40;
    PassCounter counter([](int pass) {
      if (pass == 3) platform::Dispatch(KillSystemDelay);
    });
    RunSystemDelay(count, kFalse);
    EXPECT_EQ(counter.passes(), 3);
    EXPECT_EQ(SystemDelayLimit, count);
    EXPECT_EQ(SystemDelayCounterInner, count + 1);
    EXPECT_EQ(SystemDelayCounterMiddle, count);
    EXPECT_EQ(SystemDelayCounterOuter, count);
    // The kill's own text does not stay on the main status line.
    EXPECT_EQ(statusTexts, (std::vector<std::string>{"Killing system delay", ""}));
  }
  // A kill between waits leaves all three at the limit.
  KillSystemDelay();
  EXPECT_EQ(SystemDelayCounterInner, 40);
  EXPECT_EQ(SystemDelayCounterMiddle, 40);
  EXPECT_EQ(SystemDelayCounterOuter, 40);
  // The longest wait ends at the top of the 16-bit range instead of wrapping round.
  RunSystemDelay(32767, kFalse);
  EXPECT_EQ(SystemDelayCounterInner, 32767);
}

TEST_F(StatusTest, SystemDelayActiveLooksAtAllThreeCounters) {
  EXPECT_EQ(SystemDelayActive(), kFalse);
  Flag activeWhileWaiting = kFalse;
  {
    PassCounter counter([&](int pass) {
      if (pass == 1) activeWhileWaiting = SystemDelayActive();
    });
    RunSystemDelay(20, kFalse);
  }
  EXPECT_EQ(activeWhileWaiting, kTrue);
  // The short wait leaves the middle and outer counters at 0: still "active".
  EXPECT_EQ(SystemDelayActive(), kTrue);
  KillSystemDelay();
  EXPECT_EQ(SystemDelayActive(), kFalse);
  // Waits no longer than the last kill's limit leave it inactive, a longer one does not.
  RunSystemDelay(20, kFalse);
  EXPECT_EQ(SystemDelayActive(), kFalse);
  RunSystemDelay(10, kFalse);
  EXPECT_EQ(SystemDelayActive(), kFalse);
  RunSystemDelay(21, kFalse);
  EXPECT_EQ(SystemDelayActive(), kTrue);
}

TEST_F(StatusTest, ANestedWaitCountsOnTheSameCounterAndAKillEndsOnlyTheShorterWaits) {
  // The outer report's wait lets a handler report with a wait of 10, which
  // leaves the counter at 11; the outer goes on from there. A kill during
  // the nested wait ends that one, and the outer only when it is not longer than 11.
  struct Case {
    Int16 outer;
    bool kill;
    int passes;     // of both waits together
    Int16 counter;  // the inner counter afterwards
  };
  const std::vector<Case> cases = {{5, false, 11, 12}, {11, false, 11, 12}, {12, false, 12, 13},
                                   {50, false, 50, 51}, {8, true, 2, 12},    {11, true, 2, 12},
                                   {12, true, 3, 13},   {50, true, 41, 51}};
  platform::Form& probe = Window("frmProbe");
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "outer wait " << c.outer << (c.kill ? ", killed" : ""));
    SystemDelayCounterMiddle = SystemDelayCounterOuter = 0;
    SetSystemDelayInterval(c.outer);
    Int16 counterAfterNested = 0;
    AtNextPass handler([&] {
      SetSystemDelayInterval(10);
      AtNextPass kill([&] {
        if (c.kill) KillSystemDelay();
      });
      UpdateSystemStatus(probe, "Nested", StatusFlag::Normal);
      EXPECT_TRUE(kill.ran());
      counterAfterNested = SystemDelayCounterInner;
    });
    PassCounter counter;
    UpdateSystemStatus(probe, "Outer", StatusFlag::Normal);
    EXPECT_TRUE(handler.ran());
    EXPECT_EQ(counterAfterNested, 11);
    EXPECT_EQ(counter.passes(), c.passes);
    EXPECT_EQ(SystemDelayCounterInner, c.counter);
    EXPECT_EQ(SystemDelayLimit, 10);
    EXPECT_EQ(SystemDelayCounterMiddle, c.kill ? 10 : 0);
    EXPECT_EQ(SystemDelayCounterOuter, c.kill ? 10 : 0);
    EXPECT_EQ(Label("frmProbe").caption(), "Nested");
  }
}

TEST_F(StatusTest, TheLongFormTakesEachLoopsEndWhenTheLoopStarts) {
  {
    PassCounter counter;
    RunSystemDelay(3, kTrue);
    EXPECT_EQ(counter.passes(), 27);
    EXPECT_EQ(SystemDelayCounterOuter, 4);
    EXPECT_EQ(SystemDelayCounterMiddle, 4);
    EXPECT_EQ(SystemDelayCounterInner, 4);
  }
  // A wait of 1 nested in the first pass changes the limit: the loops that
  // are already running keep their end of 3, the ones that start later run to 1.
  AtNextPass nested([] { RunSystemDelay(1, kFalse); });
  PassCounter counter;
  RunSystemDelay(3, kTrue);
  EXPECT_TRUE(nested.ran());
  // The first inner loop runs passes 1 (which holds the nested one) to 3;
  // the two later middle rounds and the two later outer rounds run one each.
  EXPECT_EQ(counter.passes(), 1 + 2 + 2 + 2);
  EXPECT_EQ(SystemDelayLimit, 1);
}

TEST_F(StatusTest, AddNumbersToStatusPilesTheNumbersUpEachHeldForAWait) {
  platform::Form& keno = platform::TheForm<window::KenoWindow>();
  struct Case {
    std::string before;
    std::vector<Int16> numbers;
    std::vector<std::string> shown;
  };
  const std::vector<Case> cases = {
      {"", {3, 17, 22}, {"3 ", "3 17 ", "3 17 22 "}},
      {"Picked: ", {-4, 0}, {"Picked: -4 ", "Picked: -4 0 "}},
      {"None", {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.before);
    keno.control("lblStatus").setCaption(c.before);
    statusTexts.clear();
    NumberArray numbers(1, static_cast<int>(c.numbers.size()));
    for (size_t k = 0; k < c.numbers.size(); ++k) numbers(static_cast<int>(k) + 1) = c.numbers[k];
    std::string duringFirstWait;
    PassCounter counter([&](int pass) {
      if (pass == 1) duringFirstWait = GetStatusText(keno);
    });
    AddNumbersToStatus(keno, numbers);
    EXPECT_EQ(statusTexts, c.shown);
    EXPECT_EQ(counter.passes(), kWait * static_cast<int>(c.numbers.size()));
    if (!c.shown.empty()) {
      EXPECT_EQ(duringFirstWait, c.shown.front());
      EXPECT_EQ(GetStatusText(keno), c.shown.back());
    }
  }
}

TEST_F(StatusTest, SetLongSystemWaitWarnsOnlyWhenSwitchedOn) {
  SetLongSystemWait(kFalse);
  EXPECT_TRUE(boxes.empty());
  EXPECT_EQ(GetLongSystemWait(), kFalse);

  SetLongSystemWait(kTrue);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, "SetLongSystemWait\rWarning: you are about to wait a really long time");
  EXPECT_EQ(boxes[0].style, platform::kCritical);
  EXPECT_EQ(boxes[0].title, kTitle);
  EXPECT_EQ(GetLongSystemWait(), kTrue);
  // The switch changes nothing about the waits.
  PassCounter counter;
  UpdateSystemStatus(Window("frmProbe"), "Text", StatusFlag::Normal);
  EXPECT_EQ(counter.passes(), kWait);
}

// A failing step records the error, shows the object-error box naming
// control i of loaded window j (or "Nothing" when there is none) and the
// reporter carries on with its next step.
TEST_F(StatusTest, AFailingStepIsRecordedNamedAndTheNextStepRuns) {
  // The bare windows have no status line.
  testing_support::ExpectMissingNames();
  struct Case {
    Int32 flag;
    std::vector<std::string> loaded;  // shown, in this order
    std::string target;
    std::vector<std::string> boxes;
    int error;
    bool waits;
  };
  const std::vector<Case> cases = {
      // Flag 0 and the other single-window flags name control 0 of loaded window 0.
      {0, {"frmOther", "frmBare"}, "frmBare", {ObjectError("CommandButton")}, 730, true},
      {0, {"frmBare"}, "frmBare", {ObjectError("TextBox")}, 730, true},
      {0, {"frmEmpty", "frmBare"}, "frmBare", {ObjectError("Nothing")}, 730, true},
      {0, {}, "frmBare", {ObjectError("Nothing")}, 730, true},
      {512, {"frmOther"}, "frmBare", {ObjectError("CommandButton")}, 730, false},
      // Flag 2 walks the windows: control 0 of the window that failed.
      {2, {"frmOther", "frmBare"}, "frmOther", {ObjectError("TextBox")}, 730, false},
      // Flag 8 walks every control: the line has no Enabled.
      {8, {"frmOther", "frmLined"}, "frmOther",
       {ObjectError("Line"), "Text", ObjectError("Line")}, 438, false},
      // Flag 256 walks the given window's controls but looks them up in
      // loaded window 0, which has no control 1.
      {256, {"frmBare", "frmLined"}, "frmLined",
       {ObjectError("Nothing"), "Halted: 256", ObjectError("Nothing")}, 438, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "flag " << c.flag << " on " << c.target);
    platform::ResetForTests();
    ResetErrorRecord();
    boxes.clear();
    for (const std::string& name : c.loaded) Window(name).show();
    PassCounter counter;
    UpdateSystemStatus(Window(c.target), "Text", StatusFlag{c.flag});

    std::vector<std::string> shown;
    for (const auto& b : boxes) {
      shown.push_back(b.text);
      EXPECT_EQ(b.title, kTitle);
      EXPECT_EQ(b.style, platform::kCritical);
    }
    EXPECT_EQ(shown, c.boxes);
    EXPECT_EQ(ErrorNumber, c.error);
    EXPECT_EQ(ErrorSource, "kenoplay");
    EXPECT_EQ(ErrorDescription, platform::ErrorDescription(c.error));
    EXPECT_EQ(counter.passes(), c.waits ? kWait : 0);
  }
  // The walks went on past the failure.
  EXPECT_EQ(Label("frmLined").caption(), "Text");
  EXPECT_TRUE(Window("frmLined").control("lblStatus").enabled());
}

}  // namespace
