#include "engine/prize_table.h"

#include "platform/error.h"

namespace keno {

int ReadPrizeTable(platform::TextFileReader& in, platform::Array2<std::int32_t>& prizes) {
  constexpr int kMaxSpots = 10;
  constexpr int kMaxMatches = 10;
  try {
    for (int spots = 1; spots <= kMaxSpots; ++spots) {
      for (int matches = 0; matches <= kMaxMatches; ++matches) {
        // Read before indexing, so a bad value never touches the table.
        const std::int32_t prize = in.ReadInt32();
        prizes(spots, matches) = prize;
      }
    }
  } catch (const platform::RuntimeError& error) {
    // A damaged file is the player's problem to fix, not a reason to stop the
    // game; the caller reports the number.
    return error.number();
  }
  return 0;
}

}  // namespace keno
