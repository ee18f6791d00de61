#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "geodesy/angle_units.h"
#include "batch.h"
#include "harness/testing.h"
#include "harness/testing_batch.h"
#include "flow.h"

namespace angleconv {
namespace {

using geodesy::angles::kUnits;

TEST(AngleBatch, LinesAgreeWithTheResultsScreen) {
  std::mt19937 random(7);
  const char* units[] = {"sex", "dec", "cent", "rad", "hours", "mils", "milsconv"};
  const double largest[] = {400, 400, 450, 7, 30, 7000, 7000};
  for (int from = 0; from < kUnits; ++from) {
    const bool parts = from == 0 || from == 4;
    std::string input;
    std::vector<std::vector<std::string>> expected;
    for (int i = 0; i < 50; ++i) {
      std::string line, keys = std::to_string(from + 1) + "\r";
      for (int k = 0; k < (parts ? 3 : 1); ++k) {
        const std::string x = harness::randomNumber(random, -largest[from], largest[from],
                                                              parts && k < 2 ? 0 : 6);
        line += (k ? " " : "") + x;
        keys += x + "\r";
      }
      const auto r = harness::run(run, keys);
      const int firstResult = parts ? 6 : 4;
      // Eleven numbers in menu order; the screen leaves out the input's own.
      std::vector<int> places;
      const int width[] = {3, 1, 1, 1, 3, 1, 1};
      int shown = 0;
      for (int u = 0; u < kUnits; ++u)
        for (int w = 0; w < width[u]; ++w) places.push_back(u == from ? -1 : shown++);
      expected.push_back(harness::pick(
          harness::screenNumbers(r.screen, firstResult, firstResult + 5), places));
      input += line + "\n";
    }
    const auto b = harness::runBatch(batchProgram, {"-b", "-u", units[from]}, input);
    EXPECT_EQ(b.status, 0) << b.err;
    EXPECT_EQ(harness::disagreement(b.out, expected), "") << units[from];
  }
}

TEST(AngleBatch, TheUnitsOwnValuesAreAsGiven) {
  const auto b = harness::runBatch(batchProgram, {"-b", "-u", "sex"}, "-10 30 0\n");
  EXPECT_EQ(b.out, "-10 30 0.000 -9.500000 -10.555556 -0.165806 0 -38 0.000 -165.806279 -168.888889\n");
}

// Seconds that would show as 60 carry into the minutes, as on the screen.
TEST(AngleBatch, SixtySecondsCarryIntoTheMinutes) {
  const auto b = harness::runBatch(batchProgram, {"-b", "-u", "dec"}, "10.1\n-10.1\n");
  EXPECT_EQ(b.out,
            "10 6 0.000 10.100000 11.222222 0.176278 0 40 24.000 176.278254 179.555556\n"
            "-10 -6 0.000 -10.100000 -11.222222 -0.176278 0 -40 -24.000 -176.278254 "
            "-179.555556\n");
}

// With --full the seconds show in the free format, where 59.99999999999872
// is no 60: nothing carries.
TEST(AngleBatch, FullShowsTheSecondsAsComputed) {
  const auto b = harness::runBatch(batchProgram, {"-b", "-u", "dec", "--full"}, "10.1\n");
  EXPECT_EQ(b.out,
            "10 5 59.99999999999872 10.1 11.222222222222221 0.17627825445138276 0 40 "
            "23.999999999999915 176.27825445138276 179.55555555555554\n");
}

// The header names every column a line gives, in each mode.
TEST(AngleBatch, HeaderNamesEveryResult) {
  const std::pair<std::vector<std::string>, const char*> cases[] = {
      {{"-b", "-u", "dec"}, "45.5"},
      {{"-b", "-u", "sex"}, "45 30 0"},
      {{"-bv", "-u", "mils"}, "100"},
  };
  for (const auto& [args, line] : cases)
    EXPECT_EQ(harness::headerMismatch(batchProgram, args, line), "") << line;
}

// -p N: seconds of arc with N + 1 decimals and of time N + 2, degrees and
// gon N + 5, radians N + 7, mils N + 4; whole degrees, hours and minutes
// stay whole, and seconds that would show 60 carry at -p's decimals alone.
TEST(AngleBatch, PrecisionGivesEachKindItsDecimals) {
  const harness::LineCase cases[] = {
      {{"-u", "sex", "-p", "0"}, "10 20 30.123456",
       "10 20 30.1 10.34170 11.49078 0.1804967 0 41 22.01 180.4967 183.8525"},
      {{"-u", "rad", "-p", "2"}, "1.234567890123",
       "70 44 7.907 70.7355296 78.5950329 1.234567890 4 42 56.5271 1234.567890 1257.520527"},
      // the screen of mils shows the seconds of time in free format
      {{"-u", "mils", "-p", "1"}, "1234.56789",
       "70 44 7.91 70.735530 78.595033 1.23456789 4 42 56.527 1234.56789 1257.52053"},
      {{"-u", "hours", "-p", "0"}, "1 59 59.99999999",
       "30 0 0.0 30.00000 33.33333 0.5235988 2 0 0.00 523.5988 533.3333"},
      {{"-u", "hours", "-p", "6"}, "1 59 59.99999999",
       "29 59 59.9999999 29.99999999996 33.33333333329 0.5235987755974 1 59 59.99999999 "
       "523.5987755974 533.3333333326"},
  };
  harness::expectLines(batchProgram, cases);
}

}  // namespace
}  // namespace angleconv
