/*
 * Evaluates a game in steps that hand their results on through shared state. MatchPlayerNumbers
 * leaves the count of matches, ComputeMatchPercent turns it into a percentage, and ApplyPrizeRules
 * picks the texts and the win from that percentage. CountOutcome reads RegularWon, so it belongs
 * after the prize rules.
 */
#include "engine/matching.h"

#include <algorithm>
#include <cmath>

#include "engine/game_state.h"

namespace keno {

bool MatchPlayerNumbers(const std::function<void()>& afterComparison,
                        const std::function<void(Int16 number)>& matched) {
  const Int16 spots = NumberOfSpots;
  if (spots < 1 || spots > PlayerNumbers.UBound()) return false;
  NumberOfMatches = 0;
  for (Int16 j = 1; j <= spots; ++j) {
    // The spots list may re-dimension the numbers while a comparison lets
    // events run.
    if (j > PlayerNumbers.UBound()) return false;
    const Int16 number = PlayerNumbers(j);
    for (int k = 1; k <= 20; ++k) {
      // The result is taken before the hook runs, so events let in by the hook cannot change this
      // comparison.
      const bool equal = number == WinningNumbers(k);
      if (afterComparison) afterComparison();
      if (!equal) continue;
      ++NumberOfMatches;
      MatchedNumbers.ReDimPreserve(NumberOfMatches);
      MatchedNumbers(NumberOfMatches) = number;
      if (matched) matched(number);
      break;
    }
  }
  return true;
}

// The figure is rounded down: 3 matches of 7 spots are 42.86 and give 42, which ApplyPrizeRules
// tests for. Zero spots give 0 instead of a division by zero.
void ComputeMatchPercent() {
  MatchRatioText = "Match ratio: " + LongToText(NumberOfMatches) + "/" + LongToText(NumberOfSpots);
  // Only a count of spots changed during the evaluation can push the figure
  // past 100; it is kept within 16 bits all the same.
  const double percent = NumberOfSpots > 0 ? std::floor(static_cast<double>(NumberOfMatches) / NumberOfSpots * 100) : 0;
  MatchPercent = static_cast<Int16>(std::clamp(percent, -32768.0, 32767.0));
}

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
    // One match of 2 spots loses, while 2 of 4 wins at the same 50 percent.
    if (s == 2) lose();
    else win("You win ");
  } else if (p > 50) {
    MatchText = "Half or more numbers matched";
    win("You win ");
  } else if (p > 0) {
    MatchText = "Less than half matched";
    // With 7 spots, 42 means exactly 3 matches, since 2 give 28 and 4 give 57.
    if (s == 7 && p == 42) win("You win ");
    else lose();
  } else {
    MatchText = "No numbers matched";
    // A ten-spot game with no match is paid from KenoPrize(10, 0).
    if (s == 10) win("You win ");
    else lose();
  }
  return true;
}

void CountOutcome() {
  Int32& count = IsTrue(RegularWon) ? Wins : Losses;
  count = count < 100000 ? count + 1 : 0;
}

}  // namespace keno
