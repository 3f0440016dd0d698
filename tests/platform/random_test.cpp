#include "platform/random.h"

#include <array>
#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

namespace platform {
namespace {

std::vector<double> Draw(int count) {
  std::vector<double> values;
  for (int i = 0; i < count; ++i) values.push_back(Rnd());
  return values;
}

TEST(RandomTest, ValuesStayInTheHalfOpenUnitInterval) {
  for (std::uint64_t state : {0ull, 1ull, 0xFFFFFFFFFFFFFFFFull}) {
    SetRandomState(state);
    for (double v : Draw(100000)) {
      ASSERT_GE(v, 0.0);
      ASSERT_LT(v, 1.0);
    }
  }
}

TEST(RandomTest, SameStateReplaysTheSameSequence) {
  SetRandomState(42);
  const auto first = Draw(50);
  SetRandomState(42);
  EXPECT_EQ(Draw(50), first);

  // The replay holds through the same reseeding too.
  SetRandomState(42);
  Randomize(7);
  const auto reseeded = Draw(20);
  SetRandomState(42);
  Randomize(7);
  EXPECT_EQ(Draw(20), reseeded);
  EXPECT_NE(reseeded, std::vector<double>(first.begin(), first.begin() + 20));

  SetRandomState(43);
  EXPECT_NE(Draw(50), first);
}

TEST(RandomTest, SeedSteersTheSequence) {
  const std::vector<std::int32_t> seeds = {1, 2, 0, -1, 2147483647, -2147483647 - 1};
  std::vector<std::vector<double>> sequences;
  for (std::int32_t seed : seeds) {
    SetRandomState(99);
    Randomize(seed);
    sequences.push_back(Draw(8));
  }
  for (std::size_t i = 0; i < sequences.size(); ++i) {
    for (std::size_t j = i + 1; j < sequences.size(); ++j) {
      EXPECT_NE(sequences[i], sequences[j]) << seeds[i] << " vs " << seeds[j];
    }
  }
}

TEST(RandomTest, ReseedingWithTheSameValueDoesNotReplay) {
  SetRandomState(5);
  Randomize(5);
  const auto first = Draw(8);
  Randomize(5);
  EXPECT_NE(Draw(8), first);

  // Twice in a row with nothing drawn between must not cancel out either.
  SetRandomState(5);
  const auto untouched = Draw(8);
  SetRandomState(5);
  Randomize(5);
  Randomize(5);
  EXPECT_NE(Draw(8), untouched);
}

TEST(RandomTest, SpreadsEvenlyOverTheInterval) {
  // A fixed state keeps this deterministic; the bounds are loose enough for
  // any decent generator and tight enough to catch a skewed mapping.
  SetRandomState(2024);
  constexpr int kDraws = 200000;
  constexpr int kBuckets = 20;
  std::array<int, kBuckets> counts{};
  double sum = 0;
  for (double v : Draw(kDraws)) {
    ++counts[static_cast<std::size_t>(v * kBuckets)];
    sum += v;
  }
  EXPECT_NEAR(sum / kDraws, 0.5, 0.005);
  for (int count : counts) EXPECT_NEAR(count, kDraws / kBuckets, kDraws / kBuckets / 20);
  // Scaled to the 80 balls of a draw, every ball must come up.
  std::array<bool, 80> seen{};
  for (double v : Draw(10000)) seen[static_cast<std::size_t>(v * 80)] = true;
  for (bool s : seen) EXPECT_TRUE(s);
}

}  // namespace
}  // namespace platform
