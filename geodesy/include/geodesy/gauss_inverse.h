// Gauss plane coordinates to geographic. Pure.
// The projection of gauss_direct.h inverted in closed form: the foot-point
// latitude on the central meridian from the northing by a three-term sine
// series (the inverse of the meridian arc), the hyperbolic sine of the
// easting over the polar radius of curvature, then two arctangents for the
// longitude difference and the latitude; with the constants of the direct
// conversion.
// Domain: the same two Italian zones; finite for eastings up to 4.5e9 m from
// the central meridian (eastingUsable).
// Error, PROJ's plane coordinates of a point converted back (ACCURACY in
// man gaussconv; the user manual's Accuracy), latitudes 36° to 47.5°:
// 0.0001" in latitude (3 mm) within 1° of the central meridian, 0.0005" and
// 0.0001" in longitude (1.5 cm) within 3°, 2.9 cm within 3.5°.
#pragma once

#include "geodesy/gauss_constants.h"

namespace geodesy {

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
// grids.h; 500000 on the results screen), `coordN` from the equator.
GeographicCoordinates gaussInverse(double coordE, double coordN, double east = falseEasting);

}  // namespace geodesy
