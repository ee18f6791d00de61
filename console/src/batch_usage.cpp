// The batch part of a program's --help text.
#include <string>

#include "console/batch.h"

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
    std::string head = std::string("  -") + o.letter;
    if (o.argument != nullptr) head += std::string(" ") + o.argument;
    head.resize(head.size() < 15 ? 15 : head.size() + 1, ' ');
    text += head + o.help + "\n";
  }
  text +=
      "  -v           also the other values of the results screen, in its order\n"
      "  --full       every number as the shortest decimal that reads back to it\n"
      "  -d SEP       cells separated by SEP, ',' ';' or tab, in and out; cells may\n"
      "               be quoted as spreadsheets write them\n"
      "  -c COLS      the columns that hold the fields, in their order (-c 2,3):\n"
      "               the row is kept and the results follow it\n"
      "  --header     the first line of each file is a header: with -c the names\n"
      "               of the results follow it, without -c they replace it\n"
      "  --decimal-comma  numbers written with a decimal comma\n\n"
      "Without -d, fields are separated by blanks, tabs or semicolons and the\n"
      "results by a blank. A decimal comma is read as a decimal point (not with\n"
      "-d ,). Latitudes, longitudes and azimuths also take degrees, minutes and\n"
      "seconds (41°54'10.08\", 41:54:10.08), latitudes and longitudes a\n"
      "hemisphere letter before or after (N S; E W, O for ovest).\n"
      "Numbers are printed with the digits and decimals of their results-screen\n"
      "masks. Blank lines and lines starting with # are copied; each line ends as\n"
      "it came (LF, CR LF or CR). A line that cannot be read or computed gives\n"
      "\"error: REASON\" (with -c, in the row's first result column) and a\n"
      "message on standard error.\n"
      "Exit status: 0 every line read, 4 some lines refused, 2 a wrong option or\n"
      "a file that cannot be opened or read, 5 the results could not be written.\n\n"
      "Example:\n" + std::string(program.example) + "\n";
  return text;
}

}  // namespace console::batch
