// The northing gives the foot-point latitude on the central meridian (a sine
// series in degrees), the easting a hyperbolic sine built from the stored base
// of natural logarithms; two arctangents then give the longitude difference
// and the latitude. Every step is stored as a double.
#include "geodesy/gauss_inverse.h"

#include <cmath>

#include "numbers/arith.h"
#include "numbers/routes.h"
#include "numbers/series.h"
#include "geodesy/gauss_constants.h"

namespace geodesy {
namespace {

using numbers::ext;
using numbers::Estimate;
using numbers::store;

// The base of natural logarithms as this program keeps it, to 13 digits.
constexpr double e = 2.718281828459;

// The foot-point latitude, degrees, by the series of the constants `k`.
double footPointDegrees(double mu, const GaussConstants& k) {
  const ext u = mu;
  auto sines = arcSineRoutes(mu);
  return sines.store([&](const auto& t) {
    return ((t.s2 * k.footSin2 + 180 * u / pi) + t.s4 * k.footSin4) + t.s6 * k.footSin6;
  });
}

// Its logarithm rounded to the extended format (within 0.22 units of 2^-64 of
// the true one): the powers of e come cheaper from it.
constexpr ext lnE = 0xfffffffffffb4b69p-64L;

// sinh y and cosh y - 1 by their series, to y^13 and y^14, for |y| <= 1/4.
struct HyperbolicParts {
  ext sinh, coshLessOne;
};
constexpr ext kSinhTail[] = {1.0L / 6,      1.0L / 120,      1.0L / 5040,
                             1.0L / 362880, 1.0L / 39916800, 1.0L / 6227020800};
constexpr ext kCoshTail[] = {0.5L,          1.0L / 24,      1.0L / 720,       1.0L / 40320,
                             1.0L / 3628800, 1.0L / 479001600, 1.0L / 87178291200};
HyperbolicParts hyperbolicParts(ext y) {
  const ext z = y * y;
  return {y + y * (z * numbers::series(z, kSinhTail)), z * numbers::series(z, kCoshTail)};
}

// (e^x - e^-x) / 2 from the library's powers for 0 < x <= 1/4, where they
// cancel most: the true power e^x lies in [1, 1.29), e^-x in (0.77, 1), and
// the library's within a unit in the last place of each, 2^-63 and 2^-64
// (over 200,000 exponents from 2^-22 to 1/4 within 0.72 and 0.76 units).
// Their difference is exact, so the library's half-difference lies within
// 1.5 * 2^-64 of the true sinh. The series, at y = x ln e, come within 3
// units of sinh y (1.25 from y's two roundings, 0.06 from the terms left out,
// 0.06 from the tail's roundings, 1 from the last sum) and within 7 units of
// cosh y - 1 (2.5, 1 from y * y, 1 from each of the last sum and product);
// over 100,000 exponents within 2.14 and 4.76. Where that settles the double,
// no power is taken; else the library's e^x leaves the doubt of e^-x alone,
// 2^-64, on e^x - e^-x = (e^x - 1) + sinh y - (cosh y - 1), whose first
// difference is exact; else the library's e^-x decides.
double smallHyperbolicSine(ext x) {
  const auto [sinh, coshLessOne] = hyperbolicParts(x * lnE);
  const Estimate quick{sinh, 3 + 1.5L / sinh};
  if (roundsAlike(quick)) return store(quick.value);
  const ext up = numbers::pow(e, x);
  const Estimate twice = (Estimate{up - 1, 0} + Estimate{sinh, 3}) - Estimate{coshLessOne, 7};
  const Estimate half{twice.value / 2, twice.bound + 1 / twice.value};
  if (roundsAlike(half)) return store(half.value);
  return store((up - numbers::pow(e, -x)) / 2);
}

}  // namespace

// (e^x - e^-x) / 2 with the library's powers, odd in x as their difference is.
// Up to 1/4, see smallHyperbolicSine. Beyond, up to 1, the quick form takes
// e^x as exp(x ln e), e^-x as its reciprocal, at a fifteenth of the cost. Each
// power of the library lies within a unit in its last place (2 units of
// 2^-64) of the true power, and so does the exponential; the logarithm and the
// product move the exponent by 3|x| units, the reciprocal rounds once. Over 5
// million exponents up to 0.06 the quick powers lay within 2.0 and 2.1 units
// of the library's, against the 4 and 5 allowed. Where the bound is not enough
// the library's e^x takes half the doubt away, and else its e^-x decides too.
// Below 2^-60 (and at 0) e^-x may round to 1: the library's powers are taken.
double hyperbolicSine(double x) {
  const ext xe = x;
  const ext size = std::fabs(xe);
  if (size >= 0x1p-60L && size <= 0.25L) {
    const double half = smallHyperbolicSine(size);
    return xe < 0 ? -half : half;
  }
  if (!(size > 0.25L && size <= 1))
    return store((numbers::pow(e, xe) - numbers::pow(e, -xe)) / 2);
  const ext up = std::exp(xe * lnE);
  const Estimate down{1 / up, 5 + 3 * size};
  const Estimate quick = (Estimate{up, 4 + 3 * size} - down) / 2;
  if (roundsAlike(quick)) return store(quick.value);
  const ext power = numbers::pow(e, xe);
  const Estimate half = (Estimate{power, 0} - down) / 2;
  if (roundsAlike(half)) return store(half.value);
  return store((power - numbers::pow(e, -xe)) / 2);
}

bool eastingUsable(double coordE) { return std::fabs(coordE - falseEasting) <= maxEastingOffset; }

GeographicCoordinates gaussInverse(double coordE, double coordN, double east,
                                   const GaussConstants& k) {
  const double muDegrees = store(ext(coordN) / k.metresPerDegree);
  const double mu = store(ext(pi) / 180 * muDegrees);
  const double d = store(ext(coordE) - east);
  const double xPrime = store(ext(d) / k.polarRadius);
  const double sigma = hyperbolicSine(xPrime);
  const double phi1Degrees = footPointDegrees(mu, k);
  const double phi1 = store(ext(pi) / 180 * phi1Degrees);
  auto footLatitude = numbers::angleRoutes(phi1);
  const double v1 = curvatureRatio(footLatitude, k.secondEccentricity2);
  const double lambdaR =
      footLatitude.store([&](const auto& a) { return a.atan(ext(sigma) * v1 / a.c); });
  GeographicCoordinates result;
  result.longRel = store(180 / ext(pi) * lambdaR);
  const double phi = footLatitude.store(
      [&](const auto& a) { return a.atan(a.cos(ext(lambdaR) * v1) * a.t); });
  result.lat = store(180 / ext(pi) * phi);
  return result;
}

}  // namespace geodesy
