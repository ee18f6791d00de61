// Andoyer's distance and the haversine (pointdistance) against geod's
// geodesic distance, on the ellipsoid and on the sphere, for pairs of points
// at chosen distances (geod's direct problem gives the far ends).
#include <cmath>
#include <cstdio>

#include "accuracy.h"
#include "geodesy/distance.h"

namespace accuracy {
namespace {

struct Arc {
  double lat1, lon1, lat2, lon2, length;
};

// Pairs of points between `shortest` and `longest` metres apart (spread
// evenly on a logarithmic scale) on `figure`, with geod's distance: the
// inverse problem, since a geodesic that long may not be the shortest one.
std::vector<Arc> arcs(const std::string& figure, double shortest, double longest,
                      std::uint64_t seed) {
  bench::RandomPoints r(seed);
  std::vector<Arc> a;
  std::vector<std::string> lines;
  for (int i = 0; i < kPoints; ++i) {
    const double lat = r.uniform(-90, 90), lon = r.uniform(-180, 180), az = r.uniform(0, 360);
    const double length = std::exp(r.uniform(std::log(shortest), std::log(longest)));
    a.push_back({lat, lon, 0, 0, length});
    lines.push_back(format("%.12f %.12f %.12f %.6f\n", lat, lon, az, length));
  }
  const auto ends = throughProj({"geod", figure, "-f", "%.12f"}, lines);
  lines.clear();
  for (std::size_t i = 0; i < a.size(); ++i) {
    a[i].lat2 = ends[i][0], a[i].lon2 = ends[i][1];
    lines.push_back(
        format("%.12f %.12f %.12f %.12f\n", a[i].lat1, a[i].lon1, a[i].lat2, a[i].lon2));
  }
  const auto inverse = throughProj({"geod", "-I", figure, "-f", "%.12f", "-F", "%.6f"}, lines);
  for (std::size_t i = 0; i < a.size(); ++i) a[i].length = inverse[i][2];
  return a;
}

std::string at(const Arc& a) {
  return format("%.2f %.2f to %.2f %.2f", a.lat1, a.lon1, a.lat2, a.lon2);
}

void distanceCase(double shortest, double longest) {
  Largest andoyer, andoyerRelative, haversine;
  const auto ellipsoidArcs = arcs("+ellps=intl", shortest, longest, 31);
  for (const auto& a : ellipsoidArcs) {
    const double d =
        geodesy::ellipsoidDistance(a.lat1, a.lon1, a.lat2, a.lon2, 6378388, 0.003367003367);
    andoyer.see(metres(d, a.length), at(a));
    andoyerRelative.see(metres(d, a.length) / a.length * 1e6, at(a));
  }
  for (const auto& a : arcs("+R=6371000", shortest, longest, 32))
    haversine.see(
        metres(geodesy::sphereDistance(a.lat1, a.lon1, a.lat2, a.lon2, 6371000), a.length),
        at(a));
  std::printf("  %g to %g km: Andoyer %.3g m (%s), %.3g ppm (%s); haversine %.3g m\n",
              shortest / 1000, longest / 1000, andoyer.value, andoyer.where.c_str(),
              andoyerRelative.value, andoyerRelative.where.c_str(), haversine.value);
}

}  // namespace

void andoyer() {
  std::printf(
      "\nAndoyer's distance (pointdistance) against geod -I; the haversine against "
      "geod -I on the sphere R = 6371000 m:\n");
  const double km = 1000;
  distanceCase(0.1 * km, 10 * km);
  distanceCase(10 * km, 100 * km);
  distanceCase(100 * km, 1000 * km);
  distanceCase(1000 * km, 5000 * km);
  distanceCase(5000 * km, 10000 * km);
  distanceCase(10000 * km, 15000 * km);
  distanceCase(15000 * km, 19000 * km);
  distanceCase(19000 * km, 19900 * km);
}

}  // namespace accuracy
