// The quick sine, cosine and tangent: wherever their bound says the value
// rounds to the library's double, it must; the sweep crowds the arguments
// around every multiple of a quarter of pi up to the reach, where the
// remainder changes quadrant or cancels to almost nothing.
#include "numbers/quick_trig.h"

#include <gtest/gtest.h>

#include <cmath>

namespace numbers {
namespace {

constexpr ext kQuarterPi = 0xc90fdaa22168c235p-64L;

struct Tally {
  long accepted = 0, total = 0;
  void check(const Estimate& quick, ext library, const char* what, ext x) {
    ++total;
    if (!roundsAlike(quick)) return;
    ++accepted;
    EXPECT_EQ(static_cast<double>(quick.value), static_cast<double>(library))
        << what << " of " << static_cast<double>(x) << " (bound " << static_cast<double>(quick.bound)
        << ")";
  }
};

void checkAt(ext x, Tally& tally) {
  const auto [s, c] = quickSinCos(x);
  tally.check(s, std::sin(x), "sincos: sine", x);
  tally.check(c, std::cos(x), "sincos: cosine", x);
  tally.check(quickSin(x), std::sin(x), "sine", x);
  tally.check(quickCos(x), std::cos(x), "cosine", x);
  tally.check(quickTan(x), std::tan(x), "tangent", x);
  tally.check(derivedTangent(s, c), std::tan(x), "tangent from sincos", x);
  tally.check(doubleAngleSine(s, c), std::sin(2 * x), "sine of twice", x);
  const double d = static_cast<double>(x);  // three times a double is exact
  if (d == x) tally.check(tripleAngleSine(s), std::sin(3 * x), "sine of three times", x);
}

TEST(QuickTrig, MatchesTheLibraryWhereverTheBoundAccepts) {
  Tally tally;
  for (int quarter = -256; quarter <= 256; ++quarter) {
    const ext centre = quarter * kQuarterPi;
    for (int i = -600; i <= 600; ++i) {
      // Offsets from a few units of the centre's last place out to a tenth.
      const ext offset = std::copysign(std::ldexp(ext(1), -64 + std::abs(i) / 10) *
                                           (1 + (std::abs(i) % 10) / ext(10)),
                                       ext(i));
      checkAt(centre + offset, tally);
      checkAt(static_cast<double>(centre + offset), tally);  // a double, as most callers give
    }
  }
  EXPECT_GT(tally.accepted, tally.total / 2);
}

// Away from the zeros nearly every value is taken from the quick route, the
// series below a quarter of pi as beyond; at and beyond the reach, and for
// what is not a number, the library's value.
TEST(QuickTrig, AcceptsMostArgumentsAndLeavesTheRestToTheLibrary) {
  Tally tally;
  for (int i = 0; i < 200000; ++i) checkAt(0.8L + i * (63 / ext(200000)), tally);
  EXPECT_GT(tally.accepted, tally.total * 95 / 100);
  Tally small;
  for (int i = -100000; i <= 100000; ++i) checkAt(i * (kQuarterPi / 100000), small);
  EXPECT_GT(small.accepted, small.total * 95 / 100);

  for (const ext x : {ext(65), ext(-1e6)}) {
    EXPECT_EQ(quickSin(x).value, std::sin(x)) << static_cast<double>(x);
    EXPECT_EQ(quickTan(x).value, std::tan(x)) << static_cast<double>(x);
    EXPECT_EQ(quickSin(x).bound, 0) << static_cast<double>(x);
  }
  EXPECT_TRUE(std::isnan(quickSin(INFINITY).value));
  EXPECT_FALSE(roundsAlike(quickCos(NAN)));
}

}  // namespace
}  // namespace numbers
