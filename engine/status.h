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

// Status flags: single values, not bits.
inline constexpr Int32 kStatusNormal = 0;
inline constexpr Int32 kStatusQuick = 512;

// Whether a report shows: while the status display is off the reporter does
// nothing at all, so a caller need not build the text it would report.
inline bool StatusShows() { return SystemStatusOn != kFalse; }

void UpdateSystemStatus(platform::Form& window, std::string_view text, Int32 flag, platform::Color colour);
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
// The normal report on the main window's status line (flag 0, colour 0).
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
