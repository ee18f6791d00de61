#include "geodesy/temperature.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "numbers/format.h"

namespace geodesy::temperature {
namespace {

// The four results of a conversion as the result rows print them, in row
// order (the input scale left out).
std::vector<std::string> printed(Scale from, float value) {
  const Temperatures t = convert(from, value);
  std::vector<std::string> rows;
  for (int s = 0; s < kScales; ++s)
    if (s != static_cast<int>(from)) rows.push_back(numbers::formatMasked("#####.###", {t[s]}));
  return rows;
}

struct Case {
  Scale from;
  float value;
  std::vector<std::string> rows;
};

TEST(Convert, PrintsEveryScaleToThreeDecimals) {
  const Case cases[] = {
      {Scale::celsius, 0, {"    0.000", "  273.150", "  491.670", "   32.000"}},
      {Scale::celsius, 100, {"   80.000", "  373.150", "  671.670", "  212.000"}},
      {Scale::celsius, -40, {"  -32.000", "  233.150", "  419.670", "  -40.000"}},
      {Scale::celsius, 37, {"   29.600", "  310.150", "  558.270", "   98.600"}},
      {Scale::reaumur, 80, {"  100.000", "  373.150", "  671.670", "  212.000"}},
      {Scale::kelvin, 0, {" -273.150", " -218.520", "    0.000", " -459.670"}},
      {Scale::rankine, 0, {" -273.150", " -218.520", "    0.000", " -459.670"}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(printed(c.from, c.value), c.rows) << static_cast<int>(c.from) << " " << c.value;
}

// Kelvin from Fahrenheit with the exact offset 459.67 x 5 / 9 = 255.3722...:
// the same kelvins as the Celsius screen. `before` is the Kelvin row with the
// offset rounded to 255.37.
TEST(Convert, KelvinFromFahrenheitAgreesWithCelsius) {
  const struct {
    float fahrenheit;
    const char* before;
    std::vector<std::string> rows;
  } cases[] = {
      {32, "  273.148", {"    0.000", "    0.000", "  273.150", "  491.670"}},
      {98.6f, "  310.148", {"   37.000", "   29.600", "  310.150", "  558.270"}},
      {212, "  373.148", {"  100.000", "   80.000", "  373.150", "  671.670"}},
      {0, "  255.370", {"  -17.778", "  -14.222", "  255.372", "  459.670"}},
      {-40, "  233.148", {"  -40.000", "  -32.000", "  233.150", "  419.670"}},
  };
  for (const auto& c : cases) {
    const std::vector<std::string> rows = printed(Scale::fahrenheit, c.fahrenheit);
    EXPECT_EQ(rows, c.rows) << c.fahrenheit;
    EXPECT_NE(rows[2], c.before) << c.fahrenheit;
    EXPECT_EQ(rows[2], printed(Scale::celsius, convert(Scale::fahrenheit, c.fahrenheit)[0])[1]);
  }
}

// Values are single precision: the typed number is held as the nearest float
// and each result is rounded to a float.
TEST(Convert, KeepsSinglePrecision) {
  const float kelvin = 273.15f;  // 273.1499939
  const Temperatures t = convert(Scale::kelvin, kelvin);
  EXPECT_FLOAT_EQ(t[0], -0.0000061035156f);
  EXPECT_FLOAT_EQ(t[1], -0.0000048828125f);
  EXPECT_EQ(printed(Scale::kelvin, kelvin)[0], "   -0.000");
  EXPECT_EQ(printed(Scale::kelvin, kelvin)[1], "   -0.000");

  const std::vector<std::string> big = printed(Scale::celsius, 12345.678f);
  EXPECT_EQ(big[1], "12618.828");
  EXPECT_EQ(big[3], "22254.221");
}

TEST(Convert, OverflowingFieldShowsPercentForm) {
  EXPECT_EQ(printed(Scale::celsius, -100000)[1], "%-99726.8515625 ");
}

}  // namespace
}  // namespace geodesy::temperature
