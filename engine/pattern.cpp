/*
 * Decides and prices a board pattern by counting the drawn numbers that lie in a region of the
 * 80-number board. The count is held against a threshold for the win, and the same count picks the
 * prize. An index ties the parts together: 0 is "None" and 1 to 8 are the patterns, in the name
 * list, in both switches and in the threshold and prize tables. CheckPatternPlay follows the chain
 * from name to outcome and leaves it in PatternWon and PatternWinningsAmount. Both tables must be
 * filled before a pattern is tested or priced.
 */
#include "engine/pattern.h"

#include "engine/game_state.h"
#include "engine/main_window.h"
#include "engine/status.h"
#include "platform/app.h"
#include "platform/convert.h"

namespace keno {

namespace {

// The position of a name is its pattern index, so reordering this list would test and price the
// wrong pattern.
const char* const kPatternNames[] = {"None", "Top", "Bottom", "Left", "Right", "Odd", "Even", "Rows", "Columns"};

// A number counts as drawn once its availability flag is cleared; the WinningNumbers array is not
// consulted.
bool Drawn(int n) { return WinningNumberAvailable(n) == kFalse; }

template <class Keep>
Int16 CountDrawn(Keep keep) {
  Int16 count = 0;
  for (int n = 1; n <= 80; ++n)
    if (keep(n) && Drawn(n)) ++count;
  return count;
}

// Validity comes first: without a valid draw no pattern wins, whatever the availability flags say,
// and the threshold is not looked up.
Flag WonWith(Int16 count, Int32 index) {
  if (WinningNumbersValid != kTrue) return kFalse;
  return ToFlag(count >= GetPatternThreshold(index));
}

}  // namespace

std::string GetPattern() { return CurrentPattern; }

// The name is stored unchecked; one that is not in the list gets index -1, which TestPattern
// answers as not won.
void SetPattern(const std::string& name) {
  CurrentPattern = name;
  KenoControls().txtPattern->setText(name);
  UpdateSystemStatus(Keno(), "Keno pattern set to " + name, StatusFlag::Normal);
}

// The comparison is exact, including case, so "top" gives -1 while "Top" gives 1.
Int32 PatternIndex(const std::string& name) {
  for (Int32 i = 0; i <= 8; ++i)
    if (name == kPatternNames[i]) return i;
  return -1;
}

Flag TestPattern(Int32 index) {
  switch (index) {
    case 0: return PatternNoneWon();
    case 1: return TopPatternWon();
    case 2: return BottomPatternWon();
    case 3: return LeftPatternWon();
    case 4: return RightPatternWon();
    case 5: return OddPatternWon();
    case 6: return EvenPatternWon();
    case 7: return RowsPatternWon();
    case 8: return ColumnsPatternWon();
    default: return kFalse;
  }
}

Flag TopPatternWon() { return WonWith(CountTopWinning(), 1); }
Flag BottomPatternWon() { return WonWith(CountBottomWinning(), 2); }
Flag LeftPatternWon() { return WonWith(CountLeftWinning(), 3); }
Flag RightPatternWon() { return WonWith(CountRightWinning(), 4); }
Flag OddPatternWon() { return WonWith(CountOddWinning(), 5); }
Flag EvenPatternWon() { return WonWith(CountEvenWinning(), 6); }
Flag RowsPatternWon() { return WonWith(BestRowCount(), 7); }
Flag ColumnsPatternWon() { return WonWith(BestColumnCount(), 8); }
Flag PatternNoneWon() { return kFalse; }

Int16 PatternCount(Int32 index) {
  switch (index) {
    case 0: return 1;
    case 1: return CountTopWinning();
    case 2: return CountBottomWinning();
    case 3: return CountLeftWinning();
    case 4: return CountRightWinning();
    case 5: return CountOddWinning();
    case 6: return CountEvenWinning();
    case 7: return BestRowCount();
    case 8: return BestColumnCount();
    default: return 0;
  }
}

Int32 PatternMaximum(Int32 index) {
  // The maximum is the most a pattern can count: all 20 drawn numbers may fall in one half, but a
  // row holds only 10 numbers and a column only 8.
  if (index >= 1 && index <= 6) return 20;
  if (index == 7) return 10;
  if (index == 8) return 8;
  return 0;
}

// The pattern tests in this file pass fixed indexes from 1 to 8, so they do not reach the box.
Int16 GetPatternThreshold(Int32 index) {
  if (index < 1 || index > 8) {
    platform::MsgBox("Invalid pattern", platform::kCritical, kProductTitle);
    return 0;
  }
  return PatternThreshold(index);
}

Int16 CountTopWinning() { return CountDrawn([](int n) { return n <= 40; }); }
Int16 CountBottomWinning() { return CountDrawn([](int n) { return n > 40; }); }
Int16 CountLeftWinning() { return CountDrawn([](int n) { return ColumnOf(n) <= 5; }); }
Int16 CountRightWinning() { return CountDrawn([](int n) { return ColumnOf(n) > 5; }); }
Int16 CountOddWinning() { return CountDrawn([](int n) { return IsOdd(static_cast<Int16>(n)) == kTrue; }); }
Int16 CountEvenWinning() { return CountDrawn([](int n) { return IsEven(static_cast<Int16>(n)) == kTrue; }); }

// An impossible row answers -1, which cannot be confused with the 0 of a row without drawn
// numbers.
Int16 CountRowWinning(Int16 r) {
  if (r > 8 || r <= 0) return -1;
  return CountDrawn([r](int n) { return RowOf(n) == r; });
}

Int16 CountColumnWinning(Int16 c) {
  if (c > 10 || c <= 0) return -1;
  return CountDrawn([c](int n) { return ColumnOf(n) == c; });
}

// Only the highest count is answered, not the row it came from; with rows at 2, 6 and 6 the answer
// is 6.
Int16 FindBestRow() {
  Int16 best = 0;
  for (Int16 r = 1; r <= 8; ++r) best = std::max(best, CountRowWinning(r));
  return best;
}

Int16 FindBestColumn() {
  Int16 best = 0;
  for (Int16 c = 1; c <= 10; ++c) best = std::max(best, CountColumnWinning(c));
  return best;
}

Int16 BestRowCount() { return FindBestRow(); }
Int16 BestColumnCount() { return FindBestColumn(); }
// Testing against 0 rather than 1 also holds for negative odd numbers, whose remainder in C++ is
// -1.
Flag IsOdd(Int16 n) { return ToFlag(n % 2 != 0); }
Flag IsEven(Int16 n) { return ToFlag(n % 2 == 0); }

// A loss resets only the flag and leaves the amount as it was, so PatternWinningsAmount belongs to
// this game only while PatternWon is true.
void CheckPatternPlay() {
  const Int32 index = PatternIndex(GetPattern());
  const Flag won = TestPattern(index);
  if (GetPattern() != "None" && won == kTrue) {
    PatternWon = kTrue;
    PatternWinningsAmount = GetPatternWinnings();
  } else {
    PatternWon = kFalse;
  }
}

// The prize is worked out from the current draw at each call, without testing the threshold. "Top"
// with 15 drawn numbers in the upper half reads PatternPrize(1, 15), which is 10.
Int32 GetPatternWinnings() {
  if (GetPattern() == "None") return 0;
  try {
    const Int32 index = PatternIndex(GetPattern());
    return PatternPrize(index, PatternCount(index));
  } catch (const platform::RuntimeError& e) {
    platform::MsgBox("Error [#" + platform::Str(e.number()) + "] triggered\rwith description: [" + e.description() +
                         "] at\rlocation: [" + e.source() + "]",
                     platform::kCritical, std::string(kProductTitle) + " [@GetPatternWinnings]");
    return 0;
  }
}

// The chooser's option and the stored pattern are set together, so both start at "None".
void InitializePatternSystem() {
  platform::Form& chooser = pattern_chooser_view();
  chooser.load();
  chooser.control("optNone").setValue(-1);
  chooser.hide();
  SetPattern("None");
}

// Each threshold equals the smallest count that InitializePatternWinnings gives a prize: 13 for
// the halves, 6 for rows and 5 for columns. Lowering one alone would let a win be priced from a
// cell that was not filled there.
void InitializePatternThresholds() {
  PatternThreshold.ReDim(1, 8);
  for (int p = 1; p <= 6; ++p) PatternThreshold(p) = 13;
  PatternThreshold(7) = 6;
  PatternThreshold(8) = 5;
}

void InitializePatternWinnings() {
  PatternPrize.ReDim(1, 8, 5, 20);
  // Each pair is a count and its prize, so {16, 40} pays 40 for 16 drawn numbers.
  static const Int32 kHalfBoard[][2] = {{13, 1}, {14, 2}, {15, 10}, {16, 40}, {17, 100}, {18, 500}, {19, 2500}, {20, 25000}};
  static const Int32 kRows[][2] = {{6, 2}, {7, 12}, {8, 200}, {9, 1000}, {10, 7500}};
  static const Int32 kColumns[][2] = {{5, 1}, {6, 7}, {7, 100}, {8, 2000}};
  for (int p = 1; p <= 6; ++p)
    for (const auto& cell : kHalfBoard) PatternPrize(p, cell[0]) = cell[1];
  for (const auto& cell : kRows) PatternPrize(7, cell[0]) = cell[1];
  for (const auto& cell : kColumns) PatternPrize(8, cell[0]) = cell[1];
}

Flag GetPatternWon() { return PatternWon; }
void SetPatternWon(Flag flag) { PatternWon = flag; }
void SetPatternWinningsAmount(Int32 amount) { PatternWinningsAmount = amount; }
Int32 GetPatternWinningsAmount() { return PatternWinningsAmount; }
void ReportPatternPlay() { UpdateSystemStatus(Keno(), "Playing Keno by pattern...", StatusFlag::Normal); }

}  // namespace keno
