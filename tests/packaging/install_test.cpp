// The installed tree: every program in bin/, its manual page in
// share/man/man1/, nothing else, and man finds the pages there.
#include <gtest/gtest.h>

#include <set>

#include "process.h"
#include "suite.h"

namespace packaging {
namespace {

namespace fs = std::filesystem;

class Install : public ::testing::Test {
 protected:
  // One installation into a temporary prefix for all the tests here.
  static void SetUpTestSuite() {
    prefix_ = new TempDir;
    installed_ = new Outcome(run({CMAKE_COMMAND_PATH, "--install", kBuildDir.string(), "--prefix",
                                  prefix_->path().string()}));
  }
  static void TearDownTestSuite() {
    delete installed_;
    delete prefix_;
  }
  void SetUp() override { ASSERT_EQ(installed_->status, 0) << installed_->out << installed_->err; }

  static const fs::path& prefix() { return prefix_->path(); }

 private:
  static inline TempDir* prefix_ = nullptr;
  static inline Outcome* installed_ = nullptr;
};

TEST_F(Install, PutsEveryProgramAndItsManualPageAndNothingElse) {
  std::set<std::string> expected, found;
  for (const std::string& name : kPrograms) {
    expected.insert("bin/" + name);
    expected.insert("share/man/man1/" + name + ".1.gz");
  }
  for (const auto& entry : fs::recursive_directory_iterator(prefix()))
    if (!entry.is_directory()) found.insert(fs::relative(entry.path(), prefix()).string());
  EXPECT_EQ(found, expected);
}

TEST_F(Install, InstalledProgramsRun) {
  for (const std::string& name : kPrograms)
    EXPECT_EQ(run({(prefix() / "bin" / name).string(), "--version"}).out, versionLine(name));
}

TEST_F(Install, ManShowsTheInstalledPages) {
  if (!available("man")) GTEST_SKIP() << "man is not installed";
  for (const std::string& name : kPrograms) {
    const Outcome page = run({"env", "MANWIDTH=80", "LC_ALL=C.UTF-8", "man", "--warnings", "-M",
                              (prefix() / "share" / "man").string(), name});
    EXPECT_EQ(page.status, 0) << name;
    EXPECT_EQ(page.err, "") << name;
    EXPECT_TRUE(contains(page.out, "\n       " + name + " - ")) << name;
  }
}

}  // namespace
}  // namespace packaging
