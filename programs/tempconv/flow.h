// The temperature conversion program: its menu, the five conversion screens
// and the keys that follow a conversion.
#pragma once

namespace tempconv {

void run();

}  // namespace tempconv
