#include "geodesy/distance.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>

#include "numbers/format.h"

namespace geodesy {
namespace {

constexpr double R = 6371000;
constexpr double a = 6378388;
constexpr double s = 0.003367003367;

// A distance as the results screen shows it, without the leading blanks.
std::string shown(double metres) {
  const std::string text = numbers::formatMasked("#########.###", {metres});
  return text.substr(text.find_first_not_of(' '));
}

struct Case {
  double lat1, long1, lat2, long2;
  const char* sphere;
  const char* ellipsoid;
};

const Case kCases[] = {
    {0, 0, 0, 1, "111194.927", "111323.872"},
    {0, 0, 1, 0, "111194.927", "110574.330"},
    {45, 0, 46, 0, "111194.927", "111146.270"},
    {45, 7, 41, 12, "602389.241", "602847.783"},
    {0, 0, 0, 90, "10007543.398", "10019148.441"},
    {10, 20, -10, -150, "18920072.571", "18940876.775"},
    {-33.9, -18.4, 51.5, 0.1, "9666544.684", "9632144.086"},
    {89.9, 0, 89.9, 180, "22238.985", "22339.740"},
    {45, -180, 45, 180, "0.000", "0.000"},
};

TEST(Distance, PrintsTheKnownDistances) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(testing::Message() << c.lat1 << "," << c.long1 << " to " << c.lat2 << ","
                                    << c.long2);
    EXPECT_EQ(shown(sphereDistance(c.lat1, c.long1, c.lat2, c.long2, R)), c.sphere);
    EXPECT_EQ(shown(ellipsoidDistance(c.lat1, c.long1, c.lat2, c.long2, a, s)), c.ellipsoid);
  }
}

TEST(Distance, IgnoresOrderAndMirroring) {
  for (const Case& c : kCases) {
    const double dS = sphereDistance(c.lat1, c.long1, c.lat2, c.long2, R);
    const double dE = ellipsoidDistance(c.lat1, c.long1, c.lat2, c.long2, a, s);
    EXPECT_EQ(sphereDistance(c.lat2, c.long2, c.lat1, c.long1, R), dS);
    EXPECT_EQ(ellipsoidDistance(c.lat2, c.long2, c.lat1, c.long1, a, s), dE);
    EXPECT_EQ(sphereDistance(c.lat1, -c.long1, c.lat2, -c.long2, R), dS);
    EXPECT_EQ(ellipsoidDistance(c.lat1, -c.long1, c.lat2, -c.long2, a, s), dE);
    EXPECT_EQ(sphereDistance(-c.lat1, c.long1, -c.lat2, c.long2, R), dS);
    EXPECT_EQ(ellipsoidDistance(-c.lat1, c.long1, -c.lat2, c.long2, a, s), dE);
  }
}

TEST(Distance, ToRadiansFormsTheProductFirstInExtendedPrecision) {
  EXPECT_EQ(toRadians(180), pi);
  EXPECT_EQ(toRadians(-90), -pi / 2);
  // Dividing first, or in double precision, ends one unit lower.
  EXPECT_EQ(toRadians(74.63), 1.3025392207633681);
}

TEST(Distance, SamePointTwiceIsZero) {
  for (const auto& [lat, lon] : {std::pair{45.0, 7.0}, {90.0, 0.0}, {-90.0, 180.0}, {-12.5, -180.0}}) {
    EXPECT_EQ(sphereDistance(lat, lon, lat, lon, R), 0);
    EXPECT_EQ(ellipsoidDistance(lat, lon, lat, lon, a, s), 0);
  }
}

TEST(Distance, PointsBarelyApartKeepTheirSphericalDistance) {
  // So close that S falls below the normal doubles: the correction's 1 / S
  // would overflow. On a huge ellipsoid the distance still shows.
  const double huge = 1e300;
  for (const auto& p : {std::array{1e-154, 0.0, 0.0, 0.0}, std::array{0.0, 1e-154, 0.0, 0.0},
                        std::array{-3e-155, 60.0, 2e-155, 60.0}}) {
    const double angle = std::hypot(toRadians(p[0] - p[2]), toRadians(p[1] - p[3]));
    EXPECT_EQ(shown(ellipsoidDistance(p[0], p[1], p[2], p[3], a, s)), "0.000");
    EXPECT_NEAR(ellipsoidDistance(p[0], p[1], p[2], p[3], huge, s), huge * angle,
                huge * angle * 1e-12);
    EXPECT_EQ(shown(sphereDistance(p[0], p[1], p[2], p[3], R)), "0.000");
  }
}

// Half the perimeter of the meridian ellipse by the midpoint rule, which is
// exact to rounding for a smooth periodic integrand.
double halfMeridianByQuadrature(double axis, double flattening) {
  const double polar = axis * (1 - flattening);
  const int n = 4096;
  double sum = 0;
  for (int i = 0; i < n; ++i) {
    const double t = 2 * M_PI * (i + 0.5) / n;
    sum += std::hypot(axis * std::sin(t), polar * std::cos(t));
  }
  return sum * M_PI / n;
}

TEST(Distance, AntipodalPointsGiveHalfTheGreatCircleAndHalfTheMeridian) {
  const double halfMeridian = halfMeridianByQuadrature(a, s);
  ASSERT_NEAR(halfMeridian, 20004576.598, 0.001);
  const double pairs[][4] = {{0, 0, 0, 180},      {90, 0, -90, 0},     {90, 30, -90, -100},
                             {45, 0, -45, 180},   {10, 20, -10, -160}, {-20.1, 20.1, 20.1, -159.9},
                             {33.3, -180, -33.3, 0}, {0, 179.999999999, 0, -0.000000001}};
  for (const auto& p : pairs) {
    SCOPED_TRACE(testing::Message() << p[0] << "," << p[1] << " to " << p[2] << "," << p[3]);
    EXPECT_EQ(sphereDistance(p[0], p[1], p[2], p[3], R), pi * R);
    EXPECT_NEAR(ellipsoidDistance(p[0], p[1], p[2], p[3], a, s), halfMeridian, 0.0005);
  }
  // Another ellipsoid: its own meridian.
  EXPECT_NEAR(ellipsoidDistance(0, 0, 0, 180, 6378137, 0.0033528106647474805),
              halfMeridianByQuadrature(6378137, 0.0033528106647474805), 0.0005);
}

TEST(Distance, NoPairInRangeFaults) {
  // Border values, near-coincident and near-antipodal pairs: every one must
  // give two finite distances, without an arithmetic fault.
  const double lats[] = {-90, -89.999999999, -45, -1e-300, 0, 1e-12, 30.5, 90};
  const double longs[] = {-180, -179.999999999, -90, 0, 1e-300, 45, 179.99999999, 180};
  const double nudges[] = {0, 1e-13, -1e-9, 1e-6};
  for (double lat1 : lats)
    for (double long1 : longs)
      for (double nudge : nudges)
        for (double lat2 : {lat1, -lat1})
          for (double long2 : {long1, long1 - 180, long1 + 180}) {
            const double lat = std::clamp(lat2 + nudge, -90.0, 90.0);
            const double lon = std::clamp(long2 - nudge, -180.0, 180.0);
            EXPECT_TRUE(std::isfinite(sphereDistance(lat1, long1, lat, lon, R)));
            EXPECT_TRUE(std::isfinite(ellipsoidDistance(lat1, long1, lat, lon, a, s)));
          }
}

}  // namespace
}  // namespace geodesy
