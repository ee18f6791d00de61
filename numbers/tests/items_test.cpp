#include "numbers/items.h"

#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>
#include <string>

namespace numbers {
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
      {"12abc", 12}, {"3 4", 3}, {"1.2.3", 1.2},
      // Not a number.
      {"", 0}, {"abc", 0}, {"- 5", 0}, {"E3", 0}, {".", 0}, {"+-5", 0},
      // An exponent letter needs digits; "d" counts as one.
      {"1E", 0}, {"1E+", 0}, {"12d", 0}, {"12e+", 0}, {"12dog", 0},
      {"123456789012345678", 123456789012345678.0}, {"000000000000000001", 1},
      {"1234567890.12345678", 1234567890.12345678}, {"9.9E306", 9.9e306}, {"1E-306", 1e-306},
      {"0.1E307", 1e306}, {"1E-00000000005", 1e-5},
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

// What the number item gave before, and what it gives now.
struct ChangedCase {
  const char* entry;
  double before;
  double now;
};

// A comma where a decimal point could stand is the decimal point; after the
// point it ends the number, as any other character does.
TEST(NumberItem, DecimalComma) {
  const ChangedCase cases[] = {
      {"1,5", 1, 1.5}, {"41,9", 41, 41.9}, {"-0,5", -0.0, -0.5}, {"1,5,7", 1, 1.5},
      {",5", 0, 0.5}, {"5,", 5, 5}, {"1,5E3", 1, 1500}, {"1.5,7", 1.5, 1.5}, {"1,5.7", 1, 1.5},
      {"&H1,5", 1, 1},
  };
  for (const auto& c : cases) EXPECT_EQ(numberItem(c.entry), c.now) << '"' << c.entry << '"';
}

// Every entry is its correctly rounded double, whatever the number of digits
// and the exponent; beyond the largest double it is an infinity with its sign.
TEST(NumberItem, LongNumbersAndLargeExponents) {
  const double inf = HUGE_VAL;
  const ChangedCase cases[] = {
      {"1234567890123456789", 0, 1234567890123456789.0},
      {"0000000000000000001", 0, 1},
      {"45.000000000000000001", 0, 45},
      {"600000.0000000000001", 0, 600000},
      {"1E307", 0, 1e307},
      {"1E-307", 0, 1e-307},
      {"10E-307", 0, 1e-306},
      {"1E308", 0, 1e308},
      {"1.7976931348623157E308", 0, 1.7976931348623157e308},
      {"1E-320", 0, 1e-320},
      {"4.9406564584124654E-324", 0, 0x0.0000000000001p-1022},
      {"1E-400", 0, 0},
      {"-1E-400", 0, -0.0},
      {"0E99999999999", 0, 0},
      {"0.0000000000000000000000000000001E330", 0, 1e299},
      {"1E325", 0, inf},
      {"1.7976931348623159E308", 0, inf},
      {"999999999999999999E306", 0, inf},
      {"-999999999999999999E306", 0, -inf},
      {"1E99999999999999999999", 0, inf},
  };
  for (const auto& c : cases) {
    const double value = numberItem(c.entry);
    EXPECT_EQ(value, c.now) << '"' << c.entry << '"';
    EXPECT_EQ(std::signbit(value), std::signbit(c.now)) << '"' << c.entry << '"';
  }
  // All 255 codes an entry can hold are digits that count.
  EXPECT_EQ(numberItem("0." + std::string(253, '3')), 1.0 / 3);
}

TEST(NumberItem, ExtremeEntriesRaiseNoFaultFlags) {
  std::feclearexcept(FE_ALL_EXCEPT);
  for (const char* entry : {"999999999999999999E306", "1E-306", "000000000000000001E-306",
                            "1E324", "9.99999999999999999E306", "&HFFFFFFFFFFFF", "1E-320",
                            "1E-400", "1E400", "-1E99999"})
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
}  // namespace numbers
