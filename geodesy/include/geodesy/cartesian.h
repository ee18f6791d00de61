// Conversion between geographic coordinates with height and geocentric
// cartesian coordinates, on the international ellipsoid of 1924 unless another
// is given. Pure functions.
// Direct through the prime-vertical radius of curvature; inverse in closed form
// by Bowring's formula, to 1e-9 degree and a millimetre for heights from
// -500 m to 9000 m.
#pragma once

namespace cartconv {

// The constants of an ellipsoid that both conversions use.
struct Axes {
  double a;    // equatorial semi-axis, m
  double b;    // polar semi-axis, m
  double e2;   // first eccentricity squared
  double ep2;  // second eccentricity squared
};

// The international ellipsoid of 1924 as the program keeps it: no constant is
// derived from the others, and they agree only to about nine significant digits.
inline constexpr Axes international1924 = {6378388, 6356911.946, 0.006722670022, 0.006768170197};
inline constexpr double pi = 3.141592653589793;  // this program's value of pi

// The constants of the ellipsoid of equatorial radius `a` and flattening `s`,
// each derived from these two: b = a (1 - s), e2 = (2 - s) s, ep2 = e2 / (1 - e2).
Axes axesOf(double a, double s);

struct Geographic {
  double lat;  // decimal degrees, north positive
  double lon;  // decimal degrees from Greenwich, east positive
  double alt;  // metres above the ellipsoid
};

struct Cartesian {
  double X, Y, Z;  // metres from the centre; Z along the polar axis
};

Cartesian geoToCartesian(double lat, double lon, double alt,
                         const Axes& axes = international1924);

// Closed form through an auxiliary angle, without iteration.
Geographic cartesianToGeo(double X, double Y, double Z, const Axes& axes = international1924);

}  // namespace cartconv
