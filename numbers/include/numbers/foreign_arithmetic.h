// The guard around a call into another library's code (PROJ's shifts, the
// exact geodesic and projection, the progress line's clock).
//
// That code's own floating-point work (an infinity it handles, a 0 / 0 it
// tests for) must neither read as a fault of ours nor trap, and the flags our
// arithmetic has raised must still be there after it: when the guard ends the
// exception flags read as they did when it began, and the rounding, precision
// and trap masks are as they were.
//
// Saving the whole environment (feholdexcept, fesetenv) takes some 100 ns a
// call, most of it in the x87 environment's store and load. The guard reads
// the x87 status and control words and MXCSR instead, and writes only what
// the foreign code changed; clearing the x87 flags (fnclex) alone costs 40 ns,
// so they are cleared only when the foreign code raised one of its own or
// ours must be put aside. Where ours were cleared they come back in MXCSR:
// the flags are read as the union of both (fetestexcept, our checks), so they
// read as before. Our fault flags pending (division by zero, invalid,
// overflow) are put aside while the foreign code runs, as before; inexact,
// underflow and denormal, which no check of ours reads, stay in view of it.
// With a trap unmasked the whole environment is saved, as before.
#pragma once

#include <cfenv>
#include <cstdint>

namespace numbers {

class ForeignArithmetic {
 public:
  ForeignArithmetic() {
    readState(status_, csr_, control_);
    if (trapsUnmasked()) {
      std::feholdexcept(&held_);
      return;
    }
    cleared_ = ((status_ | csr_) & kFaultBits) != 0;
    if (cleared_) clearAll(csr_);
  }
  ~ForeignArithmetic() {
    if (trapsUnmasked()) {
      std::fesetenv(&held_);
      return;
    }
    std::uint16_t status, control;
    std::uint32_t csr;
    readState(status, csr, control);
    const std::uint32_t oursX87 = status_ & kFlagBits;
    std::uint32_t want = csr_;
    if (cleared_ || (status & kFlagBits) != oursX87) {
      if (status & kFlagBits) asm volatile("fnclex" : : : "memory");
      want |= oursX87;  // ours, no longer in the x87 status word
    }
    if (csr != want) asm volatile("ldmxcsr %0" : : "m"(want) : "memory");
    if (control != control_) asm volatile("fldcw %0" : : "m"(control_) : "memory");
  }
  ForeignArithmetic(const ForeignArithmetic&) = delete;
  ForeignArithmetic& operator=(const ForeignArithmetic&) = delete;

 private:
  // The six exception flags, at the same bits of the x87 status word and of
  // MXCSR; the fault flags among them (invalid, division by zero, overflow);
  // the masks of the six traps in the x87 control word and in MXCSR.
  static constexpr std::uint32_t kFlagBits = 0x3f;
  static constexpr std::uint32_t kFaultBits = 0x0d;
  static constexpr std::uint32_t kX87Masks = 0x3f;
  static constexpr std::uint32_t kSseMasks = 0x1f80;

  static void readState(std::uint16_t& status, std::uint32_t& csr, std::uint16_t& control) {
    asm volatile("fnstsw %0\n\tstmxcsr %1\n\tfnstcw %2"
                 : "=m"(status), "=m"(csr), "=m"(control)
                 :
                 : "memory");
  }
  static void clearAll(std::uint32_t csr) {
    csr &= ~kFlagBits;
    asm volatile("fnclex\n\tldmxcsr %0" : : "m"(csr) : "memory");
  }
  bool trapsUnmasked() const {
    return (control_ & kX87Masks) != kX87Masks || (csr_ & kSseMasks) != kSseMasks;
  }

  std::uint16_t status_, control_;
  std::uint32_t csr_;
  bool cleared_ = false;
  std::fenv_t held_;
};

}  // namespace numbers
