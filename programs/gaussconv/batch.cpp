#include "batch.h"

#include <cmath>
#include <memory>

#include "numbers/arith.h"
#include "gaussconv_help.h"
#include "convert.h"
#include "geodesy/gauss_direct.h"
#include "grid.h"
#include "shown.h"
#include "geodesy/datum_shift.h"
#include "geodesy/gauss_inverse.h"

namespace gaussconv {
namespace {

using console::batch::Angle;
using console::batch::Field;
using console::batch::Option;
using console::batch::Options;
using console::batch::LineSetup;
using console::batch::Results;

using shown::kDegrees;
using shown::kFromTimeZone;
using shown::kMetres;

constexpr const char* kZones[] = {"1", "2", "auto"};
constexpr const char* kGrids[] = {"utm", "boaga"};

// What the options choose.
struct Conversion {
  int zone = 1;  // 1 or 2; 0 for -z auto, the zone then chosen line by line
  Grid grid = Grid::utm;
  bool inverse = false;
  // The datum of the geographic coordinates, and the grid's own: a line is
  // shifted between them when they differ.
  geodesy::Datum datum = geodesy::Datum::ed50, gridDatum = geodesy::Datum::ed50;
  bool shifted() const { return datum != gridDatum; }
  // The shift as configured, kept only to be copied by each thread.
  std::shared_ptr<const geodesy::DatumShift> shift;
};

// The shift of this thread's lines: a copy of the configured one, made when
// the thread first needs it (a PROJ context belongs to one thread) and again
// for another configuration.
const geodesy::DatumShift& lineShift(const Conversion& setup) {
  thread_local std::unique_ptr<geodesy::DatumShift> shift;
  thread_local unsigned long madeFrom = 0;
  if (!shift || madeFrom != setup.shift->identity()) {
    shift = setup.shift->copy();
    madeFrom = setup.shift->identity();
  }
  return *shift;
}

constexpr Option kOptions[] = {
    {'z', Option::choice, "ZONE", kZones},
    {'r', Option::flag, nullptr},
    {'G', Option::word, "GRID", {}, "grid"},
    {'D', Option::word, "DATUM", {}, "datum"},
};
constexpr Field kGeographic[] = {{.name = "lat", .low = -90, .high = 90, .angle = Angle::latitude},
                                 {.name = "long", .angle = Angle::longitude}};
constexpr Field kPlane[] = {{"E"}, {"N"}};
constexpr const char* kPlaneNames[] = {"E", "N"};
constexpr const char* kGeographicNames[] = {"lat", "long"};
constexpr const char* kExtras[] = {
    "longRel",      "longGw_d",     "longGw_m",       "longGw_s",      "longGw_h",
    "longGw_min",   "longGw_sec",   "longFuso15",     "longFuso15_d",  "longFuso15_m",
    "longFuso15_s", "longFuso15_h", "longFuso15_min", "longFuso15_sec"};
constexpr const char* kZoneName[] = {"zone"};

// The datums of --datum and of the grid; when they differ, whether PROJ can
// shift between them.
std::string chooseDatum(const Options& given, Conversion& setup) {
  setup.gridDatum = setup.grid == Grid::boaga ? geodesy::Datum::roma40 : geodesy::Datum::ed50;
  setup.datum = setup.gridDatum;
  const auto datum = given.word('D');
  if (!datum) return {};
  const char* names[std::size(geodesy::kDatums)];
  for (std::size_t i = 0; i < std::size(names); ++i) names[i] = geodesy::kDatums[i].name;
  const auto found = console::batch::choose(*datum, names);
  if (!found) return "--datum takes wgs84, etrf2000, roma40 or ed50";
  setup.datum = geodesy::kDatums[*found].datum;
  if (!setup.shifted()) return {};
  setup.shift = std::make_shared<const geodesy::DatumShift>(setup.datum, setup.gridDatum);
  return console::batch::machineTrouble(setup.shift->trouble());
}

// The options into `setup`; what is wrong with them, or the empty text.
std::string choose(const Options& given, Conversion& setup) {
  const std::size_t zone = *given.choice('z');
  setup.zone = zone == 2 ? 0 : static_cast<int>(zone) + 1;
  if (const auto grid = given.word('G')) {
    const auto found = console::batch::choose(*grid, kGrids);
    if (!found) return "--grid takes utm or boaga";
    setup.grid = *found == 0 ? Grid::utm : Grid::boaga;
  }
  setup.inverse = given.has('r');
  if (setup.inverse && setup.zone == 0 && setup.grid == Grid::utm)
    return "-z auto with -r needs --grid boaga: a UTM easting does not tell its zone";
  return chooseDatum(given, setup);
}

void addParts(const LongitudeParts& p, Results& out) {
  const shown::PartMasks& arc = shown::kArcParts;
  const shown::PartMasks& time = shown::kTimeParts;
  out.addParts({p.degrees, p.minutes, p.seconds}, arc.whole, arc.minutes, arc.seconds);
  out.addParts({p.hours, p.timeMinutes, p.timeSeconds}, time.whole, time.minutes, time.seconds);
}

constexpr const char* kNotShifted = "PROJ cannot shift this point to the other datum";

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

// The other values of a shifted line, from its longitude on the datum of
// --datum: the one from the central meridian as well as those from
// Greenwich and the time zone, so that a row holds one datum.
void onNamedDatum(Values& v) {
  v.longRel = console::store(console::ext(v.longGw) - v.longMC);
  v.timeZone = timeZoneLongitude(v.longGw);
}

// The inverse conversion of one line into `v`; why it is refused, or nullptr.
const char* inverse(const Conversion& setup, double coordE, double coordN, Values& v,
                    bool extras) {
  const int zone = setup.zone != 0 ? setup.zone : zoneOfBoagaEasting(coordE);
  const double east = gridFalseEasting(setup.grid, zone);
  v.fuso = zone;
  v.longMC = centralMeridian(zone);
  v.coordE = shown::easting(coordE, east);
  if (std::fabs(v.coordE - east) > maxGridOffset) return eastingTooFar(setup, v.coordE, east);
  v.coordN = coordN;
  if (!setup.shifted()) {
    convertInverse(v, extras, east);
    return nullptr;
  }
  convertInverse(v, false, east);
  if (!lineShift(setup).shift(v.lat, v.longGw, true)) return kNotShifted;
  if (extras) onNamedDatum(v);
  return nullptr;
}

// The direct conversion of one line into `v`; why it is refused, or nullptr.
// A shifted point is projected on the grid's datum; the results screen's
// other values are those of the longitude as given.
const char* direct(const Conversion& setup, double lat, double longGw, Values& v, bool extras) {
  const double typedLat = lat, typedLong = longGw;
  const int zone = setup.zone != 0 ? setup.zone : zoneOfLongitude(longGw);
  v.fuso = zone;
  v.longMC = centralMeridian(zone);
  if (setup.shifted() && !lineShift(setup).shift(lat, longGw)) return kNotShifted;
  if (!geodesy::directDefined(lat, console::store(console::ext(longGw) - v.longMC)))
    return zone == 1 ? "long is too far from the central meridian 9° E: 90° or more (89.7° at the equator)"
                     : "long is too far from the central meridian 15° E: 90° or more (89.7° at the equator)";
  v.lat = lat;
  v.longGw = longGw;
  convertDirect(v, extras && !setup.shifted(), gridFalseEasting(setup.grid, zone));
  if (setup.shifted()) {
    v.lat = typedLat;
    v.longGw = typedLong;
    if (extras) onNamedDatum(v);
  }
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

std::string configure(const Options& given, LineSetup& setup) {
  Conversion c;
  const std::string wrong = choose(given, c);
  setup = {c.inverse ? kPlane : kGeographic,
           [c](std::span<const double> in, Results& out) { return compute(c, in, out); },
           // -z auto adds the zone after everything else.
           {c.inverse ? std::span<const char* const>(kGeographicNames) : std::span<const char* const>(kPlaneNames), kExtras,
            c.zone == 0 ? std::span<const char* const>(kZoneName) : std::span<const char* const>{}}};
  return wrong;
}

}  // namespace

const console::batch::Program batchProgram = {
    kOptions,
    configure,
    help::kBatchUsage,
};

}  // namespace gaussconv
