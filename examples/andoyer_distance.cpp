// The distance between two points (decimal degrees, east positive) on the
// WGS84 ellipsoid by Andoyer's formula beside the exact geodesic, and how
// far the formula is from it.
//   andoyer_distance 45 7 41 12
#include <cstdio>
#include <cstdlib>
#include <string>

#include "geodesy/distance.h"
#include "geodesy/ellipsoid.h"
#include "geodesy/exact.h"

int main(int argc, char** argv) {
  if (argc != 5) {
    std::fprintf(stderr, "usage: %s LAT1 LONG1 LAT2 LONG2\n", argv[0]);
    return 2;
  }
  const double lat1 = std::atof(argv[1]), lon1 = std::atof(argv[2]);
  const double lat2 = std::atof(argv[3]), lon2 = std::atof(argv[4]);
  const geodesy::Ellipsoid& wgs84 = geodesy::ellipsoidCatalogue[7];
  const double andoyer = geodesy::ellipsoidDistance(lat1, lon1, lat2, lon2, wgs84.a, wgs84.s);
  const auto exact = geodesy::ExactGeodesic::open(wgs84.a, wgs84.s);
  if (!exact) {
    std::fprintf(stderr, "%s\n", std::string(exact.refusal().reason()).c_str());
    return 1;
  }
  const double geodesic = (*exact)->inverse(lat1, lon1, lat2, lon2).s12;
  std::printf("Andoyer %.3f m  geodesic %.6f m  difference %.6f m\n", andoyer, geodesic,
              andoyer - geodesic);
  return 0;
}
