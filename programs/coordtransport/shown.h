// Each value coordtransport takes or shows, declared once for its screens and
// its batch table: the range its prompt accepts, the rule that reads what was
// typed, and the mask its results print it through.
#pragma once

#include "batch/batch.h"

namespace coordtransport::shown {

using batch::Angle;
using batch::Field;

// The step loop counts in doubles: from 2^53 on, one more step no longer
// changes the count, so a larger count would never be reached.
inline constexpr double kLargestStepCount = 9007199254740992;

// The inputs in the order of the entry screen and of a batch line. A
// latitude at a pole is refused besides (geodesy::isPole); a prompt
// asks again for what its field does not take (Field::takes).
// The longitude prompt counts west positive; a batch line counts east
// (west with --west): the same numbers, mirrored, as the series are.
inline constexpr Field kLat0 = {.name = "lat0", .low = -90, .high = 90, .angle = Angle::latitude};
inline constexpr Field kLong0 = {
    .name = "long0", .low = -180, .high = 180, .angle = Angle::longitude};
inline constexpr Field kSigma = {"sigma", -100000, 100000};  // backwards as forwards
inline constexpr Field kAlfa0 = {.name = "alfa0", .angle = Angle::plain};
inline constexpr Field kNIter = {"nIter", 0, kLargestStepCount, true, true};

// The number of steps typed: 0 (or Enter alone) means one.
inline double steps(double typed) { return typed == 0 ? 1 : typed; }

// The masks of the results screen.
inline constexpr const char* kAngle = " ###.#########°";      // latitudes, azimuths
inline constexpr const char* kLongitude = "####.#########°";
inline constexpr const char* kArc = " #########.### m";       // sigma01
inline constexpr const char* kRadius = " #######.### m  ";    // N and RO
inline constexpr const char* kScarto = " #######.#########";  // C0 - C1

// The masks of the differences from the exact geodesic (--exact):
// micrometres and millionths of an arc-second. (Its end point and azimuth
// take the masks above.)
inline constexpr const char* kExactMetres = "#########.######";
inline constexpr const char* kExactArcSeconds = "#########.######";

}  // namespace coordtransport::shown
