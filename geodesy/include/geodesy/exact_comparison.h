// Each program's textbook answer beside the exact geodesic's, in the
// program's own conventions, and the differences textbook minus exact: how
// far Legendre's, Jadanza's and Andoyer's answers are from the geodesic for
// the problem at hand.
//
// coordtransport and pointdistance count longitudes west of Greenwich
// positive, and coordtransport's series move the longitude up for a positive
// sine of the azimuth: their azimuths run from north through west. The
// exact values are turned into those conventions (the library's longitudes
// and azimuths with their signs changed). Jadanza's series give the same
// change of azimuth whichever way azimuths are counted.
#pragma once

#include "geodesy/ellipsoid.h"
#include "geodesy/exact.h"
#include "geodesy/legendre.h"

namespace geodesy {

struct ExactTransport {
  double lat1, long1, alfa1;  // the exact end point and azimuth there, degrees
  // Textbook minus exact, at the exact end point: along the meridian
  // (positive: the textbook point lies north) and along the parallel
  // (positive: it lies west), metres; the azimuth, arc-seconds.
  double errMeridian, errParallel, errAlfa1;
};

// The geodesic from (`lat0`, `long0`) with azimuth `alfa0` over the whole
// `distance` (nIter × sigma), beside the series' end `textbook`.
ExactTransport compareTransport(const ExactGeodesic& exact,
                                const Ellipsoid& ellipsoid, double lat0, double long0,
                                double alfa0, double distance, const TransportResult& textbook);

struct ExactAzimuth {
  double alfa2;     // the exact azimuth at the far end, degrees
  double errAlfa2;  // textbook minus exact, arc-seconds
};

// The geodesic from latitude `lat` with azimuth `alfa1` over `sigma` metres,
// beside Jadanza's `textbookAlfa2`. The exact azimuth is alfa1 plus the
// geodesic's change of azimuth, so that it is not reduced either.
ExactAzimuth compareAzimuth(const ExactGeodesic& exact, double lat, double sigma,
                            double alfa1, double textbookAlfa2);

struct ExactDistance {
  double dGeodesic;  // the length of the shortest geodesic, metres
  // Its azimuths at point 1 and at point 2 (in the direction of travel),
  // counted from north through west as coordtransport counts them, so that
  // coordtransport from point 1 with az1 over dGeodesic reaches point 2;
  // above -180, up to 180.
  double az1, az2;
  double errEllipsoid, errSphere;  // Andoyer's and the sphere's distance minus dGeodesic
};

ExactDistance compareDistance(const ExactGeodesic& exact, double lat1, double long1,
                              double lat2, double long2, double dSphere, double dEllipsoid);

}  // namespace geodesy
