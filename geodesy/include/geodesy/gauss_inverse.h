// Gauss plane coordinates to geographic. Pure.
// Gauss conformal projection inverted in closed form (foot-point latitude by a
// three-term sine series, hyperbolic sine, two arctangents), with the
// constants of the direct one: it holds across the same two Italian zones.
#pragma once

#include "geodesy/gauss_constants.h"

namespace gaussconv {

struct GeographicCoordinates {
  double lat = 0;      // decimal degrees north
  double longRel = 0;  // decimal degrees east of the zone's central meridian
};

// The farthest an easting may lie from the central meridian, in metres: up to
// here the hyperbolic sine of the easting stays well inside the double range
// (about 3e305), beyond about 4.54e9 m it overflows.
inline constexpr double maxEastingOffset = 4.5e9;

// Whether gaussInverse gives finite results for this easting.
bool eastingUsable(double coordE);

// (e^x - e^-x) / 2 with the program's stored base of natural logarithms.
double hyperbolicSine(double x);

// `coordE` with the false easting `east` included (that of the grid, see
// grid.h; 500000 on the results screen), `coordN` from the equator.
GeographicCoordinates gaussInverse(double coordE, double coordN, double east = falseEasting);

}  // namespace gaussconv
