#include "legendre.h"

#include <cmath>

#include "console/arith.h"

namespace coordtransport {

using console::ext;
using console::pow;
using console::store;

const double k = store(pow(10, -2) * ext(2.03045107133));

namespace {

double toRadians(double degrees) { return store(ext(pi) / 180 * degrees); }
double toDegrees(double radians) { return store(180 / ext(pi) * radians); }

}  // namespace

StepEnd legendreStep(double a, double e2, double lat, double lon, double az, double sigma) {
  const double phi = toRadians(lat);
  const double lambda = toRadians(lon);
  const double alpha = toRadians(az);
  const auto [N, RO] = geodesy::radiiOfCurvature(a, e2, phi);

  const ext sa = std::sin(ext(alpha)), ca = std::cos(ext(alpha));
  const ext tp = std::tan(ext(phi)), cp = std::cos(ext(phi));
  const ext sin2a = std::sin(2 * ext(alpha)), sin3a = std::sin(3 * ext(alpha));
  const ext sg = sigma;

  // Each part of the three series is kept as a double, like the end values.
  // Squares and cubes are products, inside the statement that needs them: in
  // extended precision they are the same values as the powers (x³ as x × x²)
  // at a fraction of the cost, and an overflow is noticed where it happens.
  const double P1 = store((ca * sg) / RO);
  const double P2 = store(((sg * sg) * tp) / ((ext(RO) * 2) * N));
  const double P3 = store((sa * sa) + (k * (cp * cp)) * (ca * ca));
  const double P4 = store(((sa * sa) * ca) / ((ext(RO) * 6) * (ext(N) * N)));
  const double P5 = store(3 * (tp * tp) + 1);
  const double phi1 = store(((ext(P1) + phi) - ext(P3) * P2) - (P4 * (sg * (sg * sg))) * P5);

  const double Q1 = store((sa * sg) / (cp * N));
  const double Q2 = store((((sg * sg) * tp) * sin2a) / (((ext(N) * N) * 2) * cp));
  const double Q3 = store((sg * (sg * sg)) / ((ext(N) * 6) * cp));
  const double Q4 = store((sin2a * ca) / (ext(RO) * N));
  const double Q5 = store((((tp * tp) * 2) * sin3a) / (ext(N) * N));
  const double lambda1 = store(((ext(Q1) + lambda) + Q2) + (ext(Q5) + Q4) * Q3);

  const double R1 = store(((tp * sg) * sa) / N);
  const double R2 = store((((sg * sg) * sa) * ca) / 2);
  const double R3 = store(1 / (ext(N) * RO));
  const double R4 = store(((tp * tp) / (ext(N) * N)) * 2);
  const double alpha1 = store((ext(R1) + alpha) + (ext(R4) + R3) * R2);

  return {phi1, lambda1, alpha1, toDegrees(phi1), toDegrees(lambda1), toDegrees(alpha1)};
}

namespace {

// Clairaut's constant N × cos φ × sin α, constant along a geodesic.
double clairaut(double phi, double N, double alpha) {
  return store((std::cos(ext(phi)) * N) * std::sin(ext(alpha)));
}

}  // namespace

TransportResult transportCoordinates(const geodesy::Ellipsoid& ellipsoid, double lat0,
                                     double long0, double sigma, double alfa0, double nIter,
                                     const StepReport& onStep, bool screenValues) {
  const double a = ellipsoid.a;
  const double phi0 = toRadians(lat0);
  const double alpha0 = toRadians(alfa0);
  const double e2 = geodesy::eccentricitySquared(ellipsoid.s);

  TransportResult r;
  StepEnd end{};
  double lat = lat0, lon = long0, az = alfa0;
  while (r.iterCount != nIter) {
    r.iterCount = store(ext(r.iterCount) + 1);
    end = legendreStep(a, e2, lat, lon, az, sigma);
    lat = end.lat1;
    lon = end.long1;
    az = end.az1;
    onStep(r.iterCount, end.lat1, end.long1, end.az1);
  }
  r.lat1 = end.lat1;
  r.long1 = end.long1;
  r.alfa1 = end.az1;
  if (!screenValues) return r;

  r.N0 = geodesy::primeVerticalRadius(a, e2, phi0);
  r.RO0 = geodesy::meridianRadius(a, e2, phi0);
  r.N1 = geodesy::primeVerticalRadius(a, e2, end.phi1);
  r.RO1 = geodesy::meridianRadius(a, e2, end.phi1);
  const double phim = store((ext(end.phi1) + phi0) / 2);
  r.latm = store((180 * ext(phim)) / pi);
  r.Nm = geodesy::primeVerticalRadius(a, e2, phim);
  r.ROm = geodesy::meridianRadius(a, e2, phim);
  r.sigma01 = store(ext(nIter) * sigma);
  r.C0 = clairaut(phi0, r.N0, alpha0);
  r.C1 = clairaut(end.phi1, r.N1, end.alpha1);
  r.scarto = store(ext(r.C0) - r.C1);
  return r;
}

}  // namespace coordtransport
