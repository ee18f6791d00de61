// The manual pages render without a warning and have the sections a reader
// looks for, and man finds the built ones for the built programs.
#include <gtest/gtest.h>

#include <regex>
#include <sstream>

#include "process.h"
#include "suite.h"

namespace packaging {
namespace {


class ManualPage : public ::testing::TestWithParam<std::string> {
 protected:
  // The page as the build writes it, its shared sections put in.
  const std::string page =
      (kBuildDir / "share" / "man" / "man1" / (GetParam() + ".1.gz")).string();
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
  const Outcome shown =
      run({"env", "MANWIDTH=80", "LC_ALL=C.UTF-8", "man", "--warnings=w", "-l", page});
  EXPECT_EQ(shown.status, 0);
  EXPECT_EQ(shown.err, "");
  for (const char* heading : {"NAME", "SYNOPSIS", "DESCRIPTION", "OPTIONS", "LINE INPUT",
                              "TERMINAL", "BATCH USE", "SCRIPT USE", "ARITHMETIC FAULTS",
                              "EXIT STATUS", "EXAMPLE", "SEE ALSO"})
    EXPECT_TRUE(contains(shown.out, std::string("\n") + heading + "\n"));
  std::istringstream lines(shown.out);
  for (std::string line; std::getline(lines, line);) EXPECT_FALSE(showsRoff(line)) << line;
}

// man looks beside each directory of the PATH: with build/bin on it, the
// page of build/share/man/man1 is found before anything is installed.
TEST_P(ManualPage, FoundBesideTheBuiltPrograms) {
  if (!available("man")) GTEST_SKIP() << "man is not installed";
  const std::string path = (kBuildDir / "bin").string() + ":/usr/bin:/bin";
  const Outcome found = run({"env", "-u", "MANPATH", "PATH=" + path, "man", "-w", GetParam()});
  EXPECT_EQ(found.status, 0) << found.err;
  EXPECT_EQ(found.out,
            (kBuildDir / "share" / "man" / "man1" / (GetParam() + ".1.gz")).string() + "\n");
}

INSTANTIATE_TEST_SUITE_P(EveryProgram, ManualPage, ::testing::ValuesIn(kPrograms),
                         testName);

}  // namespace
}  // namespace packaging
