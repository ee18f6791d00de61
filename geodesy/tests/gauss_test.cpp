#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "numbers/format.h"
#include "geodesy/ellipsoid.h"
#include "geodesy/gauss_constants.h"
#include "geodesy/gauss_direct.h"
#include "geodesy/gauss_inverse.h"

namespace geodesy {
namespace {

// The value with `decimals` places, rounded as the results screen shows it.
std::string fixed(double value, int decimals) {
  const std::string mask = "##########." + std::string(decimals, '#');
  const std::string text = numbers::formatMasked(mask, {value});
  return text.substr(text.find_first_not_of(' '));
}

// The constants computed for the 1924 ellipsoid and the scale 0.9996 agree
// with the stored ones within a unit of each one's last stored digit.
TEST(GaussConstants, ComputedAgreeWithStoredToTheirLastDigit) {
  const GaussConstants computed =
      gaussConstants(kInternationalRadius, kInternationalFlattening, 0.9996);
  const struct {
    const char* name;
    double GaussConstants::*member;
    double unit;
  } rows[] = {
      {"metresPerDegree", &GaussConstants::metresPerDegree, 1e-4},
      {"arcSin2", &GaussConstants::arcSin2, 1e-5},
      {"arcSin4", &GaussConstants::arcSin4, 1e-5},
      {"arcSin6", &GaussConstants::arcSin6, 1e-5},
      {"polarRadius", &GaussConstants::polarRadius, 1e-3},
      {"secondEccentricity2", &GaussConstants::secondEccentricity2, 1e-12},
      {"footSin2", &GaussConstants::footSin2, 1e-10},
      {"footSin4", &GaussConstants::footSin4, 1e-10},
      {"footSin6", &GaussConstants::footSin6, 1e-10},
  };
  for (const auto& row : rows)
    EXPECT_NEAR(computed.*row.member, kHayfordGauss.*row.member, row.unit) << row.name;
}

struct DirectCase {
  double lat, longRel;
  const char* coordE;
  const char* coordN;
};

TEST(GaussDirect, PlaneCoordinatesToTheMillimetre) {
  const DirectCase cases[] = {
      {45, 0, "500000.000", "4983043.125"},   {45, 3, "736457.009", "4987422.440"},
      {45, -3, "263542.991", "4987422.440"},  {40, 0, "500000.000", "4427833.119"},
      {38, 3.5, "807351.046", "4211668.361"}, {42, -1.5, "375766.379", "4650946.888"},
      {0, 0, "500000.000", "0.000"},          {0, 1, "611285.030", "0.000"},
      {-45, 3, "736457.009", "-4987422.440"},
  };
  for (const DirectCase& c : cases) {
    const GaussCoordinates g = gaussDirect(c.lat, c.longRel);
    EXPECT_EQ(fixed(g.coordE, 3), c.coordE) << c.lat << " " << c.longRel;
    EXPECT_EQ(fixed(g.coordN, 3), c.coordN) << c.lat << " " << c.longRel;
  }
}

TEST(GaussDirect, CentralMeridianGivesExactFalseEasting) {
  for (double lat : {-80.0, 12.345, 45.0, 89.0}) EXPECT_EQ(gaussDirect(lat, 0).coordE, 500000);
}

// Within a hair of a longitude difference of 90 degrees (or of its copies 180
// degrees on) the easting is huge but finite, west mirroring east about 500000.
TEST(GaussDirect, NearlyNinetyDegreesFromTheMeridianStaysFinite) {
  for (double lat : {0.0, 45.0}) {
    for (double longRel : {90.0, 89.99999999999, -90.000000000001, 270.0}) {
      const GaussCoordinates east = gaussDirect(lat, longRel);
      const GaussCoordinates west = gaussDirect(lat, -longRel);
      EXPECT_TRUE(std::isfinite(east.coordE) && std::isfinite(west.coordE)) << lat << longRel;
      EXPECT_NEAR(west.coordE - 500000, 500000 - east.coordE, 1e-6) << lat << " " << longRel;
      EXPECT_EQ(west.coordN, east.coordN) << lat << " " << longRel;
    }
  }
}

struct InverseCase {
  double coordE, coordN;
  const char* lat;
  const char* longRel;
};

TEST(GaussInverse, GeographicCoordinatesToSixDecimals) {
  const InverseCase cases[] = {
      {500000, 4983043.125, "45.000000", "0.000000"},
      {736457.009, 4987422.44, "45.000000", "3.000000"},
      {600000, 4500000, "40.644098", "1.182634"},
      {400000, 4200000, "37.941459", "-1.138013"},
      {500000, 5000000, "45.152638", "0.000000"},
      {500000, 0, "0.000000", "0.000000"},
      {600000, -4500000, "-40.644098", "1.182634"},
  };
  for (const InverseCase& c : cases) {
    const GeographicCoordinates g = gaussInverse(c.coordE, c.coordN);
    EXPECT_EQ(fixed(g.lat, 6), c.lat) << c.coordE << " " << c.coordN;
    EXPECT_EQ(fixed(g.longRel, 6), c.longRel) << c.coordE << " " << c.coordN;
  }
}

TEST(GaussInverse, MirroredEastingOnlyChangesTheLongitudeSign) {
  const GeographicCoordinates east = gaussInverse(600000, 4500000);
  const GeographicCoordinates west = gaussInverse(400000, 4500000);
  EXPECT_EQ(west.longRel, -east.longRel);
  EXPECT_EQ(west.lat, east.lat);
  EXPECT_EQ(gaussInverse(500000, 4500000).longRel, 0);
}

TEST(GaussInverse, EastingsUpToTheBoundGiveFiniteResults) {
  for (double coordE : {500000 + maxEastingOffset, 500000 - maxEastingOffset}) {
    ASSERT_TRUE(eastingUsable(coordE));
    const GeographicCoordinates g = gaussInverse(coordE, 4500000);
    EXPECT_TRUE(std::isfinite(g.lat) && std::isfinite(g.longRel));
  }
  EXPECT_FALSE(eastingUsable(500000 + maxEastingOffset * 1.001));
  EXPECT_FALSE(eastingUsable(500000 - maxEastingOffset * 1.001));
}

TEST(GaussRoundTrip, DirectThenInverseGivesTheInputBack) {
  const GeographicCoordinates g45 = [] {
    const GaussCoordinates p = gaussDirect(45, 3);
    return gaussInverse(p.coordE, p.coordN);
  }();
  EXPECT_EQ(fixed(g45.lat, 9), "45.000000183");
  EXPECT_EQ(fixed(g45.longRel, 9), "3.000000000");
  for (double lat = -80; lat <= 80; lat += 10) {
    for (double longRel = -3.5; longRel <= 3.5; longRel += 0.5) {
      const GaussCoordinates p = gaussDirect(lat, longRel);
      const GeographicCoordinates g = gaussInverse(p.coordE, p.coordN);
      EXPECT_NEAR(g.longRel, longRel, 1e-9) << lat << " " << longRel;
      EXPECT_NEAR(g.lat, lat, 4e-7) << lat << " " << longRel;
    }
  }
}

// The quick powers of the hyperbolic sine are taken only where they store
// the double of the library's powers: exponents from the tiny, where the two
// powers cancel, to beyond the quick route's reach.
TEST(GaussInverse, HyperbolicSineStoresWhatTheLibraryPowersGive) {
  const long double e = 2.718281828459;
  for (int i = 0; i <= 60000; ++i) {
    const double magnitude = std::ldexp(1 + (i % 1000) / 1000.0, -40 + i / 1000 * 2 / 3);
    for (const double x : {magnitude, -magnitude}) {
      const double library = static_cast<double>((std::pow(e, x) - std::pow(e, -x)) / 2);
      EXPECT_EQ(hyperbolicSine(x), library) << x;
    }
  }
}

// Eastings within 100 km of the central meridian, where the series stand in
// for the powers, every half metre and a hair, and the ends of their reach.
TEST(GaussInverse, HyperbolicSineNearTheMeridianStoresWhatTheLibraryPowersGive) {
  const long double e = 2.718281828459;
  auto library = [&](double x) {
    return static_cast<double>((std::pow(e, x) - std::pow(e, -x)) / 2);
  };
  for (int i = 1; i <= 200000; ++i) {
    const double x = static_cast<double>(i * 0.50000123L / polarRadius);
    EXPECT_EQ(hyperbolicSine(x), library(x)) << x;
    EXPECT_EQ(hyperbolicSine(-x), library(-x)) << -x;
  }
  for (const double end : {0x1p-60, 0.25}) {
    double x = end;
    for (int i = 0; i < 50; ++i) x = std::nextafter(x, 0.0);
    for (int i = 0; i < 100; ++i, x = std::nextafter(x, 1.0))
      EXPECT_EQ(hyperbolicSine(x), library(x)) << x;
  }
}

}  // namespace
}  // namespace geodesy
