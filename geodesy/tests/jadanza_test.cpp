#include "geodesy/jadanza.h"

#include <gtest/gtest.h>

#include "numbers/format.h"

namespace {

const geodesy::Ellipsoid ire24{"IRE24", 6378388, 0.003367003367};
const geodesy::Ellipsoid wgs84{"WGS84", 6378137, 0.003352810665};

TEST(Jadanza, TransportCases) {
  struct Case {
    const geodesy::Ellipsoid* ellipsoid;
    double lat, sigma, alfa1;
    const char* dAlfaAndAlfa2;
  } cases[] = {
      {&ire24, 45, 100000, 30, "   0.457650618  30.457650618"},
      {&ire24, 0, 100000, 45, "   0.003544770  45.003544770"},
      {&ire24, 60, 100000, 120, "   1.322812609 121.322812609"},
      {&ire24, -45, 100000, 30, "  -0.439393043  29.560606957"},
      {&ire24, 45, -100000, 30, "  -0.439393044  29.560606956"},
      {&ire24, 45, 0, 30, "   0.000000000  30.000000000"},
      {&ire24, 45, 100000, 0, "   0.000000000   0.000000000"},
      {&ire24, 30, 50000, 300, "  -0.225654503 299.774345497"},  // no reduction to 0-360
      {&wgs84, 45, 100000, 30, "   0.457672269  30.457672269"},
  };
  for (const Case& c : cases) {
    const auto r = geodesy::transportAzimuth(*c.ellipsoid, c.lat, c.sigma, c.alfa1);
    EXPECT_EQ(numbers::formatMasked(" ###.#########", {r.dAlfa, r.alfa2}), c.dAlfaAndAlfa2)
        << c.ellipsoid->name << " " << c.lat << " " << c.sigma << " " << c.alfa1;
  }
}

// Every term is rounded to double before the sum: kept wider, the last two
// cases end one unit off in the last digit.
TEST(Jadanza, LastDigitsOfTheSum) {
  struct Case {
    double lat, sigma, alfa1;
    const char* alfa2;
  } cases[] = {
      {45, 100000, 30, " 30.45765061774582 "},
      {-52.97, 99257, 51.18, " 50.27623747572854 "},
      {89.49, 93256, 46.12, " 78.90201983430067 "},
  };
  for (const Case& c : cases) {
    const auto r = geodesy::transportAzimuth(ire24, c.lat, c.sigma, c.alfa1);
    EXPECT_EQ(numbers::formatFree(r.alfa2), c.alfa2) << c.lat << " " << c.sigma << " " << c.alfa1;
  }
}

}  // namespace
