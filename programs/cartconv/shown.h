// Each value cartconv takes or shows, declared once for its screens and its
// batch table: the fields of a line, the rule for three cartesian zeros, and
// the masks of the results.
#pragma once

#include "batch/batch.h"

namespace cartconv::shown {

using batch::Field;

// A batch line refuses a latitude beyond ±90; the entry screen takes any
// number at every prompt, as it always has.
inline constexpr Field kGeographic[] = {
    {.name = "lat", .low = -90, .high = 90, .angle = batch::Angle::latitude},
    {.name = "long", .angle = batch::Angle::longitude},
    {.name = "h"}};
inline constexpr Field kCartesian[] = {{"X"}, {"Y"}, {"Z"}};

inline constexpr const char* kDegrees = "###.#########°";
inline constexpr const char* kMetres = "########.### m";

}  // namespace cartconv::shown
