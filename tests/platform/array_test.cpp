/*
 * Checks arrays whose bounds are set by the caller: how the dimensions turn into bounds and
 * counts, which indices raise an error, and what resizing keeps or clears. Accesses that may fail
 * go to one helper as a lambda, which turns a thrown RuntimeError into its number, so good and bad
 * accesses are compared in the same way. Every test builds its own arrays and shares no state with
 * the others.
 */
#include "platform/array.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/error.h"

namespace platform {
namespace {

// Returns the number of the RuntimeError the action throws, or 0 when it finishes. An exception of
// another type passes through and fails the test.
template <class Action>
int ErrorOf(Action action) {
  try {
    action();
  } catch (const RuntimeError& e) {
    return e.number();
  }
  return 0;
}

TEST(ArrayTest, BoundsAndCountFollowTheDimensions) {
  struct Case {
    int lower, upper, count;
  };
  // An upper bound below the lower one means an empty array, not a negative count: 5..-5 would
  // come to -5 - 5 + 1 = -9 but must count 0.
  const std::vector<Case> cases = {{1, 10, 10}, {0, 0, 1}, {-3, 2, 6}, {1, 0, 0}, {5, -5, 0}};
  for (const auto& c : cases) {
    Array<int> a(c.lower, c.upper);
    EXPECT_EQ(a.Count(), c.count) << c.lower << ".." << c.upper;
    EXPECT_EQ(a.LBound(), c.lower);
    if (c.count > 0) {
      EXPECT_EQ(a.UBound(), c.upper);
    }
    // Every index just outside, and both ends inside, are checked.
    EXPECT_EQ(ErrorOf([&] { a(c.lower - 1); }), kSubscriptOutOfRange);
    // For an empty array lower + count is the lower bound itself, so {1, 0, 0} probes a(0) and
    // a(1) and both must fail.
    EXPECT_EQ(ErrorOf([&] { a(c.lower + c.count); }), kSubscriptOutOfRange);
    if (c.count > 0) {
      EXPECT_EQ(ErrorOf([&] { a(c.lower) = 1; }), 0);
      EXPECT_EQ(ErrorOf([&] { a(c.upper) = 1; }), 0);
    }
  }
  const Array<int> unset;
  EXPECT_EQ(unset.Count(), 0);
  EXPECT_EQ(ErrorOf([&] { unset(0); }), kSubscriptOutOfRange);
}

TEST(ArrayTest, CellsAreDistinctAndStartEmpty) {
  Array<std::string> a(-2, 3);
  for (int i = -2; i <= 3; ++i) EXPECT_EQ(a(i), "");
  for (int i = -2; i <= 3; ++i) a(i) = std::to_string(i);
  for (int i = -2; i <= 3; ++i) EXPECT_EQ(a(i), std::to_string(i));
  a.Fill("x");
  for (int i = -2; i <= 3; ++i) EXPECT_EQ(a(i), "x");
  EXPECT_EQ(a.Count(), 6);
}

TEST(ArrayTest, ReDimDiscardsAndReDimPreserveKeeps) {
  Array<int> a(1, 5);
  for (int i = 1; i <= 5; ++i) a(i) = i * 10;

  a.ReDimPreserve(8);  // grows: old values stay, new cells are zero
  EXPECT_EQ(a.UBound(), 8);
  for (int i = 1; i <= 5; ++i) EXPECT_EQ(a(i), i * 10);
  for (int i = 6; i <= 8; ++i) EXPECT_EQ(a(i), 0);

  a.ReDimPreserve(3);  // shrinks: the cells that still fit stay
  EXPECT_EQ(a.UBound(), 3);
  EXPECT_EQ(a(3), 30);
  EXPECT_EQ(ErrorOf([&] { a(4); }), kSubscriptOutOfRange);

  a.ReDimPreserve(0);  // below the lower bound: empty, not a crash
  EXPECT_EQ(a.Count(), 0);
  EXPECT_EQ(ErrorOf([&] { a(1); }), kSubscriptOutOfRange);

  // ReDimPreserve takes only an upper bound; ReDim moves the lower bound as well.
  a.ReDim(0, 2);
  EXPECT_EQ(a.LBound(), 0);
  for (int i = 0; i <= 2; ++i) EXPECT_EQ(a(i), 0);
}

TEST(Array2Test, EveryCellIsItsOwn) {
  // The prize table's shape: spots 1..10, matches 0..10.
  Array2<int> t(1, 10, 0, 10);
  // Matches stay below 100, so each cell gets a value of its own: (1, 10) holds 110 and (2, 0)
  // holds 200. Two cells sharing storage would show in the second pass.
  for (int s = 1; s <= 10; ++s) {
    for (int m = 0; m <= 10; ++m) t(s, m) = s * 100 + m;
  }
  for (int s = 1; s <= 10; ++s) {
    for (int m = 0; m <= 10; ++m) EXPECT_EQ(t(s, m), s * 100 + m);
  }
  t.Fill(-1);
  EXPECT_EQ(t(1, 0), -1);
  EXPECT_EQ(t(10, 10), -1);
}

TEST(Array2Test, EachIndexIsCheckedOnItsOwn) {
  Array2<int> t(1, 10, 0, 10);
  // Reads through a const reference, so the const access is checked as well as the writing one.
  const Array2<int>& view = t;
  struct Case {
    int i, j;
    bool in;
  };
  const std::vector<Case> cases = {
      {1, 0, true},    {10, 10, true}, {0, 0, false},  {11, 0, false}, {1, -1, false},
      {1, 11, false},  {0, 5, false},  {5, 11, false},  // a row overrun must not wrap to the next
      {-1, -1, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(t.InBounds(c.i, c.j), c.in) << c.i << "," << c.j;
    EXPECT_EQ(ErrorOf([&] { t(c.i, c.j) = 1; }), c.in ? 0 : kSubscriptOutOfRange);
    EXPECT_EQ(ErrorOf([&] { view(c.i, c.j); }), c.in ? 0 : kSubscriptOutOfRange);
  }

  const Array2<int> unset;
  EXPECT_EQ(ErrorOf([&] { unset(0, 0); }), kSubscriptOutOfRange);
  // The column index 0 is valid here; the missing rows alone must raise the error.
  Array2<int> no_rows(1, 0, 0, 10);
  EXPECT_EQ(ErrorOf([&] { no_rows(1, 0); }), kSubscriptOutOfRange);
}

TEST(Array2Test, ReDimChangesShapeAndClears) {
  Array2<int> t(1, 2, 1, 2);
  t(2, 2) = 5;
  t.ReDim(0, 3, -1, 1);
  // LBound and UBound take the number of the dimension, counted from 1.
  EXPECT_EQ(t.LBound(1), 0);
  EXPECT_EQ(t.UBound(1), 3);
  EXPECT_EQ(t.LBound(2), -1);
  EXPECT_EQ(t.UBound(2), 1);
  EXPECT_TRUE(t.InBounds(0, -1));
  EXPECT_TRUE(t.InBounds(3, 1));
  EXPECT_FALSE(t.InBounds(3, 2));
  EXPECT_EQ(t(2, 1), 0);
  t(3, 1) = 7;
  t(0, -1) = 8;
  EXPECT_EQ(t(3, 1), 7);
  EXPECT_EQ(t(0, -1), 8);
}

}  // namespace
}  // namespace platform
