/*
 * Turns the ellipsoid argument of a Python call into axis and flattening. A string is looked up in
 * the catalogue; anything else must convert to a pair of numbers, which is checked before the
 * formulas see it.
 */
#include "ellipsoids.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>
#include <string>

#include "numbers/flattening.h"

namespace geosuite_python {
namespace {

constexpr const char* kTakes =
    "ellipsoid takes a key a-h or a catalogue name "
    "(IRE24 WGS60 WGS66 IUGG67 WGS72 IAU76 GRS80 WGS84), or (a, f)";

std::string upper(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return text;
}

}  // namespace

geodesy::Ellipsoid ellipsoidOf(const pybind11::object& given) {
  namespace py = pybind11;
  if (py::isinstance<py::str>(given)) {
    const std::string word = upper(given.cast<std::string>());
    for (std::size_t i = 0; i < geodesy::ellipsoidCatalogue.size(); ++i) {
      const geodesy::Ellipsoid& e = geodesy::ellipsoidCatalogue[i];
      // The key is the letter of the position: "c" becomes "C", which is 'A' + 2, the third entry.
      // Reordering the catalogue would change the keys.
      if (word == upper(e.name) || word == std::string(1, static_cast<char>('A' + i))) return e;
    }
    throw std::invalid_argument(kTakes);
  }
  std::pair<double, double> pair;
  try {
    pair = given.cast<std::pair<double, double>>();
  } catch (const py::cast_error&) {
    throw std::invalid_argument(kTakes);
  }
  const double a = pair.first, s = numbers::typedFlattening(pair.second);
  // Written as !(a > 0) so that a NaN is refused too.
  if (!(a > 0) || !geodesy::formulasDefined(a, s))
    throw std::invalid_argument("the formulas cannot work on this ellipsoid");
  return {"", a, s};
}

// Compares names only, with the first catalogue entry, which must therefore stay the 1924 one.
bool isInternational(const geodesy::Ellipsoid& e) {
  return e.name == geodesy::ellipsoidCatalogue[0].name;
}

}  // namespace geosuite_python
