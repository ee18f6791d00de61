// The angle conversion program: the menu of the seven units, the entry and
// result screens, and the keys that follow a result.
#pragma once

namespace angleconv {

void run();

}  // namespace angleconv
