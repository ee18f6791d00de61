// Builds a program's manual page in each language and its --help texts from
// the page sources:
//   manual_tool NAME OUT_HEADER LANGUAGE PAGE SHARED_DIR OPTION_TABLE LAYOUT OUT_PAGE...
// one group of six for each language, English ("en") first. OPTION_TABLE
// holds the entries NAME_option_table writes in that language. OUT_HEADER
// declares NAME::help::kUsage and NAME::help::kBatchUsage, each in every
// language given.
#include <cstdio>
#include <fstream>
#include <sstream>
#include <vector>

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

struct Language {
  std::string name;
  manual::Help help;
};

// The declaration of `constant`, a text in each language: the English one
// and the translations beside it.
std::string declaration(const std::string& constant, const std::vector<Language>& languages,
                        std::string manual::Help::*part) {
  std::string translations;
  for (std::size_t i = 1; i < languages.size(); ++i)
    translations += "\n    {\"" + languages[i].name + "\"," + literal(languages[i].help.*part) + "},";
  const std::string english = literal(languages[0].help.*part);
  if (translations.empty())
    return "inline constexpr language::Texts " + constant + "{" + english + "};\n";
  return "inline constexpr language::Texts::Translation " + constant + "Translations[] = {" +
         translations + "\n};\ninline constexpr language::Texts " + constant + "{" + english +
         ",\n    " + constant + "Translations};\n";
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 9 || (argc - 3) % 6 != 0) {
    std::fputs("usage: manual_tool NAME OUT_HEADER LANGUAGE PAGE SHARED_DIR OPTION_TABLE LAYOUT "
               "OUT_PAGE...\n",
               stderr);
    return 2;
  }
  const std::string name = argv[1];
  try {
    std::vector<Language> languages;
    for (int at = 3; at < argc; at += 6) {
      const char* const* a = argv + at;
      const manual::Page page = manual::expand(read(a[1]), a[1], a[2], name, read(a[3]));
      languages.push_back({a[0], manual::help(page, read(a[4]), name)});
      write(a[5], page.roff);
    }
    write(argv[2], "// Written by the build from man/" + name +
                       ".1, man/shared/, man/help.txt, their translations in man/LANGUAGE/ "
                       "and the option tables: edit those.\n"
                       "#pragma once\n\n#include \"language/language.h\"\n\nnamespace " + name +
                       "::help {\n\n"
                       "// What --help prints before the batch part.\n" +
                       declaration("kUsage", languages, &manual::Help::usage) +
                       "\n// What -b --help prints, and --help after the above and a blank line.\n" +
                       declaration("kBatchUsage", languages, &manual::Help::batch) +
                       "\n}  // namespace " + name + "::help\n");
  } catch (const std::exception& e) {
    std::fprintf(stderr, "manual_tool: %s\n", e.what());
    return 1;
  }
  return 0;
}
