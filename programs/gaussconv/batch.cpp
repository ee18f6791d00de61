#include "batch.h"

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "gaussconv_help.h"
#include "geodesy/datum_shift.h"
#include "geodesy/exact_mercator.h"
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

using batch::Angle;
using batch::Field;
using batch::Options;
using batch::LineSetup;
using batch::Results;
using geodesy::Grid;
using geodesy::GridZone;
using geodesy::kGrids;

using shown::kDegrees;
using shown::kExactDegrees;
using shown::kExactMetres;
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
  bool byGridFile = false;  // --shift-grid
  bool shifted() const { return byGridFile || geodesy::shiftedBetween(datum, gridDatum); }
  // The shift of the lines: the configured one for one job, a copy of it
  // for each job of -j (a PROJ context belongs to one thread).
  std::shared_ptr<const geodesy::DatumShift> shift;
  std::shared_ptr<const Refusals> refused;
  // With --exact: the exact projection on the grid's ellipsoid and scale.
  std::shared_ptr<const geodesy::ExactMercator> exact;
  // The place of a zone of the grid in its table.
  std::size_t place(const GridZone& z) const {
    return static_cast<std::size_t>(&z - grid->zones.data());
  }
};

constexpr Field kGeographic[] = {{.name = "lat", .low = -90, .high = 90, .angle = Angle::latitude},
                                 {.name = "long", .angle = Angle::longitude}};
constexpr Field kPlane[] = {{"E"}, {"N"}};
using batch::Column;
constexpr auto kAngle = batch::Kind::degrees;
constexpr auto kLength = batch::Kind::metres;
constexpr auto kArcSeconds = batch::Kind::arcSeconds;
constexpr auto kTimeSeconds = batch::Kind::timeSeconds;
constexpr Column kPlaneNames[] = {{"E", kLength}, {"N", kLength}};
constexpr Column kGeographicNames[] = {{"lat", kAngle}, {"long", kAngle}};
constexpr Column kPlaneExactNames[] = {{"E", kLength},      {"N", kLength},
                                       {"EExact", kLength}, {"NExact", kLength},
                                       {"errE", kLength},   {"errN", kLength}};
constexpr Column kGeographicExactNames[] = {{"lat", kAngle},        {"long", kAngle},
                                            {"latExact", kAngle},   {"longExact", kAngle},
                                            {"errNorth", kLength},  {"errEast", kLength}};
constexpr Column kExtras[] = {
    {"longRel", kAngle},         {"longGw_d"},       {"longGw_m"},
    {"longGw_s", kArcSeconds},   {"longGw_h"},       {"longGw_min"},
    {"longGw_sec", kTimeSeconds}, {"longFuso15", kAngle}, {"longFuso15_d"},
    {"longFuso15_m"},            {"longFuso15_s", kArcSeconds}, {"longFuso15_h"},
    {"longFuso15_min"},          {"longFuso15_sec", kTimeSeconds}};
constexpr Column kZoneName[] = {{"zone"}};

// The shift of --shift-grid FILE, from the datum of the grid's file to the
// grid's own.
numbers::Refusal chooseGridFile(const Options& given, const std::string& file, Conversion& setup) {
  if (given.has('D'))
    return language::tr("--shift-grid shifts from the datum its file names: leave out --datum");
  if (!geodesy::shiftedBetween(setup.gridDatum, geodesy::Datum::etrf2000))
    return language::tr("--shift-grid shifts to Roma40 or ED50: --grid boaga or utm");
  auto made = geodesy::DatumShift::fromGridFile(file);
  if (!made) return made.refusal();
  setup.shift = std::move(*made);
  setup.byGridFile = true;
  return {};
}

// The datums of --datum and of the grid; when they differ, whether PROJ can
// shift between them.
numbers::Refusal chooseDatum(const Options& given, Conversion& setup) {
  setup.gridDatum = setup.grid->datum;
  setup.datum = setup.gridDatum;
  if (const auto file = given.word('S')) return chooseGridFile(given, std::string(*file), setup);
  const auto datum = given.word('D');
  if (!datum) return {};
  const auto found = batch::choose(*datum, geodesy::kDatumNames);
  if (!found)
    return language::fill(language::tr("{1} takes {2}"),
                          {"--datum", batch::listed(geodesy::kDatumNames)});
  setup.datum = geodesy::kDatums[*found].datum;
  if (!setup.shifted()) return {};
  auto made = geodesy::DatumShift::make(setup.datum, setup.gridDatum);
  if (!made) return batch::machineTrouble(std::string(made.refusal().reason()));
  setup.shift = std::move(*made);
  return {};
}

// -z auto with -r on a grid whose eastings do not tell their zone.
std::string zoneUntold(const Grid& grid) {
  std::vector<const char*> names;
  for (const Grid* g : geodesy::tellingGrids(grid)) names.push_back(g->name);
  return language::fill(
      language::tr("-z auto with -r needs --grid {1}: a {2} easting does not tell its zone"),
      {batch::listed(names), grid.shown});
}

// The grid --grid names, by its name or another of its names, or nullptr.
const Grid* namedGrid(std::string_view word) {
  if (const auto found = batch::choose(word, geodesy::kGridNames)) return &kGrids[*found];
  for (const geodesy::GridAlias& alias : geodesy::kGridAliases)
    if (batch::choose(word, std::span(&alias.name, 1))) return alias.grid;
  return nullptr;
}

// The grid and zone of --epsg CODE into `setup`.
numbers::Refusal chooseEpsg(const Options& given, double code, Conversion& setup) {
  if (given.has('G') || given.has('z'))
    return language::tr("--epsg chooses the grid and zone: leave out --grid and -z");
  const geodesy::EpsgZone* found =
      code == std::floor(code) && std::fabs(code) < 1e9 ? geodesy::findEpsg(static_cast<int>(code)) : nullptr;
  if (found) {
    setup.grid = found->grid;
    setup.zone = found->zone;
    return {};
  }
  std::vector<std::string> codes;
  for (const geodesy::EpsgZone& e : geodesy::kEpsgZones) codes.push_back(std::to_string(e.code));
  std::vector<const char*> words;
  for (const std::string& c : codes) words.push_back(c.c_str());
  return language::fill(language::tr("{1} takes {2}"), {"--epsg", batch::listed(words)});
}

// The grid and zone of --grid and -z into `setup`: -z is required where the
// grid has zones, and refused where it has one.
numbers::Refusal chooseGrid(const Options& given, Conversion& setup) {
  if (const auto code = given.number('P')) return chooseEpsg(given, *code, setup);
  if (const auto word = given.word('G')) {
    setup.grid = namedGrid(*word);
    if (!setup.grid)
      return language::fill(language::tr("{1} takes {2}"),
                           {"--grid", batch::listed(geodesy::kGridNames)});
  }
  const Grid& grid = *setup.grid;
  if (grid.zones.size() == 1) {
    if (given.has('z'))
      return language::fill(language::tr("--grid {1} has no zones: leave out -z"), {grid.name});
    setup.zone = &grid.zones[0];
    return {};
  }
  const auto zone = given.choice('z');
  if (!zone)
    return language::fill(language::tr("the {1} is required: {2} {3}"),
                         {"zone", "-z", batch::listed(kZones)});
  setup.zone = *zone == kAuto ? nullptr : &grid.zones[*zone];
  return {};
}

// The options into `setup`; what is wrong with them, or the empty text.
numbers::Refusal choose(const Options& given, Conversion& setup) {
  if (numbers::Refusal wrong = chooseGrid(given, setup)) return wrong;
  setup.refused = std::make_shared<const Refusals>(*setup.grid);
  setup.inverse = given.has('r');
  if (setup.inverse && !setup.zone && setup.grid->zoneRule.eastFromEasting == 0)
    return zoneUntold(*setup.grid);
  if (given.has('x')) {
    const Grid& grid = *setup.grid;
    auto opened = geodesy::ExactMercator::open(grid.a, grid.flattening, grid.scale);
    if (!opened) return opened.refusal();
    setup.exact = std::move(*opened);
  }
  return chooseDatum(given, setup);
}

// The names of the results before -v's: with --exact the exact ones too.
std::span<const Column> resultNames(const Conversion& c) {
  using Names = std::span<const Column>;
  if (c.inverse) return c.exact ? Names(kGeographicExactNames) : Names(kGeographicNames);
  return c.exact ? Names(kPlaneExactNames) : Names(kPlaneNames);
}

void addParts(const geodesy::LongitudeParts& p, Results& out) {
  const shown::PartMasks& arc = shown::kArcParts;
  const shown::PartMasks& time = shown::kTimeParts;
  out.addParts({p.degrees, p.minutes, p.seconds}, arc.whole, arc.minutes, arc.seconds);
  out.addParts({p.hours, p.timeMinutes, p.timeSeconds}, time.whole, time.minutes, time.seconds);
}

// The point as converted, on the grid's datum, and its zone.
struct OnGrid {
  const GridZone* zone = nullptr;
  double lat = 0, longRel = 0;
};

// Why plane coordinates are refused on `zone`, or nullptr.
const char* planeRefusal(const Conversion& setup, const GridZone& zone, double coordE,
                         double coordN) {
  using geodesy::PlaneFault;
  const PlaneFault f = geodesy::planeFault(*setup.grid, zone, setup.zone, coordE, coordN);
  const std::size_t at = setup.place(zone);
  switch (f.kind) {
    case PlaneFault::none: return nullptr;
    case PlaneFault::eastingTooFar: return setup.refused->eastingTooFar[at].c_str();
    case PlaneFault::eastingOfGrid: return setup.refused->eastingOfGrid[at][f.otherPlace].c_str();
    case PlaneFault::eastingOfOtherZone: return setup.refused->eastingOfOtherZone[at].c_str();
    case PlaneFault::northingTooFar: return setup.refused->northingTooFar.c_str();
  }
  return nullptr;
}

// The other values of a shifted line, from its longitude on the datum of
// --datum: the one from the central meridian as well as those from
// Greenwich and the time zone, so that a row holds one datum.
void onNamedDatum(Values& v) {
  v.longRel = geodesy::longitudeFromMeridian(v.longGw, v.longMC);
  v.timeZone = geodesy::timeZoneLongitude(v.longGw);
}

// The point shifted to the grid's datum (back: from it), or why not, in the
// user's language.
numbers::Refusal shift(const Conversion& setup, double& lat, double& longGw, bool back) {
  return batch::inUserLanguage(setup.shift->shift(lat, longGw, back));
}

// The inverse conversion of one line into `v`; why it is refused, or nullptr.
numbers::Refusal inverse(const Conversion& setup, double coordE, double coordN, Values& v,
                         OnGrid& g, bool extras) {
  const Grid& grid = *setup.grid;
  const GridZone& zone = setup.zone ? *setup.zone : *geodesy::zoneOfEasting(grid, coordE);
  v.fuso = zone.number;
  v.longMC = zone.centralMeridian;
  v.coordE = shown::easting(coordE, zone.falseEasting);
  if (const char* why = planeRefusal(setup, zone, v.coordE, coordN)) return why;
  v.coordN = coordN;
  if (!setup.shifted()) {
    convertInverse(v, extras, zone.falseEasting, grid.constants);
    g = {&zone, v.lat, v.longRel};
    return nullptr;
  }
  convertInverse(v, false, zone.falseEasting, grid.constants);
  g = {&zone, v.lat, v.longRel};
  if (numbers::Refusal why = shift(setup, v.lat, v.longGw, true)) return why;
  if (extras) onNamedDatum(v);
  return nullptr;
}

// The direct conversion of one line into `v`; why it is refused, or nullptr.
// A shifted point is projected on the grid's datum; the results screen's
// other values are those of the longitude as given.
numbers::Refusal direct(const Conversion& setup, double lat, double longGw, Values& v,
                        OnGrid& g, bool extras) {
  const double typedLat = lat, typedLong = longGw;
  const Grid& grid = *setup.grid;
  const GridZone& zone = setup.zone ? *setup.zone : geodesy::zoneOfLongitude(grid, longGw);
  v.fuso = zone.number;
  v.longMC = zone.centralMeridian;
  if (setup.shifted())
    if (numbers::Refusal why = shift(setup, lat, longGw, false)) return why;
  if (!geodesy::directDefined(lat, geodesy::longitudeFromMeridian(longGw, v.longMC),
                              grid.constants))
    return setup.refused->longTooFar[setup.place(zone)].c_str();
  v.lat = lat;
  v.longGw = longGw;
  convertDirect(v, extras && !setup.shifted(), zone.falseEasting, grid.constants);
  g = {&zone, lat, v.longRel};
  if (setup.shifted()) {
    v.lat = typedLat;
    v.longGw = typedLong;
    if (extras) onNamedDatum(v);
  }
  return nullptr;
}

// The exact projection's values of the point and the differences from them.
numbers::Refusal addExact(const Conversion& setup, const Values& v, const OnGrid& g, Results& out) {
  const double east = g.zone->falseEasting, north = setup.grid->falseNorthing;
  if (!setup.inverse) {
    const geodesy::ExactPlane e =
        geodesy::comparePlane(*setup.exact, g.lat, g.longRel, east, north, v.coordE, v.coordN);
    for (const double value : {e.coordE, e.coordN, e.errE, e.errN}) out.add(value, kExactMetres);
    return nullptr;
  }
  const geodesy::ExactGeographic e =
      geodesy::compareGeographic(*setup.exact, v.coordE, v.coordN, east, north, g.lat, g.longRel);
  double lat = e.lat;
  double longGw = geodesy::longitudeFromGreenwich(g.zone->centralMeridian, e.longRel);
  if (setup.shifted())
    if (numbers::Refusal why = shift(setup, lat, longGw, true)) return why;
  out.add(lat, kExactDegrees);
  out.add(longGw, kExactDegrees);
  out.add(e.errNorth, kExactMetres);
  out.add(e.errEast, kExactMetres);
  return nullptr;
}

numbers::Refusal compute(const Conversion& setup, std::span<const double> in, Results& out) {
  Values v;
  OnGrid g;
  const bool extras = out.wantsExtras();
  numbers::Refusal refused = setup.inverse ? inverse(setup, in[0], in[1], v, g, extras)
                                           : direct(setup, in[0], in[1], v, g, extras);
  if (refused) return refused;
  if (setup.inverse) {
    out.add(v.lat, kDegrees);
    out.add(v.longGw, kDegrees);
  } else {
    out.add(v.coordE, kMetres);
    out.add(v.coordN, kMetres);
  }
  if (setup.exact)
    if (numbers::Refusal why = addExact(setup, v, g, out)) return why;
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
batch::Compute computeWith(Conversion c) {
  return [c](std::span<const double> in, Results& out) { return compute(c, in, out); };
}

// Each job of -j shifts on a copy of the configured shift.
numbers::Result<batch::Compute> computeForJob(const Conversion& c) {
  auto copy = c.shift->copy();
  if (!copy) return copy.refusal();
  Conversion own = c;
  own.shift = std::move(*copy);
  return computeWith(std::move(own));
}

numbers::Refusal configure(const Options& given, LineSetup& setup) {
  Conversion c;
  numbers::Refusal wrong = choose(given, c);
  setup = {c.inverse ? kPlane : kGeographic, computeWith(c),
           // -z auto adds the zone after everything else.
           {resultNames(c), kExtras,
            !c.zone ? std::span<const Column>(kZoneName) : std::span<const Column>{}}};
  if (c.shift) setup.computeForJob = [c] { return computeForJob(c); };
  return wrong;
}

}  // namespace

const batch::Program batchProgram = {
    kOptions,
    configure,
    help::kBatchUsage,
};

}  // namespace gaussconv
