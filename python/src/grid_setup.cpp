/*
 * Turns the grid, zone, datum and shift arguments of a call into one Setup. The grid is chosen
 * first, because the datum shift and the exact projection are both made from its values. A wrong
 * argument throws before any element is computed. Each run then takes a datum shift of its own
 * through shiftForRun.
 */
#include "grid_setup.h"

#include <stdexcept>
#include <string>
#include <vector>

#include "geodesy/datums.h"

namespace geosuite_python {

namespace py = pybind11;

namespace {

using geodesy::Grid;
using geodesy::GridZone;

// The words as a message lists them: "a, b, c".
std::string listed(std::vector<std::string> words) {
  std::string all;
  for (const std::string& w : words) all += (all.empty() ? "" : ", ") + w;
  return all;
}

// Names are matched exactly, case included, the grids' own before the aliases. The reference is to
// an entry of the geodesy tables, so Setup can keep its address.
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
  // An integer is an EPSG code, which fixes grid and zone together; a zone given as well is
  // refused even if it agrees.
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
  // Leaves s.zone as Setup made it: no single zone is fixed for the call.
  if (py::isinstance<py::str>(zone) && zone.cast<std::string>() == "auto") return;
  // On a grid of several zones None is accepted too and takes the first.
  if (zone.is_none()) {
    s.zone = &s.grid->zones[0];
    return;
  }
  // A number that findZone does not know falls through to the error below, like a value of another
  // type.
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
    // The file shifts to the grid's datum, so a grid whose datum needs no shift from ETRF2000 has
    // no use for one and is refused.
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
    // A known datum that needs no shift to the grid's is accepted and leaves s.shift unset.
    if (!geodesy::shiftedBetween(d.datum, gridDatum)) return;
    auto made = geodesy::DatumShift::make(d.datum, gridDatum);
    // The name was valid but its shift could not be made, so Python sees a RuntimeError here and
    // not the ValueError of a wrong argument.
    if (!made) throw std::runtime_error(std::string(made.refusal().reason()));
    s.shift = std::move(*made);
    return;
  }
  std::vector<std::string> names;
  for (const geodesy::DatumName& d : geodesy::kDatums) names.push_back(d.name);
  throw std::invalid_argument("datum takes " + listed(names));
}

}  // namespace

Setup choose(const py::object& grid, const py::object& zone, const py::object& datum, bool exact,
             const py::object& shiftGrid) {
  Setup s;
  chooseGrid(grid, zone, s);
  chooseDatum(datum, shiftGrid, s);
  if (exact) {
    // Opened from the chosen grid's own axis, flattening and scale, so chooseGrid must have set
    // s.grid.
    auto opened = geodesy::ExactMercator::open(s.grid->a, s.grid->flattening, s.grid->scale);
    if (!opened) throw std::invalid_argument(std::string(opened.refusal().reason()));
    s.exact = std::move(*opened);
  }
  return s;
}

// Null means that coordinates need no shift. Otherwise each call makes a new copy, so runs on
// different threads do not share one; a copy that fails throws.
std::shared_ptr<const geodesy::DatumShift> shiftForRun(const Setup& s) {
  if (!s.shift) return nullptr;
  auto copy = s.shift->copy();
  if (!copy) throw std::runtime_error(std::string(copy.refusal().reason()));
  return std::move(*copy);
}

}  // namespace geosuite_python
