#include "geodesy/exact_mercator.h"

#include <GeographicLib/TransverseMercator.hpp>
#include <cmath>
#include <new>

#include "numbers/arith.h"
#include "numbers/foreign_arithmetic.h"
#include "geodesy/ellipsoid.h"
#include "geodesy/pi.h"

namespace geodesy {

struct ExactMercator::Projection {
  GeographicLib::TransverseMercator mercator;
};

namespace {

constexpr const char* kNoProjection =
    "the exact projection needs an ellipsoid with positive radii and a positive scale";
constexpr const char* kNoMemory = "the exact projection cannot have the memory it needs";

}  // namespace

ExactMercator::ExactMercator(std::unique_ptr<const Projection> projection, double a, double e2)
    : projection_(std::move(projection)), a_(a), e2_(e2) {}

ExactMercator::~ExactMercator() = default;

numbers::Result<std::unique_ptr<const ExactMercator>> ExactMercator::open(double a, double f,
                                                                          double k) {
  if (!std::isfinite(a) || !std::isfinite(f) || !std::isfinite(k) || !(a > 0) || !(f < 1) ||
      !(k > 0))
    return kNoProjection;
  try {
    std::unique_ptr<const Projection> projection;
    {
      const numbers::ForeignArithmetic foreign;
      projection.reset(new Projection{GeographicLib::TransverseMercator(a, f, k)});
    }
    return std::unique_ptr<const ExactMercator>(
        new ExactMercator(std::move(projection), a, eccentricitySquared(f)));
  } catch (const GeographicLib::GeographicErr&) {
    return kNoProjection;
  } catch (const std::bad_alloc&) {
    return kNoMemory;
  }
}

ExactMercator::Plane ExactMercator::forward(double lat, double longRel) const {
  Plane p{};
  const numbers::ForeignArithmetic foreign;
  projection_->mercator.Forward(0, lat, longRel, p.x, p.y);
  return p;
}

ExactMercator::Geographic ExactMercator::reverse(double x, double y) const {
  Geographic g{};
  const numbers::ForeignArithmetic foreign;
  projection_->mercator.Reverse(0, x, y, g.lat, g.longRel);
  return g;
}

ExactPlane comparePlane(const ExactMercator& exact, double lat, double longRel,
                        double falseEasting, double falseNorthing, double coordE, double coordN) {
  const ExactMercator::Plane p = exact.forward(lat, longRel);
  ExactPlane r{};
  r.coordE = falseEasting + p.x;
  r.coordN = falseNorthing + p.y;
  r.errE = coordE - r.coordE;
  r.errN = coordN - r.coordN;
  return r;
}

ExactGeographic compareGeographic(const ExactMercator& exact, double coordE, double coordN,
                                  double falseEasting, double falseNorthing, double lat,
                                  double longRel) {
  const ExactMercator::Geographic g =
      exact.reverse(coordE - falseEasting, coordN - falseNorthing);
  const double phi = g.lat * pi / 180;
  // The radii as radiiOfCurvature gives them, without its general power
  // (some 0.4 µs, a quarter of a line with -r --exact). Unchecked: the term
  // under the roots is positive for every flattening open takes (below 1),
  // and an overflow still raises its flag for the caller's check.
  const Radii radii = quickRadiiOfCurvature(exact.a(), exact.e2(), std::sin(numbers::ext(phi)));
  ExactGeographic r{};
  r.lat = g.lat;
  r.longRel = g.longRel;
  r.errNorth = (lat - g.lat) * pi / 180 * radii.RO;
  r.errEast = (longRel - g.longRel) * pi / 180 * radii.N * std::cos(phi);
  return r;
}

}  // namespace geodesy
