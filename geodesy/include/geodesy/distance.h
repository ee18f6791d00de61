// The distance between two points given by latitude and longitude in decimal
// degrees: on a sphere by the haversine, on an ellipsoid by Andoyer's
// first-order correction of the spherical distance. Pure functions.
//
// Sources: the haversine of navigation, as R. W. Sinnott recommends it for
// computing ("Virtues of the haversine", Sky and Telescope 68, 1984): exact on
// its sphere at every distance. H. Andoyer, "Formule donnant la longueur de la
// géodésique joignant deux points de l'ellipsoïde donnés par leurs
// coordonnées géographiques", Bulletin géodésique 34, 1932: the spherical
// distance corrected to first order in the flattening.
// Domain: any two points. The same point twice is 0 apart; points that the
// haversine cannot tell from antipodal (within some 0.1 m) are half a great
// circle, or half a meridian, apart.
// Error of Andoyer's distance, against exact geodesics on the 1924 ellipsoid
// (ACCURACY in man pointdistance; the user manual's Accuracy): 13 parts per
// million up to 5000 km (12 m at 1000 km), 430 m up to 19000 km, 4.2 km for
// points close to antipodal.
#pragma once

#include "geodesy/pi.h"

namespace geodesy {

// Degrees to radians, (pi * degrees) / 180.
double toRadians(double degrees);

// The mean Earth radius of 6371 km (the IUGG mean radius 6371008.8 m,
// rounded), the sphere pointdistance takes when none is given.
inline constexpr double kMeanEarthRadius = 6371000;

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

}  // namespace geodesy
