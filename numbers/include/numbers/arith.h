// Arithmetic of the programs, with fault detection.
//
// Formulas are written with `ext` (a 64-bit significand) and rounded to the
// program's type when they are stored in a named quantity:
//
//     double e2 = store((2 - ext(s)) * s);
//
// Faults are noticed through the floating-point exception flags, which stay
// set once raised: `store` (and every console operation) looks at them, so a
// division by zero, 0 / 0 or an overflow goes to the fault handler while the
// statement that computed the value runs: on the screens the fault report ends
// the program, in batch use the line is refused. The checked functions below
// refuse their unsuitable arguments before computing.
//
// Never convert a double to an integer type with a cast for a value that may be
// out of the integer's range: that raises the "invalid" flag, which reads as a
// fault. Use std::trunc, std::floor or std::nearbyint on the floating value.
#pragma once

#include <cfenv>
#include <cstdint>
#include <cstring>
#include <limits>
#include <source_location>

namespace numbers {

using ext = long double;
#ifdef __cpp_lib_source_location
using Location = std::source_location;
#else
// The same place of a statement where the standard library has no
// std::source_location for this compiler (clang 14 on libstdc++ 12, which
// builds the fuzz targets): from the builtins it is made of.
struct Location {
  static constexpr Location current(const char* file = __builtin_FILE(),
                                    const char* function = __builtin_FUNCTION(),
                                    unsigned line = __builtin_LINE()) {
    return {file, function, line};
  }
  constexpr const char* file_name() const { return file_; }
  constexpr const char* function_name() const { return function_; }
  constexpr unsigned line() const { return line_; }
  const char* file_;
  const char* function_;
  unsigned line_;
};
#endif

// The fault numbers: division by zero or 0 / 0, overflow, and an unsuitable
// argument (of a square root, logarithm or power, or of a console operation).
inline constexpr int kDivisionByZero = 11;
inline constexpr int kOverflow = 6;
inline constexpr int kBadArgument = 5;

// Where a fault goes. `handle` receives the fault number and the place where
// the fault was noticed, and does not return: it throws. With `atEachStore`
// false, `store` leaves the flags alone: for a caller that clears them before
// each problem and calls checkFaults once after it.
struct FaultHandler {
  void (*handle)(int error, Location where);
  bool atEachStore = true;
};

// The handler a program starts with: throws ArithmeticFault.
[[noreturn]] void throwFault(int error, Location where);

namespace detail {
extern thread_local constinit FaultHandler faultHandler;  // the one in force on this thread

// Keeps the compiler from moving the rounding of `x` past the flag test.
template <class T>
inline void settle(T& x) {
  asm volatile("" : "+m"(x) : : "memory");
}
}  // namespace detail

// Puts `handler` in force while it is alive, then the one before it again.
// The screens put their fault report in force; the batch driver a
// FaultsAsErrors (below).
class UseFaultHandler {
 public:
  explicit UseFaultHandler(FaultHandler handler) : before_(detail::faultHandler) {
    detail::faultHandler = handler;
  }
  ~UseFaultHandler() { detail::faultHandler = before_; }
  UseFaultHandler(const UseFaultHandler&) = delete;
  UseFaultHandler& operator=(const UseFaultHandler&) = delete;

 private:
  FaultHandler before_;
};

// Hands a fault (error 11, overflow error 6) to the handler if an arithmetic
// fault has occurred since the flags were last cleared.
void checkFaults(Location where = Location::current());

// Rounds to double, then checks for a fault (error 11 or 6). Inline: the
// formulas store every named quantity.
inline double store(ext value, Location where = Location::current()) {
  double rounded = static_cast<double>(value);
  detail::settle(rounded);
  if (detail::faultHandler.atEachStore) checkFaults(where);
  return rounded;
}

// Rounds to single precision, then checks for a fault; a value beyond the
// single-precision range is an overflow (error 6).
float storeFloat(ext value, Location where = Location::current());

// The digits of every formula are those of the x87 extended format, whose
// flags the x87 and SSE instructions here clear: the suite builds for x86.
static_assert(std::numeric_limits<ext>::digits == 64, "ext must be the x87 extended format");

// Clears every exception flag, as feclearexcept(FE_ALL_EXCEPT) does, at a
// fraction of its cost: for a caller that computes one problem after another.
inline void clearFaultFlags() {
  unsigned csr;
  asm volatile("fnclex\n\tstmxcsr %0" : "=m"(csr) : : "memory");
  csr &= ~0x3fu;
  asm volatile("ldmxcsr %0" : : "m"(csr) : "memory");
}

// The least magnitude that rounds to an infinity in single precision: halfway
// between the largest single and 2^128. A typed number this large cannot be
// held in single precision.
inline constexpr double kSingleOverflow = 0x1.ffffffp127;

// For a block of statements computed unchecked, the flags tested once at its
// end: whether a fault flag (division by zero, 0 / 0, overflow, an unsuitable
// argument) is raised once `results`, the block's outcome, has been computed.
// When one is raised, put the flags back as they were before the block
// (faultFlags, resetFaults: none when every statement before it was checked;
// when `store` does not check, they may be raised already) and compute the block
// again in its checked form, which names the statement where a fault arises.
bool faultRaised();
template <class T>
bool faultRaisedBy(const T& results) {
  asm volatile("" : : "m"(results) : "memory");  // the block is done before the test
  return faultRaised();
}
int faultFlags();
void resetFaults(int flags);
// The values a block starts from, made to look changed here, so that none of
// its work is moved before the flags were read.
template <class... T>
void blockStartsFrom(T&... inputs) {
  (..., [](auto& input) { asm volatile("" : "+m"(input)); }(inputs));
}

// How far the low 11 bits of `x` lie from the halfway point between two
// doubles, in units in its last place: the extended format keeps 64
// significand bits, a double 53, and 1024 of the low 11 is the halfway point.
// -1 outside the range of normal doubles: near the overflow threshold and
// among subnormals the rounding falls elsewhere.
inline int unitsFromHalfway(ext x) {
  std::uint64_t significand;
  std::uint16_t signAndExponent;
  std::memcpy(&significand, &x, sizeof significand);
  std::memcpy(&signAndExponent, reinterpret_cast<const char*>(&x) + sizeof significand,
              sizeof signAndExponent);
  const int exponent = (signAndExponent & 0x7FFF) - 16383;  // zero, NaN, infinity fall outside
  if (exponent < -1021 || exponent >= 1023) return -1;
  const int low = static_cast<int>(significand & 0x7FF);
  return low > 1024 ? low - 1024 : 1024 - low;
}

// Whether every value within `units` units in the last place of `x` rounds to
// the same double as `x` does. What lets a cheaper form of a value be used
// when it differs from the exact form by at most `units` units.
inline bool roundsAlikeWithin(ext x, int units) { return unitsFromHalfway(x) > units; }

// Square root; a negative argument is error 5.
ext sqrt(ext x, Location where = Location::current());
// Natural logarithm; zero or a negative argument is error 5.
ext log(ext x, Location where = Location::current());
// Power; a negative base with an exponent that is not whole is error 5.
ext pow(ext base, ext exponent, Location where = Location::current());

// Hands the fault `error` at `where` to the handler in force, the flags
// cleared first.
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
class FaultsAsErrors : UseFaultHandler {
 public:
  FaultsAsErrors() : UseFaultHandler({throwFault, false}) {}
};

}  // namespace numbers
