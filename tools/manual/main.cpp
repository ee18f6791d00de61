// Builds a program's manual page and its --help texts from the page source:
//   manual_tool NAME PAGE SHARED_DIR OPTION_TABLE LAYOUT OUT_PAGE OUT_HEADER
// OPTION_TABLE holds the entries NAME_option_table writes.
// OUT_HEADER declares NAME::help::kUsage and NAME::help::kBatchUsage.
#include <cstdio>
#include <fstream>
#include <sstream>

#include "manual.h"

namespace {

std::string read(const char* path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw manual::SourceError(std::string(path) + ": cannot be read");
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

void write(const char* path, const std::string& text) {
  std::ofstream out(path, std::ios::binary);
  out << text;
  if (!out.flush()) throw manual::SourceError(std::string(path) + ": cannot be written");
}

// `text` as a C++ string literal, one source line per line of text.
std::string literal(const std::string& text) {
  std::string out = "\n    \"";
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '"' || c == '\\') out += '\\';
    if (c == '\n') {
      out += i + 1 < text.size() ? "\\n\"\n    \"" : "\\n";
      continue;
    }
    out += c;
  }
  return out + "\"";
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 8) {
    std::fputs("usage: manual_tool NAME PAGE SHARED_DIR OPTION_TABLE LAYOUT OUT_PAGE OUT_HEADER\n",
               stderr);
    return 2;
  }
  const std::string name = argv[1];
  try {
    const manual::Page page = manual::expand(read(argv[2]), argv[2], argv[3], name, read(argv[4]));
    const manual::Help help = manual::help(page, read(argv[5]), name);
    write(argv[6], page.roff);
    write(argv[7], "// Written by the build from man/" + name +
                       ".1, man/shared/, man/help.txt and the option tables: edit those.\n"
                       "#pragma once\n\nnamespace " + name + "::help {\n\n"
                       "// What --help prints before the batch part.\n"
                       "inline constexpr const char* kUsage =" + literal(help.usage) + ";\n\n"
                       "// What -b --help prints, and --help after the above and a blank line.\n"
                       "inline constexpr const char* kBatchUsage =" + literal(help.batch) +
                       ";\n\n}  // namespace " + name + "::help\n");
  } catch (const std::exception& e) {
    std::fprintf(stderr, "manual_tool: %s\n", e.what());
    return 1;
  }
  return 0;
}
