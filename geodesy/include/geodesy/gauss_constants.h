// The constants of both conversions for one ellipsoid (a, f) and scale k of
// the central meridian, k multiplied in; with n = f / (2 - f):
// - metresPerDegree: k a (1 + n^2/4 + n^4/64) / (1 + n) × π/180, one degree
//   of the mean meridian arc;
// - arcSin2, 4, 6: the arc series' coefficients of sin 2φ, 4φ and 6φ, k a /
//   (1 + n) times 3/2 (n - n^3/8), 15/16 (n^2 - n^4/4) and 35/48 n^3;
// - polarRadius: the polar radius of curvature k a^2 / b, b = a (1 - f);
// - secondEccentricity2: e'^2 = e^2 / (1 - e^2) with e^2 = (2 - f) f;
// - footSin2, 4, 6: the foot-point series' coefficients in degrees, 180/π
//   times 3/2 n - 27/32 n^3, 21/16 n^2 - 55/32 n^4 and 151/96 n^3 (without
//   its n^4 term the second misses the stored one by 8 units of its last digit).
#pragma once

#include <cmath>
#include <numbers>

#include "numbers/arith.h"
#include "numbers/routes.h"
#include "geodesy/ellipsoid.h"
#include "geodesy/pi.h"

namespace geodesy {

struct GaussConstants {
  double metresPerDegree;
  double arcSin2, arcSin4, arcSin6;
  double polarRadius;
  double secondEccentricity2;
  double footSin2, footSin4, footSin6;
};

// Those of an ellipsoid and scale by the formulas above.
constexpr GaussConstants gaussConstants(double a, double f, double k) {
  const long double n = static_cast<long double>(f) / (2 - f);
  const long double n2 = n * n, n3 = n2 * n;
  const long double arc = static_cast<long double>(k) * a / (1 + n);
  const long double degree = std::numbers::pi_v<long double> / 180;
  const long double e2 = (2 - static_cast<long double>(f)) * f;
  return {static_cast<double>(arc * (1 + n2 / 4 + n2 * n2 / 64) * degree),
          static_cast<double>(arc * 3 / 2 * (n - n3 / 8)),
          static_cast<double>(arc * 15 / 16 * (n2 - n2 * n2 / 4)),
          static_cast<double>(arc * 35 / 48 * n3),
          static_cast<double>(static_cast<long double>(k) * a / (1 - f)),
          static_cast<double>(e2 / (1 - e2)),
          static_cast<double>((n * 3 / 2 - n3 * 27 / 32) / degree),
          static_cast<double>((n2 * 21 / 16 - n2 * n2 * 55 / 32) / degree),
          static_cast<double>(n3 * 151 / 96 / degree)};
}

// The constants of the screens and of the grids of the international
// ellipsoid of 1924 (Hayford's: a = 6378388 m, f = 1/297) with the scale
// 0.9996: kept as rounded here, never computed from the ellipsoid. Those
// computed agree within a unit of the last digit kept (gauss_test).
inline constexpr GaussConstants kHayfordGauss = {
    111092.0821, 16100.59187, 16.96942, 0.02226, 6397376.633,
    kInternationalSecondEccentricity2, 0.1449300705, 0.0002138508, 4.322e-07};
// Metres of northing per degree and the polar radius, 6397376.633 m of
// easting, of those constants.
inline constexpr double metresPerDegree = kHayfordGauss.metresPerDegree;
inline constexpr double polarRadius = kHayfordGauss.polarRadius;
// False easting in metres, that of the UTM grid in every zone, held in single
// precision (the value is exact).
inline constexpr float falseEasting = 500000;

// sqrt(cos^2 x * e2 + 1), e2 the second eccentricity squared, for a latitude x in radians, stored; from the
// routes of the angle (numbers::angleRoutes) when they serve more formulas.
template <class AngleRoutes>
double curvatureRatio(AngleRoutes& x, double e2) {
  return x.store([e2](const auto& a) { return a.sqrt(a.c * a.c * e2 + 1); });
}
inline double curvatureRatio(double x, double e2) {
  auto angle = numbers::angleRoutes(x);
  return curvatureRatio(angle, e2);
}

// sin 2x, sin 4x and sin 6x of the arc series on either route: the quick
// ones from the sine and cosine of 2x alone.
template <class T>
struct ArcSines {
  T s2, s4, s6;
};
inline ArcSines<numbers::Estimate> quickArcSines(numbers::ext x) {
  const auto [s, c] = numbers::quickSinCos(x * 2);
  return {s, numbers::doubleAngleSine(s, c), numbers::tripleAngleSine(s)};
}
inline auto arcSineRoutes(numbers::ext x) {
  return numbers::SharedRoutes(quickArcSines(x), [x] {
    return ArcSines<numbers::ext>{std::sin(x * 2), std::sin(x * 4), std::sin(x * 6)};
  });
}

}  // namespace geodesy
