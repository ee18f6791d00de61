/*
 * Converts an inclination in degrees to a slope, or a slope in percent to degrees, each time with
 * the factor from horizontal to inclined length.
 */
#include "geodesy/slope.h"

#include <cmath>

#include "geodesy/pi.h"
#include "numbers/arith.h"

namespace geodesy::slope {
namespace {

using numbers::ext;
using numbers::store;

// Topographic to real distance: the secant of the inclination.
double coefficient(double slope) { return store(numbers::sqrt(1 + ext(slope) * slope)); }

}  // namespace

SlopeResult fromInclination(double incl) {
  const double inclRad = store(ext(piTwelveDecimals) * 2 / 360 * incl);
  SlopeResult r{};
  // The percentage, the per mille value and coef all start from this rounded slope, not from the
  // angle.
  r.slope = store(std::tan(ext(inclRad)));
  r.slopePct = store(100 * ext(r.slope));
  r.slopePerMille = store(1000 * ext(r.slope));
  r.coef = coefficient(r.slope);
  return r;
}

InclinationResult fromSlope(double slopeIn) {
  InclinationResult r{};
  // 100 percent is stored as 1, which gives 45 degrees and a coef of 1.41421.
  r.slope = store(ext(slopeIn) / 100);
  const ext angle = std::atan(ext(r.slope));
  r.inclOut = store(360 / (ext(piTwelveDecimals) * 2) * angle);
  r.coef = coefficient(r.slope);
  return r;
}

}  // namespace geodesy::slope
