#include "geodesy/distance.h"

#include <cmath>
#include <limits>

#include "numbers/arith.h"
#include "numbers/routes.h"

namespace geodesy {
namespace {

using numbers::ext;
using numbers::store;

ext sq(ext x) { return x * x; }

struct Radians {
  double phi1, lam1, phi2, lam2;
};

Radians pointsInRadians(double lat1, double long1, double lat2, double long2) {
  return {toRadians(lat1), toRadians(long1), toRadians(lat2), toRadians(long2)};
}

// The haversine of the central angle between the two points.
double haversine(const Radians& r) {
  const double dLon = store(ext(r.lam1) - r.lam2);
  const double dLat = store(ext(r.phi1) - r.phi2);
  const double havLon = numbers::storeQuickOr([&](auto m) {
    const auto half = m.sin(ext(dLon) / 2);
    return half * half;
  });
  const double havLat = numbers::storeQuickOr([&](auto m) {
    const auto half = m.sin(ext(dLat) / 2);
    return half * half;
  });
  return numbers::storeQuickOr(
      [&](auto m) { return m.cos(ext(r.phi2)) * m.cos(ext(r.phi1)) * havLon + havLat; });
}

// Near 1 the haversine cannot tell a central angle from pi: one unit in its
// last place there is some 0.1 m on the Earth, and the formulas break down
// (the root of 1 - h turns zero or negative). Such points count as antipodal.
bool antipodal(double h) { return 1 - ext(h) <= std::ldexp(ext(1), -52); }

// Half the length of a meridian of the ellipsoid (pole to pole), which is the
// shortest path between antipodal points: half the perimeter of the meridian
// ellipse by its series in ((a - b) / (a + b))^2.
double halfMeridian(double a, double s) {
  const ext b = std::fabs(a * (1 - ext(s)));
  const ext h = sq((a - b) / (a + b));
  ext term = 1;
  ext sum = 1;
  for (int k = 1; k < 100000 && term > sum * 1e-21L; ++k) {
    term *= sq(ext(2 * k - 3) / (2 * k)) * h;
    sum += term;
  }
  return store(pi * (a + b) / 2 * sum);
}

// The squared sines and cosines of Andoyer's half sum F, half difference G
// and half longitude difference.
template <class T>
struct Squares {
  T sinF2, cosF2, sinG2, cosG2, sinL2, cosL2;
};

Squares<numbers::Estimate> quickSquares(double F, double G, double lambda) {
  const auto [sF, cF] = numbers::quickSinCos(F);
  const auto [sG, cG] = numbers::quickSinCos(G);
  const auto [sL, cL] = numbers::quickSinCos(lambda);
  return {sF * sF, cF * cF, sG * sG, cG * cG, sL * sL, cL * cL};
}

Squares<ext> librarySquares(double F, double G, double lambda) {
  return {sq(std::sin(ext(F))),      sq(std::cos(ext(F))),      sq(std::sin(ext(G))),
          sq(std::cos(ext(G))),      sq(std::sin(ext(lambda))), sq(std::cos(ext(lambda)))};
}

double sphereFromHaversine(double h, double R) {
  if (antipodal(h)) return store(ext(pi) * R);
  const double q = store(numbers::sqrt(h));
  const double c = store(2 * std::atan(q / numbers::sqrt(1 - ext(q) * q)));
  return store(ext(c) * R);
}

double ellipsoidFromHaversine(const Radians& r, double h, double a, double s) {
  if (antipodal(h)) return halfMeridian(a, s);
  const double F = store((ext(r.phi1) + r.phi2) / 2);
  const double G = store((ext(r.phi1) - r.phi2) / 2);
  const double lambda = store((ext(r.lam1) - r.lam2) / 2);
  numbers::SharedRoutes routes(quickSquares(F, G, lambda),
                               [&] { return librarySquares(F, G, lambda); });
  const double S = routes.store([](const auto& t) { return t.sinG2 * t.cosL2 + t.cosF2 * t.sinL2; });
  const double C = routes.store([](const auto& t) { return t.cosG2 * t.cosL2 + t.sinF2 * t.sinL2; });
  const double omega = store(std::atan(numbers::sqrt(ext(S) / C)));
  const double D = store(ext(omega) * 2 * a);
  // S is 0 for the same point twice, and below the normal doubles for points
  // closer than some 1e-154 radii: there H2 (about 2 / S) would overflow, and
  // the correction lies far beyond any digit shown.
  if (S < std::numeric_limits<double>::min()) return D;
  const double Rr = store(numbers::sqrt(ext(C) * S) / omega);
  const double H1 = store((ext(Rr) * 3 - 1) / (ext(C) * 2));
  const double H2 = store((ext(Rr) * 3 + 1) / (ext(S) * 2));
  return routes.store([&](const auto& t) {
    return ((1 + ext(H1) * s * t.sinF2 * t.cosG2) - ext(H2) * s * t.cosF2 * t.sinG2) * D;
  });
}

}  // namespace

double toRadians(double degrees) { return store(ext(pi) * degrees / 180); }

double sphereDistance(double lat1, double long1, double lat2, double long2, double R) {
  return sphereFromHaversine(haversine(pointsInRadians(lat1, long1, lat2, long2)), R);
}

double ellipsoidDistance(double lat1, double long1, double lat2, double long2, double a,
                         double s) {
  const Radians r = pointsInRadians(lat1, long1, lat2, long2);
  return ellipsoidFromHaversine(r, haversine(r), a, s);
}

Distances distances(double lat1, double long1, double lat2, double long2, double R, double a,
                    double s) {
  const Radians r = pointsInRadians(lat1, long1, lat2, long2);
  const double h = haversine(r);
  return {sphereFromHaversine(h, R), ellipsoidFromHaversine(r, h, a, s)};
}

}  // namespace geodesy
