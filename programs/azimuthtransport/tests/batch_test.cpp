#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "batch.h"
#include "console/testing.h"
#include "console/testing_batch.h"
#include "flow.h"

namespace azimuthtransport {
namespace {

// Numbers of rows 9 to 12: lat sigma alfa1 alfa2.
TEST(AzimuthBatch, LinesAgreeWithTheResultsScreen) {
  std::mt19937 random(4);
  for (const char* key : {"a", "h", "d"}) {
    std::string input;
    std::vector<std::vector<std::string>> expected;
    for (int i = 0; i < 100; ++i) {
      const std::string lat = console::testing::randomNumber(random, -89, 89, 6);
      const std::string sigma = console::testing::randomNumber(random, -300000, 300000, 3);
      const std::string alfa = console::testing::randomNumber(random, -400, 400, 6);
      const auto r = console::testing::run(run, std::string(key) + lat + "\r" + sigma + "\r" + alfa + "\rc");
      expected.push_back(console::testing::pick(console::testing::screenNumbers(r.screen, 9, 12), {3}));
      input += lat + " " + sigma + " " + alfa + "\n";
    }
    const auto b = console::testing::runBatch(batchProgram, {"-b", "-e", key}, input);
    EXPECT_EQ(b.status, 0) << b.err;
    EXPECT_EQ(console::testing::disagreement(b.out, expected), "") << key;
  }
}

TEST(AzimuthBatch, EllipsoidOptions) {
  const std::string line = "45 100000 30\n";
  EXPECT_EQ(console::testing::runBatch(batchProgram, {"-b", "-e", "WGS84"}, line).out, "30.457672269\n");
  EXPECT_EQ(console::testing::runBatch(batchProgram, {"-b", "-a", "6378137", "-s", "0.003352810665"}, line).out,
            "30.457672269\n");
  for (const std::vector<std::string>& wrong :
       {std::vector<std::string>{"-b", "-e", "x"}, {"-b", "-a", "6378137"}, {"-b", "-e", "a", "-a", "1", "-s", "0"},
        {"-b", "-a", "0", "-s", "0"}, {"-b", "-a", "6378137", "-s", "1"}})
    EXPECT_EQ(console::testing::runBatch(batchProgram, wrong, line).status, 2) << wrong.size();
}

// The header names every column a line gives, in each mode.
TEST(AzimuthBatch, HeaderNamesEveryResult) {
  const std::pair<std::vector<std::string>, const char*> cases[] = {
      {{"-b"}, "45 100000 30"},
      {{"-bv"}, "45 100000 30"},
  };
  for (const auto& [args, line] : cases)
    EXPECT_EQ(console::testing::headerMismatch(batchProgram, args, line), "") << line;
}

}  // namespace
}  // namespace azimuthtransport
