// The inclination/slope program: its menu, redrawn in place after a refused
// entry, the two directions and the keys that follow a result.
#pragma once

namespace slopeconv {

void run();

}  // namespace slopeconv
