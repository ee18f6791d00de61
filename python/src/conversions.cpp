// Geographic and cartesian coordinates, angles, slopes and temperatures.
#include <algorithm>
#include <cctype>
#include <charconv>
#include <stdexcept>
#include <string>

#include "elements.h"
#include "ellipsoids.h"
#include "functions.h"
#include "geodesy/angle_units.h"
#include "geodesy/cartesian.h"
#include "geodesy/slope.h"
#include "geodesy/temperature.h"
#include "numbers/format.h"

namespace geosuite_python {
namespace {

using numbers::Refusal;

// The position of `word` among `names`, any case; ValueError naming `what`.
template <std::size_t N>
std::size_t chosen(const std::string& word, const char* const (&names)[N], const char* what) {
  // tolower is defined only for values an unsigned char can hold (or EOF), so the characters are
  // taken as unsigned char; a negative char passed on directly would be undefined behaviour.
  const auto lower = [](std::string t) {
    std::transform(t.begin(), t.end(), t.begin(),
                   [](unsigned char ch) { return static_cast<char>(std::tolower(ch)); });
    return t;
  };
  // The names are gathered while they are compared, so a word that matches none leaves the loop
  // with the full list for the message, as in "unit takes degrees, percent".
  std::string all;
  for (std::size_t k = 0; k < N; ++k) {
    if (lower(word) == lower(names[k])) return k;
    all += (k ? ", " : "") + std::string(names[k]);
  }
  throw std::invalid_argument(std::string(what) + " takes " + all);
}

// The ellipsoid's axes; the 1924 ellipsoid's as the program stores them.
geodesy::Axes axesOf(const py::object& ellipsoid) {
  const geodesy::Ellipsoid e = ellipsoidOf(ellipsoid);
  return isInternational(e) ? geodesy::international1924 : geodesy::axesOf(e.a, e.s);
}

// Latitude is held to -90..90, while longitude and height need only be finite: a longitude of 370
// is accepted and handed to the formulas as it is.
py::tuple toCartesian(const std::vector<Array>& in, bool raise, int threads,
                      const py::object& ellipsoid) {
  const geodesy::Axes axes = axesOf(ellipsoid);
  const Columns c(in, 3);
  const auto compute = [&c, &axes](std::size_t i) -> Refusal {
    if (Refusal r = fieldRefusal("lat", c.in(0, i), -90, 90)) return r;
    if (Refusal r = fieldRefusal("lon", c.in(1, i))) return r;
    if (Refusal r = fieldRefusal("h", c.in(2, i))) return r;
    const geodesy::Cartesian p = geodesy::geoToCartesian(c.in(0, i), c.in(1, i), c.in(2, i), axes);
    c.out(0, i) = p.X, c.out(1, i) = p.Y, c.out(2, i) = p.Z;
    return {};
  };
  // The outer lambda gives each run its own copy of compute, but the copies still refer to c and
  // axes in this frame. That holds because forEachElement joins its threads before it returns or
  // throws.
  return c.result(forEachElement(c, threads, raise, [&] { return compute; }));
}

py::tuple fromCartesian(const std::vector<Array>& in, bool raise, int threads,
                        const py::object& ellipsoid) {
  const geodesy::Axes axes = axesOf(ellipsoid);
  const Columns c(in, 3);
  const auto compute = [&c, &axes](std::size_t i) -> Refusal {
    static const char* const names[] = {"X", "Y", "Z"};
    for (std::size_t k = 0; k < 3; ++k)
      if (Refusal r = fieldRefusal(names[k], c.in(k, i))) return r;
    // The conversion can refuse a point whose three fields are all finite. Its refusal goes back
    // like that of a field: runElements blanks the element's outputs with NaN and keeps the first
    // reason.
    const auto g = geodesy::cartesianToGeoChecked(c.in(0, i), c.in(1, i), c.in(2, i), axes);
    if (!g) return g.refusal();
    c.out(0, i) = g->lat, c.out(1, i) = g->lon, c.out(2, i) = g->alt;
    return {};
  };
  return c.result(forEachElement(c, threads, raise, [&] { return compute; }));
}

// Units in parts travel as three columns (whole, minutes, seconds), the others as one; the check
// of the inputs, the reading of them and the number of outputs all rest on this.
bool inParts(geodesy::angles::Unit u) {
  return u == geodesy::angles::Unit::sexagesimal || u == geodesy::angles::Unit::hours;
}

py::tuple angle(const std::vector<Array>& in, bool raise, int threads, const std::string& from,
                const std::string& to) {
  using namespace geodesy::angles;
  // chosen gives a position, so the cast is right only while kUnitNames lists the names in the
  // order of the Unit enumerators.
  const Unit unitFrom = static_cast<Unit>(chosen(from, kUnitNames, "unit_from"));
  const Unit unitTo = static_cast<Unit>(chosen(to, kUnitNames, "unit_to"));
  // Checked before an element is read: Columns::in tests no bounds, and compute reads columns 1
  // and 2 when the unit is in parts.
  if (in.size() != (inParts(unitFrom) ? 3u : 1u))
    throw std::invalid_argument("unit_from " + from + " takes " +
                                (inParts(unitFrom) ? "three parts" : "one value"));
  const Columns c(in, inParts(unitTo) ? 3 : 1);
  const auto compute = [&c, unitFrom, unitTo](std::size_t i) -> Refusal {
    static const char* const names[] = {"value", "minutes", "seconds"};
    for (std::size_t k = 0; k < (inParts(unitFrom) ? 3u : 1u); ++k)
      if (Refusal r = fieldRefusal(names[k], c.in(k, i))) return r;
    // Whatever the target, the input first becomes one Angle, so no pair of units needs a
    // conversion of its own.
    const Angle a = unitFrom == Unit::sexagesimal
                        ? fromSexagesimal({c.in(0, i), c.in(1, i), c.in(2, i)})
                    : unitFrom == Unit::hours ? fromHours({c.in(0, i), c.in(1, i), c.in(2, i)})
                                              : fromValue(unitFrom, c.in(0, i));
    if (!inParts(unitTo)) {
      c.out(0, i) = valueIn(a, unitTo);
      return {};
    }
    const Parts& p = unitTo == Unit::sexagesimal ? a.sex : a.hms;
    const numbers::SexagesimalParts shown =
        numbers::printableParts({p.whole, p.minutes, p.seconds}, numbers::kShortestSecondsPlaces);
    c.out(0, i) = shown.whole, c.out(1, i) = shown.minutes, c.out(2, i) = shown.seconds;
    return {};
  };
  return c.result(forEachElement(c, threads, raise, [&] { return compute; }));
}

// From degrees there are four outputs (slope, percent, per mille, coefficient), from percent two
// (inclination, coefficient). With the index and reason that result appends, the caller gets a
// tuple of six or of four.
py::tuple slope(const std::vector<Array>& in, bool raise, int threads, const std::string& unit) {
  constexpr const char* kFrom[] = {"degrees", "percent"};
  // The position in kFrom decides, so "percent" must stay second.
  const bool fromPercent = chosen(unit, kFrom, "unit") == 1;
  const Columns c(in, fromPercent ? 2 : 4);
  const auto compute = [&c, fromPercent](std::size_t i) -> Refusal {
    if (Refusal r = fieldRefusal(fromPercent ? "slope" : "inclination", c.in(0, i))) return r;
    if (fromPercent) {
      const geodesy::slope::InclinationResult r = geodesy::slope::fromSlope(c.in(0, i));
      c.out(0, i) = r.inclOut, c.out(1, i) = r.coef;
      return {};
    }
    const geodesy::slope::SlopeResult r = geodesy::slope::fromInclination(c.in(0, i));
    c.out(0, i) = r.slope, c.out(1, i) = r.slopePct, c.out(2, i) = r.slopePerMille;
    c.out(3, i) = r.coef;
    return {};
  };
  return c.result(forEachElement(c, threads, raise, [&] { return compute; }));
}

// A single-precision value as the double its shortest digits stand for.
double asPrinted(float value) {
  // Widening 0.1f directly would give 0.10000000149011612; writing its shortest digits, "0.1", and
  // reading them back gives the double 0.1.
  numbers::Text text;
  numbers::appendShortest(text, value);
  double read = 0;
  std::from_chars(text.data(), text.data() + text.size(), read);
  return read;
}

py::tuple temperature(const std::vector<Array>& in, bool raise, int threads,
                      const std::string& from, const std::string& to) {
  using namespace geodesy::temperature;
  const Scale scaleFrom = static_cast<Scale>(chosen(from, kScaleNames, "unit_from"));
  // Kept as a position, not a Scale, because it indexes the values convert returns, one for each
  // scale; their order must be that of kScaleNames.
  const std::size_t scaleTo = chosen(to, kScaleNames, "unit_to");
  const Columns c(in, 1);
  const auto compute = [&c, scaleFrom, scaleTo](std::size_t i) -> Refusal {
    const double t = c.in(0, i);
    if (Refusal r = fieldRefusal("t", t)) return r;
    // Tested on the double, before storeFloat narrows it, so that a value too large for single
    // precision gets this reason and not an arithmetic fault.
    if (std::fabs(t) >= numbers::kSingleOverflow) return "t is beyond the range of numbers";
    // Kept in single precision, as the entry screen keeps it.
    c.out(0, i) = asPrinted(convert(scaleFrom, numbers::storeFloat(t))[scaleTo]);
    return {};
  };
  return c.result(forEachElement(c, threads, raise, [&] { return compute; }));
}

}  // namespace

// No argument names or defaults are registered, so the caller gives every argument by position:
// the columns, raise, threads, then the options in the order of the C++ parameters.
void addConversions(py::module_& m) {
  m.def("to_cartesian", &toCartesian);
  m.def("from_cartesian", &fromCartesian);
  m.def("angle", &angle);
  m.def("slope", &slope);
  m.def("temperature", &temperature);
}

}  // namespace geosuite_python
