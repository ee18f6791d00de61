// Fault detection through the floating-point exception flags. The flags are
// sticky: a program that computes nothing unsuitable never raises
// divide-by-zero, invalid or overflow, so any of them set means a fault
// happened at or before the statement that looks.
#include "numbers/arith.h"

#include <cfenv>
#include <cmath>

namespace numbers {

void throwFault(int error, Location where) { throw ArithmeticFault{error, where.line()}; }

thread_local constinit FaultHandler detail::faultHandler{throwFault};

void fault(int error, Location where) {
  std::feclearexcept(FE_ALL_EXCEPT);
  detail::faultHandler.handle(error, where);
  throwFault(error, where);  // a handler that returns
}

void checkFaults(Location where) {
  const int raised = std::fetestexcept(FE_DIVBYZERO | FE_INVALID | FE_OVERFLOW);
  if (raised == 0) return;
  // 0 / 0 raises "invalid"; square roots, logarithms and powers of unsuitable
  // values are refused before they compute, so "invalid" here is 0 / 0.
  if (raised & (FE_DIVBYZERO | FE_INVALID)) fault(kDivisionByZero, where);
  fault(kOverflow, where);
}

constexpr int kFaultFlags = FE_DIVBYZERO | FE_INVALID | FE_OVERFLOW;

bool faultRaised() { return std::fetestexcept(kFaultFlags) != 0; }

int faultFlags() { return std::fetestexcept(kFaultFlags); }

void resetFaults(int flags) {
  std::feclearexcept(FE_ALL_EXCEPT);
  if (flags != 0) std::feraiseexcept(flags);
}

float storeFloat(ext value, Location where) {
  float rounded = static_cast<float>(value);
  detail::settle(rounded);
  if (detail::faultHandler.atEachStore) checkFaults(where);
  return rounded;
}

ext sqrt(ext x, Location where) {
  if (x < 0) fault(kBadArgument, where);
  return std::sqrt(x);
}

ext log(ext x, Location where) {
  if (x <= 0) fault(kBadArgument, where);
  return std::log(x);
}

ext pow(ext base, ext exponent, Location where) {
  if (base < 0 && std::trunc(exponent) != exponent) fault(kBadArgument, where);
  return std::pow(base, exponent);
}

}  // namespace numbers
