#pragma once
// Matching the player's numbers against the winning numbers, the match
// percentage, the prize rules and the win and loss counts, on the game's
// plain state, shared by a game and by the evaluation without a draw.
// Nothing here shows anything: what a game shows comes through the hooks.
#include <functional>

#include "engine/types.h"

namespace keno {

// Matches PlayerNumbers 1 to NumberOfSpots (the count taken once) against
// WinningNumbers 1 to 20 into NumberOfMatches and MatchedNumbers (grown to
// the count, earlier elements kept). afterComparison runs after every single
// comparison, matched after each match is recorded. Answers false, leaving
// the matching unfinished, when the count is below 1 or runs past the end of
// PlayerNumbers, before or while matching.
bool MatchPlayerNumbers(const std::function<void()>& afterComparison,
                        const std::function<void(Int16 number)>& matched);

// MatchRatioText and MatchPercent, the whole part of 100 times the matches
// over the spots.
void ComputeMatchPercent();

// The prize rules over MatchPercent, NumberOfSpots and NumberOfMatches: sets
// MatchText, PrizeText and RegularWon. Answers false for an impossible
// percentage (above 100), which keeps both texts and is not won.
bool ApplyPrizeRules();

// Counts the outcome in Wins or Losses: a count of 100000 or more becomes 0.
void CountOutcome();

}  // namespace keno
