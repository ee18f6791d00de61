// The manual pages render without a warning and have the sections a reader
// looks for, and man finds the built ones for the built programs.
#include <gtest/gtest.h>

#include "process.h"
#include "suite.h"

namespace packaging {
namespace {


class ManualPage : public ::testing::TestWithParam<std::string> {};

TEST_P(ManualPage, RendersWithoutWarnings) {
  if (!available("man")) GTEST_SKIP() << "man is not installed";
  const std::string page = (kSourceDir / "man" / (GetParam() + ".1")).string();
  const Outcome shown =
      run({"env", "MANWIDTH=80", "LC_ALL=C.UTF-8", "man", "--warnings=w", "-l", page});
  EXPECT_EQ(shown.status, 0);
  EXPECT_EQ(shown.err, "");
  for (const char* heading : {"NAME", "SYNOPSIS", "DESCRIPTION", "OPTIONS", "SCRIPT USE",
                              "EXIT STATUS", "EXAMPLE", "SEE ALSO"})
    EXPECT_TRUE(contains(shown.out, std::string("\n") + heading + "\n"));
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
