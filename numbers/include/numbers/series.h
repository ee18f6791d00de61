// A truncated power series in extended arithmetic, by Horner's rule:
// c[0] + z (c[1] + z (c[2] + ... + z c[N-1])), each step rounding once.
#pragma once

#include <cstddef>

#include "numbers/arith.h"

namespace numbers {

template <std::size_t N>
constexpr ext series(ext z, const ext (&c)[N]) {
  ext sum = c[N - 1];
  for (std::size_t i = N - 1; i-- > 0;) sum = c[i] + z * sum;
  return sum;
}

}  // namespace numbers
