#include "geodesy/slope.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "numbers/format.h"

namespace geodesy::slope {
namespace {

std::string masked(const char* mask, double value) { return numbers::formatMasked(mask, {value}); }

TEST(FromInclination, SlopesAndCoefficient) {
  struct Case {
    double incl;
    const char* coef;
    const char* slope;
    const char* pct;
    const char* perMille;
  };
  const Case cases[] = {
      {45, "   1.414214", "    1.000 valore assoluto", "  100.000 valore percentuale",
       " 1000.000 valore millesimale"},
      {0, "   1.000000", "    0.000 valore assoluto", "    0.000 valore percentuale",
       "    0.000 valore millesimale"},
      {-10, "   1.015427", "   -0.176 valore assoluto", "  -17.633 valore percentuale",
       " -176.327 valore millesimale"},
      // The per-mille value no longer fits its field; the percent one does.
      {89, "  57.298688", "   57.290 valore assoluto", " 5728.996 valore percentuale",
       " %57289.96162947173  valore millesimale"},
  };
  for (const Case& c : cases) {
    const SlopeResult r = fromInclination(c.incl);
    EXPECT_EQ(masked(" ###.######", r.coef), c.coef) << c.incl;
    EXPECT_EQ(masked(" ####.### valore assoluto", r.slope), c.slope) << c.incl;
    EXPECT_EQ(masked(" ####.### valore percentuale", r.slopePct), c.pct) << c.incl;
    EXPECT_EQ(masked(" ####.### valore millesimale", r.slopePerMille), c.perMille) << c.incl;
  }
}

// The program's pi is a little short: 45 degrees fall just below a slope of
// 1, and a slope of 100 percent just above 45 degrees.
TEST(ShortPi, ShowsInTheLastDigits) {
  EXPECT_NEAR(fromInclination(45).slope, 0.9999999999996, 5e-14);
  EXPECT_LT(fromInclination(45).slope, 1);
  EXPECT_NEAR(fromSlope(100).inclOut, 45.00000000001, 5e-12);
  EXPECT_GT(fromSlope(100).inclOut, 45);
}

TEST(FromSlope, InclinationAndCoefficient) {
  struct Case {
    double slopeIn;
    const char* incl;
    const char* coef;
  };
  const Case cases[] = {
      {100, "  45.000000", "   1.414214"},
      {-50, " -26.565051", "   1.118034"},
      {0, "   0.000000", "   1.000000"},
  };
  for (const Case& c : cases) {
    const InclinationResult r = fromSlope(c.slopeIn);
    EXPECT_EQ(masked(" ###.######", r.inclOut), c.incl) << c.slopeIn;
    EXPECT_EQ(masked(" ###.######", r.coef), c.coef) << c.slopeIn;
  }
}

// Near 90 degrees the slope is huge but finite, never a fault.
TEST(FromInclination, NinetyDegreesStaysFinite) {
  const SlopeResult r = fromInclination(90);
  EXPECT_TRUE(std::isfinite(r.slopePerMille));
  EXPECT_GT(r.slope, 1e11);
}

}  // namespace
}  // namespace geodesy::slope
