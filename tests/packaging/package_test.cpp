// The Debian packages that cpack builds from the build folder, the
// programs' and the geodesy library's two: their names, versions, sections,
// maintainer and dependencies, the files they hold, and what lintian makes
// of them.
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
      if (entry.path().extension() == ".deb") {
        const std::string name = entry.path().filename().string();
        debs_[name.substr(0, name.find('_'))] = entry.path();
      }
  }
  static void TearDownTestSuite() {
    delete packed_;
    delete out_;
  }
  void SetUp() override {
    if (!available("dpkg-deb")) GTEST_SKIP() << "dpkg-deb is not installed";
    ASSERT_EQ(packed_->status, 0) << packed_->out << packed_->err;
    ASSERT_EQ(debs_.size(), 4u) << packed_->out;
    ASSERT_TRUE(debs_.count("geosuite")) << packed_->out;
  }

  // The package named `name`, built under the file name name_VERSION_ARCH.deb.
  static fs::path deb(const std::string& name = "geosuite") { return debs_[name]; }
  static const std::map<std::string, fs::path>& debs() { return debs_; }

 private:
  static inline TempDir* out_ = nullptr;
  static inline Outcome* packed_ = nullptr;
  static inline std::map<std::string, fs::path> debs_;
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
  EXPECT_FALSE(contains(field["Depends"], "libgeosuite")) << field["Depends"];
  EXPECT_TRUE(contains(field["Description"], "\n"));  // a summary and a long description

  const std::string contents = run({"dpkg-deb", "--contents", deb().string()}).out;
  for (const std::string& name : kPrograms) {
    EXPECT_TRUE(contains(contents, " ./usr/bin/" + name + "\n"));
    EXPECT_TRUE(contains(contents, " ./usr/share/man/man1/" + name + ".1.gz\n"));
    EXPECT_TRUE(contains(contents, " ./usr/share/man/it/man1/" + name + ".1.gz\n"));
  }
  EXPECT_TRUE(contains(contents, " ./usr/share/locale/it/LC_MESSAGES/geosuite.mo\n"));
  EXPECT_TRUE(contains(contents, " ./usr/share/doc/geosuite/copyright\n"));
  EXPECT_TRUE(contains(contents, " ./usr/share/doc/geosuite/changelog.gz\n"));
}

// The library's package holds the library under its SONAME and what has
// ldconfig run; the -dev package all that building against it needs.
TEST_F(DebianPackage, HoldsTheLibraryAndWhatBuildingAgainstItNeeds) {
  const std::string lib = " ./usr/" GEOSUITE_LIBDIR "/";
  const fs::path library = deb("libgeosuite-geodesy1");
  std::map<std::string, std::string> field = fields(library);
  EXPECT_EQ(field["Section"], "libs");
  EXPECT_EQ(field["Version"], kVersion);
  EXPECT_TRUE(contains(field["Depends"], "libgeographiclib")) << field["Depends"];
  EXPECT_TRUE(contains(field["Depends"], "libproj")) << field["Depends"];
  std::string contents = run({"dpkg-deb", "--contents", library.string()}).out;
  EXPECT_TRUE(contains(contents, lib + "libgeosuite-geodesy.so." + kVersion + "\n"));
  EXPECT_TRUE(
      contains(contents, lib + "libgeosuite-geodesy.so.1 -> libgeosuite-geodesy.so." + kVersion));
  EXPECT_FALSE(contains(contents, "libgeosuite-geodesy.so ->"));
  EXPECT_EQ(run({"dpkg-deb", "--info", library.string(), "shlibs"}).out,
            "libgeosuite-geodesy 1 libgeosuite-geodesy1 (>= " + kVersion + ")\n");
  EXPECT_EQ(run({"dpkg-deb", "--info", library.string(), "triggers"}).out,
            "activate-noawait ldconfig\n");

  const fs::path dev = deb("geosuite-dev");
  field = fields(dev);
  EXPECT_EQ(field["Section"], "libdevel");
  EXPECT_EQ(field["Depends"], "libgeosuite-geodesy1 (= " + kVersion + ")");
  contents = run({"dpkg-deb", "--contents", dev.string()}).out;
  const std::vector<std::string> files = {
      lib + "libgeosuite-geodesy.so -> libgeosuite-geodesy.so.1",
      lib + "pkgconfig/geosuite.pc\n",
      lib + "cmake/geosuite/geosuiteConfig.cmake\n",
      " ./usr/include/geosuite/geodesy/exact.h\n",
      " ./usr/include/geosuite/numbers/arith.h\n",
      " ./usr/share/doc/geosuite-dev/copyright\n"};
  for (const std::string& file : files)
    EXPECT_TRUE(contains(contents, file));
}

// The Python module's package holds the module where Debian's Python finds
// it, with the library's formulas built in: it needs Python and NumPy, not
// the library's package.
TEST_F(DebianPackage, HoldsThePythonModule) {
  const fs::path python = deb("python3-geosuite");
  std::map<std::string, std::string> field = fields(python);
  EXPECT_EQ(field["Section"], "python");
  for (const char* needed : {"python3 (>= 3.", "python3 (<< 3.", "python3-numpy", "libgeographiclib"})
    EXPECT_TRUE(contains(field["Depends"], needed)) << field["Depends"];
  EXPECT_FALSE(contains(field["Depends"], "libgeosuite")) << field["Depends"];
  const std::string contents = run({"dpkg-deb", "--contents", python.string()}).out;
  EXPECT_TRUE(contains(contents, " ./usr/lib/python3/dist-packages/geosuite/__init__.py\n"));
  EXPECT_TRUE(contains(contents, " ./usr/lib/python3/dist-packages/geosuite/_core.cpython-3"));
  EXPECT_TRUE(contains(contents, " ./usr/share/doc/python3-geosuite/copyright\n"));
}

// lintian, Debian's package checker, finds nothing to say of any of the
// three: no error, no warning.
TEST_F(DebianPackage, LintianFindsNothing) {
  if (!available("lintian")) GTEST_SKIP() << "lintian is not installed";
  for (const auto& [name, deb] : debs()) {
    const Outcome checked = run({"lintian", "--fail-on", "warning", deb.string()});
    EXPECT_EQ(checked.status, 0) << name << "\n" << checked.out << checked.err;
    EXPECT_FALSE(contains(checked.out, "E: ")) << checked.out;
    EXPECT_FALSE(contains(checked.out, "W: ")) << checked.out;
  }
}

}  // namespace
}  // namespace packaging
