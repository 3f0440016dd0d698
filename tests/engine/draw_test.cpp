// The draw and its neighbour rule, without any window.
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <set>
#include <vector>

#include "engine/draw.h"
#include "engine/game.h"
#include "engine/game_state.h"
#include "engine/random_seed.h"
#include "platform/app.h"
#include "platform/random.h"

namespace {

using namespace keno;

// Runs the draw on the game's global state and checks it from three sides: the sorted winning
// numbers, the availability cells, and what the draw's hook was told. SetUp rebuilds that state
// and seeds the generator first, because cells, collision counts and frequencies outlive a test. A
// taken cell holds kFalse and a free one -1, so block counts come out negative. Message boxes are
// answered with OK and kept for the tests to inspect.
class DrawTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetGameState();
    InitializeWinningNumbers();
    InitializeNumberFrequencies();
    InitializeNumberGroups();
    ResetWinningAvailability();
    platform::SetRandomState(20261221);
    platform::SetMessageBoxResponder([this](const platform::MessageBoxRequest& r) {
      boxes.push_back(r);
      return platform::kAnswerOk;
    });
  }
  // The responder captures this fixture, so it must go before the fixture does; a later box would
  // otherwise call into a destroyed object.
  void TearDown() override { platform::SetMessageBoxResponder(nullptr); }

  static void TakeAllBut(const std::set<int>& free) {
    for (Int16 n = 1; n <= 80; ++n) WinningNumberAvailable(n) = ToFlag(free.count(n) > 0);
  }
  // Cells taken by the test itself count as drawn too, which is why the nearly full grid below
  // ends at 80 cells and not 20.
  static std::set<int> DrawnCells() {
    std::set<int> drawn;
    for (Int16 n = 1; n <= 80; ++n)
      if (WinningNumberAvailable(n) == kFalse) drawn.insert(n);
    return drawn;
  }

  std::vector<platform::MessageBoxRequest> boxes;
};

TEST_F(DrawTest, SeededDrawsGiveTwentyAscendingNumbersThatAreExactlyTheDrawnCells) {
  int neighbours = 0;
  const int games = 2000;
  for (int game = 0; game < games; ++game) {
    ResetWinningAvailability();
    // Collision counts are compared per game, so they restart here; frequencies are left to add up
    // to 20 * 2000 = 40000.
    InitializeNumberGroups();
    ElapsedTimeTotal = game * 1000;
    std::vector<int> order;
    int fromBlock = 0;
    DrawWinningNumbers([&](Int16 x, bool direct) {
      order.push_back(x);
      if (!direct) ++fromBlock;
    });
    neighbours += fromBlock;

    std::vector<int> numbers;
    for (int j = 1; j <= 20; ++j) numbers.push_back(WinningNumbers(j));
    ASSERT_TRUE(std::is_sorted(numbers.begin(), numbers.end())) << "game " << game;
    ASSERT_EQ(std::adjacent_find(numbers.begin(), numbers.end()), numbers.end()) << "game " << game;
    ASSERT_GE(numbers.front(), 1);
    ASSERT_LE(numbers.back(), 80);
    ASSERT_EQ(DrawnCells(), std::set<int>(numbers.begin(), numbers.end())) << "game " << game;
    // The hook saw each number once, in the order drawn.
    ASSERT_EQ(std::set<int>(order.begin(), order.end()), DrawnCells());
    // A collision is counted on the number hit twice, once per neighbour taken.
    int groups = 0;
    for (Int16 n = 1; n <= 80; ++n) groups += NumberGroup(n);
    ASSERT_EQ(groups, fromBlock);
  }
  long frequencies = 0;
  for (Int16 n = 1; n <= 80; ++n) frequencies += NumberFrequency(n);
  EXPECT_EQ(frequencies, 20L * games);
  EXPECT_GT(neighbours, games);  // the neighbour rule was really exercised
  EXPECT_TRUE(boxes.empty());
}

TEST_F(DrawTest, ACollisionResolvesOnlyIntoTheFreeNumbersOfTheBlock) {
  struct Case {
    Int16 hit;
    std::set<int> taken;  // besides the number hit
    std::set<int> block;  // what the rule may give
  };
  // The block is number arithmetic, not screen columns: 10 reaches 1, 11 and 21 through -9, +1 and
  // +11, while -10 and -11 fall below 1 and drop out. The last case leaves 56 as the sole choice
  // for 45.
  const Case cases[] = {
      {10, {}, {1, 9, 11, 19, 20, 21}},
      {11, {}, {1, 2, 10, 12, 20, 21, 22}},
      {1, {}, {2, 10, 11, 12}},
      {80, {}, {69, 70, 71, 79}},
      {10, {1, 9, 11}, {19, 20, 21}},
      {45, {34, 35, 36, 44, 46, 54, 55}, {56}},
  };
  for (const Case& c : cases) {
    ResetWinningAvailability();
    InitializeNumberGroups();
    WinningNumberAvailable(c.hit) = kFalse;
    for (int t : c.taken) WinningNumberAvailable(static_cast<Int16>(t)) = kFalse;
    std::set<int> seen;
    const int picks = 600;
    // A pick does not take the cell it returns, so 600 picks see the same block and can turn up
    // its whole free part.
    for (int k = 0; k < picks; ++k) seen.insert(PickGroupedNumber(c.hit));
    EXPECT_EQ(seen, c.block) << "collision on " << c.hit;
    EXPECT_EQ(NumberGroup(c.hit), picks) << "collision on " << c.hit;
  }
}

TEST_F(DrawTest, AFullBlockGivesNothingAndTheDrawTriesAgain) {
  for (int n : {1, 2, 10, 11, 12}) WinningNumberAvailable(static_cast<Int16>(n)) = kFalse;
  EXPECT_EQ(CountGroupAvailability(1), 0);
  EXPECT_EQ(PickGroupedNumber(1), 0);
  EXPECT_EQ(NumberGroup(1), 0);

  // Only 21 to 40 are free: every collision elsewhere lands on a full block
  // or on its free part, and the draw still ends with exactly those 20.
  std::set<int> free;
  for (int n = 21; n <= 40; ++n) free.insert(n);
  TakeAllBut(free);
  DrawWinningNumbers(nullptr);
  for (int j = 1; j <= 20; ++j) EXPECT_EQ(WinningNumbers(j), 20 + j);
  EXPECT_EQ(DrawnCells().size(), 80u);
}

TEST_F(DrawTest, BlockCountsAndOffsets) {
  EXPECT_EQ(CountGroupAvailability(1), -5);  // 1, 2, 10, 11 and 12; 1 counts while free
  EXPECT_EQ(CountGroupAvailability(45), -9);
  EXPECT_EQ(CountGroupAvailability(80), -5);

  // Positions 1 to 9 run through the block row by row, so 3 is -9 and 5 is the number itself; 0 is
  // no position and gives 0.
  const Int16 offsets[] = {0, -11, -10, -9, -1, 0, 1, 9, 10, 11};
  for (Int16 k = 0; k <= 9; ++k) {
    EXPECT_EQ(BlockOffset(k), offsets[k]) << k;
    EXPECT_EQ(GroupKenoNumber(k), offsets[k]) << k;
  }
  EXPECT_EQ(BlockOffset(10), 0);
  EXPECT_TRUE(boxes.empty());
  // BlockOffset passes over a bad position silently; GroupKenoNumber also answers 0 but shows a
  // box, hence two boxes.
  for (Int16 bad : {Int16{10}, Int16{-1}}) EXPECT_EQ(GroupKenoNumber(bad), 0);
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_EQ(boxes[0].text, "Bad Keno number translation attempted");
  EXPECT_EQ(boxes[0].title, "GroupKenoNumber");
  EXPECT_EQ(boxes[0].style, platform::kExclamation);
}

}  // namespace
