// The quick radii against the checked ones, bit for bit: the power 1.5 of the
// meridian radius taken as x × √x only where that rounds alike. A few million
// samples by default; GEOSUITE_PROOF_SAMPLES asks for more.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <random>

#include "geodesy/ellipsoid.h"

namespace {

using ext = long double;

long samples(long usual) {
  const char* asked = std::getenv("GEOSUITE_PROOF_SAMPLES");
  return asked != nullptr ? std::atol(asked) : usual;
}

TEST(QuickRadii, MeridianQuotientAsThePower) {
  std::mt19937_64 random(1);
  std::uniform_real_distribution<double> unit(1, 2);
  std::uniform_int_distribution<int> exponent(-80, 80);
  std::uniform_real_distribution<double> flattening(0.0033, 0.0034);
  const long n = samples(3000000);
  long quick = 0;
  for (long i = 0; i < n; ++i) {
    // Half of the terms as the catalogue's ellipsoids make them, half anywhere.
    ext term, numerator;
    if (i % 2 == 0) {
      const double s = flattening(random), e2 = (2 - s) * s;
      term = 1 - ext(unit(random) - 1) * e2;
      numerator = (1 - ext(e2)) * (6378000 + 1000 * unit(random));
    } else {
      term = std::ldexp(ext(unit(random)), exponent(random));
      numerator = std::ldexp(ext(unit(random)), exponent(random));
    }
    const double exact = static_cast<double>(numerator / std::pow(term, ext(1.5)));
    const ext cheap = numerator / (term * std::sqrt(term));
    quick += static_cast<double>(cheap) == exact;
    ASSERT_EQ(geodesy::quickMeridianQuotient(numerator, term), exact)
        << static_cast<double>(numerator) << " / " << static_cast<double>(term) << "^1.5";
  }
  std::printf("%ld samples, x * sqrt(x) rounds as the power in %.4f %% of them\n", n,
              100.0 * static_cast<double>(quick) / static_cast<double>(n));
}

TEST(QuickRadii, BothRadiiAsTheCheckedOnes) {
  std::mt19937_64 random(2);
  std::uniform_real_distribution<double> latitude(-3.2, 3.2);
  const long n = samples(1000000);
  for (long i = 0; i < n; ++i) {
    const geodesy::Ellipsoid& e = geodesy::ellipsoidCatalogue[i % 8];
    const double e2 = geodesy::eccentricitySquared(e.s), phi = latitude(random);
    const geodesy::Radii checked = geodesy::radiiOfCurvature(e.a, e2, phi);
    const geodesy::Radii quick = geodesy::quickRadiiOfCurvature(e.a, e2, std::sin(ext(phi)));
    ASSERT_EQ(quick.N, checked.N) << e.name << " " << phi;
    ASSERT_EQ(quick.RO, checked.RO) << e.name << " " << phi;
  }
}

}  // namespace
