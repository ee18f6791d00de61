#include "batch.h"

#include <cmath>

#include "numbers/arith.h"
#include "convert.h"
#include "geodesy/gauss_direct.h"
#include "grid.h"
#include "geodesy/gauss_inverse.h"

namespace gaussconv {
namespace {

using console::batch::Field;
using console::batch::Option;
using console::batch::Options;
using console::batch::Results;

// The masks of the results screen.
constexpr const char* kMetres = "########.### m";
constexpr const char* kDegrees = "####.######°";
constexpr const char* kFromTimeZone = " ###.######°";

constexpr const char* kZones[] = {"1", "2", "auto"};
constexpr const char* kGrids[] = {"utm", "boaga"};

// What the options choose.
struct Conversion {
  int zone = 1;  // 1 or 2; 0 for -z auto, the zone then chosen line by line
  Grid grid = Grid::utm;
  bool inverse = false;
};

constexpr Option kOptions[] = {
    {'z', Option::choice, "ZONE",
     "the zone: 1 (central meridian 9° E), 2 (15° E) or auto (zone 1\n"
     "               west of 12° E, 2 from 12° E; with -r --grid boaga from\n"
     "               the easting); required",
     kZones},
    {'r', Option::flag, nullptr, "plane to geographic"},
    {'g', Option::word, "GRID",
     "the grid: utm (false easting 500000; the default) or boaga\n"
     "               (Gauss-Boaga: 1500000 in zone 1, 2520000 in zone 2)",
     {}, "grid"},
};
constexpr Field kGeographic[] = {{"lat", -90, 90}, {"long"}};
constexpr Field kPlane[] = {{"E"}, {"N"}};

void addParts(const LongitudeParts& p, Results& out) {
  out.addParts({p.degrees, p.minutes, p.seconds}, " = ##°", " ##'", " ##.######''");
  out.addParts({p.hours, p.timeMinutes, p.timeSeconds}, " = ##h", " ##m", " ##.######s");
}

// Why an easting more than maxGridOffset from the false easting `east` is
// refused; a UTM easting that would fit a Gauss-Boaga grid says so.
const char* eastingTooFar(const Conversion& setup, double coordE, double east) {
  if (setup.grid == Grid::boaga)
    return east == 1500000 ? "E is more than 1000000 m from the false easting 1500000"
                           : "E is more than 1000000 m from the false easting 2520000";
  for (const int zone : {1, 2})
    if (std::fabs(coordE - gridFalseEasting(Grid::boaga, zone)) <= maxGridOffset)
      return "E is more than 1000000 m from the false easting 500000: "
             "a Gauss-Boaga easting? then --grid boaga";
  return "E is more than 1000000 m from the false easting 500000";
}

// The inverse conversion of one line into `v`; why it is refused, or nullptr.
const char* inverse(const Conversion& setup, double coordE, double coordN, Values& v, bool extras) {
  const int zone = setup.zone != 0 ? setup.zone : zoneOfBoagaEasting(coordE);
  const double east = gridFalseEasting(setup.grid, zone);
  v.fuso = zone;
  v.longMC = centralMeridian(zone);
  // As on the entry screen, an easting of 0 stands for the central meridian.
  v.coordE = coordE == 0 ? east : coordE;
  if (std::fabs(v.coordE - east) > maxGridOffset) return eastingTooFar(setup, v.coordE, east);
  v.coordN = coordN;
  convertInverse(v, extras, east);
  return nullptr;
}

// The direct conversion of one line into `v`; why it is refused, or nullptr.
const char* direct(const Conversion& setup, double lat, double longGw, Values& v, bool extras) {
  const int zone = setup.zone != 0 ? setup.zone : zoneOfLongitude(longGw);
  v.fuso = zone;
  v.longMC = centralMeridian(zone);
  if (!directDefined(lat, console::store(console::ext(longGw) - v.longMC)))
    return zone == 1 ? "long is too far from the central meridian 9° E: 90° or more (89.7° at the equator)"
                     : "long is too far from the central meridian 15° E: 90° or more (89.7° at the equator)";
  v.lat = lat;
  v.longGw = longGw;
  convertDirect(v, extras, gridFalseEasting(setup.grid, zone));
  return nullptr;
}

const char* compute(const Conversion& setup, std::span<const double> in, Results& out) {
  Values v;
  const bool extras = out.wantsExtras();
  const char* refused = setup.inverse ? inverse(setup, in[0], in[1], v, extras)
                                      : direct(setup, in[0], in[1], v, extras);
  if (refused != nullptr) return refused;
  if (setup.inverse) {
    out.add(v.lat, kDegrees);
    out.add(v.longGw, kDegrees);
  } else {
    out.add(v.coordE, kMetres);
    out.add(v.coordN, kMetres);
  }
  if (extras) {
    out.beginExtras();
    out.add(v.longRel, kDegrees);
    addParts(v.timeZone.partsGw, out);
    out.add(v.timeZone.longFuso15, kFromTimeZone);
    addParts(v.timeZone.partsFuso15, out);
  }
  // -z auto says which zone it chose, last on the line.
  if (setup.zone == 0) out.add(v.fuso, "#");
  return nullptr;
}

std::string configure(const Options& given, console::batch::LineSetup& setup) {
  Conversion c;
  const std::size_t zone = *given.choice('z');
  c.zone = zone == 2 ? 0 : static_cast<int>(zone) + 1;
  if (const auto grid = given.word('g')) {
    const auto found = console::batch::choose(*grid, kGrids);
    if (!found) return "--grid takes utm or boaga";
    c.grid = *found == 0 ? Grid::utm : Grid::boaga;
  }
  c.inverse = given.has('r');
  if (c.inverse && c.zone == 0 && c.grid == Grid::utm)
    return "-z auto with -r needs --grid boaga: a UTM easting does not tell its zone";
  setup = {c.inverse ? kPlane : kGeographic,
           [c](std::span<const double> in, Results& out) { return compute(c, in, out); }};
  return {};
}

}  // namespace

const console::batch::Program batchProgram = {
    kOptions,
    configure,
    "  lat long        latitude and longitude from Greenwich, decimal degrees,\n"
    "                  north and east positive\n"
    "  with -r: E N    easting (the grid's false easting included; 0 stands for\n"
    "                  the central meridian) and northing, metres\n",
    "  E N             easting and northing, metres, three decimals\n"
    "  with -r: lat long  latitude and longitude from Greenwich, six decimals\n"
    "  -v adds         the longitude from the central meridian; the longitude\n"
    "                  from Greenwich as degrees, minutes, seconds and as hours,\n"
    "                  minutes, seconds; the longitude from 15° E and its six parts\n"
    "  -z auto adds    the zone, last\n",
    "  $ echo '45 12' | gaussconv -b -z 1\n"
    "  736457.009 4987422.440\n",
};

}  // namespace gaussconv
