// One conversion of either direction on the values of a results screen: the
// entry screens and batch use both compute through these.
#pragma once

#include "geodesy/gauss_constants.h"
#include "values.h"

namespace gaussconv {

// From `coordE`, `coordN` and `longMC`: `lat`, `longRel`, `longGw` and, when
// `timeZone`, the time zone (only the results screen shows it).
// `east` is the false easting of the grid.
void convertInverse(Values& v, bool timeZone = true, double east = geodesy::falseEasting);

// From `lat`, `longGw` and `longMC`: `longRel`, `coordE`, `coordN` and, when
// `timeZone`, the time zone.
void convertDirect(Values& v, bool timeZone = true, double east = geodesy::falseEasting);

}  // namespace gaussconv
