// What the packaging tests know of the suite: its programs, its version and
// where the build keeps them.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "geosuite/programs.h"

namespace packaging {

// The programs in the order of the top CMakeLists.txt.
inline const std::vector<std::string> kPrograms(geosuite::kPrograms.begin(),
                                                geosuite::kPrograms.end());

inline const std::string kVersion = GEOSUITE_VERSION;
inline const std::filesystem::path kSourceDir = GEOSUITE_SOURCE_DIR;
inline const std::filesystem::path kBuildDir = GEOSUITE_BUILD_DIR;

inline std::string builtProgram(const std::string& name) {
  return (kBuildDir / "bin" / name).string();
}

// "NAME (geosuite) VERSION" and a line end: what --version prints.
inline std::string versionLine(const std::string& name) {
  return name + " (geosuite) " + kVersion + "\n";
}

// Names the cases of a suite run for every program after the program.
inline std::string testName(const ::testing::TestParamInfo<std::string>& program) {
  return program.param;
}

// For EXPECT_TRUE: whether `text` holds `part`, showing both when it does not.
inline ::testing::AssertionResult contains(const std::string& text, const std::string& part) {
  if (text.find(part) != std::string::npos) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "no \"" << part << "\" in:\n" << text;
}

}  // namespace packaging
