// The constants of both conversions, derived from their one fixed ellipsoid
// (radius 6378388 m, flattening 1/297) with the scale factor 0.9996 multiplied in.
#pragma once

#include <cmath>

#include "numbers/arith.h"
#include "numbers/routes.h"

namespace gaussconv {

inline constexpr double pi = 3.141592653589793;
// Metres of northing per degree of the mean meridian arc.
inline constexpr double metresPerDegree = 111092.0821;
// Polar radius of curvature a^2 / b, in metres of easting.
inline constexpr double polarRadius = 6397376.633;
// Second eccentricity squared.
inline constexpr double secondEccentricity2 = 0.006768170197;
// False easting in metres, held in single precision (the value is exact).
inline constexpr float falseEasting = 500000;

// sqrt(cos^2 x * e'^2 + 1) for a latitude x in radians, stored.
inline double curvatureRatio(double x) {
  return console::storeQuickOr([&](auto m) {
    const auto c = m.cos(console::ext(x));
    return m.sqrt(c * c * secondEccentricity2 + 1);
  });
}

}  // namespace gaussconv
