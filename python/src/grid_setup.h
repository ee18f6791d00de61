// What a call of to_grid or from_grid chooses by its keywords: the grid of
// the table, its zone, the datum shift and the exact projection.
#pragma once

#include <memory>

#include <pybind11/pybind11.h>

#include "geodesy/datum_shift.h"
#include "geodesy/exact_mercator.h"
#include "geodesy/grids.h"

namespace geosuite_python {

// What a call chooses: the grid, its zone (none: chosen point by point), the
// datum shift and the exact projection.
struct Setup {
  const geodesy::Grid* grid = nullptr;
  const geodesy::GridZone* zone = nullptr;
  std::shared_ptr<const geodesy::DatumShift> shift;  // none: no shift
  std::shared_ptr<const geodesy::ExactMercator> exact;
};

// The grid (a name or an EPSG code), the zone (1, 2, "auto", or None: 1 or
// the only one), the datum or shift grid file and whether exact; ValueError
// for what none of them takes.
Setup choose(const pybind11::object& grid, const pybind11::object& zone,
             const pybind11::object& datum, bool exact, const pybind11::object& shiftGrid);

// A run's own copy of the shift (a PROJ context serves one thread), or none.
std::shared_ptr<const geodesy::DatumShift> shiftForRun(const Setup& s);

}  // namespace geosuite_python
