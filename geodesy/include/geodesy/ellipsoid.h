// Reference ellipsoids: the record both transport programs compute on, the
// fixed catalogue, and the quantities derived from an ellipsoid.
#pragma once

#include <array>

#include "numbers/text.h"

namespace geodesy {

struct Ellipsoid {
  numbers::Text name;  // shown on the result screens; a typed one may be empty
  double a = 0;        // equatorial radius, metres
  double s = 0;        // flattening
};

// The international ellipsoid of 1924 (Hayford's), the catalogue's first
// entry and the one a program takes when none is given: a = 6378388 m and
// f = 1/297, stored to twelve decimals.
inline constexpr double kInternationalRadius = 6378388;
inline constexpr double kInternationalFlattening = 0.003367003367;
// Its second eccentricity squared, e2 / (1 - e2), as the Gauss and the
// cartesian conversions store it: to twelve decimals.
inline constexpr double kInternationalSecondEccentricity2 = 0.006768170197;

// The ellipsoids of today's grids, by their defining inverse flattenings:
// GRS80 (RDN2008, ETRS89) and WGS84, both a = 6378137 m.
inline constexpr double kGrs80Radius = 6378137;
inline constexpr double kGrs80Flattening = 1 / 298.257222101;
inline constexpr double kWgs84Flattening = 1 / 298.257223563;

// The eight catalogue entries in key order "a" to "h", with their flattenings
// stored as the decimals given, never derived from an inverse flattening.
extern const std::array<Ellipsoid, 8> ellipsoidCatalogue;

// First eccentricity squared: (2 - s) * s.
double eccentricitySquared(double s);

// The two radii of curvature, in closed form and exact: N = a / W in the
// prime vertical and RO = a (1 - e2) / W^3 in the meridian, with
// W = sqrt(1 - e2 sin^2 phi).

// Radius of curvature in the prime vertical at latitude `phi` (radians).
double primeVerticalRadius(double a, double e2, double phi);

// Radius of curvature of the meridian at latitude `phi` (radians).
double meridianRadius(double a, double e2, double phi);

// Both radii at one latitude, the same values as the two functions above
// give, for the price of one sine.
struct Radii {
  double N, RO;
};
Radii radiiOfCurvature(double a, double e2, double phi);

// The same two radii, unchecked (a fault only raises its flag, see
// numbers::faultRaisedBy), from the sine of the latitude, with the power 1.5
// of the meridian radius taken as x × √x wherever that rounds to the same
// double as the power itself: for long runs of steps.
Radii quickRadiiOfCurvature(double a, double e2, long double sinPhi);

// RO's quotient ((1 - e2) × a) ÷ term^1.5, rounded to double, unchecked: by
// x × √x for the power where the quotient lies clear of a rounding boundary,
// else by the power.
double quickMeridianQuotient(long double numerator, long double term);

// Whether a latitude (degrees) is a pole. Both transports' series divide by
// cos φ, which is zero there; the program's π, a little short of the true
// one, only makes it tiny, and the answer huge and meaningless: a pole is
// refused as a starting latitude.
bool isPole(double lat);

// Whether an arc of `sigma` metres from latitude `lat` (degrees) may reach a
// pole, whatever its azimuth: it is not shorter than the least radius of
// curvature of the meridian (a (1 - e2) when e2 >= 0) times the angle to the
// pole, 90° - |lat| in radians. The meridian arc to
// the pole is never shorter than that; near a pole it is longer by about
// 1% on the Earth's ellipsoids.
// Both transports' series are powers of about sigma / (its distance to the
// pole) there, and mean nothing from 1 on.
bool mayReachPole(double a, double e2, double lat, double sigma);

// Whether the transport formulas can work on this ellipsoid: a radius so
// small (zero included) that a radius of curvature rounds to zero, and an
// eccentricity squared of 1 (1 - e2 = 0) would both end in a division by zero.
bool formulasDefined(double a, double s);

// A longitude brought into (-180, 180] by whole turns, as the peers print
// one; exact (the remainder and one turn added or taken lose no bit).
double withinHalfTurn(double longitude);

}  // namespace geodesy
