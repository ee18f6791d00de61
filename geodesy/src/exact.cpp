// GeographicLib's Geodesic sums series in the flattening: accurate to 15 nm
// on the Earth's ellipsoids and to 30 nm up to |f| = 0.02, less beyond (10 µm
// at 0.05, 1.5 mm at 0.1). Past 0.02 its GeodesicExact, from elliptic
// integrals, keeps the nanometres for any flattening, at some five times the
// cost.
#include "geodesy/exact.h"

#include <GeographicLib/Geodesic.hpp>
#include <GeographicLib/GeodesicExact.hpp>
#include <cmath>
#include <new>
#include <variant>

#include "numbers/arith.h"
#include "numbers/foreign_arithmetic.h"

namespace geodesy {

struct ExactGeodesic::Solver {
  std::variant<GeographicLib::Geodesic, GeographicLib::GeodesicExact> geodesic;
};

namespace {

constexpr double kSeriesFlattening = 0.02;
constexpr const char* kNoRadii = "the exact geodesic needs an ellipsoid with positive radii";
constexpr const char* kNoMemory = "the exact geodesic cannot have the memory it needs";

}  // namespace

ExactGeodesic::ExactGeodesic(std::unique_ptr<const Solver> solver) : solver_(std::move(solver)) {}

ExactGeodesic::~ExactGeodesic() = default;

numbers::Result<std::unique_ptr<const ExactGeodesic>> ExactGeodesic::open(double a, double s) {
  if (!std::isfinite(a) || !std::isfinite(s) || !(a > 0) || !(s < 1)) return kNoRadii;
  try {
    std::unique_ptr<const Solver> solver;
    {
      const numbers::ForeignArithmetic foreign;
      if (std::fabs(s) <= kSeriesFlattening) {
        solver.reset(new Solver{GeographicLib::Geodesic(a, s)});
      } else {
        solver.reset(new Solver{GeographicLib::GeodesicExact(a, s)});
      }
    }
    return std::unique_ptr<const ExactGeodesic>(new ExactGeodesic(std::move(solver)));
  } catch (const GeographicLib::GeographicErr&) {  // a radius that is not positive
    return kNoRadii;
  } catch (const std::bad_alloc&) {
    return kNoMemory;
  }
}

ExactGeodesic::End ExactGeodesic::direct(double lat1, double lon1, double azi1,
                                         double s12) const {
  End end{};
  const numbers::ForeignArithmetic foreign;
  std::visit(
      [&](const auto& g) {
        using Kind = std::decay_t<decltype(g)>;
        double unusedS12, m12, M12, M21, S12;
        g.GenDirect(lat1, lon1, azi1, false, s12,
                    Kind::LATITUDE | Kind::LONGITUDE | Kind::AZIMUTH | Kind::LONG_UNROLL,
                    end.lat, end.lon, end.azi, unusedS12, m12, M12, M21, S12);
      },
      solver_->geodesic);
  return end;
}

ExactGeodesic::Line ExactGeodesic::inverse(double lat1, double lon1, double lat2,
                                           double lon2) const {
  Line line{};
  const numbers::ForeignArithmetic foreign;
  std::visit(
      [&](const auto& g) { g.Inverse(lat1, lon1, lat2, lon2, line.s12, line.azi1, line.azi2); },
      solver_->geodesic);
  return line;
}

}  // namespace geodesy
