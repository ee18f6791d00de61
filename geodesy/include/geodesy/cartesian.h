// Conversion between geographic coordinates with height and geocentric
// cartesian coordinates on the international ellipsoid of 1924. Pure functions.
// Direct through the prime-vertical radius of curvature; inverse in closed form
// by Bowring's formula, to 1e-9 degree and a millimetre for heights from
// -500 m to 9000 m.
#pragma once

namespace cartconv {

// The ellipsoid's constants as the program keeps them: none is derived from
// the others, and they agree only to about nine significant digits.
inline constexpr double a = 6378388;             // equatorial semi-axis, m
inline constexpr double b = 6356911.946;         // polar semi-axis, m
inline constexpr double e2 = 0.006722670022;     // first eccentricity squared
inline constexpr double ep2 = 0.006768170197;    // second eccentricity squared
inline constexpr double pi = 3.141592653589793;  // this program's value of pi

struct Geographic {
  double lat;  // decimal degrees, north positive
  double lon;  // decimal degrees from Greenwich, east positive
  double alt;  // metres above the ellipsoid
};

struct Cartesian {
  double X, Y, Z;  // metres from the centre; Z along the polar axis
};

Cartesian geoToCartesian(double lat, double lon, double alt);

// Closed form through an auxiliary angle, without iteration.
Geographic cartesianToGeo(double X, double Y, double Z);

}  // namespace cartconv
