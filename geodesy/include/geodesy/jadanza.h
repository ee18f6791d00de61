// Transport of the azimuth along a geodesic arc by Jadanza's series: powers
// of the arc over the prime-vertical radius up to the fifth, with
// eccentricity corrections up to the fourth power of the arc.
//
// Source: N. Jadanza, "Guida al calcolo delle coordinate geodetiche",
// Torino, 1891.
// Domain: a series in arc / N, for arcs short beside the Earth's radius, at
// any latitude short of the poles (tan lat), the arc shorter than the way
// to the nearer pole (geodesy::mayReachPole; the program refuses the rest).
// Error, the far azimuth against exact geodesics (ACCURACY in man
// azimuthtransport; the user manual's Accuracy): within 0.00001" for 10 km
// up to latitude 80°; 0.00015" for 100 km up to 45°, 0.0015" up to 60°,
// 0.46" up to 80°; 15" for 1000 km up to 45°.
#pragma once

#include "geodesy/ellipsoid.h"
#include "geodesy/pi.h"

namespace geodesy {

struct AzimuthTransport {
  double dAlfa;  // change of the azimuth along the arc, degrees
  double alfa2;  // azimuth at the far end, in the direction of travel, degrees
};

// From latitude `lat` and azimuth `alfa1` (degrees) at the start of an arc of
// `sigma` metres. Neither the arc nor the azimuth is limited or reduced.
AzimuthTransport transportAzimuth(const Ellipsoid& ellipsoid, double lat, double sigma,
                                  double alfa1);

}  // namespace geodesy
