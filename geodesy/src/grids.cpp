#include "geodesy/grids.h"

#include <cmath>

namespace geodesy {

const GridZone* findZone(const Grid& grid, int number) {
  for (const GridZone& z : grid.zones)
    if (z.number == number) return &z;
  return nullptr;
}

const GridZone& zoneOfLongitude(const Grid& grid, double longGw) {
  return longGw < grid.zoneRule.eastFromLongitude ? grid.zones[0] : grid.zones[1];
}

const GridZone* zoneOfEasting(const Grid& grid, double coordE) {
  if (grid.zoneRule.eastFromEasting == 0) return nullptr;
  return coordE < grid.zoneRule.eastFromEasting ? &grid.zones[0] : &grid.zones[1];
}

bool eastingInRange(const Grid& grid, const GridZone& zone, double coordE) {
  return std::fabs(coordE - zone.falseEasting) <= grid.refused.eastingOffset;
}

bool northingInRange(const Grid& grid, double coordN) {
  return std::fabs(coordN - grid.falseNorthing) <= grid.refused.northing;
}

}  // namespace geodesy
