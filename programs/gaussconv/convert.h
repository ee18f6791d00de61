// One conversion of either direction on the values of a results screen: the
// entry screens and batch use both compute through these.
#pragma once

#include "values.h"

namespace gaussconv {

// From `coordE`, `coordN` and `longMC`: `lat`, `longRel`, `longGw` and the time zone.
void convertInverse(Values& v);

// From `lat`, `longGw` and `longMC`: `longRel`, `coordE`, `coordN` and the time zone.
void convertDirect(Values& v);

}  // namespace gaussconv
