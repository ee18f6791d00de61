// gaussconv's grids, each zone against cs2cs with the EPSG codes of its
// geographic and plane coordinates: Gauss's method with the grid's constants
// and the exact projection of --exact, both ways, on points of latitudes of
// Italy across the zone.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "accuracy.h"
#include "geodesy/datums.h"
#include "geodesy/exact_mercator.h"
#include "geodesy/gauss_direct.h"
#include "geodesy/gauss_inverse.h"
#include "geodesy/grids.h"

namespace accuracy {
namespace {

// A zone of a grid by the EPSG code of its plane coordinates with the
// easting first, and the distances from the central meridian measured.
struct ZoneCase {
  int plane;
  std::vector<double> bands;
};

// The largest differences of one band: the method's and the exact one's, in
// the plane and back on the ground.
struct Band {
  Largest direct, inverse, exactDirect, exactInverse;
};

// A point, cs2cs's plane coordinates of it, and the zone's projections.
struct Measured {
  double lat, longRel, E, N;
};

void see(Band& band, const Measured& m, const geodesy::Grid& grid, const geodesy::GridZone& zone,
         const geodesy::ExactMercator& exact, const std::string& where) {
  const double east = zone.falseEasting, north = grid.falseNorthing;
  const auto g = geodesy::gaussDirect(m.lat, m.longRel, east, grid.constants);
  const auto back = geodesy::gaussInverse(m.E, m.N, east, grid.constants);
  const auto x = exact.forward(m.lat, m.longRel);
  const auto xBack = exact.reverse(m.E - east, m.N - north);
  band.direct.see(std::hypot(g.coordE - m.E, g.coordN - m.N), where);
  band.inverse.see(groundMetres(back.lat, back.longRel, m.lat, m.longRel), where);
  band.exactDirect.see(std::hypot(east + x.x - m.E, north + x.y - m.N), where);
  band.exactInverse.see(groundMetres(xBack.lat, xBack.longRel, m.lat, m.longRel), where);
}

std::unique_ptr<const geodesy::ExactMercator> exactOf(const geodesy::Grid& grid) {
  auto exact = geodesy::ExactMercator::open(grid.a, grid.flattening, grid.scale);
  if (!exact) {
    const std::string why(exact.refusal().reason());
    std::fprintf(stderr, "accuracy: %s\n", why.c_str());
    std::exit(1);
  }
  return std::move(*exact);
}

void print(const ZoneCase& c, const std::vector<Band>& bands) {
  for (std::size_t b = 0; b < bands.size(); ++b)
    std::printf(
        "    up to %g degrees from the central meridian: Gauss direct %.3g m (%s), inverse "
        "%.3g m (%s); --exact direct %.2g m, inverse %.2g m\n",
        c.bands[b], bands[b].direct.value, bands[b].direct.where.c_str(), bands[b].inverse.value,
        bands[b].inverse.where.c_str(), bands[b].exactDirect.value, bands[b].exactInverse.value);
}

void zoneCase(const ZoneCase& c) {
  const geodesy::EpsgZone* code = geodesy::findEpsg(c.plane);
  if (code == nullptr) {
    std::fprintf(stderr, "accuracy: no grid of EPSG:%d\n", c.plane);
    std::exit(1);
  }
  const geodesy::Grid& grid = *code->grid;
  const geodesy::GridZone& zone = *code->zone;
  const auto exact = exactOf(grid);
  bench::RandomPoints r(61);
  std::vector<Measured> points;
  std::vector<std::string> lines;
  for (int i = 0; i < kPoints; ++i) {
    points.push_back({r.uniform(36, 47.5), r.uniform(-c.bands.back(), c.bands.back()), 0, 0});
    lines.push_back(format("%.12f %.12f\n", points.back().lat,
                           zone.centralMeridian + points.back().longRel));
  }
  const char* geographic = geodesy::datumName(grid.datum).crs;
  const std::string planeCrs = format("EPSG:%d", c.plane);
  const auto plane = throughProj({"cs2cs", "-f", "%.6f", geographic, planeCrs}, lines);
  std::vector<Band> bands(c.bands.size());
  for (std::size_t i = 0; i < points.size(); ++i) {
    Measured& m = points[i];
    m.E = plane[i][0], m.N = plane[i][1];
    const std::string where = format("at %.2f %.2f", m.lat, zone.centralMeridian + m.longRel);
    for (std::size_t b = 0; b < bands.size(); ++b)
      if (std::fabs(m.longRel) <= c.bands[b]) see(bands[b], m, grid, zone, *exact, where);
  }
  const std::string name = grid.zones.size() > 1 ? format("%s zone %s", grid.shown, zone.name)
                                                  : std::string(grid.shown);
  std::printf("  %s (cs2cs %s %s):\n", name.c_str(), geographic, planeCrs.c_str());
  print(c, bands);
}

}  // namespace

void grids() {
  std::printf(
      "\ngaussconv's grids against cs2cs with their EPSG codes, latitudes 36 to 47.5 "
      "(the inverses fed with cs2cs's plane coordinates of the point, their error on "
      "the ground):\n");
  const std::vector<double> utm{1, 3, 3.5}, italia{1, 3, 5, 6.5};
  const ZoneCase cases[] = {{23032, utm}, {23033, utm}, {3003, utm},  {3004, utm},
                            {7791, utm},  {7792, utm},  {32632, utm}, {32633, utm},
                            {7794, italia}};
  for (const ZoneCase& c : cases) zoneCase(c);
}

}  // namespace accuracy
