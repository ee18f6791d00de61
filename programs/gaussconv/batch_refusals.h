// Why gaussconv -b refuses a line, in words made once from geodesy's grid
// table for the grid the options chose.
#pragma once

#include <string>
#include <vector>

#include "geodesy/grids.h"

namespace gaussconv {

struct Refusals {
  explicit Refusals(const geodesy::Grid& grid);

  // By zone, in the grid's order.
  std::vector<std::string> eastingTooFar;
  std::vector<std::string> longTooFar;
  // By zone, on a grid whose eastings tell their zone: the easting names the
  // other zone.
  std::vector<std::string> eastingOfOtherZone;
  // By zone, then by telling grid (geodesy::tellingGrids): the easting too
  // far, naming the grid it fits.
  std::vector<std::vector<std::string>> eastingOfGrid;
  std::string northingTooFar;
};

}  // namespace gaussconv
