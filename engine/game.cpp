// A game and the evaluation without a draw: the rules of draw.h and
// matching.h with what they show on the main window, its grid and its boxes.
#include "engine/game.h"

#include "engine/busy.h"
#include "engine/draw.h"
#include "engine/game_lock.h"
#include "engine/game_state.h"
#include "engine/grid.h"
#include "engine/main_window.h"
#include "engine/matching.h"
#include "engine/pattern.h"
#include "engine/random_seed.h"
#include "engine/results.h"
#include "engine/status.h"
#include "platform/app.h"

namespace keno {

Int16 GroupKenoNumber(Int16 position) {
  if (position < 0 || position > 9) {
    platform::MsgBox("Bad Keno number translation attempted", platform::kExclamation, "GroupKenoNumber");
    return 0;
  }
  return BlockOffset(position);
}

namespace {

// Each match is shown with its count and greyed on the grid.
void ShowMatch(Int16 number) {
  ReportStatus([] { return LongToText(NumberOfMatches) + " match" + PluralSuffix(NumberOfMatches, "es"); });
  SetWinningGrid(number, platform::kGrayed);
}

void ReportPercentage() {
  ReportStatus("Calculating match percentage");
  ComputeMatchPercent();
  ReportStatus("Checking for prize");
}

void PriceGame(const char* impossibleText, const char* impossibleTitle) {
  if (!ApplyPrizeRules()) platform::MsgBox(impossibleText, platform::kCritical, impossibleTitle);
}

// The draw of a game: availability reset, grid cleared, the numbers drawn and
// ticked on the grid one by one on the status line, each held for the short
// wait, and sorted.
void DrawGameNumbers() {
  ReportStatus("Making winning numbers available");
  ResetWinningAvailability();
  ReportStatus("Clearing number grid");
  ClearWinningGrid();
  ReportStatus("Initializing number grouping");
  InitializeNumberGroups();
  ReportStatus("Picking winning numbers");
  ClearStatus(Keno());
  SystemDelayInterval = FastDelayInterval;
  // The numbers pile up on the status line in the order drawn.
  DrawWinningNumbers([](Int16 x, bool direct) {
    if (StatusShows()) AppendNumberToStatus(Keno(), x);
    SetWinningGrid(x, platform::kChecked);
    if (direct) platform::DoEvents();
  });
  SystemDelayInterval = DefaultDelayInterval;
}

}  // namespace

void PlayKeno() {
  if (GameLock lock; lock) RunPlayKeno();
}

void RunPlayKeno() {
  const char* const kNoNumbers = "Cannot play, no player numbers are selected";
  if (PlayerNumbersUsable() != kTrue) {
    ReportStatus(kNoNumbers);
    return;
  }
  WinningNumbersValid = kFalse;
  // In a quick play, QuickPlay holds the busy state itself.
  const bool ownBusy = SystemMode != kQuickPlayMode;
  if (ownBusy) BeginBusy(Keno());
  MainWindow().kill_delay();
  DrawGameNumbers();

  ReportStatus("Checking winning numbers against player numbers");
  if (!MatchPlayerNumbers(platform::DoEvents, ShowMatch)) {
    ReportStatus(kNoNumbers);
    if (ownBusy) EndBusy(Keno());
    return;
  }
  WinningNumbersValid = kTrue;
  RegularWon = kFalse;
  ReportPercentage();
  PriceGame("Impossible match percentage", "GetKenoPrize");
  CheckPatternPlay();
  CountOutcome();
  WinningNumbersValid = kTrue;
  ReportStatus("Displaying prize status");
  GetMatches();
  if (ownBusy) EndBusy(Keno());
}

void MatchNumbers() {
  GameLock lock;
  if (!lock) return;
  if (PlayerNumbersUsable() != kTrue) {
    ReportStatus("No player numbers have been selected");
    return;
  }
  if (WinningNumbersValid != kTrue) {
    ReportStatus("No winning numbers have been selected");
    return;
  }
  SystemDelayInterval = DefaultDelayInterval;
  ReportStatus("Checking winning numbers against player numbers");
  if (!MatchPlayerNumbers(nullptr, ShowMatch)) {
    ReportStatus("No player numbers have been selected");
    return;
  }
  ReportPercentage();
  RegularWon = kFalse;
  PriceGame("Serious program error", "Matching Numbers [percent]");
  CountOutcome();
  ReportStatus("Displaying prize status");
  GetMatches();
}

}  // namespace keno
