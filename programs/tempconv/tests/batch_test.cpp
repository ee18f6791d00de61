#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "batch.h"
#include "geodesy/temperature.h"
#include "harness/testing.h"
#include "harness/testing_batch.h"
#include "flow.h"

namespace tempconv {
namespace {

using geodesy::temperature::kScales;

TEST(TempBatch, LinesAgreeWithTheResultsScreen) {
  std::mt19937 random(8);
  const char* scales[] = {"C", "Re", "K", "Ra", "F"};
  for (int from = 0; from < kScales; ++from) {
    std::string input;
    std::vector<std::vector<std::string>> expected;
    for (int i = 0; i < 60; ++i) {
      const std::string t = harness::randomNumber(random, -500, 30000, 6);
      const auto r = harness::run(run, std::to_string(from + 1) + "\r" + t + "\r");
      // The screen leaves out the scale of the input.
      std::vector<int> places = {0, 1, 2, 3};
      places.insert(places.begin() + from, -1);
      expected.push_back(harness::pick(harness::screenNumbers(r.screen, 4, 7), places));
      input += t + "\n";
    }
    const auto b = harness::runBatch(batchProgram, {"-b", "-u", scales[from]}, input);
    EXPECT_EQ(b.status, 0) << b.err;
    EXPECT_EQ(harness::disagreement(b.out, expected), "") << scales[from];
  }
}

TEST(TempBatch, TheInputKeepsSinglePrecision) {
  const auto b = harness::runBatch(batchProgram, {"-b", "-u", "k"}, "273.15\n1e39\n");
  EXPECT_EQ(b.out, "-0.000 -0.000 273.150 491.670 32.000\nerror: t is beyond the range of numbers: '1e39'\n");
  EXPECT_EQ(harness::runBatch(batchProgram, {"-b"}, "1\n").status, 2);
  EXPECT_EQ(harness::runBatch(batchProgram, {"-b", "-u", "X"}, "1\n").status, 2);
}

// --full writes what single precision holds, not the noise of its double.
TEST(TempBatch, FullGivesTheDigitsOfASingle) {
  const auto b = harness::runBatch(batchProgram, {"-b", "--full", "-u", "C"}, "36.6\n");
  EXPECT_EQ(b.out, "36.6 29.279999 309.75 557.55 97.88\n");
}

// The prompt asks again for a value beyond the single-precision range; a
// batch line with one is refused as unreadable, not as an arithmetic fault.
TEST(TempBatch, BeyondTheSinglesIsRefusedAsItIsRead) {
  const auto b = harness::runBatch(batchProgram, {"-b", "-u", "C"},
                                            "3.5e38\n-3.5e38\n3.4e38\n");
  EXPECT_EQ(harness::words(b.out).at(0), "error:");
  EXPECT_EQ(b.err,
            "program: -:1: t is beyond the range of numbers: '3.5e38'\n"
            "program: -:2: t is beyond the range of numbers: '-3.5e38'\n"
            "program: -:3: arithmetic fault: overflow (error 6)\n");
  EXPECT_EQ(b.status, 4);
}

// The header names every column a line gives, in each mode.
TEST(TempBatch, HeaderNamesEveryResult) {
  const std::pair<std::vector<std::string>, const char*> cases[] = {
      {{"-b", "-u", "C"}, "36.6"},
      {{"-bv", "-u", "F"}, "100"},
  };
  for (const auto& [args, line] : cases)
    EXPECT_EQ(harness::headerMismatch(batchProgram, args, line), "") << line;
}

// Temperatures keep their mask's decimals under -p: single precision holds
// no more digits.
TEST(TempBatch, PrecisionKeepsTheTemperaturesDecimals) {
  const harness::LineCase cases[] = {
      {{"-u", "C", "-p", "5"}, "36.6", "36.600 29.280 309.750 557.550 97.880"},
      {{"-u", "F", "-p", "0"}, "-40", "-40.000 -32.000 233.150 419.670 -40.000"},
  };
  harness::expectLines(batchProgram, cases);
}

}  // namespace
}  // namespace tempconv
