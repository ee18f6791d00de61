// Each value azimuthtransport takes or shows, declared once for its screens
// and its batch table: the range its prompt accepts and the mask its results
// print it through.
#pragma once

#include "batch/batch.h"
#include "geodesy/ellipsoid.h"
#include "geodesy/jadanza.h"

namespace azimuthtransport::shown {

using batch::Field;

// The inputs in the order of the entry screen and of a batch line.
inline constexpr Field kLat = {
    .name = "lat", .low = -90, .high = 90, .angle = batch::Angle::latitude};
inline constexpr Field kSigma = {"sigma"};
inline constexpr Field kAlfa1 = {.name = "alfa1", .angle = batch::Angle::plain};

// Whether the prompt takes a latitude: within ±90 and not at a pole, where
// the series divide by cos lat = 0 (a batch line says so as its reason).
inline bool takesLatitude(double lat) { return kLat.takes(lat) && !geodesy::isPole(lat); }

// Whether the arc stays short of the poles on `ellipsoid`, as the series
// need (geodesy::mayReachPole); the prompt asks again for one that does not.
inline bool takesArc(const geodesy::Ellipsoid& ellipsoid, double lat, double sigma) {
  return !geodesy::mayReachPole(ellipsoid.a, geodesy::eccentricitySquared(ellipsoid.s), lat,
                                sigma);
}

// The mask of the azimuths on the results screen and of alfa2 on a line.
inline constexpr const char* kAzimuth = " ###.#########°";

// The mask of Jadanza's difference from the exact azimuth (--exact), in
// millionths of an arc-second; the exact azimuth takes kAzimuth.
inline constexpr const char* kExactArcSeconds = "#########.######";

}  // namespace azimuthtransport::shown
