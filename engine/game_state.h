#pragma once
// The game's program-wide state and the small operations on it: accessors,
// array initialisers, the availability tables, bounds, sort and swap, and the
// texts that numbers and money become.
#include <string>

#include "engine/types.h"
#include "platform/array.h"
#include "platform/control.h"

namespace keno {

using NumberArray = platform::Array<Int16>;

// ---- Game state --------------------------------------------------------------
extern Int16 NumberOfSpots;
extern NumberArray PlayerNumbers;        // 1 to NumberOfSpots
extern NumberArray WinningNumbers;       // 1 to 20
extern NumberArray MatchedNumbers;       // 1 to NumberOfMatches are meaningful
extern platform::Array<Flag> PlayerNumberAvailable;   // 1 to 80
extern platform::Array<Flag> WinningNumberAvailable;  // 1 to 80
extern Flag PlayerNumbersValid;
extern Flag WinningNumbersValid;
extern Int16 NumberOfMatches;
extern Int16 MatchPercent;
extern Flag RegularWon;
extern Int32 Wins;
extern Int32 Losses;
extern std::string MatchText;
extern std::string MatchRatioText;
extern std::string PrizeText;
extern std::string MatchedNumbersText;
extern std::string ResultsText;
extern platform::Array2<Int32> KenoPrize;  // spots 1 to 10 by matches 0 to 10
extern Int32 ElapsedTimeTotal;

// ---- Shared settings and texts ---------------------------------------------------
extern std::string ProgramTitle;
extern std::string CrLf;
extern std::string GamePath;
extern std::string SystemMode;
extern Int32 PlayerMoney;
extern Flag InputDialogOpen;
extern Flag WinningGridLoaded;
extern Flag ToolbarShown;
extern std::string ReturnFormName;
extern Int16 InstantWinFiller;
extern platform::Control* KeypadTarget;  // the text box the keypad types into

inline constexpr const char* kProductTitle = "Brisavel";
inline constexpr const char* kQuickPlayMode = "[QuickPlay]";

// Puts every variable of the engine back to its program-start value.
void ResetGameState();

// ---- Accessors -------------------------------------------------------------------------
Flag GetPlayerNumbersValid();
void SetPlayerNumbersValid(Flag flag);
Flag GetWinningNumbersValid();
void SetWinningNumbersValid(Flag flag);
Flag GetRegularWon();
void SetRegularWon(Flag flag);
Int16 GetNumberOfSpots();
// Stores 79 for any value of 80 or more; smaller values as they are.
void SetNumberOfSpots(Int16 n);
void SetGamePath(const std::string& path);
// -1 when Wins is greater than Losses, 1 when they are equal, 0 otherwise.
Int16 GetWinningStreak();

// ---- Initialisers and availability -------------------------------------------------------
void InitializePlayerNumbers();
void InitializeWinningNumbers();
void InitializeMatchedNumbers();
void ResetPlayerAvailability();
void ResetWinningAvailability();
Int16 FindAvailablePlayerNumber();

// ---- Bounds, predicates and arrays ----------------------------------------------------------
Flag IsKenoNumber(Int16 n);
Flag InArrayBounds(const NumberArray& array, Int16 i, Int16 dimension);
void SortArray(NumberArray& array);
void SwapArrayElements(NumberArray& array, Int16 i, Int16 j);
Int16 GetPlayerNumber(Int16 i);
// PlayerNumbersValid, and NumberOfSpots from 1 to the upper bound of
// PlayerNumbers: the spots list changes the count while the input dialog is
// open and leaves the array, so a count past its end is no usable set.
Flag PlayerNumbersUsable();
void ShowNumberOfSpots(Int16 n);

// ---- Texts ----------------------------------------------------------------------------------
std::string TrimNumber(const std::string& text);
std::string DropFirstCharacter(const std::string& text);
std::string LongToText(Int32 n);
std::string PluralSuffix(Int16 count, const std::string& text);
std::string FormatMoney(Int32 amount);

// The board: row r holds 10r-9 to 10r; a number's column is n mod 10, 0 read as 10.
constexpr int ColumnOf(int n) { return n % 10 == 0 ? 10 : n % 10; }
constexpr int RowOf(int n) { return (n - 1) / 10 + 1; }

}  // namespace keno
