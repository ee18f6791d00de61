// The geodesy library as another program uses it: installed into a
// temporary prefix, the two programs of examples/ built against it with
// CMake's find_package and with pkg-config, and run. (Built with the
// sanitizers, the library needs them in the examples too.)
#include <gtest/gtest.h>

#include "installed_tree.h"

namespace packaging {
namespace {

namespace fs = std::filesystem;

class InstalledLibrary : public InstalledTree<InstalledLibrary> {
 protected:
  static fs::path example(const std::string& name) { return kSourceDir / "examples" / name; }
};

// What both examples print for a point in Milan (and the distance from
// 45 N 7 E to 41 N 12 E), the same however they were built. The plane
// coordinates are gaussconv's for the same GPS point.
void expectExamplesRun(const fs::path& dir, const std::vector<std::string>& env = {}) {
  std::vector<std::string> gauss = env, distance = env;
  gauss.insert(gauss.end(), {(dir / "gps_to_gauss_boaga").string(), "45.4642", "9.19"});
  distance.insert(distance.end(), {(dir / "andoyer_distance").string(), "45", "7", "41", "12"});
  const Outcome plane = run(gauss);
  EXPECT_EQ(plane.status, 0) << plane.err;
  const Outcome program = run({builtProgram("gaussconv"), "-b", "-z", "1", "--grid", "boaga",
                               "--datum", "wgs84"},
                              "45.4642 9.19\n");
  EXPECT_EQ(program.out, "1514881.491 5034556.815\n");
  EXPECT_EQ(plane.out, "E 1514881.491 m  N 5034556.815 m\n");
  const Outcome apart = run(distance);
  EXPECT_EQ(apart.status, 0) << apart.err;
  EXPECT_EQ(apart.out, "Andoyer 602825.072 m  geodesic 602823.131451 m  difference 1.940179 m\n");
}

TEST_F(InstalledLibrary, ExamplesBuildWithFindPackage) {
  const TempDir build;
  const Outcome configured =
      run({CMAKE_COMMAND_PATH, "-S", (kSourceDir / "examples").string(), "-B",
           build.path().string(), "-DCMAKE_PREFIX_PATH=" + prefix().string(),
           "-DCMAKE_CXX_COMPILER=" CXX_COMPILER_PATH, "-DCMAKE_CXX_FLAGS=" EXAMPLE_FLAGS});
  ASSERT_EQ(configured.status, 0) << configured.out << configured.err;
  const Outcome built = run({CMAKE_COMMAND_PATH, "--build", build.path().string()});
  ASSERT_EQ(built.status, 0) << built.out << built.err;
  expectExamplesRun(build.path());
}

TEST_F(InstalledLibrary, ExamplesBuildWithPkgConfig) {
  if (!available("pkg-config")) GTEST_SKIP() << "pkg-config is not installed";
  const std::string path = "PKG_CONFIG_PATH=" + (prefix() / GEOSUITE_LIBDIR / "pkgconfig").string();
  const Outcome flags = run({"env", path, "pkg-config", "--cflags", "--libs", "geosuite"});
  ASSERT_EQ(flags.status, 0) << flags.err;
  const TempDir build;
  for (const char* name : {"gps_to_gauss_boaga", "andoyer_distance"}) {
    const std::string command = std::string(CXX_COMPILER_PATH) + " -std=c++20 " EXAMPLE_FLAGS " " +
                                example(std::string(name) + ".cpp").string() + " " +
                                flags.out.substr(0, flags.out.find('\n')) + " -o " +
                                (build.path() / name).string();
    const Outcome built = run({"sh", "-c", command});
    ASSERT_EQ(built.status, 0) << command << "\n" << built.err;
  }
  expectExamplesRun(build.path(),
                    {"env", "LD_LIBRARY_PATH=" + (prefix() / GEOSUITE_LIBDIR).string()});
}

}  // namespace
}  // namespace packaging
