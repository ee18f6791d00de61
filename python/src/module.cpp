// The compiled part of the Python module geosuite: geosuite._core. The
// package's __init__.py turns array-likes into its columns and its results
// into arrays, errors and help.
#include <pybind11/pybind11.h>

#include "functions.h"

PYBIND11_MODULE(_core, m) {
  m.doc() = "The geosuite library's methods over columns of doubles.";
  geosuite_python::addGrids(m);
  geosuite_python::addGeodesics(m);
  geosuite_python::addConversions(m);
}
