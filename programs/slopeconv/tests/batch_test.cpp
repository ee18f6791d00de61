#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "batch.h"
#include "harness/testing.h"
#include "harness/testing_batch.h"
#include "flow.h"

namespace slopeconv {
namespace {

// Numbers of rows 5 to 9: the coefficient, then the slopes or the inclination.
TEST(SlopeBatch, LinesAgreeWithTheResultsScreen) {
  std::mt19937 random(9);
  for (const bool fromPercent : {false, true}) {
    std::string input;
    std::vector<std::vector<std::string>> expected;
    for (int i = 0; i < 150; ++i) {
      const std::string x = fromPercent ? harness::randomNumber(random, -3000, 3000, 6)
                                        : harness::randomNumber(random, -100, 100, 6);
      const auto r = harness::run(run, std::string(fromPercent ? "2" : "1") + "\r" + x + "\r");
      expected.push_back(harness::pick(harness::screenNumbers(r.screen, 5, 9),
                                                fromPercent ? std::vector<int>{1, 0}
                                                            : std::vector<int>{1, 2, 3, 0}));
      input += x + "\n";
    }
    std::vector<std::string> args = {"-b", "-v"};
    if (fromPercent) args.push_back("-r");
    const auto b = harness::runBatch(batchProgram, args, input);
    EXPECT_EQ(b.status, 0) << b.err;
    EXPECT_EQ(harness::disagreement(b.out, expected), "") << fromPercent;
  }
}

TEST(SlopeBatch, ATooWideValueKeepsTheMasksDecimals) {
  const auto b = harness::runBatch(batchProgram, {"-b"}, "89\n");
  EXPECT_EQ(b.out, "57.290 5728.996 57289.962\n");
}

// The header names every column a line gives, in each mode.
TEST(SlopeBatch, HeaderNamesEveryResult) {
  const std::pair<std::vector<std::string>, const char*> cases[] = {
      {{"-b"}, "45"},
      {{"-bv"}, "45"},
      {{"-b", "-r"}, "100"},
      {{"-bv", "-r"}, "100"},
  };
  for (const auto& [args, line] : cases)
    EXPECT_EQ(harness::headerMismatch(batchProgram, args, line), "") << line;
}

// -p N: the inclination with N + 5 decimals, the slope as a plain value,
// in percent and per mille N + 7, N + 5 and N + 4 (alike for a small
// angle), the coefficient its mask's.
TEST(SlopeBatch, PrecisionGivesEachKindItsDecimals) {
  const harness::LineCase cases[] = {
      {{"-p", "0"}, "12.345678", "0.2188705 21.88705 218.8705"},
      {{"-v", "-p", "1"}, "12.345678", "0.21887054 21.887054 218.87054 1.023672"},
      {{"-r", "-v", "-p", "2"}, "12.345678", "7.0379402 1.007592"},
  };
  harness::expectLines(batchProgram, cases);
}

}  // namespace
}  // namespace slopeconv
