// Geographic to Gauss plane coordinates. Pure.
// Gauss conformal projection in closed form (auxiliary latitude, inverse
// hyperbolic sine, four-term meridian-arc series) on the 1924 international
// ellipsoid, scale 0.9996: it holds across the two Italian zones, 3 degrees
// west to 3.5 degrees east of the central meridian.
#pragma once

#include "geodesy/gauss_constants.h"

namespace gaussconv {

struct GaussCoordinates {
  double coordE = 0;  // metres, false easting included
  double coordN = 0;  // metres from the equator
};

// `lat` in decimal degrees north, `longRel` in decimal degrees east of the
// zone's central meridian; `east` is the false easting (that of the grid, see
// grid.h), 500000 on the results screen.
GaussCoordinates gaussDirect(double lat, double longRel, double east = falseEasting);

// Whether gaussDirect keeps the point on its side of the equator and of the
// central meridian: where the rotated longitude difference (longRel times V,
// the curvature ratio at `lat`) reaches a right angle, 90 degrees off the
// central meridian at the poles and 89.7 at the equator, the auxiliary
// latitude turns over and the plane coordinates change sign.
bool directDefined(double lat, double longRel);

}  // namespace gaussconv
