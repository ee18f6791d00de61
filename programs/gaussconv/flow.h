// The Gauss conversion program: menu, entry screens, results.
#pragma once

namespace gaussconv {

// The whole program, from the title screen to its end.
void run();

}  // namespace gaussconv
