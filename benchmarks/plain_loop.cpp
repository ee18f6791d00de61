#include "plain_loop.h"

#include <cmath>

namespace bench {
namespace {

using ext = long double;

constexpr double pi = 3.141592653589793;
constexpr double a = 6378388, s = 0.003367003367;

double rounded(ext x) { return static_cast<double>(x); }

}  // namespace

PlainEnd plainTransport(double lat0, double long0, double sigma, double alfa0, long steps) {
  const double k = rounded(powl(10, -2) * ext(2.03045107133));
  const double e2 = rounded((2 - ext(s)) * s);
  const ext sg = sigma;
  double lat = lat0, lon = long0, az = alfa0;
  for (long i = 0; i < steps; ++i) {
    const double phi = rounded(ext(pi) / 180 * lat);
    const double lambda = rounded(ext(pi) / 180 * lon);
    const double alpha = rounded(ext(pi) / 180 * az);
    const ext sinPhi = sinl(phi);
    const ext term = 1 - (sinPhi * sinPhi) * e2;
    const double N = rounded(a / sqrtl(term));
    const double RO = rounded(((1 - ext(e2)) * a) / powl(term, 1.5L));
    const ext sa = sinl(alpha), ca = cosl(alpha);
    const ext tp = tanl(phi), cp = cosl(phi);
    const ext sin2a = sinl(2 * ext(alpha)), sin3a = sinl(3 * ext(alpha));

    const double P1 = rounded((ca * sg) / RO);
    const double P2 = rounded(((sg * sg) * tp) / ((ext(RO) * 2) * N));
    const double P3 = rounded((sa * sa) + (k * (cp * cp)) * (ca * ca));
    const double P4 = rounded(((sa * sa) * ca) / ((ext(RO) * 6) * (ext(N) * N)));
    const double P5 = rounded(3 * (tp * tp) + 1);
    const double phi1 = rounded(((ext(P1) + phi) - ext(P3) * P2) - (P4 * (sg * (sg * sg))) * P5);
    const double Q1 = rounded((sa * sg) / (cp * N));
    const double Q2 = rounded((((sg * sg) * tp) * sin2a) / (((ext(N) * N) * 2) * cp));
    const double Q3 = rounded((sg * (sg * sg)) / ((ext(N) * 6) * cp));
    const double Q4 = rounded((sin2a * ca) / (ext(RO) * N));
    const double Q5 = rounded((((tp * tp) * 2) * sin3a) / (ext(N) * N));
    const double lambda1 = rounded(((ext(Q1) + lambda) + Q2) + (ext(Q5) + Q4) * Q3);
    const double R1 = rounded(((tp * sg) * sa) / N);
    const double R2 = rounded((((sg * sg) * sa) * ca) / 2);
    const double R3 = rounded(1 / (ext(N) * RO));
    const double R4 = rounded(((tp * tp) / (ext(N) * N)) * 2);
    const double alpha1 = rounded((ext(R1) + alpha) + (ext(R4) + R3) * R2);

    lat = rounded(180 / ext(pi) * phi1);
    lon = rounded(180 / ext(pi) * lambda1);
    az = rounded(180 / ext(pi) * alpha1);
  }
  return {lat, lon, az};
}

}  // namespace bench
