/*
 * Shows status texts and runs the waits that hold them on screen. Reports go through
 * UpdateSystemStatus, whose flag chooses between the status line, the window title and a message
 * box, and whether a wait follows. A wait is not a sleep: it counts passes, and each pass lets
 * events run, so other code may change the game state before a report returns. The counters and
 * the limit of a wait are shared, which lets KillSystemDelay move them to their end from within
 * such an event.
 */
#include "engine/status.h"

#include "engine/counted_loop.h"
#include "engine/errors.h"
#include "engine/main_window.h"
#include "platform/app.h"
#include "platform/convert.h"

namespace keno {

platform::Control& ControlOf(platform::Form& window, platform::Control* MainWindowView::Controls::*bound,
                             std::string_view name) {
  // The main window answers through its bound pointer; any other window, or a main window whose
  // pointer is still null, is searched by the control's name.
  if (const auto* main = dynamic_cast<const MainWindowView*>(&window))
    if (platform::Control* c = main->controls().*bound) return *c;
  return window.control(name);
}

platform::Control& StatusLabel(platform::Form& window) {
  return ControlOf(window, &MainWindowView::Controls::lblStatus, "lblStatus");
}

platform::Control& SimulationButton(platform::Form& window) {
  return ControlOf(window, &MainWindowView::Controls::cmdSimulation, "cmdSimulation");
}

namespace {

// The wait has no effect while SystemDelayOn is not set, so reports then follow each other without
// a pause.
void Wait() {
  if (SystemDelayOn == kTrue) RunSystemDelay(SystemDelayInterval, kFalse);
}

// The control that the object-error box names: control i of loaded window j.
ObjectRef ObjectAt(int j, int i) {
  // The positions come from a walk that may have finished, or run while windows were unloaded, so
  // they are checked against the current list and give an empty reference when nothing is there.
  const auto forms = platform::LoadedForms();
  if (j < 0 || j >= static_cast<int>(forms.size())) return std::monostate{};
  platform::Form& f = *forms[static_cast<size_t>(j)];
  if (i < 0 || i >= f.controlCount()) return std::monostate{};
  return &f.controlAt(i);
}

}  // namespace

void UpdateSystemStatus(platform::Form& window, std::string_view shown, StatusFlag flag, platform::Color colour) {
  // This test covers every flag, so the message boxes are dropped along with the status texts.
  if (!StatusShows()) return;
  // The text is copied because the view may point into a string that events change during a wait
  // or an open box.
  const std::string text(shown);
  int j = 0, i = 0;  // positions of the window and control walks, for the error box
  // Each action runs in its own step: a RuntimeError is recorded and shown, and the action after
  // it still runs. Other exceptions pass through to the caller.
  auto step = [&](auto&& body) {
    try {
      body();
    } catch (const platform::RuntimeError& e) {
      RecordError(e);
      ErrorHandler();
      ShowObjectError(ObjectAt(j, i));
    }
  };
  auto everyControl = [&](platform::Form& form, bool on) {
    // The loop moves the shared i, so an error box raised inside the step names the control that
    // failed.
    const int count = form.controlCount();
    for (i = 0; i < count; ++i) step([&] { form.controlAt(i).setEnabled(on); });
  };
  auto everyLoadedWindow = [&](auto&& body) {
    const auto forms = platform::LoadedForms();
    const int count = static_cast<int>(forms.size());
    for (j = 0; j < count; ++j) body(*forms[static_cast<size_t>(j)]);
  };
  const std::string box = ProgramTitle;

  switch (flag) {
    case StatusFlag::Normal:
      step([&] { StatusLabel(window).setCaption(text); });
      // The wait is a separate step, so it takes place even when the caption could not be set.
      step(Wait);
      break;
    case StatusFlag::Coloured:
      step([&] { StatusLabel(window).setForeColor(colour); });
      step([&] { StatusLabel(window).setCaption(text); });
      break;
    case StatusFlag::EveryWindow:
    case StatusFlag::EveryWindowColoured:
      everyLoadedWindow([&](platform::Form& f) {
        // Hidden windows are passed over, but they keep their place in the count of j.
        if (!f.visible()) return;
        if (flag == StatusFlag::EveryWindowColoured) step([&] { StatusLabel(f).setForeColor(colour); });
        step([&] { StatusLabel(f).setCaption(text); });
      });
      break;
    case StatusFlag::BoxDisablingAll:
    case StatusFlag::SystemModalBoxDisablingAll: {
      everyLoadedWindow([&](platform::Form& f) { everyControl(f, false); });
      const int style =
          flag == StatusFlag::BoxDisablingAll ? platform::kCritical : platform::kCritical | platform::kSystemModal;
      // A failure of the box is caught in the step, so the controls are still enabled again
      // afterwards.
      step([&] { platform::MsgBox(text, style, box); });
      everyLoadedWindow([&](platform::Form& f) { everyControl(f, true); });
      break;
    }
    case StatusFlag::InformationBox: step([&] { platform::MsgBox(text, platform::kInformation, box); }); break;
    case StatusFlag::CriticalBox: step([&] { platform::MsgBox(text, platform::kCritical, box); }); break;
    case StatusFlag::SystemModalBox:
      step([&] { platform::MsgBox(text, platform::kCritical | platform::kSystemModal, box); });
      break;
    case StatusFlag::Halt:
      step([&] { StatusLabel(window).setCaption(text); });
      // Halt disables the controls of the given window only, unlike the box flags above, which go
      // through every loaded window.
      everyControl(window, false);
      step([&] { platform::MsgBox("Halted:" + platform::Str(static_cast<Int32>(flag)), platform::kCritical, box); });
      everyControl(window, true);
      break;
    case StatusFlag::Quick: step([&] { StatusLabel(window).setCaption(text); }); break;
    case StatusFlag::ClearedAfterWait:
      step([&] { StatusLabel(window).setCaption(text); });
      step(Wait);
      step([&] { ClearStatus(window); });
      break;
    case StatusFlag::Title: step([&] { window.setCaption(text); }); break;
    case StatusFlag::TitleForAWait: {
      std::string saved;
      // The title has to be read before the next step overwrites it, since it is put back after
      // the wait.
      step([&] { saved = window.caption(); });
      step([&] { window.setCaption(text); });
      step(Wait);
      step([&] { window.setCaption(saved); });
      break;
    }
    // These values are accepted without any effect; without their cases they would fall through to
    // the box for illegal flags.
    case StatusFlag::Ignored8192:
    case StatusFlag::Ignored16384:
    case StatusFlag::Ignored32768:
    case StatusFlag::Ignored65536: break;
    default:
      step([&] { platform::MsgBox("Illegal System Status Flag Value", platform::kCritical, box); });
      break;
  }
}

// The label is cleared directly, without asking StatusShows, without a wait and without catching
// failures.
void ClearStatus(platform::Form& window) { StatusLabel(window).setCaption(""); }

std::string GetStatusText(platform::Form& window) { return StatusLabel(window).caption(); }

void AddNumbersToStatus(platform::Form& window, const NumberArray& numbers) {
  // Every number is a report of its own with its own wait, so a list of 20 numbers takes 20 waits
  // when the delay is on.
  for (int k = numbers.LBound(); k <= numbers.UBound(); ++k) AppendNumberToStatus(window, numbers(k));
}

// The label itself holds the list so far: with "5 12 " on it, appending 33 shows "5 12 33 ".
void AppendNumberToStatus(platform::Form& window, Int16 n) {
  if (!StatusShows()) return;
  UpdateSystemStatus(window, GetStatusText(window) + TrimNumber(platform::Str(n)) + " ", StatusFlag::Normal);
}

void ReportStatus(std::string_view text) {
  if (StatusShows()) UpdateSystemStatus(Keno(), text, StatusFlag::Normal);
}

void DelayWork() {
  // Being volatile, each read and write must be carried out, so the arithmetic takes time although
  // its result is not used.
  volatile double work = 10.0001;
  work = work * 2;
  work = work / 2;
  work = work * 0.256;
  work = work / 0.256;
  (void)work;
}

void RunSystemDelay(const Int16& count, Flag long_form) {
  SystemDelayLimit = count;
  // The copy fixes the length of this wait, because count may refer to SystemDelayInterval, which
  // events can change meanwhile.
  const Int16 end = count;
  auto pass = [] {
    platform::DoEvents();
    DelayWork();
  };
  // The short form makes one run of passes, while the long form nests three, so the work grows
  // with the cube of the limit: about 1000 passes instead of 10 for a limit of 10.
  if (long_form != kTrue) {
    CountTo(SystemDelayCounterInner, end, pass);
    return;
  }
  // The inner loops run to the limit as it stands when each of them starts.
  CountTo(SystemDelayCounterOuter, end, [&] {
    CountTo(SystemDelayCounterMiddle, SystemDelayLimit,
            [&] { CountTo(SystemDelayCounterInner, SystemDelayLimit, pass); });
  });
}

void KillSystemDelay() {
  // The Quick flag matters here: Normal would start a new wait, which would set the limit and the
  // counters again.
  UpdateSystemStatus(Keno(), "Killing system delay", StatusFlag::Quick);
  SystemDelayCounterInner = SystemDelayCounterMiddle = SystemDelayCounterOuter = SystemDelayLimit;
  ClearStatus(Keno());
}

// A delay counts as active while one of the counters is below the limit; KillSystemDelay ends that
// state by setting all three equal to it.
Flag SystemDelayActive() {
  return ToFlag(SystemDelayCounterInner < SystemDelayLimit || SystemDelayCounterMiddle < SystemDelayLimit ||
                SystemDelayCounterOuter < SystemDelayLimit);
}

void SetSystemDelayInterval(Int16 n) { SystemDelayInterval = n; }
Int16 GetSystemDelayInterval() { return SystemDelayInterval; }
void SetFastDelayInterval(Int16 n) { FastDelayInterval = n; }
void StoreDefaultDelayInterval(Int16 n) { DefaultDelayInterval = n; }
void SetSystemStatus(Flag flag) { SystemStatusOn = flag; }
Flag GetSystemStatus() { return SystemStatusOn; }
Flag GetSystemDelay() { return SystemDelayOn; }
void SetSystemDelayOn(Flag flag) { SystemDelayOn = flag; }

void SetLongSystemWait(Flag flag) {
  // The box only warns: the flag is stored after it is closed, whatever the player does there.
  if (flag == kTrue)
    platform::MsgBox("SetLongSystemWait\rWarning: you are about to wait a really long time", platform::kCritical,
                     ProgramTitle);
  LongSystemWait = flag;
}

Flag GetLongSystemWait() { return LongSystemWait; }

void ReportProgressBarUnavailable() { UpdateSystemStatus(Keno(), "Progress bar unavailable", StatusFlag::Normal); }

}  // namespace keno
