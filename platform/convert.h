#pragma once
// The number and text conversions of the game's windows.
#include <cstdint>
#include <string>
#include <string_view>

namespace platform {

// Decimal text of a number: a blank before a non-negative number, "-" before
// a negative one (Str(7) is " 7", Str(-7) is "-7").
std::string Str(std::int64_t n);

// The number at the start of a text: leading blanks and tabs skipped, then an
// optional sign, digits, an optional fraction and exponent; 0 when the text
// does not begin with a number. Never fails.
double Val(std::string_view text);

// Rounds to the nearest whole number, halves to the even neighbour, into 16
// or 32 bits; raises kOverflow when the result does not fit.
std::int16_t CInt(double value);
std::int32_t CLng(double value);

// A whole number of the text (CInt of Val): reads the leading number and
// rounds it into 16 bits; raises kOverflow when it does not fit.
std::int16_t TextToInt16(std::string_view text);

// "#,##0": the whole number with the locale's thousands separator.
std::string FormatThousands(std::int64_t n);
// The same for an unsigned count, which may exceed the signed range.
std::string FormatUnsignedThousands(std::uint64_t n);

// The thousands separator of FormatThousands: "," until the program sets
// the locale's.
void SetThousandsSeparator(std::string separator);

std::string ToUpper(std::string_view text);
std::string ToLower(std::string_view text);

}  // namespace platform
