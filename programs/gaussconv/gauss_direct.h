// Geographic to Gauss plane coordinates. Pure.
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
