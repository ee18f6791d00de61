// Legendre's series (coordtransport) and Jadanza's series (azimuthtransport)
// against geod's exact direct problem.
#include <cmath>
#include <cstdio>

#include "accuracy.h"
#include "geodesy/ellipsoid.h"
#include "geodesy/jadanza.h"
#include "geodesy/legendre.h"

namespace accuracy {
namespace {

const geodesy::Ellipsoid& ire24 = geodesy::ellipsoidCatalogue[0];
const geodesy::Ellipsoid& wgs84 = geodesy::ellipsoidCatalogue[7];

struct Start {
  double lat, lon, alfa;
};

// Random starts within `latMax` of the equator, any azimuth.
std::vector<Start> starts(double latMax, std::uint64_t seed) {
  bench::RandomPoints r(seed);
  std::vector<Start> s;
  for (int i = 0; i < kPoints; ++i)
    s.push_back({r.uniform(-latMax, latMax), r.uniform(-180, 180), r.uniform(0, 360)});
  return s;
}

// geod's end point and forward azimuth at the end, for arcs of `sigma` metres
// on the ellipsoid `ellps` (PROJ's name).
std::vector<std::vector<double>> geodEnds(const std::vector<Start>& s, double sigma,
                                          const std::string& ellps = "intl") {
  std::vector<std::string> lines;
  for (const auto& p : s)
    lines.push_back(format("%.12f %.12f %.12f %.6f\n", p.lat, p.lon, p.alfa, sigma));
  auto ends = throughProj({"geod", "+ellps=" + ellps, "-f", "%.12f", "-F", "%.6f"}, lines);
  for (auto& e : ends) e[2] += 180;  // geod gives the back azimuth
  return ends;
}

std::string at(const Start& p) {
  return format("from %.2f %.2f azimuth %.1f", p.lat, p.lon, p.alfa);
}

void legendreCase(double sigma, int nIter, double latMax, Bands position,
                  const geodesy::Ellipsoid& ellipsoid = ire24, const std::string& ellps = "intl") {
  const auto s = starts(latMax, 11 + nIter);
  const auto ends = geodEnds(s, sigma * nIter, ellps);
  Bands azimuth = position;
  for (std::size_t i = 0; i < s.size(); ++i) {
    const auto t =
        geodesy::transportCoordinates(ellipsoid, s[i].lat, s[i].lon, sigma, s[i].alfa, nIter,
                                             [](double, double, double, double) {});
    position.see(s[i].lat, groundMetres(t.lat1, t.long1, ends[i][0], ends[i][1]), at(s[i]));
    azimuth.see(s[i].lat, arcsec(t.alfa1, ends[i][2]), at(s[i]));
  }
  for (std::size_t b = 0; b < position.limits.size(); ++b)
    std::printf(
        "  %s, %g km in %d step%s of %g km, |lat0| <= %g: end point %.3g m (%s), "
        "azimuth %.3g arcsec (%s)\n",
        ellipsoid.name.c_str(), sigma * nIter / 1000, nIter, nIter > 1 ? "s" : "", sigma / 1000,
        position.limits[b], position.largest[b].value, position.largest[b].where.c_str(),
        azimuth.largest[b].value, azimuth.largest[b].where.c_str());
}

void jadanzaCase(double sigma, double latMax, Bands azimuth) {
  const auto s = starts(latMax, 21);
  const auto ends = geodEnds(s, sigma);
  for (std::size_t i = 0; i < s.size(); ++i) {
    const auto t = geodesy::transportAzimuth(ire24, s[i].lat, sigma, s[i].alfa);
    azimuth.see(s[i].lat, arcsec(t.alfa2, ends[i][2]), at(s[i]));
  }
  for (std::size_t b = 0; b < azimuth.limits.size(); ++b)
    std::printf("  %g km, |lat| <= %g: azimuth %.3g arcsec (%s)\n", sigma / 1000, azimuth.limits[b],
                azimuth.largest[b].value, azimuth.largest[b].where.c_str());
}

}  // namespace

void legendre() {
  std::printf("\nLegendre's series (coordtransport) against geod, direct problem:\n");
  legendreCase(100000, 1, 80, {45, 60, 70, 80});
  legendreCase(10000, 10, 80, {45, 60, 80});
  legendreCase(100000, 10, 60, {45, 60});
  legendreCase(10000, 100, 60, {45, 60});
  legendreCase(100000, 1, 80, {45, 60}, wgs84, "WGS84");
}

void jadanza() {
  std::printf("\nJadanza's series (azimuthtransport) against geod, azimuth at the far end:\n");
  jadanzaCase(10000, 80, {60, 80});
  jadanzaCase(100000, 80, {45, 60, 80});
  jadanzaCase(1000000, 60, {45, 60});
}

}  // namespace accuracy
