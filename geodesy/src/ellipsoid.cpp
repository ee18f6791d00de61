#include "geodesy/ellipsoid.h"

#include <cmath>
#include <limits>

#include "geodesy/pi.h"
#include "numbers/arith.h"

namespace geodesy {

using numbers::ext;
using numbers::store;

// Each flattening is the decimal form of the defining inverse flattening,
// rounded as the menu shows it: IRE24, the international ellipsoid of 1924
// (Hayford's of 1909), 1/297; WGS60 1/298.3; WGS66 1/298.25; IUGG67 (the
// Geodetic Reference System 1967) 1/298.247167427; WGS72 1/298.26; IAU76
// (the astronomical constants of 1976) 1/298.257; GRS80 1/298.257222101;
// WGS84 1/298.257223563.
const std::array<Ellipsoid, 8> ellipsoidCatalogue = {{
    {"IRE24", kInternationalRadius, kInternationalFlattening},
    {"WGS60", 6378165, 0.00335233},
    {"WGS66", 6378145, 0.003352892},
    {"IUGG67", 6378160, 0.003352923713},
    {"WGS72", 6378135, 0.003352779},
    {"IAU76", 6378140, 0.003352813},
    {"GRS80", 6378137, 0.003352810681},
    {"WGS84", 6378137, 0.003352810665},
}};

double eccentricitySquared(double s) { return store((2 - ext(s)) * s); }

namespace {

// 1 - sin²φ × e2, the term under both radii. The square is a product:
// the same value as the power, at a fraction of its cost.
ext radiusTerm(double e2, double phi) {
  const ext sinPhi = std::sin(ext(phi));
  return 1 - (sinPhi * sinPhi) * e2;
}

double primeVertical(double a, ext term) { return store(a / numbers::sqrt(term)); }

double meridian(double a, double e2, ext term) {
  return store(((1 - ext(e2)) * a) / numbers::pow(term, 1.5));
}

// The least radius of curvature, the meridian's: at the equator when e2 >= 0,
// at the poles (where both radii are one) when e2 < 0.
ext leastRadius(double a, double e2) {
  return e2 >= 0 ? (1 - ext(e2)) * std::fabs(ext(a)) : std::fabs(ext(a)) / std::sqrt(1 - ext(e2));
}

}  // namespace

double primeVerticalRadius(double a, double e2, double phi) {
  return primeVertical(a, radiusTerm(e2, phi));
}

double meridianRadius(double a, double e2, double phi) {
  return meridian(a, e2, radiusTerm(e2, phi));
}

Radii radiiOfCurvature(double a, double e2, double phi) {
  const ext term = radiusTerm(e2, phi);
  return {primeVertical(a, term), meridian(a, e2, term)};
}

bool isPole(double lat) { return lat == 90 || lat == -90; }

double withinHalfTurn(double longitude) {
  const double turn = std::fmod(longitude, 360.0);
  if (turn > 180) return turn - 360;
  if (turn <= -180) return turn + 360;
  return turn;
}

bool formulasDefined(double a, double s) {
  // Formed wide so that a huge flattening is not an overflow here: that one
  // overflows when the formulas compute it, and ends as any overflow does.
  const ext wide = (2 - ext(s)) * s;
  if (wide < -std::numeric_limits<double>::max()) return a != 0;
  const double e2 = static_cast<double>(wide);
  if (e2 == 1) return false;
  // Below half the least subnormal a radius would be stored as zero.
  return leastRadius(a, e2) > std::ldexp(ext(1), -1075);
}

bool mayReachPole(double a, double e2, double lat, double sigma) {
  const ext toPole = (ext(pi) / 180) * (90 - std::fabs(ext(lat)));
  return !(std::fabs(ext(sigma)) < leastRadius(a, e2) * toPole);
}

// x × √x differs from the power 1.5 by up to 2 units in the last place of the
// extended value, and the quotient adds its own rounding; kPowerSlack leaves
// room for twice that.
namespace {
constexpr int kPowerSlack = 8;
}

double quickMeridianQuotient(ext numerator, ext term) {
  const ext quick = numerator / (term * std::sqrt(term));
  if (numbers::roundsAlikeWithin(quick, kPowerSlack)) return static_cast<double>(quick);
  return static_cast<double>(numerator / std::pow(term, ext(1.5)));
}

Radii quickRadiiOfCurvature(double a, double e2, ext sinPhi) {
  const ext term = 1 - (sinPhi * sinPhi) * e2;
  return {static_cast<double>(a / std::sqrt(term)),
          quickMeridianQuotient((1 - ext(e2)) * a, term)};
}

}  // namespace geodesy
