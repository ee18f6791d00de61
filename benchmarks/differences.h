// Differences between our results and a peer's, in the units the figures use.
#pragma once

#include <cmath>

namespace bench {

// An angle difference in degrees as arc seconds, taken round the circle.
inline double arcsec(double a, double b) {
  double d = std::fmod(a - b, 360.0);
  if (d > 180) d -= 360;
  if (d < -180) d += 360;
  return std::fabs(d) * 3600;
}

inline double metres(double a, double b) { return std::fabs(a - b); }

}  // namespace bench
