// Transport of the azimuth along a geodesic arc by Jadanza's series (1891):
// powers of the arc over the prime-vertical radius up to the fifth, with
// eccentricity corrections up to the fourth power of the arc.
// A series in arc / N: it holds for arcs short beside the Earth's radius, at
// any latitude short of the poles, where it means nothing.
#pragma once

#include "geodesy/ellipsoid.h"

namespace azimuthtransport {

inline constexpr double pi = 3.141592653589793;

struct AzimuthTransport {
  double dAlfa;  // change of the azimuth along the arc, degrees
  double alfa2;  // azimuth at the far end, in the direction of travel, degrees
};

// From latitude `lat` and azimuth `alfa1` (degrees) at the start of an arc of
// `sigma` metres. Neither the arc nor the azimuth is limited or reduced.
AzimuthTransport transportAzimuth(const geodesy::Ellipsoid& ellipsoid, double lat, double sigma,
                                  double alfa1);

}  // namespace azimuthtransport
