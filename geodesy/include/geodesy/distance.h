// The distance between two points given by latitude and longitude in decimal
// degrees: on a sphere by the haversine, on an ellipsoid by Andoyer's
// first-order correction of the spherical distance. Pure functions.
// Both hold for any two distinct points that are not antipodal; there the
// formulas divide by zero.
#pragma once

namespace pointdistance {

// This program's value of pi.
inline constexpr double pi = 3.141592653589793;

// Degrees to radians, (pi * degrees) / 180.
double toRadians(double degrees);

// Great-circle distance on a sphere of radius R, in the unit of R.
double sphereDistance(double lat1, double long1, double lat2, double long2, double R);

// Distance on the ellipsoid of equatorial radius a and flattening s, in the
// unit of a.
double ellipsoidDistance(double lat1, double long1, double lat2, double long2, double a,
                         double s);

struct Distances {
  double sphere, ellipsoid;
};

// Both distances at once, the haversine they share computed once.
Distances distances(double lat1, double long1, double lat2, double long2, double R, double a,
                    double s);

}  // namespace pointdistance
