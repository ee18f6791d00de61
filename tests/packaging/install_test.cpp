// The installed tree: every program in bin/, its manual page in
// share/man/man1/, the exact-geodesic module in lib/geosuite/, the licence and
// changelog in share/doc/geosuite/ as Debian wants them, nothing else, and man
// finds the pages there.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>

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
  expected.insert("lib/geosuite/modules/geosuite-exact.so");
  expected.insert("share/doc/geosuite/copyright");
  expected.insert("share/doc/geosuite/changelog.gz");
  for (const auto& entry : fs::recursive_directory_iterator(prefix()))
    if (!entry.is_directory()) found.insert(fs::relative(entry.path(), prefix()).string());
  EXPECT_EQ(found, expected);
}

TEST_F(Install, InstalledProgramsRun) {
  for (const std::string& name : kPrograms)
    EXPECT_EQ(run({(prefix() / "bin" / name).string(), "--version"}).out, versionLine(name));
}

// The programs find the module beside them wherever the tree is installed.
TEST_F(Install, InstalledProgramsLoadTheExactGeodesic) {
  const Outcome distance =
      run({(prefix() / "bin" / "pointdistance").string(), "-b", "-e", "IRE24", "--exact"},
          "45 7 41 12\n");
  EXPECT_EQ(distance.status, 0) << distance.err;
  EXPECT_EQ(distance.out,
            "602389.241 602847.783 602845.826322 135.733188500 139.146425257 1.956710 "
            "-456.585087\n");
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

std::string readFile(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The copyright file in Debian's machine-readable format: the holders and
// the licence of LICENSE, each line of its text indented, an empty one as ".".
TEST_F(Install, CopyrightFileIsTheLicenceInDebiansFormat) {
  const std::string copyright = readFile(prefix() / "share/doc/geosuite/copyright");
  const std::string license = readFile(kSourceDir / "LICENSE");
  EXPECT_TRUE(copyright.starts_with(
      "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/\n"
      "Upstream-Name: geosuite\n"))
      << copyright;
  EXPECT_TRUE(contains(license, "\nCopyright (c) 2026 the geosuite authors\n"));
  EXPECT_TRUE(contains(copyright, "\n\nFiles: *\nCopyright: 2026 the geosuite authors\n"
                                  "License: Expat\n Permission is hereby granted"));
  std::string indented;
  std::istringstream lines(license.substr(license.find("Permission is hereby granted")));
  for (std::string line; std::getline(lines, line);) indented += line.empty() ? " .\n" : " " + line + "\n";
  EXPECT_TRUE(copyright.ends_with("License: Expat\n" + indented)) << copyright;
}

// The changelog, in Debian's format, opens with an entry for this version.
TEST_F(Install, ChangelogOpensWithThisVersion) {
  const Outcome changelog =
      run({"gzip", "-dc", (prefix() / "share/doc/geosuite/changelog.gz").string()});
  EXPECT_EQ(changelog.status, 0) << changelog.err;
  EXPECT_TRUE(changelog.out.starts_with("geosuite (" + kVersion + ") unstable; urgency=medium\n\n  * "))
      << changelog.out;
  EXPECT_TRUE(contains(changelog.out, "\n -- geosuite maintainers <geosuite@example.org>  "));
}

}  // namespace
}  // namespace packaging
