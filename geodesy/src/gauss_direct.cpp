// The point is rotated onto the central meridian (auxiliary latitude), the
// easting comes from the inverse hyperbolic sine and the northing from the
// meridian-arc series at the auxiliary latitude. Every step is stored as a
// double before the next one uses it.
#include "geodesy/gauss_direct.h"

#include <cmath>
#include <numbers>

#include "numbers/arith.h"
#include "numbers/routes.h"
#include "geodesy/gauss_constants.h"

namespace geodesy {
namespace {

using console::ext;
using console::store;

// Arc series of the northing, metres: 0.9996 times the coefficients of sin 2φ,
// 4φ and 6φ in the meridian arc of the 1924 ellipsoid, a / (1 + n) times
// 3/2 (n - n^3/8), 15/16 (n^2 - n^4/4) and 35/48 n^3 (n = f / (2 - f)).
constexpr double arcSin2 = 16100.59187;
constexpr double arcSin4 = 16.96942;
constexpr double arcSin6 = 0.02226;

// ln(sqrt(q^2 + 1) + q), the inverse hyperbolic sine of q. Within a hair of a
// longitude difference of 90 degrees west q is so large and negative that the
// sum cancels to nothing; there the mirrored form -ln(sqrt(q^2 + 1) - q) gives
// the value, exactly opposite to that of -q, instead of a logarithm of zero.
double inverseHyperbolicSine(double q) {
  const ext root = console::sqrt(ext(q) * q + 1);
  if (root + q > 0) return store(console::log(root + q));
  return store(-console::log(root - q));
}

double meridianArc(double phiAux, double phiAuxDegrees) {
  auto sines = arcSineRoutes(phiAux);
  return sines.store([&](const auto& t) {
    return ((phiAuxDegrees * ext(metresPerDegree) - t.s2 * arcSin2) + t.s4 * arcSin4) -
           t.s6 * arcSin6;
  });
}

// The first steps: the longitude difference and the latitude in radians, and
// the ratio V that scales the longitude difference of the rotation.
// The latitude's cosine and tangent serve V and the auxiliary latitude.
struct Rotation {
  double lambdaR, phi;
  decltype(console::angleRoutes(ext(0))) latitude;
  double v;
};
Rotation rotation(double lat, double longRel) {
  const double lambdaR = store(ext(pi) * longRel / 180);
  const double phi = store(ext(pi) / 180 * lat);
  auto latitude = console::angleRoutes(phi);
  const double v = curvatureRatio(latitude);
  return {lambdaR, phi, latitude, v};
}

}  // namespace

bool directDefined(double lat, double longRel) {
  if (!(std::fabs(longRel) < 90)) return false;
  // V is at most sqrt(1 + e'^2) = 1.0034: below 89.6 degrees the rotated
  // difference stays short of a right angle whatever the latitude.
  if (std::fabs(longRel) < 89.6) return true;
  const Rotation r = rotation(lat, longRel);
  return std::fabs(ext(r.lambdaR) * r.v) < std::numbers::pi_v<ext> / 2;
}

GaussCoordinates gaussDirect(double lat, double longRel, double east) {
  auto [lambdaR, phi, latitude, v] = rotation(lat, longRel);
  const double phiAux = latitude.store(
      [&](const auto& a) { return a.atan(a.t / a.cos(ext(lambdaR) * v)); });
  const double phiAuxDegrees = store(180 * ext(phiAux) / pi);
  auto auxiliary = console::angleRoutes(phiAux);
  const double vAux = curvatureRatio(auxiliary);
  const double q = auxiliary.store(
      [&](const auto& a) { return a.tan(ext(lambdaR)) * a.c / vAux; });
  const double psi = inverseHyperbolicSine(q);
  const double x = store(ext(psi) * polarRadius);
  GaussCoordinates result;
  result.coordE = store(ext(east) + x);
  result.coordN = meridianArc(phiAux, phiAuxDegrees);
  return result;
}

}  // namespace geodesy
