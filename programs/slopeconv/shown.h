// Each value slopeconv shows, declared once for its screens and its batch
// table: the mask its results print it through. The inclination and the
// slope typed in take any number.
#pragma once

namespace slopeconv::shown {

// Inclination to slope.
inline constexpr const char* kSlope = " ####.### valore assoluto";
inline constexpr const char* kSlopePercent = " ####.### valore percentuale";
inline constexpr const char* kSlopePerMille = " ####.### valore millesimale";
inline constexpr const char* kCoefficient = " ###.######";

// Slope to inclination: the coefficient's mask ends in a blank there.
inline constexpr const char* kInclination = " ###.######°";
inline constexpr const char* kCoefficientFromSlope = " ###.###### ";

}  // namespace slopeconv::shown
