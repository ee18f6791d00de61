// The Debian package that cpack builds from the build folder: its name,
// version, section, maintainer and dependencies, the files it holds, and
// what lintian makes of it.
#include <gtest/gtest.h>

#include <iostream>
#include <map>
#include <sstream>

#include "process.h"
#include "suite.h"

namespace packaging {
namespace {

namespace fs = std::filesystem;

// The control fields of a package, continuation lines joined with "\n".
std::map<std::string, std::string> fields(const fs::path& deb) {
  std::map<std::string, std::string> field;
  std::istringstream lines(run({"dpkg-deb", "--field", deb.string()}).out);
  std::string line, key;
  while (std::getline(lines, line)) {
    const std::size_t colon = line.find(": ");
    if (line.starts_with(" ") && !key.empty()) {
      field[key] += "\n" + line;
    } else if (colon != std::string::npos) {
      key = line.substr(0, colon);
      field[key] = line.substr(colon + 2);
    }
  }
  return field;
}

class DebianPackage : public ::testing::Test {
 protected:
  // One package, built into a temporary folder, for all the tests here.
  static void SetUpTestSuite() {
    if (!available("dpkg-deb")) return;
    out_ = new TempDir;
    packed_ = new Outcome(run({CPACK_COMMAND_PATH, "--config",
                               (kBuildDir / "CPackConfig.cmake").string(), "-G", "DEB", "-B",
                               out_->path().string()}));
    for (const auto& entry : fs::directory_iterator(out_->path()))
      if (entry.path().extension() == ".deb") deb_ = entry.path();
  }
  static void TearDownTestSuite() {
    delete packed_;
    delete out_;
  }
  void SetUp() override {
    if (!available("dpkg-deb")) GTEST_SKIP() << "dpkg-deb is not installed";
    ASSERT_EQ(packed_->status, 0) << packed_->out << packed_->err;
    ASSERT_FALSE(deb_.empty()) << packed_->out;
  }

  static const fs::path& deb() { return deb_; }

 private:
  static inline TempDir* out_ = nullptr;
  static inline Outcome* packed_ = nullptr;
  static inline fs::path deb_;
};

TEST_F(DebianPackage, HoldsTheSuiteWithItsMetadata) {
  EXPECT_EQ(deb().filename().string().rfind("geosuite_" + kVersion + "_", 0), 0u) << deb();

  std::map<std::string, std::string> field = fields(deb());
  EXPECT_EQ(field["Package"], "geosuite");
  EXPECT_EQ(field["Version"], kVersion);
  EXPECT_EQ(field["Section"], "science");
  const std::string& maintainer = field["Maintainer"];  // "Name <address@host>"
  const std::size_t open = maintainer.find(" <");
  EXPECT_TRUE(open != std::string::npos && open > 0 && maintainer.ends_with(">") &&
              maintainer.find('@', open) != std::string::npos)
      << maintainer;
  EXPECT_TRUE(contains(field["Depends"], "libc6"));
  EXPECT_TRUE(contains(field["Depends"], "libstdc++6"));
  // PROJ's library, loaded only for a datum shift, where dpkg-shlibdeps cannot see it.
  EXPECT_TRUE(contains(field["Depends"], "libproj")) << field["Depends"];
  EXPECT_TRUE(contains(field["Depends"], "proj-data")) << field["Depends"];
  // GeographicLib's, which the programs link for the exact geodesic.
  EXPECT_TRUE(contains(field["Depends"], "libgeographiclib")) << field["Depends"];
  EXPECT_TRUE(contains(field["Description"], "\n"));  // a summary and a long description

  const std::string contents = run({"dpkg-deb", "--contents", deb().string()}).out;
  for (const std::string& name : kPrograms) {
    EXPECT_TRUE(contains(contents, " ./usr/bin/" + name + "\n"));
    EXPECT_TRUE(contains(contents, " ./usr/share/man/man1/" + name + ".1.gz\n"));
  }
  EXPECT_TRUE(contains(contents, " ./usr/share/doc/geosuite/copyright\n"));
  EXPECT_TRUE(contains(contents, " ./usr/share/doc/geosuite/changelog.gz\n"));
}

// lintian, Debian's package checker, finds no error (its warnings and notes
// are shown but allowed).
TEST_F(DebianPackage, LintianFindsNoError) {
  if (!available("lintian")) GTEST_SKIP() << "lintian is not installed";
  const Outcome checked = run({"lintian", "--fail-on", "error", deb().string()});
  EXPECT_EQ(checked.status, 0) << checked.out << checked.err;
  EXPECT_FALSE(contains(checked.out, "E: ")) << checked.out;
  if (!checked.out.empty()) std::cout << "lintian says:\n" << checked.out;
}

}  // namespace
}  // namespace packaging
