// Writes the .TP entries of a program's options, its own and then the
// driver's, for its manual page and --help:
//   NAME_option_table OUT
// Built once for each program, with GEOSUITE_PROGRAM naming its namespace;
// an option without help fails the build.
#include <cstdio>
#include <fstream>

#include "batch/batch.h"
#include "manual.h"
#include "options.h"

namespace {

std::string entries(std::span<const batch::Option> options) {
  std::string out;
  for (const batch::Option& o : options) {
    const std::string name = o.longName != nullptr ? std::string("--") + o.longName
                                                   : std::string{'-', o.letter};
    out += manual::optionEntry(name, o.argument, o.help != nullptr ? o.help : "");
  }
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fputs("usage: NAME_option_table OUT\n", stderr);
    return 2;
  }
  try {
    const std::string table =
        entries(GEOSUITE_PROGRAM::kOptions) + entries(batch::driverOptions());
    std::ofstream out(argv[1], std::ios::binary);
    out << table;
    if (!out.flush()) throw manual::SourceError(std::string(argv[1]) + ": cannot be written");
  } catch (const std::exception& e) {
    std::fprintf(stderr, "option table: %s\n", e.what());
    return 1;
  }
  return 0;
}
