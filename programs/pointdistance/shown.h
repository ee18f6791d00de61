// Each value pointdistance takes or shows, declared once for its screens and
// its batch table: the sphere and ellipsoid a 0 stands for, the range of each
// coordinate, the rule for four zeros, and the mask of the distances.
#pragma once

#include "batch/batch.h"
#include "geodesy/distance.h"
#include "geodesy/ellipsoid.h"

namespace pointdistance::shown {

using batch::Field;

// What a 0 (or nothing) at the prompts stands for: the mean Earth radius and
// the international ellipsoid of 1924. In batch use -R 0 is the same radius,
// and the ellipsoid WGS84 unless -e names another.
inline constexpr double kDefaultRadius = geodesy::kMeanEarthRadius;
inline constexpr double kDefaultEquatorialRadius = geodesy::kInternationalRadius;
inline constexpr double kDefaultFlattening = geodesy::kInternationalFlattening;

// A typed parameter, or `fallback` when it is 0.
inline double orDefault(double value, double fallback) { return value == 0 ? fallback : value; }

// The two points, in the order of the entry screen and of a batch line.
// The longitude prompts count west positive; a batch line counts east
// (west with --west): the same numbers, mirrored, as the formulas are.
inline constexpr Field kLat1 = {
    .name = "lat1", .low = -90, .high = 90, .angle = batch::Angle::latitude};
inline constexpr Field kLong1 = {
    .name = "long1", .low = -180, .high = 180, .angle = batch::Angle::longitude};
inline constexpr Field kLat2 = {
    .name = "lat2", .low = -90, .high = 90, .angle = batch::Angle::latitude};
inline constexpr Field kLong2 = {
    .name = "long2", .low = -180, .high = 180, .angle = batch::Angle::longitude};

// Four zeros are no points: both distances are 0, nothing is computed.
inline bool noPoints(double lat1, double long1, double lat2, double long2) {
  return lat1 == 0 && long1 == 0 && lat2 == 0 && long2 == 0;
}

// The mask of both distances.
inline constexpr const char* kDistance = "#########.### m";

// The masks of what --exact adds: the exact length and the differences from
// it to the micrometre, its azimuths to nine decimals as the transport
// programs show theirs.
inline constexpr const char* kExactMetres = "#########.######";
inline constexpr const char* kExactAzimuth = " ###.#########°";

}  // namespace pointdistance::shown
