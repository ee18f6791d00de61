#include "geodesy/grids.h"

#include <cmath>
#include <cstdio>

namespace geodesy {

const GridZone* findZone(const Grid& grid, int number) {
  for (const GridZone& z : grid.zones)
    if (z.number == number) return &z;
  return nullptr;
}

const EpsgZone* findEpsg(int code) {
  for (const EpsgZone& e : kEpsgZones)
    if (e.code == code) return &e;
  return nullptr;
}

const GridZone& zoneOfLongitude(const Grid& grid, double longGw) {
  if (grid.zones.size() == 1) return grid.zones[0];
  return longGw < grid.zoneRule.eastFromLongitude ? grid.zones[0] : grid.zones[1];
}

const GridZone* zoneOfEasting(const Grid& grid, double coordE) {
  if (grid.zones.size() == 1) return &grid.zones[0];
  if (grid.zoneRule.eastFromEasting == 0) return nullptr;
  return coordE < grid.zoneRule.eastFromEasting ? &grid.zones[0] : &grid.zones[1];
}

bool eastingInRange(const Grid& grid, const GridZone& zone, double coordE) {
  return std::fabs(coordE - zone.falseEasting) <= grid.refused.eastingOffset;
}

bool northingInRange(const Grid& grid, double coordN) {
  return std::fabs(coordN - grid.falseNorthing) <= grid.refused.northing;
}

std::vector<const Grid*> tellingGrids(const Grid& grid) {
  std::vector<const Grid*> found;
  for (const Grid& g : kGrids)
    if (&g != &grid && g.zoneRule.eastFromEasting != 0) found.push_back(&g);
  return found;
}

PlaneFault planeFault(const Grid& grid, const GridZone& zone, bool zoneNamed, double coordE,
                      double coordN) {
  if (!eastingInRange(grid, zone, coordE)) {
    const std::vector<const Grid*> others = tellingGrids(grid);
    for (std::size_t i = 0; i < others.size(); ++i)
      for (const GridZone& z : others[i]->zones)
        if (eastingInRange(*others[i], z, coordE))
          return {.kind = PlaneFault::eastingOfGrid, .other = others[i], .otherPlace = i};
    return {.kind = PlaneFault::eastingTooFar};
  }
  const GridZone* told = zoneNamed ? zoneOfEasting(grid, coordE) : nullptr;
  if (told != nullptr && told != &zone) return {.kind = PlaneFault::eastingOfOtherZone, .told = told};
  if (!northingInRange(grid, coordN)) return {.kind = PlaneFault::northingTooFar};
  return {};
}

std::string shownValue(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.15g", value);
  return text;
}

}  // namespace geodesy
