// The manual pages render without a warning and have the sections a reader
// looks for, and man finds the built ones for the built programs.
#include <gtest/gtest.h>

#include <regex>
#include <sstream>

#include "process.h"
#include "suite.h"

namespace packaging {
namespace {


// The languages of the pages: where the build puts them, and the headings
// a reader looks for.
struct PageLanguage {
  const char* dir;  // under share/man: "man1", "it/man1"
  std::vector<std::string> headings;
};
const PageLanguage kLanguages[] = {
    {"man1",
     {"NAME", "SYNOPSIS", "DESCRIPTION", "OPTIONS", "LINE INPUT", "TERMINAL", "BATCH USE",
      "SCRIPT USE", "ARITHMETIC FAULTS", "EXIT STATUS", "EXAMPLE", "SEE ALSO"}},
    {"it/man1",
     {"NOME", "SINOSSI", "DESCRIZIONE", "OPZIONI", "IMMISSIONE DEI DATI", "TERMINALE",
      "ELABORAZIONE A RIGHE", "USO DA SCRIPT", "ERRORI ARITMETICI", "STATO DI USCITA",
      "ESEMPIO", "VEDERE ANCHE"}},
};

class ManualPage : public ::testing::TestWithParam<std::string> {
 protected:
  // The page as the build writes it in a language, its shared sections put in.
  std::string page(const PageLanguage& language) const {
    return (kBuildDir / "share" / "man" / language.dir / (GetParam() + ".1.gz")).string();
  }
};

// Where a rendered line shows roff itself: a request (".I lat long") or an
// escape ("\\-", "\\fB") that man printed as text.
bool showsRoff(const std::string& line) {
  static const std::regex roff(R"((^|\s)\.[A-Za-z]{1,2}(\s|$)|\\[-fe(&*])");
  return std::regex_search(line, roff);
}

TEST(RenderedText, ShowsNoRoff) {
  for (const char* line : {"Fields of a line: .I lat long", "  .B -v", "a \\fBword", "x \\- y"})
    EXPECT_TRUE(showsRoff(line)) << line;
  for (const char* line : {"see .ci/run", "0.5 m", "e.g. this", "printf 'a\\n'"})
    EXPECT_FALSE(showsRoff(line)) << line;
}

TEST_P(ManualPage, RendersWithoutWarnings) {
  if (!available("man")) GTEST_SKIP() << "man is not installed";
  for (const PageLanguage& language : kLanguages) {
    SCOPED_TRACE(page(language));
    const Outcome shown = run(
        {"env", "MANWIDTH=80", "LC_ALL=C.UTF-8", "man", "--warnings=w", "-l", page(language)});
    EXPECT_EQ(shown.status, 0);
    EXPECT_EQ(shown.err, "");
    for (const std::string& heading : language.headings)
      EXPECT_TRUE(contains(shown.out, "\n" + heading + "\n"));
    std::istringstream lines(shown.out);
    for (std::string line; std::getline(lines, line);) EXPECT_FALSE(showsRoff(line)) << line;
  }
}

// man looks beside each directory of the PATH: with build/bin on it, the
// page of build/share/man/man1 is found before anything is installed.
// Under an Italian locale, or with -L it, the Italian page.
TEST_P(ManualPage, FoundBesideTheBuiltPrograms) {
  if (!available("man")) GTEST_SKIP() << "man is not installed";
  const std::string path = (kBuildDir / "bin").string() + ":/usr/bin:/bin";
  const auto where = [&](std::vector<std::string> setting, std::vector<std::string> options) {
    std::vector<std::string> argv = {"env", "-u", "MANPATH", "-u", "LANGUAGE", "-u", "LC_MESSAGES",
                                     "PATH=" + path};
    argv.insert(argv.end(), setting.begin(), setting.end());
    argv.push_back("man");
    argv.insert(argv.end(), options.begin(), options.end());
    argv.insert(argv.end(), {"-w", GetParam()});
    const Outcome found = run(argv);
    EXPECT_EQ(found.status, 0) << found.err;
    return found.out;
  };
  EXPECT_EQ(where({"LC_ALL=C"}, {}), page(kLanguages[0]).append("\n"));
  EXPECT_EQ(where({"LC_ALL=C"}, {"-L", "it"}), page(kLanguages[1]).append("\n"));
  if (!hasItalianLocale()) GTEST_SKIP() << "no Italian locale";
  EXPECT_EQ(where({"LC_ALL=", "LANG=it_IT.UTF-8"}, {}), page(kLanguages[1]).append("\n"));
}

INSTANTIATE_TEST_SUITE_P(EveryProgram, ManualPage, ::testing::ValuesIn(kPrograms),
                         testName);

}  // namespace
}  // namespace packaging
