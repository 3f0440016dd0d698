#pragma once
// The widths the game's state is kept in: 16-bit and 32-bit signed whole
// numbers, and flags that hold -1 for true and 0 for false.
#include <cstdint>

namespace keno {

using Int16 = std::int16_t;
using Int32 = std::int32_t;
using Flag = std::int16_t;

inline constexpr Flag kTrue = -1;
inline constexpr Flag kFalse = 0;

constexpr Flag ToFlag(bool b) { return b ? kTrue : kFalse; }
// Where a flag is tested for true it is compared with -1.
constexpr bool IsTrue(Flag f) { return f == kTrue; }

}  // namespace keno
