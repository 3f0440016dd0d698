/*
 * Converts between numbers and text by fixed rules, without asking the system locale. Val cuts the
 * leading number into digit runs, rebuilds them as clean text for from_chars and settles
 * out-of-range results itself. TextToInt16 hands that double to CInt, which like CLng rounds and
 * range-checks in RoundInto. The one shared state is the thousands separator:
 * SetThousandsSeparator replaces it, and both thousands formatters read it on every call.
 */
#include "platform/convert.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>
#include <utility>

#include "platform/error.h"

namespace platform {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// Returns the index of the first non-digit, or text.size(). An unchanged index means no digits,
// which is how Val notices an exponent without any.
std::size_t SkipDigits(std::string_view text, std::size_t i) {
  while (i < text.size() && IsDigit(text[i])) ++i;
  return i;
}

// The exponent as a number, held at a limit far past any double so that a
// thousand-digit exponent cannot overflow.
long long SaturatedExponent(std::string_view digits, bool negative) {
  constexpr long long kLimit = 1'000'000'000;
  long long value = 0;
  for (char c : digits) {
    value = value * 10 + (c - '0');
    // Checked after each digit, so value is at most the limit before the next multiplication.
    if (value > kLimit) {
      value = kLimit;
      break;
    }
  }
  return negative ? -value : value;
}

// Where the first significant digit sits relative to the decimal point:
// positive for large numbers, negative for tiny ones. Only its sign is used,
// to tell overflow from underflow.
long long DecimalMagnitude(std::string_view int_digits, std::string_view frac_digits,
                           long long exponent) {
  const std::size_t first = int_digits.find_first_not_of('0');
  if (first != std::string_view::npos) {
    // "00123" has its first significant digit at index 2 of 5, giving 3 plus the exponent.
    return static_cast<long long>(int_digits.size() - first) + exponent;
  }
  const std::size_t frac_first = frac_digits.find_first_not_of('0');
  if (frac_first == std::string_view::npos) return 0;
  // The zeros after the point count downwards: "0.001" gives -2 plus the exponent.
  return exponent - static_cast<long long>(frac_first);
}

// Working from the floor covers negatives too: 2.5 gives 2, 3.5 gives 4, and -2.5 has floor -3,
// which is odd, so it gives -2.
double RoundHalfEven(double value) {
  const double lower = std::floor(value);
  const double diff = value - lower;
  if (diff > 0.5) return lower + 1.0;
  if (diff < 0.5) return lower;
  return std::fmod(lower, 2.0) == 0.0 ? lower : lower + 1.0;
}

template <class Int>
Int RoundInto(double value) {
  // NaN has to stop here, since it would pass both range comparisons below and reach the cast.
  if (!std::isfinite(value)) Raise(kOverflow);
  const double rounded = RoundHalfEven(value);
  // The range is tested after rounding: for 16 bits 32767.4 fits, while 32767.5 becomes 32768 and
  // raises. Int must be narrow enough for a double to hold its limits exactly, which rules out 64
  // bits.
  if (rounded < static_cast<double>(std::numeric_limits<Int>::min()) ||
      rounded > static_cast<double>(std::numeric_limits<Int>::max())) {
    Raise(kOverflow);
  }
  return static_cast<Int>(rounded);
}

std::string& ThousandsSeparator() {
  static std::string separator = ",";
  return separator;
}

}  // namespace

std::string Str(std::int64_t n) { return n >= 0 ? " " + std::to_string(n) : std::to_string(n); }

double Val(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && IsBlank(text[i])) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
    negative = text[i] == '-';
    ++i;
  }
  const std::size_t int_begin = i;
  i = SkipDigits(text, i);
  const std::string_view int_digits = text.substr(int_begin, i - int_begin);
  std::string_view frac_digits;
  if (i < text.size() && text[i] == '.') {
    const std::size_t frac_begin = ++i;
    i = SkipDigits(text, i);
    frac_digits = text.substr(frac_begin, i - frac_begin);
  }
  // One side of the point is enough, so ".5" and "5." are numbers, while "-" or "." alone gives 0.
  if (int_digits.empty() && frac_digits.empty()) return 0.0;

  // "1D3" is the double-precision way of writing "1E3"; an "E" without digits
  // after it is just trailing text.
  std::string_view exp_digits;
  bool exp_negative = false;
  // Looks ahead with j and commits only when digits follow, so "12E+" reads as 12.
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E' || text[i] == 'd' || text[i] == 'D')) {
    std::size_t j = i + 1;
    bool sign_negative = false;
    if (j < text.size() && (text[j] == '+' || text[j] == '-')) {
      sign_negative = text[j] == '-';
      ++j;
    }
    const std::size_t exp_end = SkipDigits(text, j);
    if (exp_end > j) {
      exp_digits = text.substr(j, exp_end - j);
      exp_negative = sign_negative;
    }
  }

  // from_chars is locale-independent, unlike strtod, so a decimal comma in the
  // user's locale cannot change what a file means.
  std::string number(int_digits.empty() ? std::string_view("0") : int_digits);
  if (!frac_digits.empty()) {
    number += '.';
    number += frac_digits;
  }
  if (!exp_digits.empty()) {
    number += exp_negative ? "e-" : "e";
    number += exp_digits;
  }
  double value = 0.0;
  const auto [end, ec] = std::from_chars(number.data(), number.data() + number.size(), value);
  (void)end;
  // The error code does not tell too large from too small, so the magnitude decides: "1E400" gives
  // 401 and becomes infinity, "1E-400" gives -399 and becomes 0.
  if (ec == std::errc::result_out_of_range) {
    const long long magnitude =
        DecimalMagnitude(int_digits, frac_digits, SaturatedExponent(exp_digits, exp_negative));
    value = magnitude > 0 ? std::numeric_limits<double>::infinity() : 0.0;
  } else if (ec != std::errc()) {
    value = 0.0;
  }
  return negative ? -value : value;
}

std::int16_t CInt(double value) { return RoundInto<std::int16_t>(value); }

std::int32_t CLng(double value) { return RoundInto<std::int32_t>(value); }

std::int16_t TextToInt16(std::string_view text) { return CInt(Val(text)); }

std::string FormatUnsignedThousands(std::uint64_t n) {
  const std::string digits = std::to_string(n);
  const std::string& separator = ThousandsSeparator();
  std::string out;
  for (std::size_t i = 0; i < digits.size(); ++i) {
    // A separator goes in wherever a multiple of three digits remains: 1234567 gets one before the
    // 2 and the 5. The test on i keeps 123456 from starting with one.
    if (i > 0 && (digits.size() - i) % 3 == 0) out += separator;
    out += digits[i];
  }
  return out;
}

std::string FormatThousands(std::int64_t n) {
  // Negate in unsigned arithmetic so the most negative value has a magnitude.
  const std::uint64_t magnitude =
      n < 0 ? std::uint64_t{0} - static_cast<std::uint64_t>(n) : static_cast<std::uint64_t>(n);
  return (n < 0 ? "-" : "") + FormatUnsignedThousands(magnitude);
}

void SetThousandsSeparator(std::string separator) { ThousandsSeparator() = std::move(separator); }

std::string ToUpper(std::string_view text) {
  // Only ASCII letters change, so other bytes, such as those of UTF-8 sequences, stay as they are.
  std::string out(text);
  for (char& c : out) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return out;
}

std::string ToLower(std::string_view text) {
  std::string out(text);
  for (char& c : out) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return out;
}

}  // namespace platform
