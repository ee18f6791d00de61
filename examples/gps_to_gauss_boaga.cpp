// A GPS point (WGS84 latitude and longitude, decimal degrees) to Gauss-Boaga
// plane coordinates in the west zone: the point shifted to the Roma40 datum
// by PROJ, then projected on the 1924 ellipsoid about the central meridian
// 9° E with the false easting 1500000 m.
//   gps_to_gauss_boaga 45.4642 9.1900
#include <cstdio>
#include <cstdlib>
#include <string>

#include "geodesy/datum_shift.h"
#include "geodesy/gauss_direct.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s LAT LONG   (WGS84, decimal degrees)\n", argv[0]);
    return 2;
  }
  double lat = std::atof(argv[1]), lon = std::atof(argv[2]);
  const auto toRoma40 = geodesy::DatumShift::make(geodesy::Datum::wgs84, geodesy::Datum::roma40);
  const numbers::Refusal why = toRoma40 ? (*toRoma40)->shift(lat, lon) : toRoma40.refusal();
  if (why) {
    std::fprintf(stderr, "no shift to Roma40: %s\n", std::string(why.reason()).c_str());
    return 1;
  }
  const double centralMeridian = 9, falseEasting = 1500000;
  const geodesy::GaussCoordinates plane =
      geodesy::gaussDirect(lat, lon - centralMeridian, falseEasting);
  std::printf("E %.3f m  N %.3f m\n", plane.coordE, plane.coordN);
  return 0;
}
