// The Debian package that cpack builds from the build folder: its name,
// version, section, maintainer and dependencies, and the files it holds.
#include <gtest/gtest.h>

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

TEST(DebianPackage, HoldsTheSuiteWithItsMetadata) {
  if (!available("dpkg-deb")) GTEST_SKIP() << "dpkg-deb is not installed";
  const TempDir out;
  const Outcome packed = run({CPACK_COMMAND_PATH, "--config", (kBuildDir / "CPackConfig.cmake").string(),
                              "-G", "DEB", "-B", out.path().string()});
  ASSERT_EQ(packed.status, 0) << packed.out << packed.err;
  fs::path deb;
  for (const auto& entry : fs::directory_iterator(out.path()))
    if (entry.path().extension() == ".deb") deb = entry.path();
  ASSERT_FALSE(deb.empty()) << packed.out;
  EXPECT_EQ(deb.filename().string().rfind("geosuite_" + kVersion + "_", 0), 0u) << deb;

  std::map<std::string, std::string> field = fields(deb);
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
  EXPECT_TRUE(contains(field["Description"], "\n"));  // a summary and a long description

  const std::string contents = run({"dpkg-deb", "--contents", deb.string()}).out;
  for (const std::string& name : kPrograms) {
    EXPECT_TRUE(contains(contents, " ./usr/bin/" + name + "\n"));
    EXPECT_TRUE(contains(contents, " ./usr/share/man/man1/" + name + ".1.gz\n"));
  }
}

}  // namespace
}  // namespace packaging
