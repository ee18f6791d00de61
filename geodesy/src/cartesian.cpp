#include "geodesy/cartesian.h"

#include <cmath>

#include "numbers/arith.h"
#include "numbers/routes.h"

namespace geodesy {
namespace {

using numbers::ext;
using numbers::store;

ext sq(ext x) { return x * x; }
ext cube(ext x) { return x * x * x; }

// The sines and cosines of a point's latitude and longitude on either route.
struct QuickPoint : numbers::QuickRoute {
  numbers::Estimate sp, cp, sl, cl;
};
struct LibraryPoint : numbers::LibraryRoute {
  ext sp, cp, sl, cl;
};
auto pointRoutes(double phi, double lambda) {
  const auto [sp, cp] = numbers::quickSinCos(phi);
  const auto [sl, cl] = numbers::quickSinCos(lambda);
  return numbers::SharedRoutes(QuickPoint{{}, sp, cp, sl, cl}, [phi, lambda] {
    return LibraryPoint{{numbers::Location::current()}, std::sin(ext(phi)), std::cos(ext(phi)),
                        std::sin(ext(lambda)), std::cos(ext(lambda))};
  });
}

// The root 1 - e2 sin^2(phi) of the prime-vertical radius, for the height.
ext curvatureRoot(double phi, double e2) { return numbers::sqrt(1 - sq(std::sin(ext(phi))) * e2); }

double toDegrees(double radians) { return store(180 * ext(radians) / pi); }

// The half-angle longitude has no value on the meridian of 180 degrees, where
// p + X vanishes: the point lies there, on the side that the sign of Y tells.
double longitude(double X, double Y, double p) {
  const ext denominator = ext(p) + X;
  if (denominator == 0) return Y < 0 ? -pi : pi;
  return store(std::atan(Y / denominator) * 2);
}

// Well inside the ellipsoid, near its centre, the denominator can vanish
// exactly while the numerator keeps the sign of Z: the quotient is then
// infinite and the latitude a right angle on that side.
double latitude(ext numerator, ext denominator) {
  if (denominator == 0) return store(std::copysign(ext(pi) / 2, numerator));
  return store(std::atan(numerator / denominator));
}

}  // namespace

// The evolute reaches (a^2 - b^2) / a from the centre in the equator's plane
// and (a^2 - b^2) / b along the axis: a^2 |e2| over the shorter semi-axis
// bounds both.
bool nearCentre(double X, double Y, double Z, const Axes& axes) {
  const ext reach = sq(axes.a) * std::fabs(ext(axes.e2)) / std::fmin(axes.a, axes.b);
  return sq(X) + sq(Y) + sq(Z) <= sq(reach);
}

Axes axesOf(double a, double s) {
  const double e2 = store((2 - ext(s)) * s);
  return {a, store(ext(a) * (1 - ext(s))), e2, store(e2 / (1 - ext(e2)))};
}

Cartesian geoToCartesian(double lat, double lon, double alt, const Axes& axes) {
  const double a = axes.a, e2 = axes.e2;
  const double phi = store(ext(pi) * lat / 180);
  const double lambda = store(ext(pi) * lon / 180);
  auto point = pointRoutes(phi, lambda);
  // a / sqrt(1 - e2 sin^2(phi)), the prime-vertical radius.
  const double N = point.store([&](const auto& t) { return a / t.sqrt(1 - (t.sp * t.sp) * e2); });
  const double X = point.store([&](const auto& t) { return (t.cp * (alt + ext(N))) * t.cl; });
  const double Y = point.store([&](const auto& t) { return (t.cp * (alt + ext(N))) * t.sl; });
  const double Z = point.store([&](const auto& t) { return t.sp * ((N - ext(N) * e2) + alt); });
  return {X, Y, Z};
}

Geographic cartesianToGeo(double X, double Y, double Z, const Axes& axes) {
  const auto [a, b, e2, ep2] = axes;
  const double p = store(numbers::sqrt(sq(X) + sq(Y)));
  // On the polar axis the auxiliary angle is undefined; the point is a pole.
  if (p == 0) return {Z < 0 ? -90.0 : 90.0, 0, store(std::fabs(ext(Z)) - b)};
  const double theta = store(std::atan((Z * ext(a)) / (p * ext(b))));
  const ext sin3 = cube(std::sin(ext(theta)));
  const ext cos3 = cube(std::cos(ext(theta)));
  const ext denominator = p - (a * ext(e2)) * cos3;
  // Away from the centre the denominator is positive but for the rounding of
  // cos θ, not quite 0 at a right angle, on the polar axis: a pole there.
  const double phi = denominator <= 0 && !nearCentre(p, 0, Z, axes)
                         ? store(std::copysign(ext(pi) / 2, ext(Z)))
                         : latitude((b * ext(ep2)) * sin3 + Z, denominator);
  const double lambda = longitude(X, Y, p);
  const double alt = store(((std::cos(ext(phi)) * p) + (std::sin(ext(phi)) * Z)) -
                           curvatureRoot(phi, e2) * a);
  return {toDegrees(phi), toDegrees(lambda), alt};
}

numbers::Result<Geographic> cartesianToGeoChecked(double X, double Y, double Z,
                                                  const Axes& axes) {
  if (isCentre(X, Y, Z)) return Geographic{0, 0, 0};
  if (nearCentre(X, Y, Z, axes))
    return numbers::translatable("the point lies so near the centre that it has no one latitude");
  return cartesianToGeo(X, Y, Z, axes);
}

}  // namespace geodesy
