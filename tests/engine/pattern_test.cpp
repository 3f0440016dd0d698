// Pattern play: each pattern's count over the drawn numbers, its threshold
// and its prize, the best row and column, and the prize look-up's own box.
#include "engine/pattern.h"

#include "engine/errors.h"
#include "engine/game_state.h"
#include "tests/support/game_test.h"

namespace {

using namespace keno;

class PatternTest : public testing_support::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    ASSERT_TRUE(StartQuickly());
  }
};

// 1 to 13 and 41 to 47: all of row 1.
const std::vector<Int16> kUpperThirteen = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 41, 42, 43, 44, 45, 46, 47};
// All of column 1 and a spread of the rest.
const std::vector<Int16> kFullColumn = {1, 11, 21, 31, 41, 51, 61, 71, 2, 13, 24, 35, 46, 57, 68, 79, 80, 70, 60, 50};
// Row 3 holds 21 to 26; no other row more than 2, no column more than 3.
const std::vector<Int16> kSixInARow = {21, 22, 23, 24, 25, 26, 1, 12, 37, 48, 59, 70, 71, 42, 53, 64, 75, 9, 18, 40};
// Column 4 holds 4 to 44; the rest is rows 1 and 2.
const std::vector<Int16> kFiveInAColumn = {4, 14, 24, 34, 44, 1, 2, 3, 5, 6, 7, 8, 9, 10, 11, 12, 13, 15, 16, 17};
// The even numbers 2 to 40.
const std::vector<Int16> kEvenTop = {2, 4, 6, 8, 10, 12, 14, 16, 18, 20, 22, 24, 26, 28, 30, 32, 34, 36, 38, 40};

TEST_F(PatternTest, EachPatternCountsItsDrawnNumbersAgainstItsThresholdAndPrice) {
  struct Case {
    const std::vector<Int16>* drawn;
    const char* pattern;
    Int16 count;
    Flag won;
    Int32 prize;
  };
  const Case cases[] = {
      {&kUpperThirteen, "Top", 13, kTrue, 1},        {&kUpperThirteen, "Bottom", 7, kFalse, 0},
      {&kUpperThirteen, "Left", 13, kTrue, 1},       {&kUpperThirteen, "Right", 7, kFalse, 0},
      {&kUpperThirteen, "Odd", 11, kFalse, 0},       {&kUpperThirteen, "Even", 9, kFalse, 0},
      {&kUpperThirteen, "Rows", 10, kTrue, 7500},    {&kEvenTop, "Even", 20, kTrue, 25000},
      {&kEvenTop, "Top", 20, kTrue, 25000},          {&kEvenTop, "Right", 12, kFalse, 0},
      {&kSixInARow, "Rows", 6, kTrue, 2},            {&kFullColumn, "Columns", 8, kTrue, 2000},
      {&kFiveInAColumn, "Columns", 5, kTrue, 1},     {&kFiveInAColumn, "Rows", 10, kTrue, 7500},
      {&kUpperThirteen, "None", 1, kFalse, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pattern);
    GiveWinningNumbers(*c.drawn);
    PatternWinningsAmount = -1;
    CurrentPattern = c.pattern;
    const Int32 index = PatternIndex(c.pattern);
    EXPECT_EQ(PatternCount(index), c.count);
    CheckPatternPlay();
    EXPECT_EQ(GetPatternWon(), c.won);
    EXPECT_EQ(GetPatternWinnings(), c.prize);
    EXPECT_EQ(PatternWinningsAmount, c.won == kTrue ? c.prize : -1);
  }
  EXPECT_TRUE(boxes.empty());

  // The same draws while the winning numbers are not valid win nothing.
  GiveWinningNumbers(kUpperThirteen);
  WinningNumbersValid = kFalse;
  CurrentPattern = "Rows";
  CheckPatternPlay();
  EXPECT_EQ(GetPatternWon(), kFalse);
}

TEST_F(PatternTest, TheBestRowAndColumnAreTheLargestCounts) {
  struct Case {
    const std::vector<Int16>* drawn;
    Int16 row, column;
  };
  for (const Case& c : {Case{&kUpperThirteen, 10, 3}, Case{&kFullColumn, 3, 8}, Case{&kSixInARow, 6, 3},
                        Case{&kFiveInAColumn, 10, 5}, Case{&kEvenTop, 5, 4}}) {
    GiveWinningNumbers(*c.drawn);
    EXPECT_EQ(FindBestRow(), c.row);
    EXPECT_EQ(FindBestColumn(), c.column);
    EXPECT_EQ(BestRowCount(), c.row);
    EXPECT_EQ(BestColumnCount(), c.column);
  }
  // Nothing drawn: every count is 0, the best too.
  GiveWinningNumbers({});
  EXPECT_EQ(FindBestRow(), 0);
  EXPECT_EQ(FindBestColumn(), 0);
  EXPECT_EQ(CountRowWinning(0), -1);
  EXPECT_EQ(CountRowWinning(9), -1);
  EXPECT_EQ(CountColumnWinning(11), -1);
}

TEST_F(PatternTest, APrizeOutsideTheTableShowsItsOwnBoxAndPaysNothing) {
  GiveWinningNumbers(kUpperThirteen);
  const Int16 errorBefore = ErrorNumber;
  CurrentPattern = "Columns";  // a best column of 3: below the table
  EXPECT_EQ(GetPatternWinnings(), 0);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text,
            "Error [# 9] triggered\rwith description: [Subscript out of range] at\rlocation: [kenoplay]");
  EXPECT_EQ(boxes[0].title, "Brisavel [@GetPatternWinnings]");
  EXPECT_EQ(ErrorNumber, errorBefore);

  boxes.clear();
  EXPECT_EQ(GetPatternThreshold(0), 0);
  EXPECT_EQ(GetPatternThreshold(9), 0);
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_EQ(boxes[0].text, "Invalid pattern");
  EXPECT_EQ(GetPatternThreshold(7), 6);
  EXPECT_EQ(GetPatternThreshold(8), 5);
}

}  // namespace
