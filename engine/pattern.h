#pragma once
// Pattern play: a board pattern played beside the regular game, counted over
// the drawn numbers and priced from a fixed table.
#include <string>

#include "engine/types.h"
#include "platform/app.h"
#include "platform/array.h"

namespace keno {

// The module's variables with their program-start values, each also reached by its own name.
struct PatternState {
  std::string CurrentPattern;
  Flag PatternWon = kFalse;
  Int32 PatternWinningsAmount = 0;
  platform::Array<Int16> PatternThreshold;  // patterns 1 to 8
  platform::Array2<Int32> PatternPrize;     // patterns 1 to 8 by counts 5 to 20
};
inline PatternState pattern_state;
inline std::string& CurrentPattern = pattern_state.CurrentPattern;
inline Flag& PatternWon = pattern_state.PatternWon;
inline Int32& PatternWinningsAmount = pattern_state.PatternWinningsAmount;
inline platform::Array<Int16>& PatternThreshold = pattern_state.PatternThreshold;
inline platform::Array2<Int32>& PatternPrize = pattern_state.PatternPrize;

std::string GetPattern();
void SetPattern(const std::string& name);
Int32 PatternIndex(const std::string& name);
Flag TestPattern(Int32 index);
Flag TopPatternWon();
Flag BottomPatternWon();
Flag LeftPatternWon();
Flag RightPatternWon();
Flag OddPatternWon();
Flag EvenPatternWon();
Flag RowsPatternWon();
Flag ColumnsPatternWon();
Flag PatternNoneWon();
Int16 PatternCount(Int32 index);
Int32 PatternMaximum(Int32 index);
Int16 GetPatternThreshold(Int32 index);
Int16 CountTopWinning();
Int16 CountBottomWinning();
Int16 CountLeftWinning();
Int16 CountRightWinning();
Int16 CountOddWinning();
Int16 CountEvenWinning();
Int16 CountRowWinning(Int16 r);
Int16 CountColumnWinning(Int16 c);
Int16 FindBestRow();
Int16 FindBestColumn();
Int16 BestRowCount();
Int16 BestColumnCount();
Flag IsOdd(Int16 n);
Flag IsEven(Int16 n);
void CheckPatternPlay();
Int32 GetPatternWinnings();

// The pattern chooser, bound by the window subsystem when it registers it.
inline platform::FormView<> pattern_chooser_view;
void InitializePatternSystem();
void InitializePatternThresholds();
void InitializePatternWinnings();
Flag GetPatternWon();
void SetPatternWon(Flag flag);
void SetPatternWinningsAmount(Int32 amount);
Int32 GetPatternWinningsAmount();
void ReportPatternPlay();

}  // namespace keno
