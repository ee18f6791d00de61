// The results screen of both directions, key line on row 22.
#pragma once

#include "values.h"

namespace gaussconv {

void showResults(const Values& v);

}  // namespace gaussconv
