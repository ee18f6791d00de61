// Geographic to Gauss plane coordinates. Pure.
// Gauss conformal projection in closed form (auxiliary latitude, inverse
// hyperbolic sine, four-term meridian-arc series) on the 1924 international
// ellipsoid, scale 0.9996: it holds across the two Italian zones, 3 degrees
// west to 3.5 degrees east of the central meridian.
#pragma once

namespace gaussconv {

struct GaussCoordinates {
  double coordE = 0;  // metres, false easting 500000 included
  double coordN = 0;  // metres from the equator
};

// `lat` in decimal degrees north, `longRel` in decimal degrees east of the
// zone's central meridian.
GaussCoordinates gaussDirect(double lat, double longRel);

}  // namespace gaussconv
