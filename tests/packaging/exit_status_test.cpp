// The exit statuses the manual pages list are the program's own, one for one.
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <set>
#include <sstream>

#include "numbers/exit_status.h"
#include "suite.h"

namespace packaging {
namespace {

TEST(ExitStatus, TheManualListsEveryStatusAndNoOther) {
  std::ifstream in(kSourceDir / "man" / "shared" / "exit-status.roff");
  ASSERT_TRUE(in) << "man/shared/exit-status.roff";
  std::stringstream text;
  text << in.rdbuf();
  const std::string page = text.str();
  std::set<int> listed;
  static const std::regex entry(R"(\n\.TP[^\n]*\n\.B (\d+)\n)");
  for (std::sregex_iterator i(page.begin(), page.end(), entry), end; i != end; ++i)
    listed.insert(std::stoi((*i)[1]));
  using namespace numbers;
  const std::set<int> own = {kExitNormal,  kExitFault,    kExitTrouble, kExitNoInput,
                             kExitRefused, kExitNoOutput, kExitBreak};
  EXPECT_EQ(listed, own);
}

}  // namespace
}  // namespace packaging
