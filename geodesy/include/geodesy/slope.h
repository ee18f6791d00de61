// Inclination and slope of a line, and the coefficient that turns a
// topographic (horizontal) distance into the real (sloping) one.
// Trigonometry of the right triangle: it holds for inclinations short of 90 degrees.
#pragma once

namespace geodesy::slope {

// The program's own value of pi, twelve decimals: slightly below the true
// value, so 45 degrees give a slope of 0.9999999999996.
inline constexpr double pi = 3.141592653589;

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
