// The installed tree: every program in bin/, its manual pages in
// share/man/man1/ and share/man/it/man1/, the geodesy library with its headers, pkg-config file and
// CMake package, the licence and changelog in share/doc/ as Debian wants
// them, the message catalogue, nothing else, and man finds the pages there.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>

#include "installed_tree.h"

namespace packaging {
namespace {

namespace fs = std::filesystem;

class Install : public InstalledTree<Install> {
};

TEST_F(Install, PutsEveryProgramAndItsManualPageAndNothingElse) {
  std::set<std::string> expected, found;
  for (const std::string& name : kPrograms) {
    expected.insert("bin/" + name);
    expected.insert("share/man/man1/" + name + ".1.gz");
    expected.insert("share/man/it/man1/" + name + ".1.gz");
  }
  expected.insert("share/locale/it/LC_MESSAGES/geosuite.mo");
  const std::string lib = GEOSUITE_LIBDIR;
  const std::vector<std::string> libraryFiles = {
      "libgeosuite-geodesy.so", "libgeosuite-geodesy.so.1", "libgeosuite-geodesy.so." + kVersion,
      "pkgconfig/geosuite.pc"};
  for (const std::string& name : libraryFiles)
    expected.insert(lib + "/" + name);
  for (const char* name : {"Config", "ConfigVersion", "Targets", "Targets-*"})
    expected.insert(lib + "/cmake/geosuite/geosuite" + std::string(name) + ".cmake");
  for (const char* layer : {"geodesy", "numbers"})
    for (const auto& header : fs::directory_iterator(kSourceDir / layer / "include" / layer))
      expected.insert("include/geosuite/" + std::string(layer) + "/" +
                      header.path().filename().string());
  expected.insert("lib/python3/dist-packages/geosuite/__init__.py");
  expected.insert("lib/python3/dist-packages/geosuite/_core.*.so");
  for (const char* package :
       {"geosuite", "libgeosuite-geodesy1", "geosuite-dev", "python3-geosuite"}) {
    expected.insert("share/doc/" + std::string(package) + "/copyright");
    expected.insert("share/doc/" + std::string(package) + "/changelog.gz");
  }
  for (const auto& entry : fs::recursive_directory_iterator(prefix())) {
    if (entry.is_directory()) continue;
    std::string name = entry.path().lexically_relative(prefix()).string();
    // The imported target's file for the build type: -release, -relwithdebinfo.
    if (name.starts_with(lib + "/cmake/geosuite/geosuiteTargets-"))
      name = lib + "/cmake/geosuite/geosuiteTargets-*.cmake";
    // The Python module's file names its interpreter: _core.cpython-311-….so.
    if (name.starts_with("lib/python3/dist-packages/geosuite/_core."))
      name = "lib/python3/dist-packages/geosuite/_core.*.so";
    found.insert(name);
  }
  for (const std::string& name : expected) EXPECT_TRUE(found.count(name)) << "missing " << name;
  for (const std::string& name : found)
    EXPECT_TRUE(expected.count(name)) << "not expected " << name;
}

TEST_F(Install, InstalledProgramsRun) {
  for (const std::string& name : kPrograms)
    EXPECT_EQ(run({(prefix() / "bin" / name).string(), "--version"}).out, versionLine(name));
}

// The installed programs find their catalogue beside them.
TEST_F(Install, InstalledProgramsSpeakTheLocalesLanguage) {
  const Outcome italian =
      run({"env", "LC_ALL=it_IT.UTF-8", (prefix() / "bin" / "tempconv").string(), "-b", "-q"});
  if (!hasItalianLocale()) GTEST_SKIP() << "no Italian locale";
  EXPECT_EQ(italian.err, "tempconv: opzione sconosciuta -q (vedi --help)\n");
}

// The installed programs compute the exact geodesic, wherever the tree is.
TEST_F(Install, InstalledProgramsLoadTheExactGeodesic) {
  const Outcome distance =
      run({(prefix() / "bin" / "pointdistance").string(), "-b", "-e", "IRE24", "--exact"},
          "45 7 41 12\n");
  EXPECT_EQ(distance.status, 0) << distance.err;
  EXPECT_EQ(distance.out,
            "602389.241 602847.783 602845.826322 135.733188500 139.146425257 1.956710 "
            "-456.585087\n");
}

// man shows the English page, and the Italian one under an Italian locale
// or with -L it.
TEST_F(Install, ManShowsTheInstalledPages) {
  if (!available("man")) GTEST_SKIP() << "man is not installed";
  const struct {
    const char* locale;
    std::vector<std::string> options;
    const char* heading;
  } cases[] = {
      {"LC_ALL=C.UTF-8", {}, "NAME"},
      {"LC_ALL=C.UTF-8", {"-L", "it"}, "NOME"},
      {"LANG=it_IT.UTF-8", {}, "NOME"},
  };
  for (const auto& c : cases) {
    if (std::string(c.locale).starts_with("LANG=it") && !hasItalianLocale()) continue;
    for (const std::string& name : kPrograms) {
      // MANPATH, not -M, with which man looks for no language's pages.
      std::vector<std::string> argv = {
          "env", "-u", "LC_ALL", "-u", "LC_MESSAGES", "-u", "LANGUAGE", "MANWIDTH=80",
          "MANPATH=" + (prefix() / "share" / "man").string(), c.locale, "man"};
      argv.insert(argv.end(), c.options.begin(), c.options.end());
      argv.insert(argv.end(), {"--warnings", name});
      const Outcome page = run(argv);
      SCOPED_TRACE(name + " " + c.locale);
      EXPECT_EQ(page.status, 0);
      EXPECT_EQ(page.err, "");
      EXPECT_TRUE(contains(page.out, std::string("\n") + c.heading + "\n       " + name + " "));
    }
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
