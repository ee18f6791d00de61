#include "console/items.h"

#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>

namespace console {
namespace {

struct NumberCase {
  const char* entry;
  double value;
};

TEST(NumberItem, Table) {
  const NumberCase cases[] = {
      {"42", 42}, {"  42", 42}, {"\t\n42", 42}, {"+7", 7}, {"-3.5", -3.5}, {".5", 0.5},
      {"5.", 5}, {"1.5", 1.5}, {"2.5E-3", 0.0025}, {"2.5d-3", 0.0025}, {"2.5e+3", 2500},
      {"25D2", 2500},
      // Whatever follows the number is ignored.
      {"1,5", 1}, {"12abc", 12}, {"3 4", 3}, {"1.2.3", 1.2},
      // Not a number.
      {"", 0}, {"abc", 0}, {"- 5", 0}, {"E3", 0}, {".", 0}, {"+-5", 0},
      // An exponent letter needs digits; "d" counts as one.
      {"1E", 0}, {"1E+", 0}, {"12dog", 0},
      // At most 18 digits, leading zeros included.
      {"123456789012345678", 123456789012345678.0}, {"1234567890123456789", 0},
      {"000000000000000001", 1}, {"0000000000000000001", 0}, {"1234567890.12345678", 1234567890.12345678},
      // The power of ten, exponent less fraction digits, stays within ±306.
      {"1E307", 0}, {"9.9E306", 9.9e306}, {"1E-306", 1e-306}, {"1E-307", 0},
      // The power counts, not the value: 10E-307 is 1E-306 but gives 0.
      {"10E-307", 0}, {"0.1E307", 1e306}, {"1E325", 0}, {"1E-00000000005", 1e-5},
      // More than the largest double gives 0, never an infinity.
      {"999999999999999999E306", 0}, {"-999999999999999999E306", 0},
      // Correctly rounded: the nearest double to the digits typed.
      {"0.1", 0.1}, {"3.141592653589793", 3.141592653589793}, {"6356911.946", 6356911.946},
      {"9007199254740993", 9007199254740992.0}, {"123456789012345.678E-300", 123456789012345.678e-300},
      // Other bases: 16-bit, the upper half negative.
      {"&HFF", 255}, {"&hff", 255}, {"&HFFFF", -1}, {"&H8000", -32768}, {"&H7FFF", 32767},
      {"&H10000", 0}, {"&17", 15}, {"&O17", 15}, {"&q17", 15}, {"&B101", 5}, {"&b102", 2},
      {"&18", 1}, {"&H", 0}, {"&", 0}, {"&Hxyz", 0}, {" &HA,3", 10}, {"&HZ", 0},
  };
  for (const auto& c : cases) EXPECT_EQ(numberItem(c.entry), c.value) << '"' << c.entry << '"';
}

TEST(NumberItem, ExtremeEntriesRaiseNoFaultFlags) {
  std::feclearexcept(FE_ALL_EXCEPT);
  for (const char* entry : {"999999999999999999E306", "1E-306", "000000000000000001E-306",
                            "1E324", "9.99999999999999999E306", "&HFFFFFFFFFFFF"})
    numberItem(entry);
  EXPECT_EQ(std::fetestexcept(FE_OVERFLOW | FE_DIVBYZERO | FE_INVALID), 0);
}

TEST(NumberItem, NegativeZeroKeepsItsSign) {
  EXPECT_TRUE(std::signbit(numberItem("-0")));
}

struct TextCase {
  const char* entry;
  const char* item;
};

TEST(TextItem, Table) {
  const TextCase cases[] = {
      {"s", "s"}, {" s", "s"}, {"\t\ns", "s"}, {"s ", "s "}, {"", ""}, {"IUGG67, 1967", "IUGG67"},
      {"IUGG67 , 1967", "IUGG67 "}, {"\"IUGG67, 1967\"", "IUGG67, 1967"},
      {"\"IUGG67, 1967", "IUGG67, 1967"}, {"\"a\"b", "a"}, {" \"\"", ""}, {",x", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(textItem(c.entry), c.item) << '"' << c.entry << '"';
}

}  // namespace
}  // namespace console
