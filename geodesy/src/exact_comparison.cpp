#include "geodesy/exact_comparison.h"

#include <cmath>
#include "geodesy/pi.h"

namespace {

constexpr double kRadiansPerDegree = geodesy::pi / 180;
constexpr double kArcSecondsPerDegree = 3600;

// An angle of the library's turned into one counted the other way round:
// -180 stays 180, and no -0 is shown.
double mirrored(double angle) {
  const double turned = -angle;
  if (turned == -180) return 180;
  return turned == 0 ? 0 : turned;
}

// `from` plus the change from `azimuthFrom` to `azimuthTo`, the shorter way
// round: along a geodesic the azimuth never turns by half a circle, so that
// this follows it continuously from an azimuth given in any range.
double followed(double from, double azimuthFrom, double azimuthTo) {
  return from + std::remainder(azimuthTo - azimuthFrom, 360.0);
}

}  // namespace

namespace geodesy {

ExactTransport compareTransport(const ExactGeodesic& exact,
                                const Ellipsoid& ellipsoid, double lat0, double long0,
                                double alfa0, double distance, const TransportResult& textbook) {
  const ExactGeodesic::End end = exact.direct(lat0, -long0, -alfa0, distance);
  ExactTransport r{};
  r.lat1 = end.lat;
  r.long1 = end.lon == 0 ? 0 : -end.lon;
  r.alfa1 = followed(alfa0, alfa0, -end.azi);
  const double phi = r.lat1 * kRadiansPerDegree;
  const Radii radii =
      radiiOfCurvature(ellipsoid.a, eccentricitySquared(ellipsoid.s), phi);
  r.errMeridian = (textbook.lat1 - r.lat1) * kRadiansPerDegree * radii.RO;
  r.errParallel = (textbook.long1 - r.long1) * kRadiansPerDegree * radii.N * std::cos(phi);
  r.errAlfa1 = (textbook.alfa1 - r.alfa1) * kArcSecondsPerDegree;
  return r;
}

ExactAzimuth compareAzimuth(const ExactGeodesic& exact, double lat, double sigma,
                            double alfa1, double textbookAlfa2) {
  const ExactGeodesic::End end = exact.direct(lat, 0, alfa1, sigma);
  const double alfa2 = followed(alfa1, alfa1, end.azi);
  return {alfa2, (textbookAlfa2 - alfa2) * kArcSecondsPerDegree};
}

ExactDistance compareDistance(const ExactGeodesic& exact, double lat1, double long1,
                              double lat2, double long2, double dSphere, double dEllipsoid) {
  const ExactGeodesic::Line line = exact.inverse(lat1, -long1, lat2, -long2);
  return {line.s12, mirrored(line.azi1), mirrored(line.azi2), dEllipsoid - line.s12,
          dSphere - line.s12};
}

}  // namespace geodesy
