#include "batch.h"

#include <memory>
#include <vector>

#include "gaussconv_help.h"
#include "geodesy/datum_shift.h"
#include "geodesy/gauss_direct.h"
#include "geodesy/gauss_grid.h"
#include "geodesy/grids.h"
#include "language/language.h"
#include "batch_refusals.h"
#include "options.h"
#include "shown.h"
#include "values.h"

namespace gaussconv {
namespace {

using console::batch::Angle;
using console::batch::Field;
using console::batch::Options;
using console::batch::LineSetup;
using console::batch::Results;
using geodesy::Grid;
using geodesy::GridZone;
using geodesy::kGrids;

using shown::kDegrees;
using shown::kFromTimeZone;
using shown::kMetres;

constexpr std::size_t kAuto = 2;  // the place of "auto" among kZones

// What the options choose.
struct Conversion {
  const Grid* grid = &kGrids[0];
  const GridZone* zone = nullptr;  // none for -z auto, the zone then chosen line by line
  bool inverse = false;
  // The datum of the geographic coordinates, and the grid's own: a line is
  // shifted between them when they differ.
  geodesy::Datum datum = geodesy::Datum::ed50, gridDatum = geodesy::Datum::ed50;
  bool shifted() const { return datum != gridDatum; }
  // The shift of the lines: the configured one for one job, a copy of it
  // for each job of -j (a PROJ context belongs to one thread).
  std::shared_ptr<const geodesy::DatumShift> shift;
  std::shared_ptr<const Refusals> refused;
  // The place of a zone of the grid in its table.
  std::size_t place(const GridZone& z) const {
    return static_cast<std::size_t>(&z - grid->zones.data());
  }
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
console::Refusal chooseDatum(const Options& given, Conversion& setup) {
  setup.gridDatum = setup.grid->datum;
  setup.datum = setup.gridDatum;
  const auto datum = given.word('D');
  if (!datum) return {};
  const auto found = console::batch::choose(*datum, geodesy::kDatumNames);
  if (!found) return console::fill(console::tr("{1} takes {2}"), {"--datum", console::batch::listed(geodesy::kDatumNames)});
  setup.datum = geodesy::kDatums[*found].datum;
  if (!setup.shifted()) return {};
  auto made = geodesy::DatumShift::make(setup.datum, setup.gridDatum);
  if (!made) return console::batch::machineTrouble(std::string(made.refusal().reason()));
  setup.shift = std::move(*made);
  return {};
}

// -z auto with -r on a grid whose eastings do not tell their zone.
std::string zoneUntold(const Grid& grid) {
  std::vector<const char*> names;
  for (const Grid* g : tellingGrids(grid)) names.push_back(g->name);
  return console::fill(console::tr("-z auto with -r needs --grid {1}: a {2} easting does not tell its zone"),
                       {console::batch::listed(names), grid.shown});
}

// The options into `setup`; what is wrong with them, or the empty text.
console::Refusal choose(const Options& given, Conversion& setup) {
  if (const auto grid = given.word('G')) {
    const auto found = console::batch::choose(*grid, geodesy::kGridNames);
    if (!found) return console::fill(console::tr("{1} takes {2}"), {"--grid", console::batch::listed(geodesy::kGridNames)});
    setup.grid = &kGrids[*found];
  }
  const std::size_t zone = *given.choice('z');
  setup.zone = zone == kAuto ? nullptr : &setup.grid->zones[zone];
  setup.refused = std::make_shared<const Refusals>(*setup.grid);
  setup.inverse = given.has('r');
  if (setup.inverse && !setup.zone && setup.grid->zoneRule.eastFromEasting == 0)
    return zoneUntold(*setup.grid);
  return chooseDatum(given, setup);
}

void addParts(const geodesy::LongitudeParts& p, Results& out) {
  const shown::PartMasks& arc = shown::kArcParts;
  const shown::PartMasks& time = shown::kTimeParts;
  out.addParts({p.degrees, p.minutes, p.seconds}, arc.whole, arc.minutes, arc.seconds);
  out.addParts({p.hours, p.timeMinutes, p.timeSeconds}, time.whole, time.minutes, time.seconds);
}

// Why an easting off its grid is refused; one that fits a grid whose eastings
// tell their zone says so.
const char* eastingTooFar(const Conversion& setup, const GridZone& zone, double coordE) {
  const std::size_t at = setup.place(zone);
  const std::vector<const Grid*> others = tellingGrids(*setup.grid);
  for (std::size_t i = 0; i < others.size(); ++i)
    for (const GridZone& z : others[i]->zones)
      if (geodesy::eastingInRange(*others[i], z, coordE))
        return setup.refused->eastingOfGrid[at][i].c_str();
  return setup.refused->eastingTooFar[at].c_str();
}

// The other values of a shifted line, from its longitude on the datum of
// --datum: the one from the central meridian as well as those from
// Greenwich and the time zone, so that a row holds one datum.
void onNamedDatum(Values& v) {
  v.longRel = geodesy::longitudeFromMeridian(v.longGw, v.longMC);
  v.timeZone = geodesy::timeZoneLongitude(v.longGw);
}

// The inverse conversion of one line into `v`; why it is refused, or nullptr.
console::Refusal inverse(const Conversion& setup, double coordE, double coordN, Values& v,
                         bool extras) {
  const Grid& grid = *setup.grid;
  const GridZone& zone = setup.zone ? *setup.zone : *geodesy::zoneOfEasting(grid, coordE);
  v.fuso = zone.number;
  v.longMC = zone.centralMeridian;
  v.coordE = shown::easting(coordE, zone.falseEasting);
  if (!geodesy::eastingInRange(grid, zone, v.coordE)) return eastingTooFar(setup, zone, v.coordE);
  if (!geodesy::northingInRange(grid, coordN)) return setup.refused->northingTooFar.c_str();
  v.coordN = coordN;
  if (!setup.shifted()) {
    convertInverse(v, extras, zone.falseEasting);
    return nullptr;
  }
  convertInverse(v, false, zone.falseEasting);
  if (console::Refusal why = setup.shift->shift(v.lat, v.longGw, true)) return why;
  if (extras) onNamedDatum(v);
  return nullptr;
}

// The direct conversion of one line into `v`; why it is refused, or nullptr.
// A shifted point is projected on the grid's datum; the results screen's
// other values are those of the longitude as given.
console::Refusal direct(const Conversion& setup, double lat, double longGw, Values& v,
                        bool extras) {
  const double typedLat = lat, typedLong = longGw;
  const GridZone& zone = setup.zone ? *setup.zone : geodesy::zoneOfLongitude(*setup.grid, longGw);
  v.fuso = zone.number;
  v.longMC = zone.centralMeridian;
  if (setup.shifted())
    if (console::Refusal why = setup.shift->shift(lat, longGw)) return why;
  if (!geodesy::directDefined(lat, geodesy::longitudeFromMeridian(longGw, v.longMC)))
    return setup.refused->longTooFar[setup.place(zone)].c_str();
  v.lat = lat;
  v.longGw = longGw;
  convertDirect(v, extras && !setup.shifted(), zone.falseEasting);
  if (setup.shifted()) {
    v.lat = typedLat;
    v.longGw = typedLong;
    if (extras) onNamedDatum(v);
  }
  return nullptr;
}

console::Refusal compute(const Conversion& setup, std::span<const double> in, Results& out) {
  Values v;
  const bool extras = out.wantsExtras();
  console::Refusal refused = setup.inverse ? inverse(setup, in[0], in[1], v, extras)
                                           : direct(setup, in[0], in[1], v, extras);
  if (refused) return refused;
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
  if (!setup.zone) out.add(v.fuso, "#");
  return nullptr;
}

// Lines computed with `c`.
console::batch::Compute computeWith(Conversion c) {
  return [c](std::span<const double> in, Results& out) { return compute(c, in, out); };
}

// Each job of -j shifts on a copy of the configured shift.
console::Result<console::batch::Compute> computeForJob(const Conversion& c) {
  auto copy = c.shift->copy();
  if (!copy) return copy.refusal();
  Conversion own = c;
  own.shift = std::move(*copy);
  return computeWith(std::move(own));
}

console::Refusal configure(const Options& given, LineSetup& setup) {
  Conversion c;
  console::Refusal wrong = choose(given, c);
  setup = {c.inverse ? kPlane : kGeographic, computeWith(c),
           // -z auto adds the zone after everything else.
           {c.inverse ? std::span<const char* const>(kGeographicNames) : std::span<const char* const>(kPlaneNames), kExtras,
            !c.zone ? std::span<const char* const>(kZoneName) : std::span<const char* const>{}}};
  if (c.shift) setup.computeForJob = [c] { return computeForJob(c); };
  return wrong;
}

}  // namespace

const console::batch::Program batchProgram = {
    kOptions,
    configure,
    help::kBatchUsage,
};

}  // namespace gaussconv
