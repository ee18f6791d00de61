/*
 * Checks how a longitude in decimal degrees is split into degrees, minutes and seconds of arc and
 * hours, minutes and seconds of time, once from Greenwich and once from the meridian 15 degrees
 * east. Parts are mostly compared as printed text, so binary noise below the sixth decimal of the
 * seconds does not matter.
 */
#include <gtest/gtest.h>

#include <string>

#include "numbers/format.h"
#include "geodesy/time_zone.h"

namespace geodesy {
namespace {

// The six parts as the results screen shows their digits.
std::string shown(const LongitudeParts& p) {
  const char* masks[] = {"###", "###", "###.######", "###", "###", "###.######"};
  const double parts[] = {p.degrees, p.minutes, p.seconds, p.hours, p.timeMinutes, p.timeSeconds};
  std::string text;
  for (int i = 0; i < 6; ++i) {
    const std::string field = numbers::formatMasked(masks[i], {parts[i]});
    // The masks pad on the left, so leading blanks are cut to keep the expected strings free of
    // column widths.
    text += (i ? ", " : "") + field.substr(field.find_first_not_of(' '));
  }
  return text;
}

// A negative longFuso15 pairs with unsigned parts: 12.5 gives -2.5, shown as 2, 30 and 10 minutes
// of time.
struct TimeZoneCase {
  double longGw;
  const char* partsGw;
  double longFuso15;
  const char* partsFuso15;
};

TEST(TimeZoneLongitude, PartsFromGreenwichAndFromFifteenEast) {
  const TimeZoneCase cases[] = {
      {9, "9, 0, 0.000000, 0, 36, 0.000000", -6, "6, 0, 0.000000, 0, 24, 0.000000"},
      {12.5, "12, 30, 0.000000, 0, 50, 0.000000", -2.5, "2, 30, 0.000000, 0, 10, 0.000000"},
      {15, "15, 0, 0.000000, 1, 0, 0.000000", 0, "0, 0, 0.000000, 0, 0, 0.000000"},
      {18.5, "18, 30, 0.000000, 1, 14, 0.000000", 3.5, "3, 30, 0.000000, 0, 14, 0.000000"},
      {16.182633576, "16, 10, 57.480874, 1, 4, 43.832058", 1.182633576,
       "1, 10, 57.480874, 0, 4, 43.832058"},
      {13.861986618, "13, 51, 43.151825, 0, 55, 26.876788", -1.138013382,
       "1, 8, 16.848175, 0, 4, 33.123212"},
  };
  for (const TimeZoneCase& c : cases) {
    const TimeZoneLongitude t = timeZoneLongitude(c.longGw);
    EXPECT_EQ(shown(t.partsGw), c.partsGw) << c.longGw;
    // Subtracting 15 from a value such as 16.182633576 is inexact in binary, hence the tolerance.
    EXPECT_NEAR(t.longFuso15, c.longFuso15, 1e-12) << c.longGw;
    EXPECT_EQ(shown(t.partsFuso15), c.partsFuso15) << c.longGw;
  }
}

TEST(TimeZoneLongitude, WestOfGreenwichKeepsItsSigns) {
  const TimeZoneLongitude t = timeZoneLongitude(-2.5);
  EXPECT_EQ(shown(t.partsGw), "-2, -30, 0.000000, 0, -10, 0.000000");
  EXPECT_EQ(t.longFuso15, -17.5);
  EXPECT_EQ(shown(t.partsFuso15), "17, 30, 0.000000, 1, 10, 0.000000");
}

// At 4 minutes of time a degree, -0.4 is -1.6 minutes: -1 is kept and the remaining -0.6 becomes
// -36 seconds.
TEST(SplitLongitude, TruncatesTowardZeroWithoutCarrying) {
  const LongitudeParts p = splitLongitude(-0.4);
  EXPECT_EQ(p.degrees, 0);
  EXPECT_EQ(p.minutes, -24);
  EXPECT_EQ(p.hours, 0);
  EXPECT_EQ(p.timeMinutes, -1);
  EXPECT_NEAR(p.timeSeconds, -36, 1e-9);
}

}  // namespace
}  // namespace geodesy
