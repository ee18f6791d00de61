// Geographic to Gauss plane coordinates. Pure.
// Gauss's conformal transverse projection of the ellipsoid (C. F. Gauss, for
// the survey of Hanover; set out by O. Schreiber, "Theorie der
// Projectionsmethode der hannoverschen Landesvermessung", 1866), here in a
// closed form: the point rotated onto the central meridian by the longitude
// difference times V = sqrt(1 + e'^2 cos^2 lat) (the auxiliary latitude),
// the easting as the inverse hyperbolic sine times the polar radius of
// curvature c = a^2 / b, the northing by the four-term meridian-arc series at
// the auxiliary latitude; on the international ellipsoid of 1924 with the
// scale 0.9996 of the Italian zones (gauss_constants.h).
// Domain: the two Italian zones, 3° west to 3.5° east of the central
// meridian; it stays finite up to 89.7° from it (directDefined).
// Error, against PROJ's exact transverse Mercator (ACCURACY in man gaussconv;
// the user manual's Accuracy), latitudes 36° to 47.5°: 3 mm within 1° of the
// central meridian, 1.1 cm within 3°, 1.7 cm within 3.5°.
#pragma once

#include "geodesy/gauss_constants.h"

namespace geodesy {

struct GaussCoordinates {
  double coordE = 0;  // metres, false easting included
  double coordN = 0;  // metres from the equator
};

// `lat` in decimal degrees north, `longRel` in decimal degrees east of the
// zone's central meridian; `east` is the false easting (that of the grid, see
// grids.h), 500000 on the results screen.
GaussCoordinates gaussDirect(double lat, double longRel, double east = falseEasting);

// Whether gaussDirect keeps the point on its side of the equator and of the
// central meridian: where the rotated longitude difference (longRel times V,
// the curvature ratio at `lat`) reaches a right angle, 90 degrees off the
// central meridian at the poles and 89.7 at the equator, the auxiliary
// latitude turns over and the plane coordinates change sign.
bool directDefined(double lat, double longRel);

}  // namespace geodesy
