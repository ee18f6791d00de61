// The exact geodesic: GeographicLib's solutions of the direct and inverse
// problems, behind the plain table of exact_module.h. Loaded by the programs
// only when asked for (--exact), so that every other run keeps its start-up
// time and memory.
//
// GeographicLib's Geodesic sums series in the flattening: accurate to 15 nm
// on the Earth's ellipsoids and to 30 nm up to |f| = 0.02, less beyond (10 µm
// at 0.05, 1.5 mm at 0.1). Past 0.02 its GeodesicExact, from elliptic
// integrals, keeps the nanometres for any flattening, at some five times the
// cost.
#include <GeographicLib/Geodesic.hpp>
#include <GeographicLib/GeodesicExact.hpp>
#include <cmath>
#include <variant>

#include "exact_module.h"

struct GeosuiteGeodesic {
  std::variant<GeographicLib::Geodesic, GeographicLib::GeodesicExact> solver;
};

namespace {

constexpr double kSeriesFlattening = 0.02;

GeosuiteGeodesic* create(double a, double f) {
  try {
    if (std::fabs(f) <= kSeriesFlattening) {
      return new GeosuiteGeodesic{GeographicLib::Geodesic(a, f)};
    }
    return new GeosuiteGeodesic{GeographicLib::GeodesicExact(a, f)};
  } catch (const GeographicLib::GeographicErr&) {  // a radius that is not positive
    return nullptr;
  }
}

void destroy(GeosuiteGeodesic* geodesic) { delete geodesic; }

void direct(const GeosuiteGeodesic* geodesic, double lat1, double lon1, double azi1, double s12,
            double out[3]) {
  std::visit(
      [&](const auto& g) {
        using Solver = std::decay_t<decltype(g)>;
        double unusedS12, m12, M12, M21, S12;
        g.GenDirect(lat1, lon1, azi1, false, s12,
                    Solver::LATITUDE | Solver::LONGITUDE | Solver::AZIMUTH | Solver::LONG_UNROLL,
                    out[0], out[1], out[2], unusedS12, m12, M12, M21, S12);
      },
      geodesic->solver);
}

void inverse(const GeosuiteGeodesic* geodesic, double lat1, double lon1, double lat2,
             double lon2, double out[3]) {
  std::visit([&](const auto& g) { g.Inverse(lat1, lon1, lat2, lon2, out[0], out[1], out[2]); },
             geodesic->solver);
}

constexpr GeosuiteExactModule kModule = {kExactModuleVersion, create, destroy, direct, inverse};

}  // namespace

extern "C" __attribute__((visibility("default"))) const GeosuiteExactModule*
geosuite_exact_module(void) {
  return &kModule;
}
