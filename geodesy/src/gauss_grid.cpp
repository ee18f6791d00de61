#include "geodesy/gauss_grid.h"

#include "numbers/arith.h"
#include "geodesy/gauss_direct.h"
#include "geodesy/gauss_inverse.h"

namespace geodesy {

double longitudeFromMeridian(double longGw, double longMC) {
  return console::store(console::ext(longGw) - longMC);
}

void planeToGeographic(GaussPoint& p, double east) {
  const GeographicCoordinates g = gaussInverse(p.coordE, p.coordN, east);
  p.lat = g.lat;
  p.longRel = g.longRel;
  p.longGw = console::store(console::ext(p.longMC) + p.longRel);
}

void geographicToPlane(GaussPoint& p, double east) {
  p.longRel = longitudeFromMeridian(p.longGw, p.longMC);
  const GaussCoordinates g = gaussDirect(p.lat, p.longRel, east);
  p.coordE = g.coordE;
  p.coordN = g.coordN;
}

}  // namespace geodesy
