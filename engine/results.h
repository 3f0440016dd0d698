#pragma once
// The results of the last evaluation: the results text, the verdicts with the
// main window painted green or red, the results window, and the listing of
// the numbers.
#include "platform/app.h"
#include "platform/color.h"
#include "platform/form.h"

namespace keno {

// The matches of the last game: the results text, the verdicts on the main
// window and the results window.
void GetMatches();
// Lists the player's numbers, the winning numbers or both, as the main
// window's display option says: on the status line, then in a box.
void DisplayNumbers();

// Paints the window and every control that has a background (lines and
// timers excepted) with the colour, ignoring every failure; the status line
// stays black.
void SetFormColor(platform::Form& window, platform::Color colour);

// The results window, bound by the window subsystem when it registers it.
inline platform::FormView<> results_view;

// Shows the results window, whose loading runs its whole pause,
// with the main window's controls disabled around it.
void ShowResults();

}  // namespace keno
