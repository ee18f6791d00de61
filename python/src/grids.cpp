// Geographic coordinates to a plane grid and back, on the grid table's
// grids, with a datum shift where the coordinates' datum is not the grid's.
#include "geodesy/grids.h"

#include <cstdio>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "elements.h"
#include "functions.h"
#include "geodesy/datum_shift.h"
#include "geodesy/datums.h"
#include "geodesy/exact_mercator.h"
#include "geodesy/gauss_direct.h"
#include "geodesy/gauss_grid.h"

namespace geosuite_python {
namespace {

using geodesy::Grid;
using geodesy::GridZone;
using numbers::Refusal;

// A value of the grid table as a message writes it: 1500000, 9, 9998287.389.
std::string shownNumber(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.15g", value);
  return text;
}

std::string listed(std::vector<std::string> words) {
  std::string all;
  for (const std::string& w : words) all += (all.empty() ? "" : ", ") + w;
  return all;
}

// What a call chooses: the grid, its zone (none: chosen point by point), the
// datum shift and the exact projection.
struct Setup {
  const Grid* grid = nullptr;
  const GridZone* zone = nullptr;
  std::shared_ptr<const geodesy::DatumShift> shift;  // none: no shift
  std::shared_ptr<const geodesy::ExactMercator> exact;
};

const Grid& namedGrid(const std::string& word) {
  for (const Grid& g : geodesy::kGrids)
    if (word == g.name) return g;
  for (const geodesy::GridAlias& alias : geodesy::kGridAliases)
    if (word == alias.name) return *alias.grid;
  std::vector<std::string> names;
  for (const Grid& g : geodesy::kGrids) names.push_back(g.name);
  throw std::invalid_argument("grid takes " + listed(names) + ", or an EPSG code");
}

// The grid and zone of `grid` (a name or an EPSG code) and `zone` (a number,
// "auto", or None on a grid of one zone).
void chooseGrid(const py::object& grid, const py::object& zone, Setup& s) {
  if (py::isinstance<py::int_>(grid)) {
    const geodesy::EpsgZone* found = geodesy::findEpsg(grid.cast<int>());
    if (!found) throw std::invalid_argument("grid: no grid of the table has this EPSG code");
    if (!zone.is_none())
      throw std::invalid_argument("an EPSG code chooses the zone: leave out zone");
    s.grid = found->grid, s.zone = found->zone;
    return;
  }
  s.grid = &namedGrid(py::isinstance<py::str>(grid) ? grid.cast<std::string>() : "");
  if (s.grid->zones.size() == 1) {
    if (!zone.is_none())
      throw std::invalid_argument("grid " + std::string(s.grid->name) +
                                  " has no zones: leave out zone");
    s.zone = &s.grid->zones[0];
    return;
  }
  if (py::isinstance<py::str>(zone) && zone.cast<std::string>() == "auto") return;
  if (zone.is_none()) {
    s.zone = &s.grid->zones[0];
    return;
  }
  if (py::isinstance<py::int_>(zone))
    if (const GridZone* z = geodesy::findZone(*s.grid, zone.cast<int>())) {
      s.zone = z;
      return;
    }
  throw std::invalid_argument("zone takes 1, 2 or \"auto\"");
}

// The shift from `datum` (the grid's own when None) or from the datum of a
// grid file to the grid's datum.
void chooseDatum(const py::object& datum, const py::object& shiftGrid, Setup& s) {
  const geodesy::Datum gridDatum = s.grid->datum;
  if (!shiftGrid.is_none()) {
    if (!datum.is_none())
      throw std::invalid_argument(
          "shift_grid shifts from the datum its file names: leave out datum");
    if (!geodesy::shiftedBetween(gridDatum, geodesy::Datum::etrf2000))
      throw std::invalid_argument("shift_grid shifts to Roma40 or ED50: grid \"boaga\" or \"utm\"");
    auto made = geodesy::DatumShift::fromGridFile(py::str(shiftGrid).cast<std::string>());
    if (!made) throw std::invalid_argument(std::string(made.refusal().reason()));
    s.shift = std::move(*made);
    return;
  }
  if (datum.is_none()) return;
  const std::string word = py::isinstance<py::str>(datum) ? datum.cast<std::string>() : "";
  for (const geodesy::DatumName& d : geodesy::kDatums) {
    if (word != d.name) continue;
    if (!geodesy::shiftedBetween(d.datum, gridDatum)) return;
    auto made = geodesy::DatumShift::make(d.datum, gridDatum);
    if (!made) throw std::runtime_error(std::string(made.refusal().reason()));
    s.shift = std::move(*made);
    return;
  }
  std::vector<std::string> names;
  for (const geodesy::DatumName& d : geodesy::kDatums) names.push_back(d.name);
  throw std::invalid_argument("datum takes " + listed(names));
}

Setup choose(const py::object& grid, const py::object& zone, const py::object& datum, bool exact,
             const py::object& shiftGrid) {
  Setup s;
  chooseGrid(grid, zone, s);
  chooseDatum(datum, shiftGrid, s);
  if (exact) {
    auto opened = geodesy::ExactMercator::open(s.grid->a, s.grid->flattening, s.grid->scale);
    if (!opened) throw std::invalid_argument(std::string(opened.refusal().reason()));
    s.exact = std::move(*opened);
  }
  return s;
}

// A run's own copy of the shift (a PROJ context serves one thread).
std::shared_ptr<const geodesy::DatumShift> shiftForRun(const Setup& s) {
  if (!s.shift) return nullptr;
  auto copy = s.shift->copy();
  if (!copy) throw std::runtime_error(std::string(copy.refusal().reason()));
  return std::move(*copy);
}

// One point to the plane; why it is refused, or none. A shifted point is
// projected on the grid's datum.
Refusal direct(const Setup& s, const geodesy::DatumShift* shift, double lat, double longGw,
               double& coordE, double& coordN, double& zoneNumber) {
  if (Refusal r = fieldRefusal("lat", lat, -90, 90)) return r;
  if (Refusal r = fieldRefusal("lon", longGw)) return r;
  const Grid& grid = *s.grid;
  const GridZone& zone = s.zone ? *s.zone : geodesy::zoneOfLongitude(grid, longGw);
  zoneNumber = zone.number;
  if (shift)
    if (Refusal why = shift->shift(lat, longGw)) return why;
  geodesy::GaussPoint p;
  p.longMC = zone.centralMeridian;
  if (!geodesy::directDefined(lat, geodesy::longitudeFromMeridian(longGw, p.longMC),
                              grid.constants))
    return "long is too far from the central meridian " + shownNumber(zone.centralMeridian) +
           "° E: 90° or more (89.7° at the equator)";
  p.lat = lat, p.longGw = longGw;
  geodesy::geographicToPlane(p, zone.falseEasting, grid.constants);
  coordE = p.coordE, coordN = p.coordN;
  if (!s.exact) return {};
  const geodesy::ExactPlane e = geodesy::comparePlane(*s.exact, lat, p.longRel, zone.falseEasting,
                                                      grid.falseNorthing, p.coordE, p.coordN);
  coordE = e.coordE, coordN = e.coordN;
  return {};
}

// Why an easting is refused on `zone`, or none.
Refusal eastingRefusal(const Setup& s, const GridZone& zone, double coordE) {
  const Grid& grid = *s.grid;
  if (!geodesy::eastingInRange(grid, zone, coordE)) {
    std::string why = "E is more than " + shownNumber(grid.refused.eastingOffset) +
                      " m from the false easting " + shownNumber(zone.falseEasting);
    for (const Grid& other : geodesy::kGrids)
      if (&other != &grid && other.zoneRule.eastFromEasting != 0)
        for (const GridZone& z : other.zones)
          if (geodesy::eastingInRange(other, z, coordE))
            return why + ": a " + other.shown + " easting? then grid \"" + other.name + "\"";
    return why;
  }
  const GridZone* told = geodesy::zoneOfEasting(grid, coordE);
  if (s.zone && told && told != s.zone)
    return "E is an easting of zone " + std::string(told->name) + " of " + grid.shown + " (zone " +
           grid.zones[1].name + " from " + shownNumber(grid.zoneRule.eastFromEasting) +
           " on): zone=" + told->name + " or zone=\"auto\"";
  return {};
}

// One point from the plane; why it is refused, or none. An easting of 0
// stands for a point on the central meridian: the false easting.
Refusal inverse(const Setup& s, const geodesy::DatumShift* shift, double coordE, double coordN,
                double& lat, double& longGw, double& zoneNumber) {
  if (Refusal r = fieldRefusal("E", coordE)) return r;
  if (Refusal r = fieldRefusal("N", coordN)) return r;
  const Grid& grid = *s.grid;
  const GridZone& zone = s.zone ? *s.zone : *geodesy::zoneOfEasting(grid, coordE);
  zoneNumber = zone.number;
  geodesy::GaussPoint p;
  p.longMC = zone.centralMeridian;
  p.coordE = coordE == 0 ? zone.falseEasting : coordE;
  if (Refusal r = eastingRefusal(s, zone, p.coordE)) return r;
  if (!geodesy::northingInRange(grid, coordN))
    return "N lies beyond the pole: more than " + shownNumber(grid.refused.northing) +
           " m from the false northing " + shownNumber(grid.falseNorthing);
  p.coordN = coordN;
  geodesy::planeToGeographic(p, zone.falseEasting, grid.constants);
  lat = p.lat, longGw = p.longGw;
  if (s.exact) {
    const geodesy::ExactGeographic e = geodesy::compareGeographic(
        *s.exact, p.coordE, p.coordN, zone.falseEasting, grid.falseNorthing, p.lat, p.longRel);
    lat = e.lat;
    longGw = geodesy::longitudeFromGreenwich(zone.centralMeridian, e.longRel);
  }
  if (shift)
    if (Refusal why = shift->shift(lat, longGw, true)) return why;
  return {};
}

py::tuple convert(bool toPlane, const std::vector<Array>& in, bool raise, int threads,
                  const py::object& grid, const py::object& zone, const py::object& datum,
                  bool exact, const py::object& shiftGrid) {
  const Setup s = choose(grid, zone, datum, exact, shiftGrid);
  if (!toPlane && !s.zone && s.grid->zoneRule.eastFromEasting == 0)
    throw std::invalid_argument(
        std::string("zone=\"auto\" from the plane needs grid \"boaga\": a ") + s.grid->shown +
        " easting does not tell its zone");
  const Columns c(in, s.zone ? 2 : 3);
  const auto make = [&] {
    return
        [&c, &s, toPlane, shift = shiftForRun(s), unused = 0.0](std::size_t i) mutable -> Refusal {
          double& zoneNumber = s.zone ? unused : c.out(2, i);
          return toPlane ? direct(s, shift.get(), c.in(0, i), c.in(1, i), c.out(0, i), c.out(1, i),
                                  zoneNumber)
                         : inverse(s, shift.get(), c.in(0, i), c.in(1, i), c.out(0, i), c.out(1, i),
                                   zoneNumber);
        };
  };
  return c.result(forEachElement(c, threads, raise, make));
}

}  // namespace

void addGrids(py::module_& m) {
  m.def("to_grid", [](const std::vector<Array>& in, bool raise, int threads, const py::object& grid,
                      const py::object& zone, const py::object& datum, bool exact,
                      const py::object& shiftGrid) {
    return convert(true, in, raise, threads, grid, zone, datum, exact, shiftGrid);
  });
  m.def("from_grid", [](const std::vector<Array>& in, bool raise, int threads,
                        const py::object& grid, const py::object& zone, const py::object& datum,
                        bool exact, const py::object& shiftGrid) {
    return convert(false, in, raise, threads, grid, zone, datum, exact, shiftGrid);
  });
}

}  // namespace geosuite_python
