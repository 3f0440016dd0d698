/*
 * Checks number and text conversions against tables of inputs and expected results, where the rows
 * at the edges of each range matter most. Text is read up to the first character that can't
 * continue a number, so bad text gives 0 instead of an error. Errors start at the narrowing step:
 * a value is rounded, halves to even, and an overflow is raised if the rounded value doesn't fit.
 * Number formatting also depends on a thousands separator that keeps its value between calls, so a
 * test that changes it has to put the comma back.
 */
#include "platform/convert.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/error.h"

namespace platform {
namespace {

// Turns a raised error into a plain number, so one table can hold both passing and failing values.
// 0 means that nothing was raised. Only RuntimeError is caught, so another exception type still
// fails the test.
int OverflowNumber(double value, bool sixteen_bits) {
  try {
    if (sixteen_bits) {
      CInt(value);
    } else {
      CLng(value);
    }
  } catch (const RuntimeError& e) {
    return e.number();
  }
  return 0;
}

TEST(StrTest, BlankBeforeNonNegativeMinusBeforeNegative) {
  struct Case {
    std::int64_t n;
    const char* text;
  };
  // The smallest 64-bit value has no positive counterpart, so code that negates first and adds the
  // minus afterwards would overflow on the last row.
  const std::vector<Case> cases = {
      {7, " 7"},
      {-7, "-7"},
      {0, " 0"},
      {std::numeric_limits<std::int64_t>::max(), " 9223372036854775807"},
      {std::numeric_limits<std::int64_t>::min(), "-9223372036854775808"},
  };
  for (const auto& c : cases) EXPECT_EQ(Str(c.n), c.text) << c.n;
}

TEST(ValTest, ReadsTheLeadingNumber) {
  struct Case {
    const char* text;
    double value;
  };
  // An exponent counts only if digits follow it: "3e+" stays 3, while "2D+1" is 2 times 10 to the
  // 1, or 20. A sign must touch its number, so "- 5" reads as 0.
  const std::vector<Case> cases = {
      {"12abc", 12},     {"abc", 0},        {"", 0},           {"  3 Spots", 3},
      {"7 Spots", 7},    {"-2.5x", -2.5},   {"+4", 4},         {"\t\t 9", 9},
      {".5", 0.5},       {"-.25", -0.25},   {"5.", 5},         {".", 0},
      {"-", 0},          {"+.", 0},         {"1e3", 1000},     {"1E-2", 0.01},
      {"2d2", 200},      {"2D+1", 20},      {"3e", 3},         {"3e+", 3},
      {"4ex", 4},        {"1.5.5", 1.5},    {"1,000", 1},      {"0012", 12},
      {"- 5", 0},        {"1 2", 1},        {"--3", 0},
  };
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(Val(c.text), c.value) << '"' << c.text << '"';
}

TEST(ValTest, HugeAndTinyNumbersDoNotMisbehave) {
  // Five thousand nines lie far beyond the largest double, about 1.8e308, so the result becomes
  // infinite and keeps its sign.
  const std::string many_digits(5000, '9');
  EXPECT_TRUE(std::isinf(Val(many_digits)));
  EXPECT_TRUE(std::isinf(Val("-" + many_digits)));
  EXPECT_LT(Val("-" + many_digits), 0);
  EXPECT_TRUE(std::isinf(Val("1e99999999999999999999999")));
  EXPECT_EQ(Val("1e-99999999999999999999999"), 0.0);
  EXPECT_EQ(Val("0." + std::string(5000, '0') + "1"), 0.0);
  // Leading zeros and a cancelling exponent are still an ordinary number.
  EXPECT_DOUBLE_EQ(Val("1" + std::string(400, '0') + "e-400"), 1.0);
  EXPECT_DOUBLE_EQ(Val(std::string(5000, '0') + "42"), 42.0);
}

TEST(ValTest, IgnoresTheLocaleDecimalPoint) {
  // A comma is never a decimal point here, whatever the user's locale says.
  EXPECT_DOUBLE_EQ(Val("2,5"), 2.0);
  EXPECT_DOUBLE_EQ(Val("2.5"), 2.5);
}

TEST(RoundTest, HalvesGoToTheEvenNeighbour) {
  struct Case {
    double value;
    std::int32_t rounded;
  };
  // The limits show that rounding comes before the range check: 32766.5 and -32768.5 both go to
  // the even neighbour and still fit 16 bits.
  const std::vector<Case> cases = {
      {2.5, 2},     {3.5, 4},    {-2.5, -2}, {-3.5, -4},  {0.5, 0},   {-0.5, 0},  {1.5, 2},
      {2.4999, 2},  {2.5001, 3}, {-2.6, -3}, {-0.4, 0},   {0.0, 0},   {-0.0, 0},  {7, 7},
      {32766.5, 32766},          {-32768.5, -32768},      {1e-300, 0}, {-1e-300, 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(CInt(c.value), c.rounded) << c.value;
    EXPECT_EQ(CLng(c.value), c.rounded) << c.value;
  }
  EXPECT_EQ(CLng(2147483646.5), 2147483646);
  EXPECT_EQ(CLng(-2147483648.5), std::numeric_limits<std::int32_t>::min());
}

TEST(RoundTest, OutOfRangeOrNotFiniteRaisesOverflow) {
  const double inf = std::numeric_limits<double>::infinity();
  const double nan = std::numeric_limits<double>::quiet_NaN();
  struct Case {
    double value;
    bool sixteen_bits;
    int error;
  };
  // The same order decides the overflows: 32767.5 rounds to the even 32768 and is too large, and
  // -32768.6 rounds to -32769.
  const std::vector<Case> cases = {
      {32767, true, 0},          {32767.5, true, kOverflow}, {32768, true, kOverflow},
      {-32768, true, 0},         {-32769, true, kOverflow},  {-32768.6, true, kOverflow},
      {1e300, true, kOverflow},  {inf, true, kOverflow},     {-inf, true, kOverflow},
      {nan, true, kOverflow},    {2147483647, false, 0},     {2147483647.5, false, kOverflow},
      {-2147483648.0, false, 0}, {-2147483649.0, false, kOverflow},
      {inf, false, kOverflow},   {nan, false, kOverflow},    {1e19, false, kOverflow},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(OverflowNumber(c.value, c.sixteen_bits), c.error)
        << c.value << (c.sixteen_bits ? " CInt" : " CLng");
  }
}

TEST(TextToInt16Test, RoundsTheLeadingNumberOrRaises) {
  EXPECT_EQ(TextToInt16("  3 Spots"), 3);
  EXPECT_EQ(TextToInt16("abc"), 0);
  EXPECT_EQ(TextToInt16("2.5"), 2);
  EXPECT_EQ(TextToInt16("-32768"), -32768);
  // The 400 nines reach the rounding step as infinity, so this row covers the path from reading to
  // overflow.
  for (const std::string& text : std::vector<std::string>{"32768", "1e10", std::string(400, '9')}) {
    try {
      TextToInt16(text);
      ADD_FAILURE() << text << " did not raise";
    } catch (const RuntimeError& e) {
      EXPECT_EQ(e.number(), kOverflow) << text;
    }
  }
}

TEST(FormatThousandsTest, GroupsByThreesWithTheSeparator) {
  struct Case {
    std::int64_t n;
    const char* text;
  };
  const std::vector<Case> cases = {
      {0, "0"},
      {999, "999"},
      {1000, "1,000"},
      {-1234, "-1,234"},
      {-999, "-999"},
      {1234567, "1,234,567"},
      {100000, "100,000"},
      {std::numeric_limits<std::int64_t>::max(), "9,223,372,036,854,775,807"},
      {std::numeric_limits<std::int64_t>::min(), "-9,223,372,036,854,775,808"},
  };
  for (const auto& c : cases) EXPECT_EQ(FormatThousands(c.n), c.text) << c.n;

  // The separator stays set after this call, so the comma is restored at the end for tests that
  // run later in the same process.
  SetThousandsSeparator(".");
  EXPECT_EQ(FormatThousands(-1234567), "-1.234.567");
  SetThousandsSeparator("\u00A0");  // a multi-byte separator is copied whole
  EXPECT_EQ(FormatThousands(12345), "12\u00A0345");
  SetThousandsSeparator(",");
  EXPECT_EQ(FormatThousands(12345), "12,345");
}

TEST(CaseTest, ChangesAsciiLettersOnly) {
  // The bytes above 127 form two accented letters in UTF-8 and must come through unchanged. The
  // characters [ ` and { sit directly beside the letter ranges in ASCII, so a range check that is
  // off by one would alter them.
  const std::string mixed = "Keno 10 Spots! \xC3\xA9\xC3\x89 z[`{";
  EXPECT_EQ(ToUpper(mixed), "KENO 10 SPOTS! \xC3\xA9\xC3\x89 Z[`{");
  EXPECT_EQ(ToLower(mixed), "keno 10 spots! \xC3\xA9\xC3\x89 z[`{");
  EXPECT_EQ(ToUpper(""), "");
  // The explicit length keeps the zero byte inside the string; built from the literal alone, it
  // would end after the first letter.
  const std::string with_nul("a\0b", 3);
  EXPECT_EQ(ToUpper(with_nul), std::string("A\0B", 3));
}

}  // namespace
}  // namespace platform
