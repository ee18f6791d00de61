// Flags raised inside the guard are not ours; ours, in the x87 status word or
// in MXCSR, read the same after it; the rounding, the precision and the traps
// come back as they were, whatever the foreign code did to them.
#include "numbers/foreign_arithmetic.h"

#include <gtest/gtest.h>

#include <cfenv>
#include <cstdint>

namespace numbers {
namespace {

volatile double sseZero = 0, sseOne = 1, sseHuge = 1e308;
volatile long double x87Zero = 0, x87One = 1, x87Huge = 1e4900L;
volatile double sseSink;
volatile long double x87Sink;

void sseDivideByZero() { sseSink = sseOne / sseZero; }
void sseInvalid() { sseSink = sseZero / sseZero; }
void sseInexact() { sseSink = sseOne / 3; }
void x87DivideByZero() { x87Sink = x87One / x87Zero; }
void x87Overflow() { x87Sink = x87Huge * x87Huge; }
void x87Inexact() { x87Sink = x87One / 3; }

std::uint16_t x87Control() {
  std::uint16_t control;
  asm volatile("fnstcw %0" : "=m"(control));
  return control;
}

void doubleX87Precision() {
  const std::uint16_t control = (x87Control() & ~0x300) | 0x200;
  asm volatile("fldcw %0" : : "m"(control));
}

struct Step {
  const char* name;
  void (*run)();
  int flags;  // what it raises
};

TEST(ForeignArithmetic, KeepsOursAndDropsTheirs) {
  const Step ours[] = {
      {"nothing", [] {}, 0},
      {"x87 inexact", x87Inexact, FE_INEXACT},
      {"SSE inexact", sseInexact, FE_INEXACT},
      {"x87 overflow", x87Overflow, FE_OVERFLOW | FE_INEXACT},
      {"SSE division by zero", sseDivideByZero, FE_DIVBYZERO},
      {"SSE invalid, x87 inexact", [] { sseInvalid(), x87Inexact(); }, FE_INVALID | FE_INEXACT},
  };
  const Step theirs[] = {
      {"nothing", [] {}, 0},
      {"x87 division by zero", x87DivideByZero, 0},
      {"SSE invalid", sseInvalid, 0},
      {"x87 and SSE inexact", [] { x87Inexact(), sseInexact(); }, 0},
      {"clears the flags", [] { std::feclearexcept(FE_ALL_EXCEPT); }, 0},
      {"rounds upward", [] { std::fesetround(FE_UPWARD), sseInexact(); }, 0},
      {"x87 at double precision", doubleX87Precision, 0},
  };
  const std::uint16_t control = x87Control();
  for (const Step& mine : ours)
    for (const Step& foreign : theirs) {
      std::feclearexcept(FE_ALL_EXCEPT);
      mine.run();
      {
        const ForeignArithmetic guard;
        // The foreign code starts with none of our fault flags in view.
        EXPECT_EQ(std::fetestexcept(FE_DIVBYZERO | FE_INVALID | FE_OVERFLOW), 0)
            << mine.name << " / " << foreign.name;
        foreign.run();
      }
      EXPECT_EQ(std::fetestexcept(FE_ALL_EXCEPT), mine.flags)
          << mine.name << " / " << foreign.name;
      EXPECT_EQ(std::fegetround(), FE_TONEAREST) << mine.name << " / " << foreign.name;
      EXPECT_EQ(x87Control(), control) << mine.name << " / " << foreign.name;
      std::fesetround(FE_TONEAREST);
      asm volatile("fldcw %0" : : "m"(control));
    }
  std::feclearexcept(FE_ALL_EXCEPT);
}

// With a trap unmasked the foreign code's division by zero does not trap
// (the test would end by SIGFPE), and the trap is back after it.
TEST(ForeignArithmetic, HoldsAnUnmaskedTrap) {
  std::feclearexcept(FE_ALL_EXCEPT);
  feenableexcept(FE_DIVBYZERO);
  {
    const ForeignArithmetic guard;
    sseDivideByZero();
    x87DivideByZero();
  }
  EXPECT_EQ(fegetexcept(), FE_DIVBYZERO);
  fedisableexcept(FE_ALL_EXCEPT);
  EXPECT_EQ(std::fetestexcept(FE_ALL_EXCEPT), 0);
}

}  // namespace
}  // namespace numbers
