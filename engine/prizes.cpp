#include "engine/prizes.h"

#include "engine/errors.h"
#include "engine/game_state.h"
#include "engine/prize_table.h"
#include "platform/textfile.h"

namespace keno {

void InitializeWinnings() {
  int failure = 0;
  try {
    platform::TextFileReader in(platform::JoinPath(GamePath, "keno.win"));
    failure = ReadPrizeTable(in, KenoPrize);
    in.Close();
  } catch (const platform::RuntimeError& e) {
    failure = e.number();
  }
  if (failure == 0) return;
  // Only the number is kept; source and description stay as they were.
  ErrorNumber = static_cast<Int16>(failure);
  ErrorHandler();
}

}  // namespace keno
