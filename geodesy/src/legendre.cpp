#include "geodesy/legendre.h"

#include <cmath>

#include "step_forms.h"

namespace geodesy {

using numbers::ext;
using numbers::pow;
using numbers::store;

// 3 e'^2 of the 1924 ellipsoid (legendre.h), formed as 10^-2 × 2.03045107133.
const double k = store(pow(10, -2) * ext(2.03045107133));

namespace {

template <class Form> double toRadians(double deg) { return Form::store(ext(pi) / 180 * deg); }
template <class Form> double toDegrees(double rad) { return Form::store(180 / ext(pi) * rad); }
}  // namespace

template <class Form>
StepEnd seriesStep(double a, double e2, double lat, double lon, double az, double sigma) {
  const double phi = toRadians<Form>(lat);
  const double lambda = toRadians<Form>(lon);
  const double alpha = toRadians<Form>(az);
  const auto [sp, cp] = sinCos(phi);
  const auto [N, RO] = Form::radii(a, e2, phi, sp);
  const auto [sa, ca] = sinCos(alpha);
  const auto tp = Form::tan(phi, sp, cp);
  const auto [sin2a, sin3a] = Form::multipleSines(alpha, sa, ca);
  const ext sg = sigma;

  // Each part of the three series is kept as a double, like the end values.
  // Squares and cubes are products, inside the statement that needs them: in
  // extended precision they are the same values as the powers (x³ as x × x²)
  // at a fraction of the cost, and an overflow is noticed where it happens.
  const double P1 = Form::store((ca * sg) / RO);
  const double P2 = Form::store(((sg * sg) * tp) / ((ext(RO) * 2) * N));
  const double P3 = Form::store((sa * sa) + (k * (cp * cp)) * (ca * ca));
  const double P4 = Form::store(((sa * sa) * ca) / ((ext(RO) * 6) * (ext(N) * N)));
  const double P5 = Form::store(3 * (tp * tp) + 1);
  const double phi1 = Form::store(((ext(P1) + phi) - ext(P3) * P2) - (P4 * (sg * (sg * sg))) * P5);

  const double Q1 = Form::store((sa * sg) / (cp * N));
  const double Q2 = Form::store((((sg * sg) * tp) * sin2a) / (((ext(N) * N) * 2) * cp));
  const double Q3 = Form::store((sg * (sg * sg)) / ((ext(N) * 6) * cp));
  const double Q4 = Form::store((sin2a * ca) / (ext(RO) * N));
  const double Q5 = Form::store((((tp * tp) * 2) * sin3a) / (ext(N) * N));
  const double lambda1 = Form::store(((ext(Q1) + lambda) + Q2) + (ext(Q5) + Q4) * Q3);

  const double R1 = Form::store(((tp * sg) * sa) / N);
  const double R2 = Form::store((((sg * sg) * sa) * ca) / 2);
  const double R3 = Form::store(1 / (ext(N) * RO));
  const double R4 = Form::store(((tp * tp) / (ext(N) * N)) * 2);
  const double alpha1 = Form::store((ext(R1) + alpha) + (ext(R4) + R3) * R2);
  return {phi1, lambda1, alpha1, toDegrees<Form>(phi1), toDegrees<Form>(lambda1),
          toDegrees<Form>(alpha1)};
}

namespace {

// Clairaut's constant N × cos φ × sin α, constant along a geodesic.
double clairaut(double phi, double N, double alpha) {
  return store((std::cos(ext(phi)) * N) * std::sin(ext(alpha)));
}

}  // namespace

double transportDistance(double nIter, double sigma) { return store(ext(nIter) * sigma); }

TransportResult transportCoordinates(const Ellipsoid& ellipsoid, double lat0,
                                     double long0, double sigma, double alfa0, double nIter,
                                     const StepReport& onStep, const StepNotice& beforeCheck,
                                     bool screenValues) {
  const double a = ellipsoid.a;
  const double phi0 = toRadians<CheckedForm>(lat0);
  const double alpha0 = toRadians<CheckedForm>(alfa0);
  const double e2 = eccentricitySquared(ellipsoid.s);

  TransportResult r;
  const auto stopped = [](Outside why) {
    TransportResult left;
    left.outside = why;
    return left;
  };
  StepEnd end{};
  double lat = lat0, lon = long0, az = alfa0;
  while (r.iterCount != nIter) {
    if (mayReachPole(a, e2, lat, sigma)) return stopped(Outside::pole);
    r.iterCount += 1;  // exact: the count stays below 2^53
    end = quickLegendreStep(a, e2, lat, lon, az, sigma, beforeCheck);
    if (!(std::fabs(end.lat1) <= 90 && std::isfinite(end.long1) && std::isfinite(end.az1)))
      return stopped(Outside::beyond);
    lat = end.lat1;
    lon = end.long1;
    az = end.az1;
    onStep(r.iterCount, end.lat1, end.long1, end.az1);
  }
  r.lat1 = end.lat1;
  r.long1 = end.long1;
  r.alfa1 = end.az1;
  if (!screenValues) return r;

  r.N0 = primeVerticalRadius(a, e2, phi0);
  r.RO0 = meridianRadius(a, e2, phi0);
  r.N1 = primeVerticalRadius(a, e2, end.phi1);
  r.RO1 = meridianRadius(a, e2, end.phi1);
  const double phim = store((ext(end.phi1) + phi0) / 2);
  r.latm = store((180 * ext(phim)) / pi);
  r.Nm = primeVerticalRadius(a, e2, phim);
  r.ROm = meridianRadius(a, e2, phim);
  r.sigma01 = transportDistance(nIter, sigma);
  r.C0 = clairaut(phi0, r.N0, alpha0);
  r.C1 = clairaut(end.phi1, r.N1, end.alpha1);
  r.scarto = store(ext(r.C0) - r.C1);
  return r;
}

StepEnd legendreStep(double a, double e2, double lat, double lon, double az, double sigma) {
  return seriesStep<CheckedForm>(a, e2, lat, lon, az, sigma);
}

// The flags are clear when a step starts, as everything before it was checked
// (under FaultsAsErrors, those raised before it are kept as they were).
StepEnd quickLegendreStep(double a, double e2, double lat, double lon, double az, double sigma,
                          const StepNotice& beforeCheck) {
  const int before = numbers::faultFlags();
  numbers::blockStartsFrom(a, e2, lat, lon, az, sigma);
  StepEnd end = seriesStep<DerivedForm>(a, e2, lat, lon, az, sigma);
  if (std::isnan(end.phi1) || std::isnan(end.lambda1) || std::isnan(end.alpha1))
    end = seriesStep<QuickForm>(a, e2, lat, lon, az, sigma);
  if (!numbers::faultRaisedBy(end)) return end;
  numbers::resetFaults(before);
  if (beforeCheck) beforeCheck();
  return legendreStep(a, e2, lat, lon, az, sigma);
}

}  // namespace geodesy
