#include "convert.h"

#include "numbers/arith.h"
#include "geodesy/gauss_direct.h"
#include "geodesy/gauss_inverse.h"

namespace gaussconv {

void convertInverse(Values& v, bool timeZone, double east) {
  const geodesy::GeographicCoordinates g = geodesy::gaussInverse(v.coordE, v.coordN, east);
  v.lat = g.lat;
  v.longRel = g.longRel;
  v.longGw = console::store(console::ext(v.longMC) + v.longRel);
  if (timeZone) v.timeZone = timeZoneLongitude(v.longGw);
}

void convertDirect(Values& v, bool timeZone, double east) {
  v.longRel = console::store(console::ext(v.longGw) - v.longMC);
  const geodesy::GaussCoordinates g = geodesy::gaussDirect(v.lat, v.longRel, east);
  v.coordE = g.coordE;
  v.coordN = g.coordN;
  if (timeZone) v.timeZone = timeZoneLongitude(v.longGw);
}

}  // namespace gaussconv
