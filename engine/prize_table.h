#pragma once
// The prize table file: what a ticket of each size pays for each number of
// matches.
#include <cstdint>

#include "platform/array.h"
#include "platform/textfile.h"

namespace keno {

// Reads prizes(spots, matches) for spots 1 to 10 and, within each, matches 0
// to 10 from the next 110 values of `in`; `prizes` must be dimensioned
// (1..10, 0..10). Stops at the first value that cannot be read and returns
// its error number, leaving the cells not yet read as they were; returns 0
// when all 110 were read. Never throws.
int ReadPrizeTable(platform::TextFileReader& in, platform::Array2<std::int32_t>& prizes);

}  // namespace keno
