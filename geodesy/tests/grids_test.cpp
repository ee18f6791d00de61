#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

#include "geodesy/datums.h"
#include "geodesy/gauss_grid.h"
#include "geodesy/grids.h"

namespace geodesy {
namespace {

// The meridian quadrant of the grid's ellipsoid times its scale, by the
// series of the meridian arc: a / (1 + n) (1 + n^2/4 + n^4/64) π/2.
double scaledQuadrant(const Grid& grid) {
  const double f = grid.flattening;
  const double n = f / (2 - f);
  return grid.scale * grid.a / (1 + n) * (1 + n * n / 4 + std::pow(n, 4) / 64) *
         std::numbers::pi / 2;
}

// The pole's northing refused beyond is the pole's: the quadrant of the
// grid's own ellipsoid, and where the grid's conversion puts the pole.
TEST(Grids, PoleNorthingIsThePoles) {
  for (const Grid& grid : kGrids) {
    EXPECT_NEAR(grid.refused.northing, scaledQuadrant(grid), 0.01) << grid.name;
    for (const GridZone& zone : grid.zones) {
      GaussPoint north{.longMC = zone.centralMeridian, .lat = 90, .longGw = zone.centralMeridian};
      geographicToPlane(north, zone.falseEasting);
      EXPECT_NEAR(north.coordN, grid.falseNorthing + grid.refused.northing, 0.001) << grid.name;
      for (const double side : {1, -1}) {
        GaussPoint pole{.longMC = zone.centralMeridian, .coordE = zone.falseEasting,
                        .coordN = grid.falseNorthing + side * grid.refused.northing};
        planeToGeographic(pole, zone.falseEasting);
        EXPECT_NEAR(pole.lat, side * 90, 1e-6) << grid.name << " " << zone.name;
        EXPECT_TRUE(northingInRange(grid, pole.coordN));
        EXPECT_FALSE(northingInRange(grid, pole.coordN + side * 0.001));
      }
    }
  }
}

// Each zone lies on its own side of the rule that chooses a zone, and an
// easting in range of its false easting is taken up to the range's end.
TEST(Grids, ZoneRulesAndRanges) {
  for (const Grid& grid : kGrids) {
    ASSERT_EQ(grid.zones.size(), 2u) << grid.name;
    const ZoneRule& rule = grid.zoneRule;
    EXPECT_LT(grid.zones[0].centralMeridian, rule.eastFromLongitude) << grid.name;
    EXPECT_GE(grid.zones[1].centralMeridian, rule.eastFromLongitude) << grid.name;
    EXPECT_EQ(&zoneOfLongitude(grid, std::nextafter(rule.eastFromLongitude, 0)), &grid.zones[0]);
    EXPECT_EQ(&zoneOfLongitude(grid, rule.eastFromLongitude), &grid.zones[1]);
    if (rule.eastFromEasting == 0) {
      EXPECT_EQ(zoneOfEasting(grid, grid.zones[0].falseEasting), nullptr) << grid.name;
    } else {
      for (const GridZone& zone : grid.zones)
        EXPECT_EQ(zoneOfEasting(grid, zone.falseEasting), &zone) << grid.name << " " << zone.name;
      EXPECT_EQ(zoneOfEasting(grid, std::nextafter(rule.eastFromEasting, 0)), &grid.zones[0]);
      EXPECT_EQ(zoneOfEasting(grid, rule.eastFromEasting), &grid.zones[1]);
    }
    for (const GridZone& zone : grid.zones) {
      EXPECT_EQ(findZone(grid, zone.number), &zone);
      for (const double side : {1, -1}) {
        const double end = zone.falseEasting + side * grid.refused.eastingOffset;
        EXPECT_TRUE(eastingInRange(grid, zone, end)) << grid.name << " " << zone.name;
        EXPECT_FALSE(eastingInRange(grid, zone, end + side * 0.001)) << grid.name << " " << zone.name;
      }
    }
    EXPECT_EQ(findZone(grid, 3), nullptr);
  }
}

// -z names the zones by the first grid's words: every grid numbers and
// names them alike, and every grid and datum has a name of its own.
TEST(Grids, NamesAreOneEach) {
  for (const Grid& grid : kGrids)
    for (std::size_t i = 0; i < grid.zones.size(); ++i) {
      EXPECT_EQ(grid.zones[i].number, kGrids[0].zones[i].number) << grid.name;
      EXPECT_EQ(std::string(grid.zones[i].name), std::to_string(grid.zones[i].number));
    }
  for (std::size_t i = 0; i < std::size(kGrids); ++i)
    for (std::size_t k = i + 1; k < std::size(kGrids); ++k)
      EXPECT_NE(std::string(kGrids[i].name), kGrids[k].name);
  for (std::size_t i = 0; i < std::size(kDatums); ++i) {
    EXPECT_EQ(&datumName(kDatums[i].datum), &kDatums[i]);
    EXPECT_EQ(kDatumNames[i], kDatums[i].name);
  }
}

}  // namespace
}  // namespace geodesy
