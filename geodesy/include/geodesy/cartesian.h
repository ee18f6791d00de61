// Conversion between geographic coordinates with height and geocentric
// cartesian coordinates, on the international ellipsoid of 1924 unless another
// is given. Pure functions.
// Direct through the prime-vertical radius of curvature: exact, to 0.002 mm.
// Inverse in closed form, without iteration, by B. R. Bowring's formula
// ("Transformation from spatial to geographical coordinates", Survey Review
// 23, 1976): the latitude through an auxiliary angle and the cubes of its sine
// and cosine, in one step.
// Domain: every point but those near the centre (nearCentre); one on the
// polar axis is taken as a pole (longitude 0), and heights far above the
// surface lose accuracy, as below.
// Error of the inverse, against PROJ's exact conversion (ACCURACY in man
// cartconv; the user manual's Accuracy): within 0.0000001° (0.01 mm) for
// heights from -500 m to 9000 m, exact to every printed digit; 0.1 mm up to
// 100 km, 6 mm up to 1000 km, 5 cm up to 36000 km.
#pragma once

#include "geodesy/ellipsoid.h"
#include "geodesy/pi.h"
#include "numbers/refusal.h"

namespace geodesy {

// The constants of an ellipsoid that both conversions use.
struct Axes {
  double a;    // equatorial semi-axis, m
  double b;    // polar semi-axis, m
  double e2;   // first eccentricity squared
  double ep2;  // second eccentricity squared
};

// The international ellipsoid of 1924 as these conversions keep it: a = 6378388 m
// and f = 1/297 define it; b = a (1 - f), e2 = (2 - f) f and ep2 = e2 / (1 -
// e2) are stored rounded (to the millimetre, and to twelve decimals), never
// derived from the others, so they agree only to about nine significant digits.
inline constexpr Axes international1924 = {kInternationalRadius, 6356911.946, 0.006722670022,
                                           kInternationalSecondEccentricity2};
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

// Whether a point lies within a^2 |e2| / b of the centre (43025 m on the 1924
// ellipsoid), where cartesianToGeo has no meaningful answer: that sphere
// holds the evolute of the meridian, inside which a point is on the normals
// of several points of the surface, and every point where the denominator of
// Bowring's latitude turns negative, which puts the latitude in the other
// hemisphere. Farther out the answer is one, and Bowring's is off by up to
// 60° just outside, 15° at 50 km from the centre, 1° at 100 km, 0.03° at
// 300 km (against GeographicLib's CartConvert).
bool nearCentre(double X, double Y, double Z, const Axes& axes = international1924);

// Closed form through an auxiliary angle, without iteration.
Geographic cartesianToGeo(double X, double Y, double Z, const Axes& axes = international1924);

// Three zeros typed as cartesian coordinates are the ellipsoid's centre,
// which has no geographic coordinates: nothing is converted and the results
// show zeros. Geographic zeros are a point like any other.
inline bool isCentre(double X, double Y, double Z) { return X == 0 && Y == 0 && Z == 0; }

// cartesianToGeo where it has an answer, the centre as 0 0 0, and a point
// near the centre refused.
numbers::Result<Geographic> cartesianToGeoChecked(double X, double Y, double Z,
                                                  const Axes& axes = international1924);

}  // namespace geodesy
