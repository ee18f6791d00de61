// Geographic coordinates to a plane grid and back, on the grid table's
// grids, with a datum shift where the coordinates' datum is not the grid's.
#include <memory>
#include <string>
#include <vector>

#include "elements.h"
#include "functions.h"
#include "geodesy/datum_shift.h"
#include "geodesy/exact_mercator.h"
#include "geodesy/gauss_direct.h"
#include "geodesy/gauss_grid.h"
#include "geodesy/grids.h"
#include "grid_setup.h"

namespace geosuite_python {
namespace {

using geodesy::Grid;
using geodesy::GridZone;
using numbers::Refusal;

using geodesy::shownValue;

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
    return "long is too far from the central meridian " + shownValue(zone.centralMeridian) +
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

// Why plane coordinates are refused on `zone`, or none.
Refusal planeRefusal(const Setup& s, const GridZone& zone, double coordE, double coordN) {
  using geodesy::PlaneFault;
  const Grid& grid = *s.grid;
  const PlaneFault f = geodesy::planeFault(grid, zone, s.zone, coordE, coordN);
  const auto tooFar = [&] {
    return "E is more than " + shownValue(grid.refused.eastingOffset) +
           " m from the false easting " + shownValue(zone.falseEasting);
  };
  switch (f.kind) {
    case PlaneFault::none: return {};
    case PlaneFault::eastingTooFar: return tooFar();
    case PlaneFault::eastingOfGrid:
      return tooFar() + ": a " + f.other->shown + " easting? then grid \"" + f.other->name + "\"";
    case PlaneFault::eastingOfOtherZone:
      return "E is an easting of zone " + std::string(f.told->name) + " of " + grid.shown +
             " (zone " + grid.zones[1].name + " from " +
             shownValue(grid.zoneRule.eastFromEasting) + " on): zone=" + f.told->name +
             " or zone=\"auto\"";
    case PlaneFault::northingTooFar:
      return "N lies beyond the pole: more than " + shownValue(grid.refused.northing) +
             " m from the false northing " + shownValue(grid.falseNorthing);
  }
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
  if (Refusal r = planeRefusal(s, zone, p.coordE, coordN)) return r;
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
