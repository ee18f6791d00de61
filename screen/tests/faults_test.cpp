// The fault report: each kind of fault, its error number, the line it shows
// and how the program ends.
#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>
#include <string>

#include "numbers/arith.h"
#include "screen/console.h"
#include "harness/testing.h"

namespace console {

using numbers::ext;
using numbers::faultFlags;
using numbers::faultRaised;
using numbers::faultRaisedBy;
using numbers::kExitFault;
using numbers::kExitNormal;
using numbers::resetFaults;
using numbers::roundsAlikeWithin;
using numbers::store;
using numbers::storeFloat;

namespace {

using harness::run;

volatile double zero = 0;
volatile double huge = 1e308;
unsigned faultLine;  // the source line of the statement that faults

// Each flow prints a line, then faults on one statement.
struct FaultCase {
  const char* name;
  Flow flow;
  int error;
};

const FaultCase kCases[] = {
    {"DivisionByZero", [] { faultLine = __LINE__; store(ext(1) / zero); }, 11},
    {"ZeroByZero", [] { faultLine = __LINE__; store(ext(zero) / zero); }, 11},
    {"Overflow", [] { faultLine = __LINE__; store(ext(huge) * 10); }, 6},
    {"FloatOverflow", [] { faultLine = __LINE__; storeFloat(ext(huge) / 1e269); }, 6},
    {"SqrtOfNegative", [] { faultLine = __LINE__; numbers::sqrt(-1); }, 5},
    {"LogOfZero", [] { faultLine = __LINE__; numbers::log(zero); }, 5},
    {"LogOfNegative", [] { faultLine = __LINE__; numbers::log(-1); }, 5},
    {"NegativeBaseFractionalPower", [] { faultLine = __LINE__; numbers::pow(-8, 0.5); }, 5},
    {"ForegroundAbove31", [] { faultLine = __LINE__; setColors(32, 1); }, 5},
    {"BackgroundAbove15", [] { faultLine = __LINE__; setColors(1, 16); }, 5},
    {"NegativeColour", [] { faultLine = __LINE__; setColors(-1, std::nullopt); }, 5},
    {"RowBeyond25", [] { faultLine = __LINE__; locate(26, 1); }, 5},
    {"ColumnBeyond80", [] { faultLine = __LINE__; locate(1, 81); }, 5},
    {"RowZero", [] { faultLine = __LINE__; locate(0); }, 5},
    // A fault in a value that is never stored shows at the next operation.
    {"NoticedByNextOperation", [] { volatile double q = 1 / zero; (void)q; faultLine = __LINE__; newLine(); }, 11},
};

void PrintTo(const FaultCase& c, std::ostream* os) { *os << c.name; }

class Fault : public ::testing::TestWithParam<FaultCase> {};

TEST_P(Fault, ReportShowsErrorAndLineThenEnds) {
  const Flow faulting = GetParam().flow;
  const auto result = run([&faulting] {
    setColors(15, 1);
    clearScreen();
    printText("before");
    faulting();
    printText("after");
  }, "");
  EXPECT_EQ(result.status, kExitFault);
  EXPECT_EQ(result.screen.rowText(1), "before");
  EXPECT_EQ(result.screen.rowText(2), "Error " + std::to_string(GetParam().error) +
                                          "  at pgm-ctr: " + std::to_string(faultLine));
  EXPECT_EQ(result.screen.at(2, 1).attr, (Attr{7, 0, false}));
  EXPECT_EQ(result.screen.at(2, 40).attr, (Attr{15, 1, false}));
  EXPECT_EQ(result.screen.rowText(3), "");
  EXPECT_EQ(std::fetestexcept(FE_DIVBYZERO | FE_INVALID | FE_OVERFLOW), 0);
}

INSTANTIATE_TEST_SUITE_P(Faults, Fault, ::testing::ValuesIn(kCases),
                         [](const auto& p) { return std::string(p.param.name); });

TEST(Faults, UnsuitableArgumentsJustInsideTheRangesAreFine) {
  const auto result = run([] {
    setColors(31, 15);
    locate(25, 80);
    locate(1, 1);
    printNumber(store(numbers::sqrt(0) + numbers::log(1) + numbers::pow(-8, 2)));
    printNumber(storeFloat(3.4e38L));
    store(ext(1e-300) * 1e-300);  // underflow is no fault
    endProgram();
  }, "");
  EXPECT_EQ(result.status, kExitNormal);
  EXPECT_EQ(result.screen.rowText(1), " 64  3.399999952144364E+038");
}

TEST(Faults, ReportOnRow24ScrollsLikeAnyOutput) {
  unsigned line = 0;
  const auto result = run([&line] {
    locate(24, 1);
    printText("last");
    line = __LINE__; locate(99);
  }, "");
  EXPECT_EQ(result.screen.rowText(23), "last");
  EXPECT_EQ(result.screen.rowText(24), "Error 5  at pgm-ctr: " + std::to_string(line));
}

// Whether a value lies far enough from a halfway point between two doubles
// that every value within so many units of it rounds alike.
TEST(Faults, RoundsAlikeWithin) {
  const long double one = 1, unit = 0x1p-63L;  // a unit in the last place of 1.x
  const long double half = one + 1024 * unit;   // halfway between 1 and the next double
  struct Case {
    long double x;
    int units;
    bool alike;
  } cases[] = {
      {one, 8, true},  {one + 3 * unit, 8, true},  {half, 8, false}, {half - 8 * unit, 8, false},
      {half - 9 * unit, 8, true}, {half + 9 * unit, 8, true}, {-(half + 8 * unit), 8, false},
      {0.0L, 0, false}, {0x1p-1030L, 0, false}, {0x1p1023L, 0, false}, {0x1p1022L, 0, true},
      {INFINITY, 0, false}, {NAN, 0, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(roundsAlikeWithin(c.x, c.units), c.alike) << static_cast<double>(c.x);
  }
}

// A block computed unchecked: its flag is seen once, and the flags go back to
// what they were before it for the checked form to compute it again.
TEST(Faults, RaisedByABlockThenPutBack) {
  const int before = faultFlags();
  EXPECT_EQ(before, 0);
  const double quotient = 1 / zero;
  EXPECT_TRUE(faultRaisedBy(quotient));
  resetFaults(before);
  EXPECT_FALSE(faultRaised());

  const double overflow = huge * 10;
  EXPECT_TRUE(faultRaisedBy(overflow));
  const int raised = faultFlags();
  EXPECT_TRUE(faultRaisedBy(1 / zero));
  resetFaults(raised);
  EXPECT_EQ(faultFlags(), FE_OVERFLOW);
  resetFaults(0);
}

}  // namespace
}  // namespace console
