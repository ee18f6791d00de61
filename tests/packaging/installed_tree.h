// A fixture that installs the build into a temporary prefix once for all
// the tests of a suite: class Suite : public InstalledTree<Suite> {}.
#pragma once

#include <gtest/gtest.h>

#include "process.h"
#include "suite.h"

namespace packaging {

template <class Suite>
class InstalledTree : public ::testing::Test {
 protected:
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

  static const std::filesystem::path& prefix() { return prefix_->path(); }

 private:
  static inline TempDir* prefix_ = nullptr;
  static inline Outcome* installed_ = nullptr;
};

}  // namespace packaging
