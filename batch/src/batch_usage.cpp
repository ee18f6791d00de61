// The batch part of a program's --help text.
#include <string>

#include "batch/batch.h"

namespace console::batch {

std::string usage(const Program& program, const char* name) {
  const std::string n = name;
  std::string text = "Batch use: " + n + " -b [OPTIONS] [FILE...]\n\n" +
                     "Reads one problem per line from the files, or from standard input when\n"
                     "none is named (or for \"-\"), and writes one result line per input line.\n\n"
                     "Fields of a line:\n" + program.fieldsHelp + "\n" +
                     "A result line:\n" + program.resultsHelp + "\n" +
                     "Options:\n"
                     "  -b, --batch  use as a line filter\n";
  for (const Option& o : program.options) {
    std::string head = o.longName != nullptr ? std::string("  --") + o.longName
                                             : std::string("  -") + o.letter;
    if (o.argument != nullptr) head += std::string(" ") + o.argument;
    head.resize(head.size() < 15 ? 15 : head.size() + 1, ' ');
    text += head + o.help + "\n";
  }
  text +=
      "  -v           also the other values of the results screen, in its order\n"
      "  --full       every number in the free format (16 significant digits)\n"
      "  -d ,         the comma separates fields (numbers then have decimal points)\n\n"
      "Fields are separated by blanks, tabs or semicolons; a decimal comma is read\n"
      "as a decimal point. Numbers are printed with the digits and decimals of\n"
      "their results-screen masks. Blank lines and lines starting with # are\n"
      "copied. A line that cannot be read or computed gives \"error: REASON\" and\n"
      "a message on standard error.\n"
      "Exit status: 0 every line read, 4 some lines refused, 2 a wrong option or\n"
      "a file that cannot be opened or read, 5 the results could not be written.\n\n"
      "Example:\n" + std::string(program.example) + "\n";
  return text;
}

}  // namespace console::batch
