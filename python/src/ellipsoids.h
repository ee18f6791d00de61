// The ellipsoid a call names: a key a-h or a name of the catalogue (any
// case), or (a, f) of one's own, f the flattening or its inverse above 1.
#pragma once

#include <pybind11/pybind11.h>
#include <pybind11/stl.h>

#include "geodesy/ellipsoid.h"

namespace geosuite_python {

// ValueError when it names none.
geodesy::Ellipsoid ellipsoidOf(const pybind11::object& given);

// Whether it is the catalogue's 1924 ellipsoid, by name or key.
bool isInternational(const geodesy::Ellipsoid& e);

}  // namespace geosuite_python
