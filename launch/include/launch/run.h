// The process side of a program: main() is
//     return launch::runMain(flow, argc, argv, {"name", name::help::kUsage, &batchProgram});
#pragma once

#include "screen/backend.h"
#include "batch/batch.h"

namespace launch {

// What --help and --version say about a program.
struct ProgramInfo {
  const char* name;         // the program's name, as typed to start it
  language::Texts usage;    // what --help prints before the batch part (NAME_help.h)
  const batch::Program* batch = nullptr;  // its table for batch use (-b)
};

// Runs the flow on the real terminal; when standard input is not a terminal,
// reads the keys from it, draws nothing, and writes the final screen to
// standard output as 25 lines of UTF-8 text. Returns the exit status.
int runMain(console::Flow flow);

// The same after a look at the command line: no argument runs the flow as
// above; "-h" or "--help" prints the usage text and "--version" the suite's version
// on standard output and return 0 without touching the terminal; any other
// argument is named in one line on standard error, with status 2. With -b
// (or --batch) among the arguments the program runs as a line filter.
int runMain(console::Flow flow, int argc, char** argv, const ProgramInfo& info);

}  // namespace launch
