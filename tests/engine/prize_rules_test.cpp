// Matching, the match percentage, the prize rules and the win and loss
// counts, without any window.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "engine/game_state.h"
#include "engine/matching.h"

namespace {

using namespace keno;

// Runs the rules on the global state alone. Evaluate sets spots and matches, then calls
// ComputeMatchPercent before ApplyPrizeRules, because the rules judge by the percentage the first
// call leaves. The outcome is read from globals such as MatchText, PrizeText and RegularWon, which
// SetUp resets before each test. The matching tests fill the arrays through Numbers and pass hooks
// to MatchPlayerNumbers.
class PrizeRulesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetGameState();
    // Every cell its own price, so a text shows which cell it read.
    for (int s = 1; s <= 10; ++s)
      for (int m = 0; m <= 10; ++m) KenoPrize(s, m) = 100 * s + m;
  }
  static void Evaluate(Int16 spots, Int16 matches) {
    NumberOfSpots = spots;
    NumberOfMatches = matches;
    ComputeMatchPercent();
    ApplyPrizeRules();
  }
  static void Numbers(NumberArray& array, const std::vector<Int16>& numbers) {
    array.ReDim(1, static_cast<int>(numbers.size()));
    for (size_t i = 0; i < numbers.size(); ++i) array(static_cast<int>(i) + 1) = numbers[i];
  }
};

TEST_F(PrizeRulesTest, WinningMatchCountsForEachNumberOfSpots) {
  // Indexed by the number of spots, with an empty set at 0 as padding. Ten spots also win with no
  // match at all.
  const std::set<int> winning[11] = {
      {}, {1}, {2}, {2, 3}, {2, 3, 4}, {3, 4, 5}, {3, 4, 5, 6}, {3, 4, 5, 6, 7}, {4, 5, 6, 7, 8},
      {5, 6, 7, 8, 9}, {0, 5, 6, 7, 8, 9, 10},
  };
  for (Int16 s = 1; s <= 10; ++s) {
    for (Int16 m = 0; m <= s; ++m) {
      Evaluate(s, m);
      EXPECT_EQ(MatchPercent, 100 * m / s) << m << " of " << s;  // the exact floor
      EXPECT_EQ(RegularWon, ToFlag(winning[s].count(m) > 0)) << m << " of " << s;
    }
  }
}

TEST_F(PrizeRulesTest, TextsOfTheEdgeCases) {
  struct Case {
    Int16 spots, matches, percent;
    const char* matchText;
    const char* prizeText;
  };
  // Percentages are cut, not rounded: 3 of 7 is 42.86 and gives 42. The prize shows the cell read,
  // so 7 spots with 3 matches pay 100 * 7 + 3 = 703.
  const Case cases[] = {
      {7, 3, 42, "Less than half matched", "You win $703.00"},
      {2, 1, 50, "Half the numbers matched", "Sorry, you lose"},
      {4, 2, 50, "Half the numbers matched", "You win $402.00"},
      {10, 0, 0, "No numbers matched", "You win $1000.00"},
      {9, 0, 0, "No numbers matched", "Sorry, you lose"},
      {9, 4, 44, "Less than half matched", "Sorry, you lose"},
      {9, 5, 55, "Half or more numbers matched", "You win $905.00"},
      {3, 2, 66, "Half or more numbers matched", "You win $302.00"},
      {6, 5, 83, "Half or more numbers matched", "You win $605.00"},
      {1, 1, 100, "All numbers matched", "Jackpot, you win $101.00"},
      {10, 10, 100, "All numbers matched", "Jackpot, you win $1010.00"},
  };
  for (const Case& c : cases) {
    Evaluate(c.spots, c.matches);
    EXPECT_EQ(MatchPercent, c.percent) << c.matches << " of " << c.spots;
    EXPECT_EQ(MatchText, c.matchText) << c.matches << " of " << c.spots;
    EXPECT_EQ(PrizeText, c.prizeText) << c.matches << " of " << c.spots;
  }
  Evaluate(7, 3);
  EXPECT_EQ(MatchRatioText, "Match ratio: 3/7");
  // A win with a prize of 0 still reads as a win.
  KenoPrize(5, 3) = 0;
  // The number of matches decides a win, not the size of the prize.
  Evaluate(5, 3);
  EXPECT_EQ(PrizeText, "You win $0.00");
  EXPECT_EQ(RegularWon, kTrue);
}

TEST_F(PrizeRulesTest, AnImpossiblePercentageKeepsTheTextsAndIsNotWon) {
  // Leaves a win and its texts behind, so the checks below can tell what the failed call keeps and
  // what it clears.
  Evaluate(7, 3);
  // Three matches counted over spots that dropped to 2 under the evaluation.
  NumberOfSpots = 2;
  ComputeMatchPercent();
  // 100 * 3 / 2 = 150, a percentage no real game can reach.
  EXPECT_EQ(MatchPercent, 150);
  EXPECT_FALSE(ApplyPrizeRules());
  EXPECT_EQ(MatchText, "Less than half matched");
  EXPECT_EQ(PrizeText, "You win $703.00");
  EXPECT_EQ(RegularWon, kFalse);
}

TEST_F(PrizeRulesTest, CountsWrapToZeroAfter100000) {
  for (Flag won : {kTrue, kFalse}) {
    // A reference to the global, so the same steps serve both counters.
    Int32& count = won == kTrue ? Wins : Losses;
    count = 99999;
    RegularWon = won;
    CountOutcome();
    EXPECT_EQ(count, 100000);
    CountOutcome();
    EXPECT_EQ(count, 0);
    CountOutcome();
    EXPECT_EQ(count, 1);
  }
}

TEST_F(PrizeRulesTest, MatchingKeepsPlayerOrderAndRunsTheHookAfterEveryComparison) {
  std::vector<Int16> winning;
  for (Int16 n = 11; n <= 30; ++n) winning.push_back(n);
  Numbers(WinningNumbers, winning);
  // Deliberately unsorted, since matches must come out in the player's order, 25 before 12.
  Numbers(PlayerNumbers, {25, 5, 12, 80});
  NumberOfSpots = 4;
  MatchedNumbers.ReDim(1, 7);
  int comparisons = 0;
  std::vector<Int16> matched;
  ASSERT_TRUE(MatchPlayerNumbers([&] { ++comparisons; }, [&](Int16 n) { matched.push_back(n); }));
  EXPECT_EQ(NumberOfMatches, 2);
  EXPECT_EQ(matched, (std::vector<Int16>{25, 12}));
  EXPECT_EQ(MatchedNumbers(1), 25);
  EXPECT_EQ(MatchedNumbers(2), 12);
  // 25 is the 15th winning number, 12 the 2nd, the two others meet all 20.
  EXPECT_EQ(comparisons, 15 + 20 + 2 + 20);
}

TEST_F(PrizeRulesTest, MatchingRefusesACountPastThePlayerNumbers) {
  Numbers(WinningNumbers, std::vector<Int16>(20, 40));
  Numbers(PlayerNumbers, {40, 2, 3, 4, 5, 6, 7});
  // A marker that no matching over these numbers would give; finding it unchanged shows that the
  // refusal comes before the count is reset.
  NumberOfMatches = 9;
  NumberOfSpots = 10;  // the spots list, with the input dialog open
  EXPECT_FALSE(MatchPlayerNumbers(nullptr, nullptr));
  EXPECT_EQ(NumberOfMatches, 9);
  NumberOfSpots = 0;
  EXPECT_FALSE(MatchPlayerNumbers(nullptr, nullptr));

  // The numbers re-dimensioned to fewer while a comparison lets events run.
  NumberOfSpots = 7;
  // The sizes agree when matching starts, so the shrinking can only be noticed by checking again
  // after the hook has run.
  EXPECT_FALSE(MatchPlayerNumbers([] { PlayerNumbers.ReDim(1, 1); }, nullptr));
}

}  // namespace
