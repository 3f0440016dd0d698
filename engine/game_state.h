#pragma once
// The game's program-wide state and the small operations on it: accessors,
// array initialisers, the availability tables, bounds, sort and swap, and the
// texts that numbers and money become.
#include <string>

#include "engine/types.h"
#include "platform/array.h"

namespace platform {
class Control;
}

namespace keno {

using NumberArray = platform::Array<Int16>;

// ---- Game state and shared settings ------------------------------------------------
// The module's variables with their program-start values. The game names each
// one on its own (keno::NumberOfSpots); the struct lets one assignment put
// them all back.
struct GameState {
  Int16 NumberOfSpots = 0;
  NumberArray PlayerNumbers;   // 1 to NumberOfSpots
  NumberArray WinningNumbers;  // 1 to 20
  NumberArray MatchedNumbers;  // 1 to NumberOfMatches are meaningful
  // The tables and the prize table have their bounds from program start.
  platform::Array<Flag> PlayerNumberAvailable = platform::Array<Flag>(1, 80);
  platform::Array<Flag> WinningNumberAvailable = platform::Array<Flag>(1, 80);
  Flag PlayerNumbersValid = kFalse;
  Flag WinningNumbersValid = kFalse;
  Int16 NumberOfMatches = 0;
  Int16 MatchPercent = 0;
  Flag RegularWon = kFalse;
  Int32 Wins = 0;
  Int32 Losses = 0;
  std::string MatchText;
  std::string MatchRatioText;
  std::string PrizeText;
  std::string MatchedNumbersText;
  std::string ResultsText;
  platform::Array2<Int32> KenoPrize = platform::Array2<Int32>(1, 10, 0, 10);  // spots 1 to 10 by matches 0 to 10
  Int32 ElapsedTimeTotal = 0;

  std::string ProgramTitle;
  std::string CrLf;
  std::string GamePath;
  std::string SystemMode;
  Int32 PlayerMoney = 0;
  Flag InputDialogOpen = kFalse;
  Flag WinningGridLoaded = kFalse;
  Flag ToolbarShown = kFalse;
  std::string ReturnFormName;
  Int16 InstantWinFiller = 0;
  platform::Control* KeypadTarget = nullptr;  // the text box the keypad types into
};

inline GameState game_state;
inline Int16& NumberOfSpots = game_state.NumberOfSpots;
inline NumberArray& PlayerNumbers = game_state.PlayerNumbers;
inline NumberArray& WinningNumbers = game_state.WinningNumbers;
inline NumberArray& MatchedNumbers = game_state.MatchedNumbers;
inline platform::Array<Flag>& PlayerNumberAvailable = game_state.PlayerNumberAvailable;
inline platform::Array<Flag>& WinningNumberAvailable = game_state.WinningNumberAvailable;
inline Flag& PlayerNumbersValid = game_state.PlayerNumbersValid;
inline Flag& WinningNumbersValid = game_state.WinningNumbersValid;
inline Int16& NumberOfMatches = game_state.NumberOfMatches;
inline Int16& MatchPercent = game_state.MatchPercent;
inline Flag& RegularWon = game_state.RegularWon;
inline Int32& Wins = game_state.Wins;
inline Int32& Losses = game_state.Losses;
inline std::string& MatchText = game_state.MatchText;
inline std::string& MatchRatioText = game_state.MatchRatioText;
inline std::string& PrizeText = game_state.PrizeText;
inline std::string& MatchedNumbersText = game_state.MatchedNumbersText;
inline std::string& ResultsText = game_state.ResultsText;
inline platform::Array2<Int32>& KenoPrize = game_state.KenoPrize;
inline Int32& ElapsedTimeTotal = game_state.ElapsedTimeTotal;
inline std::string& ProgramTitle = game_state.ProgramTitle;
inline std::string& CrLf = game_state.CrLf;
inline std::string& GamePath = game_state.GamePath;
inline std::string& SystemMode = game_state.SystemMode;
inline Int32& PlayerMoney = game_state.PlayerMoney;
inline Flag& InputDialogOpen = game_state.InputDialogOpen;
inline Flag& WinningGridLoaded = game_state.WinningGridLoaded;
inline Flag& ToolbarShown = game_state.ToolbarShown;
inline std::string& ReturnFormName = game_state.ReturnFormName;
inline Int16& InstantWinFiller = game_state.InstantWinFiller;
inline platform::Control*& KeypadTarget = game_state.KeypadTarget;


inline constexpr const char* kProductTitle = "Brisavel";
inline constexpr const char* kQuickPlayMode = "[QuickPlay]";

inline void ResetGameState() { game_state = GameState{}; }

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
