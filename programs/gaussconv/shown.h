// Each value gaussconv takes or shows, declared once for its screens and its
// batch table: the masks its results print it through and the rule for an
// easting typed as 0.
#pragma once

namespace gaussconv::shown {

// Easting and northing; latitudes and longitudes; the longitude from 15° E.
inline constexpr const char* kMetres = "########.### m";
inline constexpr const char* kDegrees = "####.######°";
inline constexpr const char* kFromTimeZone = " ###.######°";
// The exact projection's plane coordinates and the differences from it,
// metres; its latitude and longitude.
inline constexpr const char* kExactMetres = "#########.######";
inline constexpr const char* kExactDegrees = "####.#########";

// The masks of a longitude's three parts in arc and in time.
struct PartMasks {
  const char* whole;
  const char* minutes;
  const char* seconds;
};
inline constexpr PartMasks kArcParts = {" = ##°", " ##'", " ##.######''"};
inline constexpr PartMasks kTimeParts = {" = ##h", " ##m", " ##.######s"};

// An easting typed as 0 stands for a point on the central meridian: the
// grid's false easting.
inline double easting(double typed, double falseEasting) { return typed == 0 ? falseEasting : typed; }

}  // namespace gaussconv::shown
