// The command line of batch use: the driver's own options, the program's
// options and the files.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "batch/batch.h"

namespace batch {

// The highest column -c may name.
inline constexpr std::size_t kMaxColumn = 64;

struct CommandLine {
  bool batch = false;         // -b or --batch
  bool verbose = false;       // -v
  bool full = false;          // --full
  int precision = -1;         // -p N; -1: the decimals of the masks
  bool help = false;          // --help
  // -d: ',', ';' or '\t' separates cells in and out, and cells may be quoted;
  // 0: fields are separated by blanks, tabs and semicolons, results by a blank.
  char separator = 0;
  bool header = false;        // --header
  // The decimal mark of the results: that of the row's own numbers, or the
  // comma (--decimal-comma) or the point (--decimal-point) whatever the row has.
  bool decimalComma = false;
  bool decimalPoint = false;
  std::vector<std::size_t> columns;  // -c, counted from 0; none: the fields are the line
  std::size_t jobs = 1;       // -j N: lines computed by N threads; 0: every processor
  bool jobsGiven = false;
  Options options;
  std::vector<std::string_view> files;  // none: standard input

  bool commaSeparates() const { return separator == ','; }
  // The separator of the output.
  char outputSeparator() const { return separator != 0 ? separator : ' '; }
};

// Reads the arguments after the program's name; returns what is wrong with
// them, or the empty text.
std::string parseCommandLine(const Program& program, int argc, char** argv, CommandLine& out);

// What is wrong when a choice the program requires is not given, or the
// empty text.
std::string missingChoice(const Program& program, const Options& given);

}  // namespace batch
