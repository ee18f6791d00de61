#include "proj_jobs.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "geodesy/cartesian.h"
#include "differences.h"
#include "filter_run.h"
#include "geodesy/gauss_direct.h"
#include "proj_commands.h"

namespace bench {
namespace {

InputLine format(const char* fmt, auto... values) {
  char text[160];
  std::snprintf(text, sizeof text, fmt, values...);
  return {text, {}};
}

// A random pair of points anywhere, for both sides of a distance job.
InputLine pointPair(RandomPoints& r) {
  return format("%.9f %.9f %.9f %.9f\n", r.uniform(-90, 90), r.uniform(-180, 180),
                r.uniform(-90, 90), r.uniform(-180, 180));
}

// A point of zone 2: latitudes of Italy, longitudes 12 to 18 30' E.
struct ZonePoint {
  double lat, lon;
};
ZonePoint zonePoint(RandomPoints& r) { return {r.uniform(36, 47.5), r.uniform(12, 18.5)}; }

// A point on land in zone 2: within some 5 km of one of its towns, so that
// PROJ shifts it by the transformation of its area (at sea cs2cs falls back
// to a ballpark that shifts nothing).
ZonePoint townPoint(RandomPoints& r) {
  static constexpr ZonePoint towns[] = {
      {41.9028, 12.4964}, {40.8518, 14.2681}, {41.1171, 16.8719}, {38.1157, 13.3615},
      {37.5079, 15.0830}, {42.4618, 14.2160}, {43.6158, 13.5189}, {42.3498, 13.3995},
      {40.6404, 15.8056}, {41.5603, 14.6627}, {43.1107, 12.3908}, {41.4622, 15.5446},
      {40.4644, 17.2470}, {39.2986, 16.2540}, {37.4900, 14.0629}, {45.6495, 13.7768}};
  const ZonePoint& town = towns[static_cast<std::size_t>(r.uniform(0, 16)) % 16];
  return {town.lat + r.uniform(-0.05, 0.05), town.lon + r.uniform(-0.05, 0.05)};
}

// PROJ's side of a job: its title in the table and its command.
struct Theirs {
  std::string title;
  std::vector<std::string> command;
};

// A point of zone 1 (UTM zone 32): latitudes of Italy, longitudes 6 to 12 E.
ZonePoint westPoint(RandomPoints& r) { return {r.uniform(36, 47.5), r.uniform(6, 12)}; }

// A point as the jobs that read lat long take it.
InputLine geographicLine(const ZonePoint& p) { return format("%.9f %.9f\n", p.lat, p.lon); }

// The plane coordinates of a point of a zone of central meridian `meridian`
// and false easting `east`: an input of the jobs that read E N.
InputLine planeLine(const ZonePoint& p, double meridian, double east) {
  const auto g = geodesy::gaussDirect(p.lat, p.lon - meridian, east);
  return format("%.3f %.3f\n", g.coordE, g.coordN);
}

// The two jobs of one zone on one grid: geographic to plane (`ours`, PROJ's
// `theirs`) and back (with -r, PROJ's `back`), on points of `point`, with the
// zone's central meridian `meridian` and the grid's false easting `east`.
void addPlaneJobs(std::vector<Job>& jobs, const std::vector<std::string>& ours,
                  const Theirs& theirs, const Theirs& back, ZonePoint (*point)(RandomPoints&),
                  double meridian, double east) {
  jobs.push_back({.title = theirs.title,
                  .ours = ours,
                  .theirs = theirs.command,
                  .line =
                      [point](RandomPoints& r) { return geographicLine(point(r)); },
                  .oursFields = 2,
                  .theirsFields = 2,
                  .quantities = {{"E", "m"}, {"N", "m"}},
                  .compare =
                      [](const auto& o, const auto& t) {
                        return std::vector{metres(o[0], t[0]), metres(o[1], t[1])};
                      }});
  auto inverse = ours;
  inverse.push_back("-r");
  jobs.push_back({.title = back.title,
                  .ours = inverse,
                  .theirs = back.command,
                  .line =
                      [point, meridian, east](RandomPoints& r) {
                        return planeLine(point(r), meridian, east);
                      },
                  .oursFields = 2,
                  .theirsFields = 2,
                  .quantities = {{"lat", "arcsec"}, {"long", "arcsec"}},
                  .compare =
                      [](const auto& o, const auto& t) {
                        return std::vector{arcsec(o[0], t[0]), arcsec(o[1], t[1])};
                      }});
}

std::vector<Job> makeJobs() {
  std::vector<Job> jobs;
  addPlaneJobs(jobs, {"gaussconv", "-b", "-z", "2"},
               {"proj (tmerc)", join({"proj", "-r", "-f", "%.6f"}, {zone2})},
               {"invproj (tmerc)", join({"invproj", "-s", "-f", "%.12f"}, {zone2})}, zonePoint,
               15, 500000);
  // RDN2008 UTM zone 32, E N: PROJ's projection of the EPSG codes, no shift.
  addPlaneJobs(jobs, {"gaussconv", "-b", "-z", "1", "--grid", "utm-rdn2008"},
               {"cs2cs EPSG:6706 EPSG:7791", {"cs2cs", "-f", "%.6f", "EPSG:6706", "EPSG:7791"}},
               {"cs2cs EPSG:7791 EPSG:6706", {"cs2cs", "-f", "%.12f", "EPSG:7791", "EPSG:6706"}},
               westPoint, 9, 500000);
  // GPS coordinates on Gauss-Boaga Est: PROJ's shift, then ours or PROJ's projection.
  addPlaneJobs(jobs, {"gaussconv", "-b", "-z", "2", "--grid", "boaga", "--datum", "wgs84"},
               {"cs2cs EPSG:4326 EPSG:3004", {"cs2cs", "-f", "%.6f", "EPSG:4326", "EPSG:3004"}},
               {"cs2cs EPSG:3004 EPSG:4326", {"cs2cs", "-f", "%.12f", "EPSG:3004", "EPSG:4326"}},
               townPoint, 15, 2520000);
  jobs.push_back({.title = "cs2cs to geocent",
                  .ours = {"cartconv", "-b", "-e", "IRE24"},
                  .theirs = join({"cs2cs", "-r", "-f", "%.6f"}, {geographic, {"+to"}, geocentric}),
                  .line =
                      [](RandomPoints& r) {
                        return format("%.9f %.9f %.3f\n", r.uniform(-90, 90), r.uniform(-180, 180),
                                      r.uniform(-500, 9000));
                      },
                  .oursFields = 3,
                  .theirsFields = 3,
                  .quantities = {{"X Y Z", "m"}},
                  .compare =
                      [](const auto& o, const auto& t) {
                        return std::vector{
                            std::max({metres(o[0], t[0]), metres(o[1], t[1]), metres(o[2], t[2])})};
                      }});
  jobs.push_back(
      {.title = "cs2cs from geocent",
       .ours = {"cartconv", "-b", "-r", "-e", "IRE24"},
       .theirs = join({"cs2cs", "-s", "-f", "%.12f"}, {geocentric, {"+to"}, geographic}),
       .line =
           [](RandomPoints& r) {
             const auto c = geodesy::geoToCartesian(r.uniform(-90, 90), r.uniform(-180, 180),
                                                     r.uniform(-500, 9000));
             return format("%.4f %.4f %.4f\n", c.X, c.Y, c.Z);
           },
       .oursFields = 3,
       .theirsFields = 3,
       .quantities = {{"lat", "arcsec"}, {"lon", "arcsec"}, {"h", "m"}},
       .compare =
           [](const auto& o, const auto& t) {
             return std::vector{arcsec(o[0], t[0]), arcsec(o[1], t[1]), metres(o[2], t[2])};
           }});
  jobs.push_back({.title = "geod -I",
                  .ours = {"pointdistance", "-b", "-e", "IRE24"},
                  .theirs = {"geod", "-I", "+ellps=intl", "-f", "%.12f", "-F", "%.6f"},
                  .line = pointPair,
                  // Ours: sphere, ellipsoid; PROJ's: both azimuths, distance.
                  .oursFields = 2,
                  .theirsFields = 3,
                  // Andoyer's formula fails for nearly antipodal points.
                  .quantities = {{"ellipsoid distance", "m"}, {"under 19000 km", "m"}},
                  .compare =
                      [](const auto& o, const auto& t) {
                        const double d = metres(o[1], t[2]);
                        return std::vector{d, t[2] < 19e6 ? d : 0};
                      }});
  jobs.push_back(
      {.title = "geod (direct)",
       .ours = {"coordtransport", "-b", "-e", "IRE24"},
       .theirs = {"geod", "+ellps=intl", "-f", "%.12f", "-F", "%.6f"},
       .line =
           [](RandomPoints& r) {
             // Ours reads lat0 long0 sigma alfa0, PROJ's lat lon azimuth distance.
             const double lat = r.uniform(-80, 80), lon = r.uniform(-180, 180);
             const double sigma = r.uniform(0, 100000), alfa = r.uniform(0, 360);
             auto line = format("%.9f %.9f %.3f %.9f\n", lat, lon, sigma, alfa);
             line.theirs = format("%.9f %.9f %.9f %.3f\n", lat, lon, alfa, sigma).ours;
             return line;
           },
       .oursFields = 3,
       .theirsFields = 3,
       .quantities = {{"lat", "arcsec"}, {"long", "arcsec"}, {"az", "arcsec"}},
       // PROJ's third field is the back azimuth, ours the forward one.
       .compare =
           [](const auto& o, const auto& t) {
             return std::vector{arcsec(o[0], t[0]), arcsec(o[1], t[1]), arcsec(o[2], t[2] + 180)};
           }});
  return jobs;
}

// GeographicLib's transverse Mercator by Krüger's series, as --exact computes
// it, on RDN2008 UTM zone 32 (GRS80, 9 E, 0.9996), lengths to the micrometre;
// `more` its further options.
std::vector<std::string> exactMercator(std::vector<std::string> more) {
  std::vector<std::string> command = {"TransverseMercatorProj", "-s", "-l", "9", "-k", "0.9996",
                                      "-e", "6378137", "1/298.257222101", "-p", "6"};
  command.insert(command.end(), more.begin(), more.end());
  return command;
}

}  // namespace

const std::vector<Job>& projJobs() {
  static const std::vector<Job> jobs = makeJobs();
  return jobs;
}

const std::vector<Job>& geographicLibJobs() {
  static const std::vector<Job> jobs = {
      {.title = "GeodSolve -i",
       .ours = {"pointdistance", "-b", "-e", "IRE24", "--exact"},
       // Both print the distance to the micrometre.
       .theirs = {"GeodSolve", "-i", "-e", "6378388", "0.003367003367", "-p", "6"},
       .line = pointPair,
       // Ours: sphere, Andoyer, the geodesic, its azimuths, two differences;
       // GeodSolve's: the azimuths, the distance. Both count east and
       // clockwise, so that both give the same azimuths for the same line.
       .oursFields = 7,
       .theirsFields = 3,
       .quantities = {{"distance", "m"}, {"azimuths", "arcsec"}},
       .compare =
           [](const auto& o, const auto& t) {
             return std::vector{metres(o[2], t[2]),
                                std::max(arcsec(o[3], t[0]), arcsec(o[4], t[1]))};
           }},
      {.title = "TransverseMercatorProj -s",
       .ours = {"gaussconv", "-b", "-z", "1", "--grid", "utm-rdn2008", "--exact"},
       .theirs = exactMercator({}),
       .line =
           [](RandomPoints& r) { return geographicLine(westPoint(r)); },
       // Ours: E N, the exact EExact NExact, errE errN; GeographicLib's:
       // x y (no false easting), the convergence and the scale.
       .oursFields = 6,
       .theirsFields = 4,
       .quantities = {{"EExact", "m"}, {"NExact", "m"}},
       .compare =
           [](const auto& o, const auto& t) {
             return std::vector{metres(o[2] - 500000, t[0]), metres(o[3], t[1])};
           }},
      {.title = "TransverseMercatorProj -s -r",
       .ours = {"gaussconv", "-b", "-z", "1", "--grid", "utm-rdn2008", "--exact", "-r"},
       .theirs = exactMercator({"-r"}),
       .line =
           [](RandomPoints& r) {
             auto line = planeLine(westPoint(r), 9, 500000);
             double e, n;
             std::sscanf(line.ours.c_str(), "%lf %lf", &e, &n);
             line.theirs = format("%.3f %.3f\n", e - 500000, n).ours;
             return line;
           },
       // Ours: lat long, the exact latExact longExact, errNorth errEast;
       // GeographicLib's: lat long, the convergence and the scale.
       .oursFields = 6,
       .theirsFields = 4,
       .quantities = {{"latExact", "arcsec"}, {"longExact", "arcsec"}},
       .compare =
           [](const auto& o, const auto& t) {
             return std::vector{arcsec(o[2], t[0]), arcsec(o[3], t[1])};
           }},
  };
  return jobs;
}

void writePoints(const Job& job, const std::string& ours, const std::string& theirs, long points) {
  RandomPoints random(20261224);
  std::unique_ptr<FILE, int (*)(FILE*)> o(std::fopen(ours.c_str(), "w"), std::fclose);
  std::unique_ptr<FILE, int (*)(FILE*)> t(std::fopen(theirs.c_str(), "w"), std::fclose);
  if (!o || !t) {
    std::perror("benchmark input");
    std::exit(1);
  }
  for (long i = 0; i < points; ++i) {
    const InputLine line = job.line(random);
    std::fputs(line.ours.c_str(), o.get());
    std::fputs((line.theirs.empty() ? line.ours : line.theirs).c_str(), t.get());
  }
}

Comparison compareOutputs(const Job& job, const std::string& ours, const std::string& theirs) {
  Comparison c;
  c.quantities = job.quantities;
  c.largest.assign(job.quantities.size(), 0);
  std::unique_ptr<FILE, int (*)(FILE*)> o(std::fopen(ours.c_str(), "r"), std::fclose);
  std::unique_ptr<FILE, int (*)(FILE*)> t(std::fopen(theirs.c_str(), "r"), std::fclose);
  if (!o || !t) return c;
  std::vector<double> mine, peer;
  bool mineRefused = false, peerRefused = false;
  for (;;) {
    const bool a = readNumbers(o.get(), mine, mineRefused);
    const bool b = readNumbers(t.get(), peer, peerRefused);
    if (!a && !b) break;
    if (a && mineRefused) {
      ++c.refused;
      continue;
    }
    if (!a || !b || mine.size() < job.oursFields || peer.size() < job.theirsFields) {
      ++c.mismatched;
      continue;
    }
    const auto d = job.compare(mine, peer);
    for (std::size_t i = 0; i < d.size(); ++i)
      if (!(d[i] <= c.largest[i])) c.largest[i] = d[i];  // a NaN shows as the largest
  }
  return c;
}

}  // namespace bench
