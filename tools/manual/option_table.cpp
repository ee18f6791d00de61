// Writes the .TP entries of a program's options, its own and then the
// driver's, for its manual page and --help:
//   NAME_option_table OUT [CATALOGUE]
// in English, or with each help translated by CATALOGUE (a compiled
// geosuite.mo). Built once for each program, with GEOSUITE_PROGRAM naming its
// namespace; an option without help, or without its translation, fails the build.
#include <cstdio>
#include <fstream>
#include <map>

#include "batch/batch.h"
#include "catalogue.h"
#include "manual.h"
#include "options.h"

namespace {

using Translations = std::map<std::string, std::string>;

// The entries of `options`, their help translated by `translations` when
// there are some (`catalogue` names them).
std::string entries(std::span<const batch::Option> options, const Translations* translations,
                    const char* catalogue) {
  std::string out;
  for (const batch::Option& o : options) {
    const std::string name = o.longName != nullptr ? std::string("--") + o.longName
                                                   : std::string{'-', o.letter};
    std::string help = o.help != nullptr ? o.help : "";
    if (translations != nullptr && !help.empty()) {
      const auto found = translations->find(help);
      if (found == translations->end())
        throw manual::SourceError(std::string(catalogue) + ": the help of " + name +
                                  " is not translated (tools/messages.sh --update adds it)");
      help = found->second;
    }
    out += manual::optionEntry(name, o.argument, help);
  }
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2 && argc != 3) {
    std::fputs("usage: NAME_option_table OUT [CATALOGUE]\n", stderr);
    return 2;
  }
  try {
    Translations translations;
    if (argc == 3) translations = manual::readCatalogue(argv[2]);
    const Translations* by = argc == 3 ? &translations : nullptr;
    std::string table = entries(GEOSUITE_PROGRAM::kOptions, by, argv[argc - 1]);
    table += entries(batch::driverOptions(), by, argv[argc - 1]);
    std::ofstream out(argv[1], std::ios::binary);
    out << table;
    if (!out.flush()) throw manual::SourceError(std::string(argv[1]) + ": cannot be written");
  } catch (const std::exception& e) {
    std::fprintf(stderr, "option table: %s\n", e.what());
    return 1;
  }
  return 0;
}
