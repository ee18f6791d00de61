#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "batch.h"
#include "harness/testing.h"
#include "harness/testing_batch.h"
#include "flow.h"

namespace pointdistance {
namespace {

// Numbers of rows 4 to 15: R a s lat1 lat2 long1 long2 dSphere dEllipsoid.
TEST(DistanceBatch, LinesAgreeWithTheResultsScreen) {
  std::mt19937 random(5);
  const std::vector<std::vector<std::string>> settings = {{"0", "0", "0"},
                                                          {"6370000", "6378137", "0.0033528"}};
  for (const auto& set : settings) {
    std::string input;
    std::vector<std::vector<std::string>> expected;
    for (int i = 0; i < 150; ++i) {
      std::string p[4];
      for (int k = 0; k < 4; ++k) p[k] = console::testing::randomNumber(random, k % 2 ? -180 : -90, k % 2 ? 180 : 90, 6);
      if (i == 0) p[0] = p[1] = p[2] = p[3] = "0";
      if (i == 1) p[2] = p[0], p[3] = p[1];
      std::string keys = set[0] + "\r" + set[1] + "\r" + set[2] + "\r";
      for (const std::string& x : p) keys += x + "\r";
      const auto r = console::testing::run(run, keys + "c");
      expected.push_back(console::testing::pick(console::testing::screenNumbers(r.screen, 4, 15), {7, 8}));
      input += p[0] + ";" + p[1] + ";" + p[2] + ";" + p[3] + "\n";
    }
    // 0 at the prompts is the 1924 ellipsoid; in batch use, -e IRE24.
    std::vector<std::string> args = {"-b", "--west", "-R", set[0]};
    if (set[1] == "0") args.insert(args.end(), {"-e", "IRE24"});
    else args.insert(args.end(), {"-a", set[1], "-s", set[2]});
    const auto b = console::testing::runBatch(batchProgram, args, input);
    EXPECT_EQ(b.status, 0) << b.err;
    EXPECT_EQ(console::testing::disagreement(b.out, expected), "") << set[0];
  }
}

// The inverse flattening 297 is the flattening 1/297, however it is written.
// The entry screen and a batch line take and refuse the same coordinates:
// both read shown.h, and a range changed on one side alone fails here.
TEST(DistanceBatch, ThePromptsTakeWhatTheLinesTake) {
  const console::testing::PromptCase cases[] = {
      {0, "-90", true},     {0, "90.000001", false}, {1, "180", true},
      {1, "-180.5", false}, {2, "90", true},         {2, "-90.000001", false},
      {3, "-180", true},    {3, "180.000001", false},
  };
  // Enter three times: the sphere and the ellipsoid of the defaults.
  console::testing::expectPromptsTakeWhatLinesTake(
      {run, "\r\r\r", {"latitudine  1=", "longitudine 1=", "latitudine  2=", "longitudine 2="},
       {"45", "7", "41", "12"}},
      batchProgram, cases);
}

TEST(DistanceBatch, InverseFlatteningIsTheFlattening) {
  const std::string line = "45 7 41 12\n";
  const auto plain = console::testing::runBatch(batchProgram, {"-b", "-a", "6378388", "-s", "0.003367003367003367"}, line);
  EXPECT_EQ(plain.out, "602389.241 602847.783\n");
  for (const char* form : {"297", "1/297"})
    EXPECT_EQ(console::testing::runBatch(batchProgram, {"-b", "-a", "6378388", "-s", form}, line).out, plain.out) << form;
  EXPECT_EQ(console::testing::runBatch(batchProgram, {"-b", "-s", "1"}, line).status, 2);
}

TEST(DistanceBatch, NegativeParametersAndPointsOutOfRangeAreRefused) {
  EXPECT_EQ(console::testing::runBatch(batchProgram, {"-b", "-R", "-1"}, "").status, 2);
  const auto b = console::testing::runBatch(batchProgram, {"-b"}, "91 0 0 0\n0 -180.5 0 0\n");
  EXPECT_EQ(b.out, "error: lat1 out of range: '91' (from -90 to 90)\n"
                   "error: long1 out of range: '-180.5' (from -180 to 180)\n");
}

// The header names every column a line gives, in each mode.
TEST(DistanceBatch, HeaderNamesEveryResult) {
  const std::pair<std::vector<std::string>, const char*> cases[] = {
      {{"-b"}, "45 7 41 12"},
      {{"-bv"}, "45 7 41 12"},
      {{"-b", "--exact"}, "45 7 41 12"},
      {{"-bv", "--exact"}, "45 7 41 12"},
  };
  for (const auto& [args, line] : cases)
    EXPECT_EQ(console::testing::headerMismatch(batchProgram, args, line), "") << line;
}

}  // namespace
}  // namespace pointdistance
