#pragma once
// The status reporter and the system wait: every step of a game is written
// to a window's status line and held there for a counted number of passes
// of the message loop.
#include <string>

#include "engine/game_state.h"
#include "engine/types.h"
#include "platform/color.h"
#include "platform/form.h"

namespace keno {

extern Flag SystemStatusOn;
extern Flag SystemDelayOn;
extern Int16 SystemDelayInterval;
extern Int16 DefaultDelayInterval;
extern Int16 FastDelayInterval;
extern Int16 SystemDelayLimit;
extern Int16 SystemDelayCounterInner;
extern Int16 SystemDelayCounterMiddle;
extern Int16 SystemDelayCounterOuter;
extern Flag LongSystemWait;

void ResetStatusState();

// Status flags: single values, not bits.
inline constexpr Int32 kStatusNormal = 0;
inline constexpr Int32 kStatusQuick = 512;

void UpdateSystemStatus(platform::Form& window, const std::string& text, Int32 flag, platform::Color colour);
void ClearStatus(platform::Form& window);
std::string GetStatusText(platform::Form& window);
void AddNumbersToStatus(platform::Form& window, const NumberArray& numbers);
// Appends n (without its leading blank) and one blank to the window's status
// line, reading the line back first, with the normal report.
void AppendNumberToStatus(platform::Form& window, Int16 n);
// The normal report on the main window's status line (flag 0, colour 0).
void ReportStatus(const std::string& text);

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
