// The value of π every formula here turns degrees into radians and back
// with: the double nearest to π.
#pragma once

namespace geodesy {

inline constexpr double pi = 3.141592653589793;

}  // namespace geodesy
