#include "numbers/format.h"

#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace numbers {
namespace {

using namespace numbers::literals;

struct FreeCase {
  double value;
  const char* text;
};

TEST(FormatFree, Table) {
  const FreeCase cases[] = {
      {0.0, " 0 "},
      {-0.0, " 0 "},
      {5, " 5 "},
      {-5, "-5 "},
      {123456789012, " 123456789012 "},
      {1e15, " 1000000000000000 "},
      {9999999999999998, " 9999999999999998 "},
      {1e16, " 1E+016 "},
      {12.5, " 12.5 "},
      {0.5, " .5 "},
      {-0.25, "-.25 "},
      {0.1, " .1 "},
      {0.1 + 0.2, " .3 "},
      {1.0 / 3, " .3333333333333333 "},
      {3.141592653589793, " 3.141592653589793 "},
      {3.141592653589, " 3.141592653589 "},
      {0.05, " 5E-002 "},
      {1.5e-7, " 1.5E-007 "},
      {-2.5e300, "-2.5E+300 "},
      {std::nextafter(0.1, 0.0), " 9.999999999999999E-002 "},
      // 2^-24 = 5.9604644775390625e-8 lies half-way: the even neighbour wins.
      {0x1p-24, " 5.960464477539062E-008 "},
      // Not whole, so rounded to 16 digits: 1000000000000000.5 ties to even.
      {1000000000000000.5, " 1000000000000000 "},
      {123456.7, " 123456.7 "},
      {std::numeric_limits<double>::max(), " 1.797693134862316E+308 "},
      {std::numeric_limits<double>::denorm_min(), " 4.940656458412465E-324 "},
      // Around 1e-11, where the digits are no longer found in 128-bit integers.
      {1e-11, " 9.999999999999999E-012 "},
      {std::nextafter(1e-11, 0.0), " 9.999999999999998E-012 "},
      // A tie at the 17th digit goes to the even neighbour; nines carry into
      // a new first digit.
      {123456789012345.25, " 123456789012345.2 "},
      {999999999999999.95, " 1000000000000000 "},
  };
  for (const auto& c : cases) EXPECT_EQ(formatFree(c.value), c.text) << c.value;
}

struct MaskCase {
  Text mask;
  std::initializer_list<double> values;
  Text text;
};

// Examples from the programs' screens and the awkward values around them.
// The shortest decimal that reads back, in the program's own precision.
TEST(FormatShortest, ReadsBackToTheSameValue) {
  struct Case {
    double value;
    bool single;
    const char* text;
  };
  const Case cases[] = {
      {0.1, false, "0.1"},          {0.1f, true, "0.1"},
      {0.1f, false, "0.10000000149011612"},
      {36.6f, true, "36.6"},        {-36.6f, true, "-36.6"},
      {7.999999821186066e-2, false, "0.07999999821186066"},
      {1e-5, false, "1e-05"},       {1e-4, false, "0.0001"},
      {123.25, false, "123.25"},    {100000, false, "100000"},
      {1e15, false, "1000000000000000"}, {1e16, false, "1e+16"},
      {-2.5e300, false, "-2.5e+300"}, {5e-324, false, "5e-324"},
      {0.0, false, "0"},            {-0.0, false, "0"},
      {45.000000001, false, "45.000000001"},
      {std::numeric_limits<double>::max(), false, "1.7976931348623157e+308"},
  };
  for (const Case& c : cases) {
    Text out = "x";
    if (c.single) {
      appendShortest(out, static_cast<float>(c.value));
    } else {
      appendShortest(out, c.value);
    }
    EXPECT_EQ(out, std::string("x") + c.text) << c.text;
    if (!c.single) {
      EXPECT_EQ(std::strtod(out.c_str() + 1, nullptr), c.value) << c.text;
    }
  }
}

TEST(FormatMasked, Table) {
  const MaskCase cases[] = {
      {" #####.######", {30.5}, "    30.500000"},
      {" ###.### s", {12.3456}, "  12.346 s"},
      {"###.#########°"_cp, {-45.5}, "-45.500000000°"_cp},
      {" ##'", {7}, "  7'"},
      {"#####.###", {-273.15}, " -273.150"},
      {" ####.### valore assoluto", {0.05}, "    0.050 valore assoluto"},
      {" #######.### m  ", {6378388, 6356911.946}, " 6378388.000 m   6356911.946 m  "},
      {"#####.###", {1e-40}, "    0.000"},
      // Zero, signs and the smallest magnitudes.
      {"#####.###", {0.0}, "    0.000"},
      {"#####.###", {-0.0}, "    0.000"},
      {"##.##", {-0.0001}, "-0.00"},
      {"#####.###", {-1.5e-36}, "   -0.000"},
      {"#####.###", {-9.9e-37}, "    0.000"},
      // Rounded twice: to 16 digits, then half-up to the places of the mask.
      {"#.##", {2.675}, "2.68"},
      {"#.##", {0.125}, "0.13"},
      {"##.##", {9.996}, "10.00"},
      {" ###.### s", {59.99999999999872}, "  60.000 s"},
      {" ##m", {59.5}, " 60m"},
      {"##.##", {0.5}, " 0.50"},
      {".##", {0.5}, ".50"},
      {"#.##", {0.05}, "0.05"},
      {"#####################", {1.5e20}, "150000000000000000000"},
      // Too wide for the field.
      {"###.#########°"_cp, {-145.5}, "%-145.5 °"_cp},
      {"#.##", {9.996}, "%9.996 "},
      {"#.##", {-0.5}, "%-.5 "},
      {" ##'", {-12.5}, " %-12.5 '"},
      {" #####.######", {123456.7}, " %123456.7 "},
      {"#####.###", {1e16}, "%1E+016 "},
      // Several values start the mask over after its end.
      {" ###.#########°"_cp, {1, -2}, "   1.000000000°  -2.000000000°"_cp},
      {" = ##h", {3, 4, 5}, " =  3h =  4h =  5h"},
  };
  for (const auto& c : cases) EXPECT_EQ(formatMasked(c.mask, c.values), c.text) << c.mask;
}

TEST(FormatMasked, EveryMaskOfThePrograms) {
  const MaskCase cases[] = {
      {"###.#########°"_cp, {45.123456789}, " 45.123456789°"_cp},
      {" ###.#########°"_cp, {-7.5}, "  -7.500000000°"_cp},
      {" ###.#########", {180}, " 180.000000000"},
      {"####.#########°"_cp, {1234.5}, "1234.500000000°"_cp},
      {" #######.#########", {6378388}, " 6378388.000000000"},
      {" #########.### m", {4500000.1234}, "   4500000.123 m"},
      {"#########.### m", {-12345.6789}, "   -12345.679 m"},
      {"########.### m", {0.0005}, "       0.001 m"},
      {" #######.### m  ", {6356911.946}, " 6356911.946 m  "},
      {"    ######.### m", {100}, "       100.000 m"},
      {"####.######°"_cp, {359.9999996}, " 360.000000°"_cp},
      {" ###.######°"_cp, {1.25}, "   1.250000°"_cp},
      {" ###.######", {-0.000001}, "  -0.000001"},
      {" ###.###### ", {12.3456785}, "  12.345679 "},
      {" ##.######''", {59.9999999}, " 60.000000''"},
      {" ##.######s", {3.5}, "  3.500000s"},
      {" ##'", {7}, "  7'"},
      {" ##m", {0.4}, "  0m"},
      {" = ##h", {23}, " = 23h"},
      {" = ##°"_cp, {14.4}, " = 14°"_cp},
      {" #####.######", {-9999.5}, " -9999.500000"},
      {" ###.### ''", {0.0004}, "   0.000 ''"},
      {" ###.### s", {-0.0005}, "  -0.001 s"},
      {" ####.### valore assoluto", {1}, "    1.000 valore assoluto"},
      {" ####.### valore percentuale", {100}, "  100.000 valore percentuale"},
      {" ####.### valore millesimale", {-5}, "   -5.000 valore millesimale"},
      {"#####.###", {99999.9999}, "%99999.9999 "},
  };
  for (const auto& c : cases) EXPECT_EQ(formatMasked(c.mask, c.values), c.text) << c.mask;
}

// Seconds that would print as 60 at the mask's decimals print as 0 and carry
// one minute; 60 minutes carry one degree or hour; a negative angle carries
// away from zero. Anything else prints as computed.
TEST(PrintableParts, SixtySecondsCarry) {
  const struct {
    SexagesimalParts parts;
    int places;
    SexagesimalParts shown;
  } cases[] = {
      {{10, 5, 59.99999999999872}, 3, {10, 6, 0}},
      {{3, 1, 59.99999999999957}, 3, {3, 2, 0}},
      {{8, 59, 59.99999963958}, 6, {9, 0, 0}},
      {{-10, -5, -59.99999999999872}, 3, {-10, -6, 0}},
      {{-0.0, -59, -59.9999999}, 3, {-1, 0, 0}},
      {{10, 59, 60}, 0, {11, 0, 0}},
      {{10, 60, 1}, 3, {11, 0, 1}},
      {{-10, -60, -1}, 3, {-11, 0, -1}},
      // Shown below 60: unchanged.
      {{10, 5, 59.9994}, 3, {10, 5, 59.9994}},
      {{10, 5, 59.99999949}, 6, {10, 5, 59.99999949}},
      {{10, 59, 59.99999999999999}, 14, {10, 59, 59.99999999999999}},
      {{0, 0, 0}, 3, {0, 0, 0}},
      {{-45, -30, -0.0}, 3, {-45, -30, -0.0}},
  };
  for (const auto& c : cases) {
    const SexagesimalParts shown = printableParts(c.parts, c.places);
    EXPECT_EQ(shown.whole, c.shown.whole) << c.parts.seconds;
    EXPECT_EQ(shown.minutes, c.shown.minutes) << c.parts.seconds;
    EXPECT_EQ(shown.seconds, c.shown.seconds) << c.parts.seconds;
    EXPECT_FALSE(std::signbit(shown.seconds) && shown.seconds != c.parts.seconds);
  }
}

TEST(MaskPlaces, TheDecimalsOfTheField) {
  EXPECT_EQ(maskPlaces(" ##.######''"), 6);
  EXPECT_EQ(maskPlaces(" ###.### s"), 3);
  EXPECT_EQ(maskPlaces(" = ##°"), 0);
  EXPECT_EQ(maskPlaces(".##"), 2);
  EXPECT_EQ(maskPlaces("m"), 0);
}

TEST(AppendPlaces, FixedDecimalsAsAMaskShowsThem) {
  const struct {
    double value;
    int places;
    const char* text;
  } cases[] = {
      {45.5, 3, "45.500"},
      {2.5, 0, "3"},  // half up, as the masks round
      {-2.5, 0, "-3"},
      {0.25, 1, "0.3"},
      {9.9996, 3, "10.000"},    // the carry adds a digit
      {-0.0004, 3, "-0.000"},   // the sign stays, as in a mask
      {0, 4, "0.0000"},
      {1e-40, 2, "0.00"},       // below 1e-37 a zero
      {4983043.124912345, 9, "4983043.124912345"},
      // 16 significant digits, then zeros: no digits beyond the double's
      {12.345678901234567, 14, "12.34567890123457"},
      {179.99999999999997, 13, "180.0000000000000"},
  };
  for (const auto& c : cases) {
    Text out = "x";
    appendPlaces(out, c.value, c.places);
    EXPECT_EQ(out, std::string("x") + c.text) << c.value << " at " << c.places;
  }
}

// -p at the decimals of a mask gives the mask's digits.
TEST(AppendPlaces, AgreesWithTheMaskOfAsManyDecimals) {
  const char* masks[] = {"#", "###.###", "####.######°", "#######.#########"};
  std::srand(29);
  for (int i = 0; i < 20000; ++i) {
    const char* mask = masks[i % 4];
    const double value = (std::rand() / double(RAND_MAX) - 0.5) * std::pow(10.0, i % 9);
    Text byMask, byPlaces;
    appendMaskDigits(byMask, mask, value);
    appendPlaces(byPlaces, value, maskPlaces(mask));
    ASSERT_EQ(byPlaces, byMask) << mask << " " << value;
  }
}

// The floating-point flags signal the programs' arithmetic faults, so the
// formats must not raise them, whatever the value.
TEST(Format, ExtremeValuesRaiseNoFaultFlags) {
  constexpr int kMaxPlacesTried = 14;
  const double extremes[] = {std::numeric_limits<double>::max(),
                             -std::numeric_limits<double>::max(),
                             std::numeric_limits<double>::min(),
                             std::numeric_limits<double>::denorm_min(), 1e16, -1e-320};
  std::feclearexcept(FE_ALL_EXCEPT);
  for (double v : extremes) {
    formatFree(v);
    formatMasked("#####.###", {v});
    Text placed;
    appendPlaces(placed, v, kMaxPlacesTried);
  }
  EXPECT_EQ(std::fetestexcept(FE_OVERFLOW | FE_DIVBYZERO | FE_INVALID), 0);
}

}  // namespace
}  // namespace numbers
