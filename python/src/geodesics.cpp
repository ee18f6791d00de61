// Distances, the exact inverse problem and the two transports.
#include <memory>
#include <stdexcept>
#include <string>

#include "elements.h"
#include "ellipsoids.h"
#include "functions.h"
#include "geodesy/distance.h"
#include "geodesy/exact.h"
#include "geodesy/exact_comparison.h"
#include "geodesy/jadanza.h"
#include "geodesy/legendre.h"

namespace geosuite_python {
namespace {

using numbers::Refusal;

// The most steps a transport takes: every whole number a double holds.
constexpr double kLargestStepCount = 9007199254740992;

// An ellipsoid the solver refuses becomes a ValueError for the whole call, before any element is
// computed. The result is const because all the runs of a call share it.
std::shared_ptr<const geodesy::ExactGeodesic> exactOn(const geodesy::Ellipsoid& e) {
  auto opened = geodesy::ExactGeodesic::open(e.a, e.s);
  if (!opened) throw std::invalid_argument(std::string(opened.refusal().reason()));
  return std::move(*opened);
}

// The four fields of two points, or why they are refused.
Refusal pointsRefusal(const Columns& c, std::size_t i) {
  static const char* const names[] = {"lat1", "lon1", "lat2", "lon2"};
  // Even positions are latitudes, held to -90..90, odd ones longitudes, held to -180..180; the
  // first field at fault gives the reason.
  for (std::size_t k = 0; k < 4; ++k)
    if (Refusal r = fieldRefusal(names[k], c.in(k, i), k % 2 ? -180 : -90, k % 2 ? 180 : 90))
      return r;
  return {};
}

py::tuple distance(const std::vector<Array>& in, bool raise, int threads,
                   const py::object& ellipsoid, const std::string& method, double radius) {
  const geodesy::Ellipsoid e = ellipsoidOf(ellipsoid);
  // The method is matched exactly, case included, unlike the names of units and ellipsoids.
  const bool sphere = method == "haversine";
  if (!sphere && method != "andoyer")
    throw std::invalid_argument("method takes andoyer or haversine");
  // The negated test refuses a NaN as well. It applies to andoyer too, because the radius is
  // handed to distances whichever method is asked for.
  if (!(radius > 0)) throw std::invalid_argument("radius must be positive");
  const Columns c(in, 1);
  const auto compute = [&c, e, sphere, radius](std::size_t i) -> Refusal {
    if (Refusal r = pointsRefusal(c, i)) return r;
    const double lat1 = c.in(0, i), lon1 = c.in(1, i), lat2 = c.in(2, i), lon2 = c.in(3, i);
    // Four zeros are no points: no distance, as on the screen.
    if (lat1 == 0 && lon1 == 0 && lat2 == 0 && lon2 == 0) {
      c.out(0, i) = 0;
      return {};
    }
    // One call gives both distances, and the method only picks which is put out.
    const geodesy::Distances d = geodesy::distances(lat1, lon1, lat2, lon2, radius, e.a, e.s);
    c.out(0, i) = sphere ? d.sphere : d.ellipsoid;
    return {};
  };
  return c.result(forEachElement(c, threads, raise, [&] { return compute; }));
}

py::tuple inverse(const std::vector<Array>& in, bool raise, int threads,
                  const py::object& ellipsoid) {
  // Opened once for the call and used by every run; compute refers to this pointer, which outlives
  // the threads because forEachElement joins them before it ends.
  const std::shared_ptr<const geodesy::ExactGeodesic> exact = exactOn(ellipsoidOf(ellipsoid));
  const Columns c(in, 3);
  const auto compute = [&c, &exact](std::size_t i) -> Refusal {
    if (Refusal r = pointsRefusal(c, i)) return r;
    const geodesy::ExactDistance d =
        geodesy::compareDistance(*exact, c.in(0, i), c.in(1, i), c.in(2, i), c.in(3, i), 0, 0);
    c.out(0, i) = d.dGeodesic;
    c.out(1, i) = d.az1;
    c.out(2, i) = d.az2;
    return {};
  };
  return c.result(forEachElement(c, threads, raise, [&] { return compute; }));
}

// The fields of a transport, or why they are refused.
Refusal transportRefusal(const Columns& c, std::size_t i) {
  // The order matters: steps is known to be finite and in range before it is tested for being
  // whole, and lat0 to be a latitude before it is tested for a pole.
  if (Refusal r = fieldRefusal("lat0", c.in(0, i), -90, 90)) return r;
  if (Refusal r = fieldRefusal("lon0", c.in(1, i), -180, 180)) return r;
  if (Refusal r = fieldRefusal("sigma", c.in(2, i), -100000, 100000)) return r;
  if (Refusal r = fieldRefusal("az0", c.in(3, i))) return r;
  if (Refusal r = fieldRefusal("steps", c.in(4, i), 0, kLargestStepCount)) return r;
  // Truncation leaves only whole numbers unchanged: 2.5 becomes 2 and is refused, 3 passes.
  if (std::trunc(c.in(4, i)) != c.in(4, i)) return "steps must be a whole number";
  if (geodesy::isPole(c.in(0, i))) return "lat0 at a pole, where the series divide by cos lat0 = 0";
  return {};
}

// The series run in both modes. With exact set, their result is handed to compareTransport and the
// solver's values are put out, so the limits of the series near a pole refuse an element in either
// mode.
py::tuple transport(const std::vector<Array>& in, bool raise, int threads,
                    const py::object& ellipsoid, bool exact) {
  const geodesy::Ellipsoid e = ellipsoidOf(ellipsoid);
  // Null stands for the series mode; compute tests this pointer instead of the flag.
  const std::shared_ptr<const geodesy::ExactGeodesic> geodesic = exact ? exactOn(e) : nullptr;
  const Columns c(in, 3);
  const auto compute = [&c, &e, &geodesic](std::size_t i) -> Refusal {
    if (Refusal r = transportRefusal(c, i)) return r;
    const double lat0 = c.in(0, i), long0 = c.in(1, i), sigma = c.in(2, i), alfa0 = c.in(3, i);
    const double nIter = c.in(4, i) == 0 ? 1 : c.in(4, i);  // 0 steps means one, as typed
    // The callable passed here does nothing, as only the final point is wanted.
    const geodesy::TransportResult r = geodesy::transportCoordinates(
        e, lat0, long0, sigma, alfa0, nIter, [](double, double, double, double) {}, {}, false);
    // Both cases are tested before r is used, since the coordinates of a transport that left the
    // valid region must not be put out.
    if (r.outside == geodesy::Outside::pole)
      return "a step may reach a pole, where the series mean nothing";
    if (r.outside == geodesy::Outside::beyond)
      return "a step ends beyond a pole or at a number that is not finite";
    if (!geodesic) {
      c.out(0, i) = r.lat1;
      c.out(1, i) = geodesy::withinHalfTurn(r.long1);
      c.out(2, i) = r.alfa1;
      return {};
    }
    // Uses nIter after 0 has become 1, so the solver covers the same length as the series did.
    const double distance = geodesy::transportDistance(nIter, sigma);
    const geodesy::ExactTransport x =
        geodesy::compareTransport(*geodesic, e, lat0, long0, alfa0, distance, r);
    c.out(0, i) = x.lat1;
    c.out(1, i) = geodesy::withinHalfTurn(x.long1);
    c.out(2, i) = x.alfa1;
    return {};
  };
  return c.result(forEachElement(c, threads, raise, [&] { return compute; }));
}

// The columns are latitude, arc length and azimuth, in that order; sigma has no range of its own,
// as the pole test below limits it together with the latitude.
py::tuple azimuthTransport(const std::vector<Array>& in, bool raise, int threads,
                           const py::object& ellipsoid, bool exact) {
  const geodesy::Ellipsoid e = ellipsoidOf(ellipsoid);
  const std::shared_ptr<const geodesy::ExactGeodesic> geodesic = exact ? exactOn(e) : nullptr;
  const Columns c(in, 1);
  const auto compute = [&c, &e, &geodesic](std::size_t i) -> Refusal {
    const double lat = c.in(0, i), sigma = c.in(1, i), alfa1 = c.in(2, i);
    if (Refusal r = fieldRefusal("lat", lat, -90, 90)) return r;
    if (Refusal r = fieldRefusal("sigma", sigma)) return r;
    if (Refusal r = fieldRefusal("az", alfa1)) return r;
    if (geodesy::isPole(lat)) return "lat at a pole, where the series divide by cos lat = 0";
    // Comes after the field checks, so it works on finite numbers, and before the series, which it
    // guards. It needs the squared eccentricity, derived here from the flattening.
    if (geodesy::mayReachPole(e.a, geodesy::eccentricitySquared(e.s), lat, sigma))
      return "the arc may reach a pole, where the series mean nothing";
    // The series azimuth is computed in both modes: it is the answer without a solver, and an
    // argument of the comparison with one, whose own alfa2 is then put out.
    const double alfa2 = geodesy::transportAzimuth(e, lat, sigma, alfa1).alfa2;
    c.out(0, i) =
        geodesic ? geodesy::compareAzimuth(*geodesic, lat, sigma, alfa1, alfa2).alfa2 : alfa2;
    return {};
  };
  return c.result(forEachElement(c, threads, raise, [&] { return compute; }));
}

}  // namespace

// As no argument names or defaults are registered, the order of the C++ parameters is what the
// Python side must follow; changing it changes the call.
void addGeodesics(py::module_& m) {
  m.def("distance", &distance);
  m.def("inverse", &inverse);
  m.def("transport", &transport);
  m.def("azimuth_transport", &azimuthTransport);
}

}  // namespace geosuite_python
