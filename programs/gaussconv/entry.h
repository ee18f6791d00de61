// The two entry screens: zone, coordinates, and the confirmation loop; each
// ends with the conversion done and every result value set.
#pragma once

#include "values.h"

namespace gaussconv {

void inverseEntry(Values& v);
void directEntry(Values& v);

}  // namespace gaussconv
