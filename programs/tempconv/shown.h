// Each value tempconv shows, declared once for its screens and its batch
// table: the mask of a temperature. A temperature typed in takes any number
// single precision holds.
#pragma once

namespace tempconv::shown {

inline constexpr const char* kTemperature = "#####.###";

}  // namespace tempconv::shown
