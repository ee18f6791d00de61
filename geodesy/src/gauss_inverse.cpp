// The northing gives the foot-point latitude on the central meridian (a sine
// series in degrees), the easting a hyperbolic sine built from the stored base
// of natural logarithms; two arctangents then give the longitude difference
// and the latitude. Every step is stored as a double.
#include "geodesy/gauss_inverse.h"

#include <cmath>

#include "numbers/arith.h"
#include "geodesy/gauss_constants.h"

namespace gaussconv {
namespace {

using console::ext;
using console::store;

// Foot-point series, degrees.
constexpr double footSin2 = 0.1449300705;
constexpr double footSin4 = 0.0002138508;
constexpr double footSin6 = 4.322e-07;
// The base of natural logarithms as this program keeps it.
constexpr double e = 2.718281828459;

double hyperbolicSine(double x) {
  const ext xe = x;
  return store((console::pow(e, xe) - console::pow(e, -xe)) / 2);
}

double footPointDegrees(double mu) {
  const ext m = mu;
  return store(((std::sin(m * 2) * footSin2 + 180 * m / pi) + std::sin(m * 4) * footSin4) +
               std::sin(m * 6) * footSin6);
}

}  // namespace

bool eastingUsable(double coordE) { return std::fabs(coordE - falseEasting) <= maxEastingOffset; }

GeographicCoordinates gaussInverse(double coordE, double coordN, double east) {
  const double muDegrees = store(ext(coordN) / metresPerDegree);
  const double mu = store(ext(pi) / 180 * muDegrees);
  const double d = store(ext(coordE) - east);
  const double xPrime = store(ext(d) / polarRadius);
  const double sigma = hyperbolicSine(xPrime);
  const double phi1Degrees = footPointDegrees(mu);
  const double phi1 = store(ext(pi) / 180 * phi1Degrees);
  const double v1 = curvatureRatio(phi1);
  const double lambdaR =
      store(std::atan(ext(sigma) * v1 / std::cos(ext(phi1))));
  GeographicCoordinates result;
  result.longRel = store(180 / ext(pi) * lambdaR);
  const double phi = store(std::atan(std::cos(ext(lambdaR) * v1) *
                                     std::tan(ext(phi1))));
  result.lat = store(180 / ext(pi) * phi);
  return result;
}

}  // namespace gaussconv
