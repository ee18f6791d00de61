#include "geodesy/ellipsoid.h"

#include <gtest/gtest.h>

#include "numbers/format.h"

namespace {

using geodesy::ellipsoidCatalogue;

TEST(Catalogue, EntriesAreStoredAsTheirDecimals) {
  struct Entry {
    const char* name;
    double a, s;
  };
  const Entry expected[] = {
      {"IRE24", 6378388, 0.003367003367},   {"WGS60", 6378165, 0.00335233},
      {"WGS66", 6378145, 0.003352892},      {"IUGG67", 6378160, 0.003352923713},
      {"WGS72", 6378135, 0.003352779},      {"IAU76", 6378140, 0.003352813},
      {"GRS80", 6378137, 0.003352810681},   {"WGS84", 6378137, 0.003352810665},
  };
  ASSERT_EQ(ellipsoidCatalogue.size(), std::size(expected));
  for (std::size_t i = 0; i < std::size(expected); ++i) {
    EXPECT_EQ(ellipsoidCatalogue[i].name, expected[i].name);
    EXPECT_EQ(ellipsoidCatalogue[i].a, expected[i].a) << expected[i].name;
    EXPECT_EQ(ellipsoidCatalogue[i].s, expected[i].s) << expected[i].name;
  }
}

constexpr double pi = 3.141592653589793;
double degrees(double d) { return pi / 180 * d; }

TEST(Radii, IRE24At45Degrees) {
  const geodesy::Ellipsoid& ire = ellipsoidCatalogue[0];
  const double e2 = geodesy::eccentricitySquared(ire.s);
  EXPECT_EQ(numbers::formatMasked(" #.############", {e2}), " 0.006722670022");
  EXPECT_EQ(numbers::formatMasked(" #######.### m", {
                                      geodesy::primeVerticalRadius(ire.a, e2, degrees(45)),
                                      geodesy::meridianRadius(ire.a, e2, degrees(45)),
                                  }),
            " 6389135.050 m 6367586.595 m");
}

TEST(Radii, EquatorAndSphere) {
  const double e2 = geodesy::eccentricitySquared(0.003367003367);
  EXPECT_EQ(geodesy::primeVerticalRadius(6378388, e2, 0), 6378388);
  EXPECT_EQ(numbers::formatMasked(" #######.###", {geodesy::meridianRadius(6378388, e2, 0)}),
            " 6335508.202");
  // A sphere: both radii are the radius at every latitude.
  EXPECT_EQ(geodesy::eccentricitySquared(0), 0);
  EXPECT_EQ(geodesy::primeVerticalRadius(6378137, 0, degrees(60)), 6378137);
  EXPECT_EQ(geodesy::meridianRadius(6378137, 0, degrees(60)), 6378137);
}

TEST(Radii, FormulasDefined) {
  struct Case {
    double a, s;
    bool defined;
  } cases[] = {
      {6378388, 0.003367003367, true},
      {6378137, 0, true},             // a sphere
      {-6378137, 0.5, true},          // odd but computable
      {0, 0.003, false},              // zero radii of curvature
      {0, -1, false},
      {6378388, 1, false},            // 1 - e2 = 0
      {6378388, 1 + 1e-12, false},    // e2 still rounds to 1
      {6378388, 1 + 1e-6, true},
      {6378388, 1e300, true},         // overflows only when computed
      {1e-306, -1e10, true},          // tiny radii at the poles, but not zero
      {1e-306, -1e150, false},        // radii at the poles round to zero
      {1e-306, 0.9999999999, false},  // e2 rounds to 1
  };
  for (const Case& c : cases) {
    EXPECT_EQ(geodesy::formulasDefined(c.a, c.s), c.defined) << c.a << " " << c.s;
  }
}

// The way to the pole by the least meridian radius: a (1 - e2) at the
// equator when oblate, a / sqrt(1 - e2) at the poles when prolate (s = -0.5,
// e2 = -1.25). At the edge, and for either sign of the arc.
TEST(Radii, ArcsThatMayReachAPole) {
  const double ire24 = geodesy::eccentricitySquared(0.003367003367);
  struct Case {
    double e2, lat, sigma;
    bool reaches;
  } cases[] = {
      {ire24, 45, 4975896, false},  {ire24, 45, 4975897, true},   {ire24, -45, -4975897, true},
      {ire24, 89.1, 99517, false},  {ire24, 89.1, -99518, true},  {ire24, 90, 0, true},
      {ire24, 89.999999, 0, false}, {-1.25, 0, 6679432, false},   {-1.25, 0, -6679433, true},
      {0, 0, 1e300, true},
  };
  for (const Case& c : cases)
    EXPECT_EQ(geodesy::mayReachPole(6378388, c.e2, c.lat, c.sigma), c.reaches)
        << c.e2 << " " << c.lat << " " << c.sigma;
}

}  // namespace
