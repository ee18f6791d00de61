#include "geodesy/cartesian.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "numbers/format.h"

namespace geodesy {
namespace {

// A value as the results screen shows it, without the leading blanks.
std::string shown(const char* mask, double value) {
  const std::string text = numbers::formatMasked(mask, {value});
  return text.substr(text.find_first_not_of(' '));
}
std::string degrees(double value) { return shown("###.#########", value); }
std::string metres(double value) { return shown("########.###", value); }

TEST(GeoToCartesian, PrintsTheKnownCoordinates) {
  struct Case {
    double lat, lon, alt;
    const char *X, *Y, *Z;
  } const cases[] = {
      {45, 9, 100, "4462248.936", "706750.800", "4487499.747"},
      {0, 0, 1, "6378389.000", "0.000", "0.000"},
      {0, 90, 0, "0.000", "6378388.000", "0.000"},
      {90, 0, 0, "0.000", "0.000", "6356911.946"},
      {-33, 151, 10, "-4683340.491", "2596018.025", "-3454016.158"},
      {45.5, -120.25, 2000, "-2256775.211", "-3869756.366", "4527977.600"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.lat << " " << c.lon << " " << c.alt);
    const Cartesian p = geoToCartesian(c.lat, c.lon, c.alt);
    EXPECT_EQ(metres(p.X), c.X);
    EXPECT_EQ(metres(p.Y), c.Y);
    EXPECT_EQ(metres(p.Z), c.Z);
  }
}

TEST(CartesianToGeo, PrintsTheKnownCoordinates) {
  struct Case {
    double X, Y, Z;
    const char *lat, *lon, *alt;
  } const cases[] = {
      {6378388, 0, 0, "0.000000000", "0.000000000", "0.000"},
      {0, 6378388, 0, "0.000000000", "90.000000000", "0.000"},
      // The latitude is a negative zero here and shows without a sign.
      {1000, 0, 0, "0.000000000", "0.000000000", "-6377388.000"},
      {4000000, 1000000, 4800000, "49.530154407", "14.036243468", "-38286.597"},
      // The stored constants disagree in the ninth digit: 45.0000000015.
      {4462248.936, 706750.8, 4487499.747, "45.000000001", "8.999999996", "99.999"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.X << " " << c.Y << " " << c.Z);
    const Geographic g = cartesianToGeo(c.X, c.Y, c.Z);
    EXPECT_EQ(degrees(g.lat), c.lat);
    EXPECT_EQ(degrees(g.lon), c.lon);
    EXPECT_EQ(metres(g.alt), c.alt);
  }
}

TEST(CartesianToGeo, ReturnsWhatGeoToCartesianWasGiven) {
  for (double lat : {-89.9, -60.0, -33.0, -0.5, 0.0, 12.5, 45.0, 89.9})
    for (double lon : {-179.5, -120.25, -9.0, 0.0, 9.0, 151.0, 179.999})
      for (double alt : {-500.0, 0.0, 100.0, 2000.0, 9000.0}) {
        SCOPED_TRACE(testing::Message() << lat << " " << lon << " " << alt);
        const Cartesian p = geoToCartesian(lat, lon, alt);
        const Geographic g = cartesianToGeo(p.X, p.Y, p.Z);
        EXPECT_NEAR(g.lat, lat, 1e-9);
        EXPECT_NEAR(g.lon, lon, 1e-9);
        EXPECT_NEAR(g.alt, alt, 1e-3);
      }
}

TEST(CartesianToGeo, PolarAxisIsAPole) {
  const Geographic north = cartesianToGeo(0, 0, 7000000);
  EXPECT_EQ(north.lat, 90);
  EXPECT_EQ(north.lon, 0);
  EXPECT_EQ(north.alt, 7000000 - international1924.b);
  const Geographic south = cartesianToGeo(0, 0, -international1924.b);
  EXPECT_EQ(south.lat, -90);
  EXPECT_EQ(south.lon, 0);
  EXPECT_EQ(south.alt, 0);
  // Off the axis by less than the rounding of cos θ at a right angle: -90 and 90 before.
  EXPECT_EQ(cartesianToGeo(0, 1e-50, international1924.b).lat, 90);
  EXPECT_EQ(cartesianToGeo(-1e-300, 0, -international1924.b).lat, -90);
}

TEST(CartesianToGeo, LatitudeWhereItsDenominatorVanishes) {
  // Points near the centre where p equals a e2 cos^3 of the auxiliary angle
  // to the last bit: the latitude is a right angle on the side of Z.
  struct Case {
    double X, Z;
    const char* alt;
  } const cases[] = {{37222.599999999475, 11667.359176772807, "-6345244.587"},
                     {40303.200000000703, 8249.367350978082, "-6348662.579"}};
  for (const Case& c : cases) {
    for (double side : {1.0, -1.0}) {
      SCOPED_TRACE(testing::Message() << c.X << " " << side * c.Z);
      const Geographic g = cartesianToGeo(c.X, 0, side * c.Z);
      EXPECT_EQ(g.lat, side * 90);
      EXPECT_EQ(g.lon, 0);
      EXPECT_EQ(metres(g.alt), c.alt);
    }
  }
}

TEST(CartesianToGeo, MeridianOf180HasALongitude) {
  const Geographic g = cartesianToGeo(-6378388, 0, 0);
  EXPECT_EQ(degrees(g.lat), "0.000000000");
  EXPECT_EQ(g.lon, 180);
  EXPECT_EQ(metres(g.alt), "0.000");
  // So small a Y that p + X still vanishes: the side is that of Y.
  EXPECT_EQ(cartesianToGeo(-6378388, 1e-3, 10).lon, 180);
  EXPECT_EQ(cartesianToGeo(-6378388, -1e-3, 10).lon, -180);
}

}  // namespace
}  // namespace geodesy
