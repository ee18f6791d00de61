// Reference ellipsoids: the record both transport programs compute on, the
// fixed catalogue, and the quantities derived from an ellipsoid.
#pragma once

#include <array>

#include "console/text.h"

namespace geodesy {

struct Ellipsoid {
  console::Text name;  // shown on the result screens; a typed one may be empty
  double a = 0;        // equatorial radius, metres
  double s = 0;        // flattening
};

// The eight catalogue entries in key order "a" to "h", with their flattenings
// stored as the decimals given, never derived from an inverse flattening.
extern const std::array<Ellipsoid, 8> ellipsoidCatalogue;

// First eccentricity squared: (2 - s) * s.
double eccentricitySquared(double s);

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

// Whether the transport formulas can work on this ellipsoid: a radius so
// small (zero included) that a radius of curvature rounds to zero, and an
// eccentricity squared of 1 (1 - e2 = 0) would both end in a division by zero.
bool formulasDefined(double a, double s);

}  // namespace geodesy
