// The northing gives the foot-point latitude on the central meridian (a sine
// series in degrees), the easting a hyperbolic sine built from the stored base
// of natural logarithms; two arctangents then give the longitude difference
// and the latitude. Every step is stored as a double.
#include "geodesy/gauss_inverse.h"

#include <cmath>

#include "numbers/arith.h"
#include "numbers/routes.h"
#include "geodesy/gauss_constants.h"

namespace gaussconv {
namespace {

using console::ext;
using console::Estimate;
using console::store;

// Foot-point series, degrees: the inverse of the meridian arc, 180/π times
// 3/2 n - 27/32 n^3, 21/16 n^2 and 151/96 n^3 for the 1924 ellipsoid
// (n = f / (2 - f) = 0.0016863406).
constexpr double footSin2 = 0.1449300705;
constexpr double footSin4 = 0.0002138508;
constexpr double footSin6 = 4.322e-07;
// The base of natural logarithms as this program keeps it, to 13 digits.
constexpr double e = 2.718281828459;

double footPointDegrees(double mu) {
  const ext u = mu;
  auto sines = arcSineRoutes(mu);
  return sines.store([&](const auto& t) {
    return ((t.s2 * footSin2 + 180 * u / pi) + t.s4 * footSin4) + t.s6 * footSin6;
  });
}

}  // namespace

// Its logarithm: the powers of e come cheaper as exponentials.
const ext lnE = std::log(ext(e));

// (e^x - e^-x) / 2 with the library's powers. Their quick form: e^x as
// exp(x ln e), e^-x as its reciprocal, at a fifteenth of the cost. Each power
// of the library lies within a unit in its last place (2 units of 2^-64) of
// the true power, and so does the exponential; the logarithm and the product
// move the exponent by 3|x| units, the reciprocal rounds once. Over 5 million
// exponents up to 0.06 the quick powers lay within 2.0 and 2.1 units of the
// library's, against the 4 and 5 allowed. Near x = 0 the difference cancels
// and the bound outgrows the double: there the library's e^x takes half the
// doubt away, and where that is not enough its e^-x decides too.
double hyperbolicSine(double x) {
  const ext xe = x;
  if (std::fabs(xe) > 1) return store((console::pow(e, xe) - console::pow(e, -xe)) / 2);
  const ext up = std::exp(xe * lnE);
  const Estimate down{1 / up, 5 + 3 * std::fabs(xe)};
  const Estimate quick = (Estimate{up, 4 + 3 * std::fabs(xe)} - down) / 2;
  if (roundsAlike(quick)) return store(quick.value);
  const ext power = console::pow(e, xe);
  const Estimate half = (Estimate{power, 0} - down) / 2;
  if (roundsAlike(half)) return store(half.value);
  return store((power - console::pow(e, -xe)) / 2);
}

bool eastingUsable(double coordE) { return std::fabs(coordE - falseEasting) <= maxEastingOffset; }

GeographicCoordinates gaussInverse(double coordE, double coordN, double east) {
  const double muDegrees = store(ext(coordN) / metresPerDegree);
  const double mu = store(ext(pi) / 180 * muDegrees);
  const double d = store(ext(coordE) - east);
  const double xPrime = store(ext(d) / polarRadius);
  const double sigma = hyperbolicSine(xPrime);
  const double phi1Degrees = footPointDegrees(mu);
  const double phi1 = store(ext(pi) / 180 * phi1Degrees);
  auto footLatitude = console::angleRoutes(phi1);
  const double v1 = curvatureRatio(footLatitude);
  const double lambdaR =
      footLatitude.store([&](const auto& a) { return a.atan(ext(sigma) * v1 / a.c); });
  GeographicCoordinates result;
  result.longRel = store(180 / ext(pi) * lambdaR);
  const double phi = footLatitude.store(
      [&](const auto& a) { return a.atan(a.cos(ext(lambdaR) * v1) * a.t); });
  result.lat = store(180 / ext(pi) * phi);
  return result;
}

}  // namespace gaussconv
