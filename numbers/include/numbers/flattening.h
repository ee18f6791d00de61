// A flattening as it is typed: below 1 the flattening itself, above 1 its
// inverse, as geodesists write it (298.257223563 for 1/298.257223563).
#pragma once

#include "numbers/arith.h"

namespace numbers {

inline double typedFlattening(double typed) { return typed > 1 ? store(1 / ext(typed)) : typed; }

}  // namespace numbers
