// The command line of batch use: the driver's own options, the program's
// options and the files.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "batch/batch.h"

namespace console::batch {

struct CommandLine {
  bool batch = false;           // -b or --batch
  bool verbose = false;         // -v
  bool full = false;            // --full
  bool commaSeparates = false;  // -d ,
  bool help = false;            // --help
  std::size_t jobs = 1;         // -j N: lines computed by N threads; 0: every processor
  Options options;
  std::vector<std::string_view> files;  // none: standard input
};

// Reads the arguments after the program's name; returns what is wrong with
// them, or the empty text.
std::string parseCommandLine(const Program& program, int argc, char** argv, CommandLine& out);

// What is wrong when a choice the program requires is not given, or the
// empty text.
std::string missingChoice(const Program& program, const Options& given);

}  // namespace console::batch
