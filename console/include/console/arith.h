// Arithmetic of the programs, with fault detection.
//
// Formulas are written with `ext` (a 64-bit significand) and rounded to the
// program's type when they are stored in a named quantity:
//
//     double e2 = store((2 - ext(s)) * s);
//
// Faults are noticed through the floating-point exception flags, which stay
// set once raised: `store` (and every console operation) looks at them, so a
// division by zero, 0 / 0 or an overflow ends the program with the fault report
// while the statement that computed the value runs. The checked functions
// below refuse their unsuitable arguments before computing.
//
// Never convert a double to an integer type with a cast for a value that may be
// out of the integer's range: that raises the "invalid" flag, which reads as a
// fault. Use std::trunc, std::floor or std::nearbyint on the floating value.
#pragma once

#include <cfenv>
#include <source_location>

namespace console {

using ext = long double;
using Location = std::source_location;

// Ends the program with the fault report if an arithmetic fault has occurred
// since the program started: division by zero or 0 / 0 (error 11), overflow
// (error 6).
void checkFaults(Location where = Location::current());

namespace detail {
// While a FaultsAsErrors is alive: faults throw ArithmeticFault, and `store`
// leaves the flags for the caller's checkFaults once the problem is computed.
extern bool faultsAreErrors;

// Keeps the compiler from moving the rounding of `x` past the flag test.
template <class T>
inline void settle(T& x) {
  asm volatile("" : "+m"(x) : : "memory");
}
}  // namespace detail

// Rounds to double, then checks for a fault (error 11 or 6). Inline: the
// formulas store every named quantity.
inline double store(ext value, Location where = Location::current()) {
  double rounded = static_cast<double>(value);
  detail::settle(rounded);
  if (!detail::faultsAreErrors) checkFaults(where);
  return rounded;
}

// Rounds to single precision, then checks for a fault; a value beyond the
// single-precision range is an overflow (error 6).
float storeFloat(ext value, Location where = Location::current());

// Clears every exception flag, as feclearexcept(FE_ALL_EXCEPT) does, at a
// fraction of its cost: for a caller that computes one problem after another.
inline void clearFaultFlags() {
#if defined(__x86_64__) || defined(__i386__)
  unsigned csr;
  asm volatile("fnclex\n\tstmxcsr %0" : "=m"(csr) : : "memory");
  csr &= ~0x3fu;
  asm volatile("ldmxcsr %0" : : "m"(csr) : "memory");
#else
  std::feclearexcept(FE_ALL_EXCEPT);
#endif
}

// The least magnitude that rounds to an infinity in single precision: halfway
// between the largest single and 2^128. A typed number this large cannot be
// held in single precision.
inline constexpr double kSingleOverflow = 0x1.ffffffp127;

// Square root; a negative argument is error 5.
ext sqrt(ext x, Location where = Location::current());
// Natural logarithm; zero or a negative argument is error 5.
ext log(ext x, Location where = Location::current());
// Power; a negative base with an exponent that is not whole is error 5.
ext pow(ext base, ext exponent, Location where = Location::current());
// Arc sine and arc cosine; an argument beyond [-1, 1] is error 5.
ext asin(ext x, Location where = Location::current());
ext acos(ext x, Location where = Location::current());

// Ends the program with the fault report for `error` at `where`; while a
// FaultsAsErrors is alive it throws ArithmeticFault instead.
[[noreturn]] void fault(int error, Location where = Location::current());

// An arithmetic fault that did not end the program: error 11, 6 or 5 and the
// source line where it was noticed.
struct ArithmeticFault {
  int error;
  unsigned line;
};

// While one of these is alive, a fault neither touches the screen nor ends
// the program: it throws ArithmeticFault, so that a caller computing many
// independent problems (one per input line) can refuse one and go on. Then
// `store` does not look at the flags: the caller clears them before each
// problem and calls checkFaults after it.
class FaultsAsErrors {
 public:
  FaultsAsErrors();
  ~FaultsAsErrors();
  FaultsAsErrors(const FaultsAsErrors&) = delete;
  FaultsAsErrors& operator=(const FaultsAsErrors&) = delete;

 private:
  bool before_;
};

}  // namespace console
