// The five temperature scales and the conversion of a value from one of them
// into all five, in single precision.
// The linear relations that define the scales: they hold for any temperature.
#pragma once

#include <array>

namespace geodesy::temperature {

// In menu order, which is also the order of the result rows.
enum class Scale { celsius, reaumur, kelvin, rankine, fahrenheit };
inline constexpr int kScales = 5;

// tC, tRe, tK, tRa, tF, indexed by Scale.
using Temperatures = std::array<float, kScales>;

// The input kept as given and the other four computed straight from it,
// each rounded to single precision when stored.
Temperatures convert(Scale from, float value);

}  // namespace geodesy::temperature
