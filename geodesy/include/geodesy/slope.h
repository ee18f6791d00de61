// Inclination and slope of a line, and the coefficient that turns a
// topographic (horizontal) distance into the real (sloping) one.
// Trigonometry of the right triangle, with the π of
// geodesy::piTwelveDecimals: it holds for inclinations short of 90 degrees.
#pragma once

namespace geodesy::slope {

struct SlopeResult {
  double slope;  // plain ratio
  double slopePct;
  double slopePerMille;
  double coef;
};

struct InclinationResult {
  double slope;  // plain ratio
  double inclOut;  // decimal degrees
  double coef;
};

// From an inclination in decimal degrees.
SlopeResult fromInclination(double incl);
// From a slope in percent.
InclinationResult fromSlope(double slopeIn);

}  // namespace geodesy::slope
