#include "geodesy/gauss_grid.h"

#include "numbers/arith.h"
#include "geodesy/gauss_direct.h"
#include "geodesy/gauss_inverse.h"

namespace geodesy {

double longitudeFromMeridian(double longGw, double longMC) {
  return numbers::store(numbers::ext(longGw) - longMC);
}

double longitudeFromGreenwich(double longMC, double longRel) {
  return numbers::store(numbers::ext(longMC) + longRel);
}

void planeToGeographic(GaussPoint& p, double east, const GaussConstants& k) {
  const GeographicCoordinates g = gaussInverse(p.coordE, p.coordN, east, k);
  p.lat = g.lat;
  p.longRel = g.longRel;
  p.longGw = longitudeFromGreenwich(p.longMC, p.longRel);
}

void geographicToPlane(GaussPoint& p, double east, const GaussConstants& k) {
  p.longRel = longitudeFromMeridian(p.longGw, p.longMC);
  const GaussCoordinates g = gaussDirect(p.lat, p.longRel, east, k);
  p.coordE = g.coordE;
  p.coordN = g.coordN;
}

}  // namespace geodesy
