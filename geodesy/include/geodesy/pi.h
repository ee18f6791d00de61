// The value of π every formula here turns degrees into radians and back
// with: the double nearest to π.
#pragma once

namespace geodesy {

inline constexpr double pi = 3.141592653589793;

// The value the angle and slope conversions keep, to twelve decimals: a
// little below π, so that 45 degrees give a slope of 0.9999999999996.
inline constexpr double piTwelveDecimals = 3.141592653589;

}  // namespace geodesy
