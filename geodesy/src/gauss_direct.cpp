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

using numbers::ext;
using numbers::store;

// ln(sqrt(q^2 + 1) + q), the inverse hyperbolic sine of q. Within a hair of a
// longitude difference of 90 degrees west q is so large and negative that the
// sum cancels to nothing; there the mirrored form -ln(sqrt(q^2 + 1) - q) gives
// the value, exactly opposite to that of -q, instead of a logarithm of zero.
double inverseHyperbolicSine(double q) {
  const ext root = numbers::sqrt(ext(q) * q + 1);
  if (root + q > 0) return store(numbers::log(root + q));
  return store(-numbers::log(root - q));
}

double meridianArc(double phiAux, double phiAuxDegrees, const GaussConstants& k) {
  auto sines = arcSineRoutes(phiAux);
  return sines.store([&](const auto& t) {
    return ((phiAuxDegrees * ext(k.metresPerDegree) - t.s2 * k.arcSin2) + t.s4 * k.arcSin4) -
           t.s6 * k.arcSin6;
  });
}

// The first steps: the longitude difference and the latitude in radians, and
// the ratio V that scales the longitude difference of the rotation.
// The latitude's cosine and tangent serve V and the auxiliary latitude.
struct Rotation {
  double lambdaR, phi;
  decltype(numbers::angleRoutes(ext(0))) latitude;
  double v;
};
Rotation rotation(double lat, double longRel, double e2) {
  const double lambdaR = store(ext(pi) * longRel / 180);
  const double phi = store(ext(pi) / 180 * lat);
  auto latitude = numbers::angleRoutes(phi);
  const double v = curvatureRatio(latitude, e2);
  return {lambdaR, phi, latitude, v};
}

}  // namespace

bool directDefined(double lat, double longRel, const GaussConstants& k) {
  if (!(std::fabs(longRel) < 90)) return false;
  // V is at most sqrt(1 + e'^2) = 1.0034: below 89.6 degrees the rotated
  // difference stays short of a right angle whatever the latitude.
  if (std::fabs(longRel) < 89.6) return true;
  const Rotation r = rotation(lat, longRel, k.secondEccentricity2);
  return std::fabs(ext(r.lambdaR) * r.v) < std::numbers::pi_v<ext> / 2;
}

GaussCoordinates gaussDirect(double lat, double longRel, double east, const GaussConstants& k) {
  auto [lambdaR, phi, latitude, v] = rotation(lat, longRel, k.secondEccentricity2);
  const double phiAux = latitude.store(
      [&](const auto& a) { return a.atan(a.t / a.cos(ext(lambdaR) * v)); });
  const double phiAuxDegrees = store(180 * ext(phiAux) / pi);
  auto auxiliary = numbers::angleRoutes(phiAux);
  const double vAux = curvatureRatio(auxiliary, k.secondEccentricity2);
  const double q = auxiliary.store(
      [&](const auto& a) { return a.tan(ext(lambdaR)) * a.c / vAux; });
  const double psi = inverseHyperbolicSine(q);
  const double x = store(ext(psi) * k.polarRadius);
  GaussCoordinates result;
  result.coordE = store(ext(east) + x);
  result.coordN = meridianArc(phiAux, phiAuxDegrees, k);
  return result;
}

}  // namespace geodesy
