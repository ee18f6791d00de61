// Towns all over Italy on today's grids, both ways, against the plane
// coordinates PROJ gives them (cs2cs EPSG:6706 EPSG:6707, 6708, 6875 and
// EPSG:4326 EPSG:32632, 32633, taken once): within the error the manual
// states for Gauss's method at the town's distance from the central meridian,
// and within a millimetre by the exact projection.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

#include "geodesy/exact_mercator.h"
#include "geodesy/gauss_grid.h"
#include "geodesy/grids.h"

namespace geodesy {
namespace {

struct Town {
  const char* name;
  double lat, longGw;
  double coordE, coordN;  // PROJ's
};

struct GridTowns {
  const Grid& grid;
  const GridZone& zone;
  double metres;  // the error allowed, on the plane and on the ground
  std::initializer_list<Town> towns;
};

// Metres on the ground between two points a hair apart.
double groundDistance(double lat, double dLat, double dLong) {
  const double toMetres = 6371000 * std::numbers::pi / 180;
  return std::hypot(dLat * toMetres, dLong * toMetres * std::cos(lat * std::numbers::pi / 180));
}

TEST(GridTowns, AgreeWithProjBothWays) {
  const Grid& rdn = kGrids[2];
  const Grid& wgs = kGrids[3];
  const Grid& italia = kGrids[4];
  const GridTowns tables[] = {
      {rdn, rdn.zones[0], 0.017,
       {{"Torino", 45.0703, 7.6869, 396634.2757, 4991598.5303},
        {"Milano", 45.4642, 9.19, 514853.4959, 5034536.7961},
        {"Cagliari", 39.2238, 9.1217, 510504.9395, 4341619.4425}}},
      {rdn, rdn.zones[1], 0.017,
       {{"Roma", 41.9028, 12.4964, 292335.3131, 4642015.4999},
        {"Lecce", 40.3515, 18.175, 769644.8557, 4471611.5013},
        {"Trieste", 45.6495, 13.7768, 404688.6849, 5055833.3080}}},
      {wgs, wgs.zones[0], 0.017,
       {{"Aosta", 45.7373, 7.3201, 369307.6936, 5066232.6813},
        {"Milano", 45.4642, 9.19, 514853.4959, 5034536.7962}}},
      {wgs, wgs.zones[1], 0.017,
       {{"Napoli", 40.8518, 14.2681, 438308.1774, 4522563.4111},
        {"Palermo", 38.1157, 13.3615, 356365.6777, 4219920.1903},
        {"Bari", 41.1171, 16.8719, 657154.5352, 4553444.9085}}},
      {italia, italia.zones[0], 0.17,
       {{"Aosta", 45.7373, 7.3201, 6636324.2486, 5069935.1183},
        {"Torino", 45.0703, 7.6869, 6660851.8442, 4994313.8393},
        {"Roma", 41.9028, 12.4964, 7041127.9193, 4633998.3777},
        {"Palermo", 38.1157, 13.3615, 7119219.3765, 4214884.3475},
        {"Lecce", 40.3515, 18.175, 7523971.0935, 4480176.2920},
        {"Trieste", 45.6495, 13.7768, 7138295.0315, 5051076.5047},
        {"Cagliari", 39.2238, 9.1217, 6751802.2956, 4340778.7498}}},
  };
  for (const GridTowns& table : tables) {
    const Grid& grid = table.grid;
    auto exact = ExactMercator::open(grid.a, grid.flattening, grid.scale);
    ASSERT_TRUE(exact) << grid.name;
    for (const Town& town : table.towns) {
      const std::string what = std::string(table.grid.name) + " " + town.name;
      GaussPoint there{.longMC = table.zone.centralMeridian, .lat = town.lat, .longGw = town.longGw};
      geographicToPlane(there, table.zone.falseEasting, table.grid.constants);
      EXPECT_NEAR(there.coordE, town.coordE, table.metres) << what;
      EXPECT_NEAR(there.coordN, town.coordN, table.metres) << what;
      GaussPoint back{.longMC = table.zone.centralMeridian, .coordE = town.coordE, .coordN = town.coordN};
      planeToGeographic(back, table.zone.falseEasting, table.grid.constants);
      EXPECT_LT(groundDistance(town.lat, back.lat - town.lat, back.longGw - town.longGw),
                2 * table.metres)
          << what;
      const double longRel = town.longGw - table.zone.centralMeridian;
      const ExactPlane plane = comparePlane(**exact, town.lat, longRel, table.zone.falseEasting,
                                            grid.falseNorthing, town.coordE, town.coordN);
      EXPECT_NEAR(plane.errE, 0, 0.001) << what;
      EXPECT_NEAR(plane.errN, 0, 0.001) << what;
      const ExactGeographic geographic =
          compareGeographic(**exact, town.coordE, town.coordN, table.zone.falseEasting,
                            grid.falseNorthing, town.lat, longRel);
      EXPECT_LT(std::hypot(geographic.errNorth, geographic.errEast), 0.001) << what;
    }
  }
}

// Each code names the zone of the grid whose row holds it.
TEST(GridTowns, EveryCodeNamesAZoneOfItsGrid) {
  for (const EpsgZone& code : kEpsgZones) {
    EXPECT_EQ(findEpsg(code.code), &code);
    EXPECT_EQ(findZone(*code.grid, code.zone->number), code.zone) << code.code;
  }
  for (const Grid& grid : kGrids)
    for (const GridZone& zone : grid.zones) {
      ASSERT_NE(findEpsg(zone.epsg), nullptr) << zone.epsg;
      EXPECT_EQ(findEpsg(zone.epsg)->zone, &zone) << zone.epsg;
    }
  EXPECT_EQ(findEpsg(4326), nullptr);
}

}  // namespace
}  // namespace geodesy
