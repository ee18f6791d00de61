#include "convert.h"

#include "console/arith.h"
#include "gauss_direct.h"
#include "gauss_inverse.h"

namespace gaussconv {

void convertInverse(Values& v) {
  const GeographicCoordinates g = gaussInverse(v.coordE, v.coordN);
  v.lat = g.lat;
  v.longRel = g.longRel;
  v.longGw = console::store(console::ext(v.longMC) + v.longRel);
  v.timeZone = timeZoneLongitude(v.longGw);
}

void convertDirect(Values& v) {
  v.longRel = console::store(console::ext(v.longGw) - v.longMC);
  const GaussCoordinates g = gaussDirect(v.lat, v.longRel);
  v.coordE = g.coordE;
  v.coordN = g.coordN;
  v.timeZone = timeZoneLongitude(v.longGw);
}

}  // namespace gaussconv
