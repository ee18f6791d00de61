// The Gauss conformal projection (gaussconv) against PROJ's transverse
// Mercator, and the geocentric conversions with Bowring's inverse (cartconv)
// against PROJ's geocent.
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "accuracy.h"
#include "geodesy/cartesian.h"
#include "geodesy/gauss_direct.h"
#include "geodesy/gauss_inverse.h"
#include "proj_commands.h"

namespace accuracy {
namespace {

using bench::geocentric;
using bench::geographic;
using bench::join;
using bench::zone2;

// Points of latitude latMin to latMax up to 3.5 degrees from the central
// meridian, both ways, with the bands of their distance from it.
void gaussCase(double latMin, double latMax) {
  bench::RandomPoints r(41);
  std::vector<double> lat, longRel;
  std::vector<std::string> lines;
  for (int i = 0; i < kPoints; ++i) {
    lat.push_back(r.uniform(latMin, latMax));
    longRel.push_back(r.uniform(-3.5, 3.5));
    lines.push_back(format("%.12f %.12f\n", lat.back(), 15 + longRel.back()));
  }
  const auto plane = throughProj(join({"proj", "-r", "-f", "%.6f"}, {zone2}), lines);
  Bands direct{1, 3, 3.5}, inverseLat{1, 3, 3.5}, inverseLong{1, 3, 3.5}, inverse{1, 3, 3.5};
  for (std::size_t i = 0; i < lat.size(); ++i) {
    const std::string where = format("at %.2f %.2f", lat[i], 15 + longRel[i]);
    const auto g = geodesy::gaussDirect(lat[i], longRel[i]);
    direct.see(longRel[i], std::hypot(g.coordE - plane[i][0], g.coordN - plane[i][1]), where);
    const auto back = geodesy::gaussInverse(plane[i][0], plane[i][1]);
    inverseLat.see(longRel[i], arcsec(back.lat, lat[i]), where);
    inverseLong.see(longRel[i], arcsec(back.longRel, longRel[i]), where);
    inverse.see(longRel[i], groundMetres(back.lat, back.longRel, lat[i], longRel[i]), where);
  }
  for (std::size_t b = 0; b < direct.limits.size(); ++b)
    std::printf(
        "  latitude %g to %g, up to %g degrees from the central meridian: direct %.3g m "
        "(%s); inverse latitude %.3g arcsec, longitude %.3g arcsec, position %.3g m (%s)\n",
        latMin, latMax, direct.limits[b], direct.largest[b].value, direct.largest[b].where.c_str(),
        inverseLat.largest[b].value, inverseLong.largest[b].value, inverse.largest[b].value,
        inverse.largest[b].where.c_str());
}

// Points of height hMin to hMax m: our direct conversion against PROJ's, and
// our inverse from PROJ's cartesian coordinates back to the point.
void cartesianCase(double hMin, double hMax) {
  bench::RandomPoints r(51);
  struct Point {
    double lat, lon, h;
  };
  std::vector<Point> p;
  std::vector<std::string> lines;
  for (int i = 0; i < kPoints; ++i) {
    p.push_back({r.uniform(-90, 90), r.uniform(-180, 180), r.uniform(hMin, hMax)});
    lines.push_back(format("%.12f %.12f %.6f\n", p.back().lat, p.back().lon, p.back().h));
  }
  const auto xyz =
      throughProj(join({"cs2cs", "-r", "-f", "%.6f"}, {geographic, {"+to"}, geocentric}), lines);
  Largest direct, lat, position, h;
  for (std::size_t i = 0; i < p.size(); ++i) {
    const std::string where = format("at %.2f %.2f %.0f m", p[i].lat, p[i].lon, p[i].h);
    const auto c = geodesy::geoToCartesian(p[i].lat, p[i].lon, p[i].h);
    direct.see(std::max({metres(c.X, xyz[i][0]), metres(c.Y, xyz[i][1]), metres(c.Z, xyz[i][2])}),
               where);
    const auto g = geodesy::cartesianToGeo(xyz[i][0], xyz[i][1], xyz[i][2]);
    lat.see(arcsec(g.lat, p[i].lat), where);
    position.see(groundMetres(g.lat, g.lon, p[i].lat, p[i].lon), where);
    h.see(metres(g.alt, p[i].h), where);
  }
  std::printf(
      "  heights %g to %g m: direct X, Y, Z %.3g m; inverse latitude %.3g arcsec (%s), "
      "position %.3g m, height %.3g m (%s)\n",
      hMin, hMax, direct.value, lat.value, lat.where.c_str(), position.value, h.value,
      h.where.c_str());
}

}  // namespace

void gauss() {
  std::printf(
      "\nGauss conformal projection (gaussconv, zone 2) against PROJ's tmerc "
      "(our inverse fed with PROJ's plane coordinates of the point):\n");
  gaussCase(36, 47.5);
  gaussCase(0, 80);
}

void bowring() {
  std::printf(
      "\nGeocentric coordinates and Bowring's inverse (cartconv) against cs2cs "
      "to +proj=geocent:\n");
  cartesianCase(-500, 9000);
  cartesianCase(9000, 100000);
  cartesianCase(100000, 1000000);
  cartesianCase(1000000, 36000000);
}

}  // namespace accuracy
