/*
 * Checks the angle conversions that start from sexagesimal parts, from a value in a given unit or
 * from hours. Each entry function fills an Angle with the same angle in the other notations, and
 * the tests compare its fields as numbers or as formatted text.
 */
#include "geodesy/angle_units.h"

#include <gtest/gtest.h>

#include <string>

#include "numbers/format.h"

namespace geodesy::angles {
namespace {

std::string free(double value) { return numbers::formatFree(value); }

// The 16 digits of the free format pin the last bits of each formula.
TEST(Angles, DigitsOfTheComputedValues) {
  struct Case {
    const char* what;
    double value;
    const char* text;
  };
  // Parts are added with their own signs, so -10 30 0 is -10 + 30 / 60 = -9.5. The texts include
  // the blanks formatFree puts around a number; a minus takes the place of the leading one.
  const Case cases[] = {
      {"10 30 0 joined", fromSexagesimal({10, 30, 0}).degDec, " 10.5 "},
      {"-10 30 0 joined with own signs", fromSexagesimal({-10, 30, 0}).degDec, "-9.5 "},
      {"10.1 seconds, uncorrected", fromValue(Unit::decimal, 10.1).sex.seconds,
       " 59.99999999999872 "},
      {"45.5 degrees in hours, seconds", fromValue(Unit::decimal, 45.5).hms.seconds,
       " 59.99999999999957 "},
      {"1000 exact mils, seconds", fromValue(Unit::exactMils, 1000).hms.seconds,
       " 10.98708314322948 "},
      {"200000 degrees in gon", fromValue(Unit::decimal, 200000).gon, " 222222.2222222222 "},
      {"1 radian in exact mils", fromValue(Unit::radians, 1).milsExact, " 1000 "},
      {"1000 exact mils in radians", fromValue(Unit::exactMils, 1000).rad, " 1 "},
      {"1600 conventional mils in degrees", fromValue(Unit::conventionalMils, 1600).degDec,
       " 90 "},
      {"100 gon in degrees", fromValue(Unit::centesimal, 100).degDec, " 90 "},
      {"short pi: 1600 mils in radians", fromValue(Unit::conventionalMils, 1600).rad,
       " 1.5707963267945 "},
  };
  for (const Case& c : cases) EXPECT_EQ(free(c.value), c.text) << c.what;
}

TEST(Angles, SixDecimalResultsOfOneAngle) {
  const Angle a = fromSexagesimal({10, 30, 0});
  const std::string mask = " #####.######";
  // 10.5 / 0.9 gives the gon. Exact mils are thousandths of a radian, while conventional ones
  // count 6400 to the turn: 10.5 × 6400 / 360 = 186.666667.
  EXPECT_EQ(numbers::formatMasked(mask, {a.gon}), "    11.666667");
  EXPECT_EQ(numbers::formatMasked(mask, {a.rad}), "     0.183260");
  EXPECT_EQ(numbers::formatMasked(mask, {a.milsExact}), "   183.259571");
  EXPECT_EQ(numbers::formatMasked(mask, {a.milsConv}), "   186.666667");
  // 10.5 / 15 is 0.7 hours, or 42 minutes.
  EXPECT_EQ(a.hms.whole, 0);
  EXPECT_EQ(a.hms.minutes, 42);
}

TEST(Angles, NegativeAngleSplitsIntoNegativeParts) {
  const Angle a = fromValue(Unit::decimal, -10.5);
  EXPECT_EQ(a.sex.whole, -10);
  EXPECT_EQ(a.sex.minutes, -30);
  EXPECT_EQ(a.sex.seconds, 0);
  // -0.7 hours has no whole hour, so the minus shows in the minutes.
  EXPECT_EQ(a.hms.whole, 0);
  EXPECT_EQ(a.hms.minutes, -42);
}

TEST(Angles, HoursEntriesKeepTheirValues) {
  // 60 seconds are kept as entered and not carried into the minutes, yet they count in the angle:
  // 3 h 2 min × 15 = 45.5 degrees.
  const Angle a = fromHours({3, 1, 60});
  EXPECT_EQ(a.hms.whole, 3);
  EXPECT_EQ(a.hms.seconds, 60);
  EXPECT_EQ(free(a.degDec), " 45.5 ");
}

}  // namespace
}  // namespace geodesy::angles
