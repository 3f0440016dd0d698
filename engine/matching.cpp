/*
 * Evaluates a game: the player's numbers are compared with the twenty winning ones, the match
 * count becomes a percentage, the percentage picks the prize rule, and the result is added to the
 * wins or losses. The steps pass their results on through the game state, so they must run in that
 * order. RunPlayKeno does this on a fresh draw, with events running between comparisons and
 * pattern play added; MatchNumbers uses the numbers already drawn.
 */
#include "engine/matching.h"

#include <algorithm>
#include <cmath>

#include "engine/busy.h"
#include "engine/draw.h"
#include "engine/game.h"
#include "engine/game_lock.h"
#include "engine/game_state.h"
#include "engine/grid.h"
#include "engine/main_window.h"
#include "engine/pattern.h"
#include "engine/status.h"
#include "platform/app.h"
#include "platform/convert.h"

namespace keno {

namespace {

std::string Decimal(Int32 n) { return TrimNumber(platform::Str(n)); }

// Each match is shown with its count and greyed on the grid.
void ShowMatch(Int16 number) {
  ReportStatus(Decimal(NumberOfMatches) + " match" + PluralSuffix(NumberOfMatches, "es"));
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

}  // namespace

bool MatchPlayerNumbers(const std::function<void()>& afterComparison,
                        const std::function<void(Int16 number)>& matched) {
  // Taken once, because events run by afterComparison may change NumberOfSpots. The check comes
  // before NumberOfMatches is reset, so a refusal here keeps the earlier count.
  const Int16 spots = NumberOfSpots;
  if (spots < 1 || spots > PlayerNumbers.UBound()) return false;
  NumberOfMatches = 0;
  for (Int16 j = 1; j <= spots; ++j) {
    // The spots list may re-dimension the numbers while a comparison lets
    // events run.
    if (j > PlayerNumbers.UBound()) return false;
    const Int16 number = PlayerNumbers(j);
    for (int k = 1; k <= 20; ++k) {
      // Settled before the callback runs, so events cannot alter the outcome of this comparison.
      const bool equal = number == WinningNumbers(k);
      if (afterComparison) afterComparison();
      if (!equal) continue;
      ++NumberOfMatches;
      MatchedNumbers.ReDimPreserve(NumberOfMatches);
      MatchedNumbers(NumberOfMatches) = number;
      if (matched) matched(number);
      // A player number counts at most once, so the remaining winning numbers are skipped.
      break;
    }
  }
  return true;
}

// Rounds down: 3 of 7 is 42.86 and is stored as 42, the figure ApplyPrizeRules tests for seven
// spots. Zero spots give 0 instead of a division by zero.
void ComputeMatchPercent() {
  MatchRatioText = "Match ratio: " + Decimal(NumberOfMatches) + "/" + Decimal(NumberOfSpots);
  // Only a count of spots changed during the evaluation can push the figure
  // past 100; it is kept within 16 bits all the same.
  const double percent = NumberOfSpots > 0 ? std::floor(static_cast<double>(NumberOfMatches) / NumberOfSpots * 100) : 0;
  MatchPercent = static_cast<Int16>(std::clamp(percent, -32768.0, 32767.0));
}

// Half or more normally wins and less loses, with three exceptions: 1 of 2 loses, 3 of 7 wins, and
// 0 of 10 wins. A win reads KenoPrize by spots and matches, so it needs values within that table's
// bounds.
bool ApplyPrizeRules() {
  const Int16 p = MatchPercent, s = NumberOfSpots, m = NumberOfMatches;
  auto win = [&](const char* lead) {
    RegularWon = kTrue;
    PrizeText = lead + FormatMoney(KenoPrize(s, m));
  };
  auto lose = [] {
    RegularWon = kFalse;
    PrizeText = "Sorry, you lose";
  };
  if (p > 100) {
    RegularWon = kFalse;
    return false;
  }
  if (p == 100) {
    MatchText = "All numbers matched";
    win("Jackpot, you win ");
  } else if (p == 50) {
    MatchText = "Half the numbers matched";
    if (s == 2) lose();
    else win("You win ");
  } else if (p > 50) {
    MatchText = "Half or more numbers matched";
    win("You win ");
  } else if (p > 0) {
    MatchText = "Less than half matched";
    if (s == 7 && p == 42) win("You win ");
    else lose();
  } else {
    MatchText = "No numbers matched";
    if (s == 10) win("You win ");
    else lose();
  }
  return true;
}

void CountOutcome() {
  Int32& count = IsTrue(RegularWon) ? Wins : Losses;
  // A count of 99999 still goes to 100000; the next outcome takes it to 0.
  count = count < 100000 ? count + 1 : 0;
}

void PlayKeno() {
  // The lock is held until the game ends, so a second start arriving through DoEvents is dropped
  // without a message.
  if (GameLock lock; lock) RunPlayKeno();
}

void RunPlayKeno() {
  const char* const kNoNumbers = "Cannot play, no player numbers are selected";
  if (PlayerNumbersUsable() != kTrue) {
    ReportStatus(kNoNumbers);
    return;
  }
  // Marked invalid before the draw; while this holds, ShowWinningNumbersOnGrid paints nothing.
  WinningNumbersValid = kFalse;
  // In a quick play, QuickPlay holds the busy state itself.
  const bool ownBusy = SystemMode != kQuickPlayMode;
  // The choice is kept in ownBusy, so begin and end stay paired on both ways out below even if
  // SystemMode changes meanwhile.
  if (ownBusy) BeginBusy(Keno());
  MainWindow().kill_delay();
  DrawGameNumbers();

  ReportStatus("Checking winning numbers against player numbers");
  if (!MatchPlayerNumbers(platform::DoEvents, ShowMatch)) {
    ReportStatus(kNoNumbers);
    if (ownBusy) EndBusy(Keno());
    return;
  }
  // Must be set before CheckPatternPlay, since WonWith refuses a win while the winning numbers are
  // invalid.
  WinningNumbersValid = kTrue;
  RegularWon = kFalse;
  ReportPercentage();
  PriceGame("Impossible match percentage", "GetKenoPrize");
  CheckPatternPlay();
  // Only the regular result counts; a pattern win does not add to Wins. An impossible percentage
  // is counted as a loss.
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
  // With no afterComparison, this loop does not call DoEvents between comparisons.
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
