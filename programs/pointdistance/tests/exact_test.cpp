// --exact: the geodesic between the two points beside Andoyer's and the
// sphere's distances.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "batch.h"
#include "harness/testing_batch.h"

namespace pointdistance {
namespace {

// GeodSolve -i between (lat1, long1) and (lat2, long2) on the international
// ellipsoid of 1924, east and clockwise as a line counts them (-180 shown as
// 180); the screens' count, west and through west, mirrors them: the same
// numbers.
struct ExactCase {
  const char* flattening;
  const char* line;  // lat1 long1 lat2 long2
  double dGeodesic, az1, az2;
};
const ExactCase kCases[] = {
    {"0", "45 7 41 12", 602845.8263221061, 135.7331884996009, 139.14642525657945},
    // Roma to Milano as the screens type them (west positive), so north-west here.
    {"0", "41.9028 -12.4964 45.4642 -9.19", 477042.5579480627, 32.839606419296686, 35.12468996692981},
    {"0", "-33.9 -18.4 51.5 0.1", 9632160.100150628, 11.463855024783262, 15.350799422834017},
    // Nearly antipodal, where Andoyer's formula is kilometres off.
    {"0", "0 0 0 179.5", 19981603.27814403, 55.611021634142375, 124.38897836585762},
    {"0", "0 0 0.5 179.7", 19944781.912937094, 15.522044268259437, 164.4773538528356},
    // The poles: pole to pole, and across the north pole.
    {"0", "90 0 -90 0", 20004576.597978923, 180, 180},
    {"0", "89.9 0 89.9 180", 22339.9929157876, 0, 180},
    {"0", "45 7 45 7", 0, 180, 180},
    {"0", "0 0 0 0", 0, 180, 180},
    // A flattening beyond the series' reach: GeodSolve -E.
    {"0.1", "45 7 41 12", 594295.3417371146, 132.45853693721745, 135.87206361329964},
};

TEST(ExactDistance, GivesTheGeodesicAndTheDifferencesFromIt) {
  for (const ExactCase& c : kCases) {
    const std::vector<std::string> ellipsoid =
        std::string_view(c.flattening) == "0"
            ? std::vector<std::string>{"-e", "IRE24"}
            : std::vector<std::string>{"-a", "6378388", "-s", c.flattening};
    std::vector<std::string> args = {"-b", "--exact", "--full"};
    args.insert(args.end(), ellipsoid.begin(), ellipsoid.end());
    const auto b = harness::runBatch(batchProgram, args, std::string(c.line) + "\n");
    ASSERT_EQ(b.status, 0) << c.line << ": " << b.err;
    std::vector<double> v;
    for (const std::string& word : harness::words(b.out)) v.push_back(std::stod(word));
    ASSERT_EQ(v.size(), 7u) << b.out;  // dSphere dEllipsoid dGeodesic az1 az2 errEllipsoid errSphere
    EXPECT_NEAR(v[2], c.dGeodesic, 1e-6) << c.line;
    EXPECT_NEAR(v[3], c.az1, 1e-9) << c.line;
    EXPECT_NEAR(v[4], c.az2, 1e-9) << c.line;
    EXPECT_NEAR(v[5], v[1] - c.dGeodesic, 1e-6) << c.line;
    EXPECT_NEAR(v[6], v[0] - c.dGeodesic, 1e-6) << c.line;
  }
}

TEST(ExactDistance, AddsToTheProgramsOwnLine) {
  EXPECT_EQ(harness::runBatch(batchProgram, {"-b", "-e", "IRE24", "--exact"},
                              "41.9028 -12.4964 45.4642 -9.19\n")
                .out,
            "476884.684 477044.993 477042.557948 32.839606419 35.124689967 2.435221 -157.873592\n");
}

TEST(ExactDistance, HeaderNamesTheExactColumns) {
  const auto b = harness::runBatch(
      batchProgram, {"-b", "-e", "IRE24", "--exact", "--header", "-d", ";", "-c", "2,3,4,5"},
      "name;lat1;long1;lat2;long2\nRoma;41.9028;-12.4964;45.4642;-9.19\n");
  EXPECT_EQ(b.out,
            "name;lat1;long1;lat2;long2;dSphere;dEllipsoid;dGeodesic;az1;az2;errEllipsoid;errSphere\n"
            "Roma;41.9028;-12.4964;45.4642;-9.19;476884.684;477044.993;477042.557948;32.839606419;"
            "35.124689967;2.435221;-157.873592\n");
}

// The threads of -j share one exact solver: their lines give what one job gives.
TEST(ExactDistance, ThreadsGiveWhatOneJobGives) {
  std::mt19937 random(23);
  std::string input;
  for (int i = 0; i < 20000; ++i) {
    for (int k = 0; k < 4; ++k)
      input += harness::randomNumber(random, k % 2 ? -180 : -90, k % 2 ? 180 : 90, 6) +
               (k < 3 ? " " : "\n");
  }
  const auto one = harness::runBatch(batchProgram, {"-b", "--exact", "--full"}, input);
  const auto four =
      harness::runBatch(batchProgram, {"-b", "--exact", "--full", "-j", "4"}, input);
  EXPECT_EQ(one.status, 0) << one.err;
  EXPECT_EQ(four.out, one.out);
}

// Under an address space too small for the threads or their solvers, the
// run ends by itself with status 2 and a message, never by an abort.
TEST(ExactDistance, LackOfMemoryEndsTheRunWithAMessage) {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
  GTEST_SKIP() << "a sanitizer's shadow memory does not fit a limited address space";
#endif
  std::string lines;
  for (int i = 0; i < 3000; ++i)
    lines += std::to_string(i % 90) + " 7 41 " + std::to_string(i % 180) + "\n";
  const std::vector<std::string> args = {"-b", "--exact", "-j", "15"};
  EXPECT_EQ(harness::faultsWithoutMemory(batchProgram, args, lines, 8 << 20, 320 << 20,
                                                  4 << 20),
            "");
}

}  // namespace
}  // namespace pointdistance
