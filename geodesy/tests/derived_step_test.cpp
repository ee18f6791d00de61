// The stored quantities of a step that use the tangent or the sines of 2α and
// 3α, computed from the derived values (DerivedForm) against the same
// quantities from the library's own values: each is either refused (NaN, the
// step is computed again) or the same double. A few million angles by
// default; GEOSUITE_PROOF_SAMPLES asks for more.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>

#include "../src/step_forms.h"

namespace {

using numbers::ext;
using geodesy::DerivedForm;
using geodesy::QuickForm;

long samples(long usual) {
  const char* asked = std::getenv("GEOSUITE_PROOF_SAMPLES");
  return asked != nullptr ? std::atol(asked) : usual;
}

// The step's statements that use tp, sin2a or sin3a, in the step's own words:
// P2, P5, Q2, Q4, Q5, R1, R4.
template <class Form>
std::array<double, 7> guardedParts(double phi, double alpha, double sigma, double N, double RO) {
  const auto [sp, cp] = geodesy::sinCos(phi);
  const auto [sa, ca] = geodesy::sinCos(alpha);
  const auto tp = Form::tan(phi, sp, cp);
  const auto [sin2a, sin3a] = Form::multipleSines(alpha, sa, ca);
  const ext sg = sigma;
  return {
      Form::store(((sg * sg) * tp) / ((ext(RO) * 2) * N)),
      Form::store(3 * (tp * tp) + 1),
      Form::store((((sg * sg) * tp) * sin2a) / (((ext(N) * N) * 2) * cp)),
      Form::store((sin2a * ca) / (ext(RO) * N)),
      Form::store((((tp * tp) * 2) * sin3a) / (ext(N) * N)),
      Form::store(((tp * sg) * sa) / N),
      Form::store(((tp * tp) / (ext(N) * N)) * 2),
  };
}

TEST(DerivedStep, PartsAsFromTheLibrarysValues) {
  std::mt19937_64 random(3);
  // Latitudes beyond ±90° too (later steps reach them), azimuths up to two
  // turns either way, distances either way.
  std::uniform_real_distribution<double> latitude(-2.5, 2.5), azimuth(-12.6, 12.6),
      distance(-100000, 100000), radius(6.33e6, 6.41e6);
  const long n = samples(1000000);
  std::array<long, 7> refused{};
  for (long i = 0; i < n; ++i) {
    const double phi = latitude(random), alpha = azimuth(random), sigma = distance(random);
    const double N = radius(random), RO = radius(random);
    const auto library = guardedParts<QuickForm>(phi, alpha, sigma, N, RO);
    const auto derived = guardedParts<DerivedForm>(phi, alpha, sigma, N, RO);
    for (std::size_t q = 0; q < library.size(); ++q) {
      if (std::isnan(derived[q])) {
        ++refused[q];
        continue;
      }
      ASSERT_EQ(derived[q], library[q]) << "part " << q << " phi " << phi << " alpha " << alpha;
    }
  }
  std::printf("%ld angles; parts refused, in %%:", n);
  for (long r : refused) std::printf(" %.3f", 100.0 * static_cast<double>(r) / static_cast<double>(n));
  std::printf("\n");
}

// One call for both: the same bits as the library's sine and cosine, for
// angles of every size and sign.
TEST(DerivedStep, SineAndCosineInOneCall) {
  std::mt19937_64 random(4);
  std::uniform_real_distribution<double> unit(-1, 1);
  std::uniform_int_distribution<int> exponent(-30, 40);
  const long n = samples(1000000);
  for (long i = 0; i < n; ++i) {
    const double x = i < 2 ? (i == 0 ? 0.0 : -0.0) : std::ldexp(unit(random), exponent(random));
    const auto [s, c] = geodesy::sinCos(x);
    const ext sl = std::sin(ext(x)), cl = std::cos(ext(x));
    ASSERT_EQ(std::memcmp(&s, &sl, 10), 0) << x;
    ASSERT_EQ(std::memcmp(&c, &cl, 10), 0) << x;
  }
}

}  // namespace
