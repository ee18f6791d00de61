#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "batch.h"
#include "console/testing.h"
#include "console/testing_batch.h"
#include "flow.h"

namespace cartconv {
namespace {

// Numbers of rows 4 to 10: lat lon alt X Y Z.
TEST(CartBatch, LinesAgreeWithTheResultsScreen) {
  std::mt19937 random(6);
  for (const bool inverse : {false, true}) {
    std::string input;
    std::vector<std::vector<std::string>> expected;
    for (int i = 0; i < 150; ++i) {
      std::string v[3];
      for (int k = 0; k < 3; ++k) {
        const double range = inverse ? 7e6 : k == 0 ? 90 : k == 1 ? 180 : 9000;
        v[k] = console::testing::randomNumber(random, inverse || k != 2 ? -range : -500, range, 6);
      }
      if (i == 0) v[0] = v[1] = v[2] = "0";
      const auto r = console::testing::run(
          run, std::string(inverse ? "b" : "a") + v[0] + "\r" + v[1] + "\r" + v[2] + "\rn\r");
      expected.push_back(console::testing::pick(console::testing::screenNumbers(r.screen, 4, 10),
                                                inverse ? std::vector<int>{0, 1, 2}
                                                        : std::vector<int>{3, 4, 5}));
      input += v[0] + " " + v[1] + " " + v[2] + "\n";
    }
    std::vector<std::string> args = {"-b"};
    if (inverse) args.push_back("-r");
    const auto b = console::testing::runBatch(batchProgram, args, input);
    EXPECT_EQ(b.status, 0) << b.err;
    EXPECT_EQ(console::testing::disagreement(b.out, expected), "") << inverse;
  }
}

// The origin of geographic coordinates is a point on the equator; three
// cartesian zeros, the centre, are converted to nothing.
TEST(CartBatch, ZerosAreThePointOnTheEquatorAndTheCentre) {
  EXPECT_EQ(console::testing::runBatch(batchProgram, {"-b"}, "0 0 0\n").out,
            "6378388.000 0.000 0.000\n");
  EXPECT_EQ(console::testing::runBatch(batchProgram, {"-b", "-r"}, "0 0 0\n").out,
            "0.000000000 0.000000000 0.000\n");
}

// The header names every column a line gives, in each mode.
TEST(CartBatch, HeaderNamesEveryResult) {
  const std::pair<std::vector<std::string>, const char*> cases[] = {
      {{"-b"}, "45 9 100"},
      {{"-b", "-r"}, "4462248.936 706750.8 4487499.747"},
      {{"-bv", "-r"}, "4462248.936 706750.8 4487499.747"},
  };
  for (const auto& [args, line] : cases)
    EXPECT_EQ(console::testing::headerMismatch(batchProgram, args, line), "") << line;
}

}  // namespace
}  // namespace cartconv
