// The process side of a program: main() is `return console::runMain(flow);`.
#pragma once

#include "console/backend.h"

namespace console {

// Runs the flow on the real terminal; when standard input is not a terminal,
// reads the keys from it, draws nothing, and writes the final screen to
// standard output as 25 lines of UTF-8 text. Returns the exit status.
int runMain(Flow flow);

}  // namespace console
