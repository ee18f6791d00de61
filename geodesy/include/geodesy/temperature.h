// The five temperature scales and the conversion of a value from one of them
// into all five, in single precision.
// The linear relations that define the scales: they hold for any temperature.
#pragma once

#include <array>
#include <iterator>

namespace geodesy::temperature {

// In menu order, which is also the order of the result rows.
enum class Scale { celsius, reaumur, kelvin, rankine, fahrenheit };
inline constexpr int kScales = 5;
// The scales' names in batch use and in the Python module, in the same order.
inline constexpr const char* kScaleNames[] = {"C", "Re", "K", "Ra", "F"};
static_assert(std::size(kScaleNames) == kScales, "a name for each of the scales");

// tC, tRe, tK, tRa, tF, indexed by Scale.
using Temperatures = std::array<float, kScales>;

// The input kept as given and the other four computed straight from it,
// each rounded to single precision when stored.
Temperatures convert(Scale from, float value);

}  // namespace geodesy::temperature
