// The module's functions, by kind; each takes its input columns, whether to
// stop at the first refusal, the number of threads and its options, and
// gives its output columns with the first refusal (Columns::result).
#pragma once

#include <pybind11/pybind11.h>

namespace geosuite_python {

void addGrids(pybind11::module_& m);
void addGeodesics(pybind11::module_& m);
void addConversions(pybind11::module_& m);

}  // namespace geosuite_python
