/*
 * Works on the one shared game_state object through its named references. The initialisers size
 * the arrays from NumberOfSpots, so the count must be set before they run. Predicates return Flag
 * values, which callers test with IsTrue or compare with kTrue. Failures of the array and number
 * lookups are shown in a box, and most then return a value the caller has to cope with.
 */
#include "engine/game_state.h"

#include "engine/main_window.h"
#include "engine/status.h"
#include "platform/app.h"
#include "platform/convert.h"

namespace keno {

// ---- Accessors -----------------------------------------------------------------

Flag GetPlayerNumbersValid() { return PlayerNumbersValid; }
void SetPlayerNumbersValid(Flag flag) { PlayerNumbersValid = flag; }
Flag GetWinningNumbersValid() { return WinningNumbersValid; }
void SetWinningNumbersValid(Flag flag) { WinningNumbersValid = flag; }
Flag GetRegularWon() { return RegularWon; }
void SetRegularWon(Flag flag) { RegularWon = flag; }
Int16 GetNumberOfSpots() { return NumberOfSpots; }
void SetNumberOfSpots(Int16 n) { NumberOfSpots = n >= 80 ? Int16{79} : n; }
void SetGamePath(const std::string& path) { GamePath = path; }

Int16 GetWinningStreak() {
  if (Wins > Losses) return -1;
  return Wins == Losses ? 1 : 0;
}

// ---- Initialisers and availability ---------------------------------------------------

void InitializePlayerNumbers() { PlayerNumbers.ReDim(1, NumberOfSpots); }
void InitializeWinningNumbers() { WinningNumbers.ReDim(1, 20); }
// Each player number can match at most once, so one slot per spot is enough.
void InitializeMatchedNumbers() { MatchedNumbers.ReDim(1, NumberOfSpots); }
void ResetPlayerAvailability() { PlayerNumberAvailable.Fill(kTrue); }
void ResetWinningAvailability() { WinningNumberAvailable.Fill(kTrue); }

// Gives the lowest free number. When none is free it shows a box and still returns 1, so a result
// of 1 does not prove that 1 is free.
Int16 FindAvailablePlayerNumber() {
  for (Int16 n = 1; n <= 80; ++n)
    if (IsTrue(PlayerNumberAvailable(n))) return n;
  platform::MsgBox("Cannot find any available numbers", platform::kCritical, kProductTitle);
  return 1;
}

// ---- Bounds, predicates and arrays -------------------------------------------------------

Flag IsKenoNumber(Int16 n) { return ToFlag(n >= 1 && n <= 80); }

// Only one-dimensional arrays exist here, so any other dimension raises instead of returning a
// flag.
Flag InArrayBounds(const NumberArray& array, Int16 i, Int16 dimension) {
  if (dimension != 1) platform::Raise(platform::kSubscriptOutOfRange);
  return ToFlag(array.InBounds(i));
}

// Bubble sort, ascending. With bounds 1 to 20 the first pass compares pairs up to 19 and 20, and
// the last only 1 and 2, as each pass leaves its largest value at the end.
void SortArray(NumberArray& array) {
  const int lower = array.LBound(), upper = array.UBound();
  for (int j = lower + 1; j <= upper; ++j)
    for (int i = lower; i <= upper - j + 1; ++i)
      if (array(i + 1) < array(i)) SwapArrayElements(array, static_cast<Int16>(i), static_cast<Int16>(i + 1));
}

// Both indexes are checked before either element is touched, so a bad one leaves the array
// unchanged.
void SwapArrayElements(NumberArray& array, Int16 i, Int16 j) {
  if (IsTrue(InArrayBounds(array, i, 1)) && IsTrue(InArrayBounds(array, j, 1))) {
    std::swap(array(i), array(j));
    return;
  }
  platform::MsgBox("Array element out of bounds", platform::kCritical, "SwapArrayElements");
}

Int16 GetPlayerNumber(Int16 i) {
  if (i > PlayerNumbers.UBound() || i < PlayerNumbers.LBound()) {
    platform::MsgBox("Error: player number index [" + TrimNumber(platform::Str(i)) + "] out of bounds",
                     platform::kCritical, "Internal Keno Error");
    // 81 lies just past the board, so IsKenoNumber rejects it.
    return 81;
  }
  return PlayerNumbers(i);
}

Flag PlayerNumbersUsable() {
  return ToFlag(IsTrue(PlayerNumbersValid) && NumberOfSpots >= 1 && NumberOfSpots <= PlayerNumbers.UBound());
}

// List entries count from 0, so 4 spots selects entry 3; counts outside 1 to 10 are ignored.
void ShowNumberOfSpots(Int16 n) {
  if (n < 1 || n > 10) return;
  UpdateSystemStatus(Keno(), "Updating number of spots", StatusFlag::Normal);
  platform::Control& spots = *KenoControls().cboSpots;
  spots.setText(spots.list(n - 1));
}

// ---- Texts ----------------------------------------------------------------------------------

std::string TrimNumber(const std::string& text) {
  // A negative number has its sign in first place and is kept whole; otherwise the first character
  // is Str's sign position and is dropped.
  if (!text.empty() && text[0] == '-') return text;
  return DropFirstCharacter(text);
}

std::string DropFirstCharacter(const std::string& text) { return text.empty() ? text : text.substr(1); }

std::string LongToText(Int32 n) {
  const std::string s = platform::Str(n);
  return n >= 0 ? DropFirstCharacter(s) : s;
}

std::string PluralSuffix(Int16 count, const std::string& text) { return count == 1 ? std::string() : text; }

std::string FormatMoney(Int32 amount) { return "$" + TrimNumber(platform::Str(amount)) + ".00"; }

}  // namespace keno
