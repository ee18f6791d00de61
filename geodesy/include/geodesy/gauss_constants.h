// The constants of both conversions, derived from their one fixed ellipsoid,
// the international one of 1924 (Hayford's: a = 6378388 m, f = 1/297), with
// the scale factor 0.9996 of the central meridian multiplied in. They are kept
// as rounded here, never computed from the ellipsoid.
#pragma once

#include <cmath>

#include "numbers/arith.h"
#include "numbers/routes.h"
#include "geodesy/ellipsoid.h"
#include "geodesy/pi.h"

namespace geodesy {

// Metres of northing per degree of the mean meridian arc: 0.9996 × 111136.537
// m, one degree of the mean meridian of the 1924 ellipsoid, a (1 + n^2/4 +
// n^4/64) / (1 + n) × π/180 with n = f / (2 - f).
inline constexpr double metresPerDegree = 111092.0821;
// Polar radius of curvature, in metres of easting: 0.9996 × a^2 / b, with
// a^2 / b = 6399936.608 m and b = a (1 - f) = 6356911.946 m.
inline constexpr double polarRadius = 6397376.633;
// Second eccentricity squared, e'^2 = e^2 / (1 - e^2) with e^2 = (2 - f) f.
inline constexpr double secondEccentricity2 = kInternationalSecondEccentricity2;
// False easting in metres, that of the UTM grid in every zone, held in single
// precision (the value is exact).
inline constexpr float falseEasting = 500000;

// sqrt(cos^2 x * e'^2 + 1) for a latitude x in radians, stored; from the
// routes of the angle (console::angleRoutes) when they serve more formulas.
template <class AngleRoutes>
double curvatureRatio(AngleRoutes& x) {
  return x.store([](const auto& a) { return a.sqrt(a.c * a.c * secondEccentricity2 + 1); });
}
inline double curvatureRatio(double x) {
  auto angle = console::angleRoutes(x);
  return curvatureRatio(angle);
}

// sin 2x, sin 4x and sin 6x of the arc series on either route: the quick
// ones from the sine and cosine of 2x alone.
template <class T>
struct ArcSines {
  T s2, s4, s6;
};
inline ArcSines<console::Estimate> quickArcSines(console::ext x) {
  const auto [s, c] = console::quickSinCos(x * 2);
  return {s, console::doubleAngleSine(s, c), console::tripleAngleSine(s)};
}
inline auto arcSineRoutes(console::ext x) {
  return console::SharedRoutes(quickArcSines(x), [x] {
    return ArcSines<console::ext>{std::sin(x * 2), std::sin(x * 4), std::sin(x * 6)};
  });
}

}  // namespace geodesy
