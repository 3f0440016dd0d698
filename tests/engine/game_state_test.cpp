// The game state's routines: spots, number texts, sort and swap, the
// player-number lookups and the spots list update.
#include "engine/game_state.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/status.h"
#include "platform/app.h"
#include "platform/convert.h"
#include "tests/support/keno_test.h"
#include "tests/support/passes.h"
#include "window/main_window.h"

namespace {

using namespace keno;

// Drives the game state's routines with tables of inputs, mostly edge values, and compares what
// they return, store or show. Routines that may open a message box use the fixture, which records
// boxes and status texts; the plain ones do without. Two helpers carry lists into and out of the
// engine's arrays, which start at index 1 here; an empty list becomes bounds 1 to 0 and comes back
// empty. The state is global, so a test sets what it depends on and clears recorded boxes between
// cases.
NumberArray OneBased(const std::vector<Int16>& values) {
  NumberArray a(1, static_cast<int>(values.size()));
  for (size_t k = 0; k < values.size(); ++k) a(static_cast<int>(k) + 1) = values[k];
  return a;
}

std::vector<Int16> Values(const NumberArray& a) {
  std::vector<Int16> v;
  for (int k = a.LBound(); k <= a.UBound(); ++k) v.push_back(a(k));
  return v;
}

class GameStateTest : public testing_support::KenoTest {
 protected:
  // The assertion ends only this helper, so boxes[0] is not read when no box came; the calling
  // test still goes on.
  void ExpectOneBox(const std::string& text, const std::string& title) {
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, text);
    EXPECT_EQ(boxes[0].title, title);
    EXPECT_EQ(boxes[0].style, platform::kCritical);
  }
};

TEST(SpotsTest, EightyOrMoreIsStoredAs79AndTheRestAsGiven) {
  // Only the top is capped: 79 stays 79 and 80 becomes 79, while 0 and negative counts are stored
  // unchanged.
  const std::vector<std::pair<Int16, Int16>> cases = {
      {80, 79}, {100, 79}, {32767, 79}, {79, 79}, {10, 10}, {1, 1}, {0, 0}, {-3, -3}, {-32768, -32768}};
  for (const auto& [given, stored] : cases) {
    SetNumberOfSpots(given);
    EXPECT_EQ(GetNumberOfSpots(), stored) << "given " << given;
  }
}

TEST(TextTest, NumbersAndMoneyLoseTheLeadingBlankButKeepTheMinus) {
  // Str puts a blank where a minus would stand, so 7 arrives with one extra character to drop,
  // while -7 must keep its first. Money has no thousands separators, and its minus follows the
  // dollar sign. The smallest 32-bit value is written as a subtraction because 2147483648 does not
  // fit an int.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {TrimNumber(platform::Str(7)), "7"},
      {TrimNumber(platform::Str(0)), "0"},
      {TrimNumber(platform::Str(-7)), "-7"},
      {TrimNumber(platform::Str(32767)), "32767"},
      {LongToText(2147483647), "2147483647"},
      {LongToText(0), "0"},
      {LongToText(-1), "-1"},
      {LongToText(-2147483647 - 1), "-2147483648"},
      {FormatMoney(0), "$0.00"},
      {FormatMoney(25000), "$25000.00"},
      {FormatMoney(-5), "$-5.00"},
      {FormatMoney(2147483647), "$2147483647.00"},
      {PluralSuffix(1, "es"), ""},
      {PluralSuffix(0, "es"), "es"},
      {PluralSuffix(2, "es"), "es"},
      {PluralSuffix(-1, "s"), "s"},
      {DropFirstCharacter(" 12"), "12"},
  };
  for (size_t k = 0; k < cases.size(); ++k) EXPECT_EQ(cases[k].first, cases[k].second) << "case " << k;
}

TEST(PredicateTest, KenoNumbersAreOneTo80) {
  const std::vector<std::pair<Int16, Flag>> cases = {{0, kFalse},     {1, kTrue},     {40, kTrue},
                                                    {80, kTrue},     {81, kFalse},   {-1, kFalse},
                                                    {32767, kFalse}, {-32768, kFalse}};
  for (const auto& [n, flag] : cases) EXPECT_EQ(IsKenoNumber(n), flag) << n;
}

TEST(PredicateTest, WinningStreakIsThreeValuedNotAFlag) {
  struct Case {
    Int32 wins, losses;
    Int16 streak;
  };
  // Level scores give 1, more wins -1 and more losses 0, so a plain test for non-zero cannot tell
  // level from ahead: 5 to 5 and 6 to 5 both pass it.
  const std::vector<Case> cases = {{0, 0, 1}, {5, 5, 1}, {6, 5, -1}, {4, 5, 0}, {100000, 0, -1}};
  for (const Case& c : cases) {
    Wins = c.wins;
    Losses = c.losses;
    EXPECT_EQ(GetWinningStreak(), c.streak) << c.wins << " wins, " << c.losses << " losses";
  }
  // The totals are global and this test has no fixture to reset them, so it puts them back for
  // whatever runs next.
  Wins = Losses = 0;
}

TEST_F(GameStateTest, SortArrayOrdersAscendingWithoutAnyBox) {
  const std::vector<std::pair<std::vector<Int16>, std::vector<Int16>>> cases = {
      {{5, 3, 5, 1}, {1, 3, 5, 5}},
      {{4}, {4}},
      {{}, {}},
      {{2, 2, 2}, {2, 2, 2}},
      {{1, 2, 3, 80}, {1, 2, 3, 80}},
      {{80, 79, 3, 2, 1}, {1, 2, 3, 79, 80}},
      {{7, -1, 0, 7, 32767, -32768}, {-32768, -1, 0, 7, 7, 32767}},
  };
  for (const auto& [given, sorted] : cases) {
    NumberArray a = OneBased(given);
    SortArray(a);
    EXPECT_EQ(Values(a), sorted);
    EXPECT_EQ(a.LBound(), 1);
  }
  // Twenty numbers as a draw leaves them.
  std::vector<Int16> draw = {61, 3, 77, 14, 14, 9, 80, 1, 42, 56, 23, 35, 68, 12, 5, 29, 47, 71, 18, 39};
  NumberArray a = OneBased(draw);
  SortArray(a);
  std::sort(draw.begin(), draw.end());
  EXPECT_EQ(Values(a), draw);
  EXPECT_TRUE(boxes.empty());
}

TEST_F(GameStateTest, SwapArrayElementsAcceptsTheBoundsAndRefusesAnythingOutside) {
  struct Case {
    Int16 i, j;
    std::vector<Int16> after;  // empty: refused
  };
  // An index is valid from 1 to 4, and swapping 3 with itself is accepted. An empty list marks a
  // refusal; it cannot be mistaken for a result, since the array holds four values.
  const std::vector<Case> cases = {
      {1, 4, {40, 20, 30, 10}}, {4, 1, {40, 20, 30, 10}}, {2, 3, {10, 30, 20, 40}}, {3, 3, {10, 20, 30, 40}},
      {0, 1, {}},               {1, 0, {}},               {1, 5, {}},               {5, 4, {}},
      {-1, 2, {}},              {32767, -32768, {}},
  };
  const std::vector<Int16> start = {10, 20, 30, 40};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "swap " << c.i << ", " << c.j);
    boxes.clear();
    NumberArray a = OneBased(start);
    SwapArrayElements(a, c.i, c.j);
    if (!c.after.empty()) {
      EXPECT_EQ(Values(a), c.after);
      EXPECT_TRUE(boxes.empty());
      continue;
    }
    EXPECT_EQ(Values(a), start);
    ExpectOneBox("Array element out of bounds", "SwapArrayElements");
  }
}

TEST_F(GameStateTest, GetPlayerNumberOutsideTheNumbersShowsItsBoxAndAnswers81) {
  // The count comes first, since the array is set up for that many numbers.
  SetNumberOfSpots(7);
  InitializePlayerNumbers();
  for (Int16 k = 1; k <= 7; ++k) PlayerNumbers(k) = static_cast<Int16>(k * 11);
  for (Int16 k = 1; k <= 7; ++k) EXPECT_EQ(GetPlayerNumber(k), k * 11);
  EXPECT_TRUE(boxes.empty());

  // Past the end, and below the first index as well.
  const std::vector<Int16> outside = {8, 80, 32767, 0, -1};
  for (Int16 i : outside) {
    boxes.clear();
    // 81 is just past the last Keno number, so a caller can tell it from a real one.
    EXPECT_EQ(GetPlayerNumber(i), 81);
    ExpectOneBox("Error: player number index [" + std::to_string(i) + "] out of bounds",
                 "Internal Keno Error");
  }
  // With no spots at all every index is past the end.
  SetNumberOfSpots(0);
  InitializePlayerNumbers();
  boxes.clear();
  EXPECT_EQ(GetPlayerNumber(1), 81);
  ExpectOneBox("Error: player number index [1] out of bounds", "Internal Keno Error");
}

TEST_F(GameStateTest, FindAvailablePlayerNumberTakesTheSmallestFreeOne) {
  ResetPlayerAvailability();
  for (int n = 1; n <= 7; ++n) PlayerNumberAvailable(n) = kFalse;
  EXPECT_EQ(FindAvailablePlayerNumber(), 8);
  PlayerNumberAvailable.Fill(kFalse);
  PlayerNumberAvailable(80) = kTrue;
  EXPECT_EQ(FindAvailablePlayerNumber(), 80);
  EXPECT_TRUE(boxes.empty());

  // A cell counts as free only when it holds -1.
  PlayerNumberAvailable(80) = 1;

  // No cell holds -1 now, as 1 to 79 are kFalse and 80 holds 1. The fallback answer is 1, and only
  // the box tells it from a free number 1.
  EXPECT_EQ(FindAvailablePlayerNumber(), 1);
  ExpectOneBox("Cannot find any available numbers", "Brisavel");
}

TEST_F(GameStateTest, ShowNumberOfSpotsSelectsTheEntryThroughTheSpotsListsClick) {
  ASSERT_TRUE(StartKeno());
  constexpr Int16 kWait = 4;
  SetSystemDelayInterval(kWait);
  platform::Control& spots = platform::TheForm<window::KenoWindow>().control("cboSpots");

  // Counts outside the list's 1 to 10 are dropped before the report and the wait, so the seven
  // spots of the start remain.
  for (Int16 n : {Int16{0}, Int16{11}, Int16{-1}, Int16{32767}}) {
    statusTexts.clear();
    testing_support::PassCounter counter;
    ShowNumberOfSpots(n);
    EXPECT_TRUE(statusTexts.empty()) << n;
    EXPECT_EQ(counter.passes(), 0) << n;
    EXPECT_EQ(spots.text(), "7 Spots") << n;
    EXPECT_EQ(NumberOfSpots, 7) << n;
  }

  for (Int16 n = 1; n <= 10; ++n) {
    SCOPED_TRACE(testing::Message() << n << " spots");
    statusTexts.clear();
    // Both flags are raised so that the check below proves the change of spots lowered them.
    PlayerNumbersValid = WinningNumbersValid = kTrue;
    std::string selectedDuringFirstWait;
    testing_support::PassCounter counter([&](int pass) {
      if (pass == 1) selectedDuringFirstWait = spots.text();
    });
    ShowNumberOfSpots(n);
    // The report is held for its wait before the entry changes; the list's
    // Click then reports and waits too.
    const std::vector<std::string> shown = {"Updating number of spots",
                                            "Changing number of spots to " + std::to_string(n)};
    EXPECT_EQ(statusTexts, shown);
    EXPECT_EQ(counter.passes(), 2 * kWait);
    // During the first wait the entry of the round before still shows. The list counts from 0, so
    // n spots sits at n - 1 and the previous count at n - 2: for 4 spots that is entry 2, the one
    // for 3 spots. Round 1 still finds the 7 of the start.
    EXPECT_EQ(selectedDuringFirstWait, n == 1 ? "7 Spots" : spots.list(n - 2));
    EXPECT_EQ(spots.listIndex(), n - 1);
    EXPECT_EQ(spots.text(), spots.list(n - 1));
    EXPECT_EQ(NumberOfSpots, n);
    EXPECT_EQ(PlayerNumbers.UBound(), n);
    EXPECT_EQ(PlayerNumbersValid, kFalse);
    EXPECT_EQ(WinningNumbersValid, kFalse);
  }
}

}  // namespace
