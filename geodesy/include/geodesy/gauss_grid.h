// One point converted on a zone of a grid by Gauss's method (gauss_direct.h,
// gauss_inverse.h): the longitude from Greenwich taken to and from the
// zone's central meridian on the way. Pure.
#pragma once

#include "geodesy/gauss_constants.h"

namespace geodesy {

// The quantities of one conversion, all 0 until set.
struct GaussPoint {
  double longMC = 0;  // central meridian of the zone, degrees east
  double coordE = 0;  // metres, the false easting included
  double coordN = 0;  // metres from the equator
  double lat = 0;
  double longRel = 0;  // from the central meridian, east positive
  double longGw = 0;   // from Greenwich, east positive
};

// The longitude from the central meridian: longGw - longMC, stored.
double longitudeFromMeridian(double longGw, double longMC);
// The longitude from Greenwich of one `longRel` east of the central meridian
// `longMC`: longMC + longRel, stored.
double longitudeFromGreenwich(double longMC, double longRel);

// From `coordE`, `coordN` and `longMC`: `lat`, `longRel` and `longGw`, on the
// grid whose zone has the false easting `east` and whose ellipsoid and scale
// give the constants `k`.
void planeToGeographic(GaussPoint& p, double east, const GaussConstants& k = kHayfordGauss);

// From `lat`, `longGw` and `longMC`: `longRel`, `coordE` and `coordN`.
void geographicToPlane(GaussPoint& p, double east, const GaussConstants& k = kHayfordGauss);

}  // namespace geodesy
