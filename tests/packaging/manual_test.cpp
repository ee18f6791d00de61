// The manual pages of the source tree render without a warning and have
// the sections a reader looks for.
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

INSTANTIATE_TEST_SUITE_P(EveryProgram, ManualPage, ::testing::ValuesIn(kPrograms),
                         testName);

}  // namespace
}  // namespace packaging
