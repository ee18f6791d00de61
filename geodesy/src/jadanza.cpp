#include "geodesy/jadanza.h"

#include <cmath>

#include "numbers/arith.h"

namespace geodesy {

using numbers::ext;
using numbers::pow;
using numbers::store;

namespace {

// The values every term is built from, each rounded once to double.
struct Working {
  double phi, alpha, e2, N, sa, ca, t, sphi, cphi;
};

Working workingValues(const Ellipsoid& ellipsoid, double lat, double alfa1) {
  Working w{};
  w.phi = store(ext(pi) / 180 * lat);
  w.alpha = store(ext(pi) / 180 * alfa1);
  w.e2 = eccentricitySquared(ellipsoid.s);
  w.N = primeVerticalRadius(ellipsoid.a, w.e2, w.phi);
  w.sa = store(std::sin(ext(w.alpha)));
  w.ca = store(std::cos(ext(w.alpha)));
  w.t = store(std::tan(ext(w.phi)));
  w.sphi = store(std::sin(ext(w.phi)));
  w.cphi = store(std::cos(ext(w.phi)));
  return w;
}

// The nine terms in radians, each rounded to double, added T2 first, then T1,
// then T3 to T9.
ext termSum(const Working& w, double a, double sigma) {
  const ext sa = w.sa, ca = w.ca, t = w.t, sphi = w.sphi, N = w.N, sg = sigma;
  const ext ep2 = w.e2 / (1 - ext(w.e2));  // second eccentricity squared
  const ext t2 = pow(t, 2), t4 = pow(t, 4);
  const ext sa2 = pow(sa, 2), ca2 = pow(ca, 2);

  const double T1 = store(((sa * sg) / N) * t);
  const double T2 = store((pow(sg, 2) / (pow(N, 2) * 2)) * (t2 * 2 + 1) * sa * ca);
  const double T3 = store(((ep2 * pow(sg, 2)) / (pow(N, 2) * 2)) * sa * ca * pow(w.cphi, 2));
  const double T4 = store((pow(sg, 3) / (pow(N, 3) * 6)) * t * sa *
                          (ca2 * (t2 * 6 + 5) - sa2 * (t2 * 2 + 1)));
  const double T5 = store(((ep2 * pow(sg, 3)) / (pow(N, 3) * 6)) * sphi * w.cphi * sa *
                          std::cos(2 * ext(w.alpha)));
  const double T6 = store(
      ((((ext(2) / 3) * pow(w.e2, 2)) / pow(1 - ext(w.e2), 2)) * pow(sg, 3) / pow(N, 3)) *
      pow(sphi, 4) * sa * ca2);
  const double T7 = store((pow(sg, 4) / (pow(N, 4) * 24)) * sa * ca *
                          (ca2 * (t2 * 28 + 5 + t4 * 24) - sa2 * (t2 * 20 + 1 + t4 * 24)));
  const double T8 = store(((ep2 * pow(sg, 4)) / (pow(N, 4) * 24)) * sa * ca *
                          (ca2 * (pow(sphi, 2) * 2 + 6) - sa2 * (pow(sphi, 2) * 6 + 2)));
  const double Q =
      store(sa2 * (t2 * 280 + 58 + t4 * 240) * ca2 + pow(sa, 4) * (t2 * 20 + 1 + t4 * 24));
  const double T9 = store((pow(sg, 5) / (pow(a, 5) * 120)) * sa * t *
                          (pow(ca, 4) * (t2 * 180 + 61 + t4 * 120) - Q));

  return ((((((((ext(T2) + T1) + T3) + T4) + T5) + T6) + T7) + T8) + T9);
}

}  // namespace

AzimuthTransport transportAzimuth(const Ellipsoid& ellipsoid, double lat, double sigma,
                                  double alfa1) {
  const Working w = workingValues(ellipsoid, lat, alfa1);
  const double dAlfa = store((180 * termSum(w, ellipsoid.a, sigma)) / pi);
  return {dAlfa, store(ext(alfa1) + dAlfa)};
}

}  // namespace geodesy
