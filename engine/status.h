#pragma once
// The status reporter and the system wait: every step of a game is written
// to a window's status line and held there for a counted number of passes
// of the message loop.
#include <concepts>
#include <string>
#include <string_view>

#include "engine/game_state.h"
#include "engine/main_window.h"
#include "engine/types.h"
#include "platform/color.h"
#include "platform/form.h"

namespace keno {

// The module's variables with their program-start values, each also reached by its own name.
struct StatusState {
  Flag SystemStatusOn = kFalse;
  Flag SystemDelayOn = kFalse;
  Int16 SystemDelayInterval = 0;
  Int16 DefaultDelayInterval = 0;
  Int16 FastDelayInterval = 0;
  Int16 SystemDelayLimit = 0;
  Int16 SystemDelayCounterInner = 0;
  Int16 SystemDelayCounterMiddle = 0;
  Int16 SystemDelayCounterOuter = 0;
  Flag LongSystemWait = kFalse;
};
inline StatusState status_state;
inline Flag& SystemStatusOn = status_state.SystemStatusOn;
inline Flag& SystemDelayOn = status_state.SystemDelayOn;
inline Int16& SystemDelayInterval = status_state.SystemDelayInterval;
inline Int16& DefaultDelayInterval = status_state.DefaultDelayInterval;
inline Int16& FastDelayInterval = status_state.FastDelayInterval;
inline Int16& SystemDelayLimit = status_state.SystemDelayLimit;
inline Int16& SystemDelayCounterInner = status_state.SystemDelayCounterInner;
inline Int16& SystemDelayCounterMiddle = status_state.SystemDelayCounterMiddle;
inline Int16& SystemDelayCounterOuter = status_state.SystemDelayCounterOuter;
inline Flag& LongSystemWait = status_state.LongSystemWait;

// What a report does: single values compared as a whole, not bits; any
// other value is illegal and says so. The running game uses only Normal and
// Quick.
enum class StatusFlag : Int32 {
  Normal = 0,                    // the status line, then the wait
  Coloured = 1,                  // the status line in the colour, no wait
  EveryWindow = 2,               // every visible window's status line
  EveryWindowColoured = 4,       // the same, each line in the colour first
  BoxDisablingAll = 8,           // a box while every control of every loaded window is disabled
  SystemModalBoxDisablingAll = 16,
  InformationBox = 32,
  CriticalBox = 64,
  SystemModalBox = 128,
  Halt = 256,                    // the status line, then "Halted:" with the window's controls disabled
  Quick = 512,                   // the status line, no wait
  ClearedAfterWait = 1024,       // the status line, the wait, then the line emptied
  Title = 2048,                  // the window's title
  TitleForAWait = 4096,          // the title for the wait, then the old title back
  Ignored8192 = 8192,            // these four do nothing at all
  Ignored16384 = 16384,
  Ignored32768 = 32768,
  Ignored65536 = 65536,
};

// Whether a report shows: while the status display is off the reporter does
// nothing at all, so a caller need not build the text it would report.
inline bool StatusShows() { return SystemStatusOn != kFalse; }

// The colour is used only by the two coloured flags.
void UpdateSystemStatus(platform::Form& window, std::string_view text, StatusFlag flag, platform::Color colour = 0);
// A control of the window that a routine reaches by name: the main window's
// is bound once, any other window's is looked up.
platform::Control& ControlOf(platform::Form& window, platform::Control* MainWindowView::Controls::*bound,
                             std::string_view name);
// The window's status line `lblStatus`, and its Simulation button `cmdSimulation`.
platform::Control& StatusLabel(platform::Form& window);
platform::Control& SimulationButton(platform::Form& window);

void ClearStatus(platform::Form& window);
std::string GetStatusText(platform::Form& window);
void AddNumbersToStatus(platform::Form& window, const NumberArray& numbers);
// Appends n (without its leading blank) and one blank to the window's status
// line, reading the line back first, with the normal report.
void AppendNumberToStatus(platform::Form& window, Int16 n);
// The normal report on the main window's status line.
void ReportStatus(std::string_view text);
// The same for a text that has to be built: text() runs only when it shows.
template <std::invocable MakeText>
void ReportStatus(MakeText&& text) {
  if (StatusShows()) ReportStatus(std::string_view(text()));
}

// Runs `count` passes (the short form) or count cubed (long = -1). The count
// is taken at entry; the counters are shared, so a kill from a nested
// handler ends the wait.
void RunSystemDelay(const Int16& count, Flag long_form);
void DelayWork();
void KillSystemDelay();
Flag SystemDelayActive();

void SetSystemDelayInterval(Int16 n);
Int16 GetSystemDelayInterval();
void SetFastDelayInterval(Int16 n);
void StoreDefaultDelayInterval(Int16 n);
void SetSystemStatus(Flag flag);
Flag GetSystemStatus();
Flag GetSystemDelay();
void SetSystemDelayOn(Flag flag);
void SetLongSystemWait(Flag flag);
Flag GetLongSystemWait();
void ReportProgressBarUnavailable();

}  // namespace keno
