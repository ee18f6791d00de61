#include <gtest/gtest.h>

#include <cmath>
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
      for (int k = 0; k < 4; ++k)
        p[k] = harness::randomNumber(random, k % 2 ? -180 : -90, k % 2 ? 180 : 90, 6);
      if (i == 0) p[0] = p[1] = p[2] = p[3] = "0";
      if (i == 1) p[2] = p[0], p[3] = p[1];
      std::string keys = set[0] + "\r" + set[1] + "\r" + set[2] + "\r";
      for (const std::string& x : p) keys += x + "\r";
      const auto r = harness::run(run, keys + "c");
      expected.push_back(harness::pick(harness::screenNumbers(r.screen, 4, 15), {7, 8}));
      input += p[0] + ";" + p[1] + ";" + p[2] + ";" + p[3] + "\n";
    }
    // 0 at the prompts is the 1924 ellipsoid; in batch use, -e IRE24.
    std::vector<std::string> args = {"-b", "--west", "-R", set[0]};
    if (set[1] == "0") args.insert(args.end(), {"-e", "IRE24"});
    else args.insert(args.end(), {"-a", set[1], "-s", set[2]});
    const auto b = harness::runBatch(batchProgram, args, input);
    EXPECT_EQ(b.status, 0) << b.err;
    EXPECT_EQ(harness::disagreement(b.out, expected), "") << set[0];
  }
}

// The inverse flattening 297 is the flattening 1/297, however it is written.
// The entry screen and a batch line take and refuse the same coordinates:
// both read shown.h, and a range changed on one side alone fails here.
TEST(DistanceBatch, ThePromptsTakeWhatTheLinesTake) {
  const harness::PromptCase cases[] = {
      {0, "-90", true},     {0, "90.000001", false}, {1, "180", true},
      {1, "-180.5", false}, {2, "90", true},         {2, "-90.000001", false},
      {3, "-180", true},    {3, "180.000001", false},
  };
  // Enter three times: the sphere and the ellipsoid of the defaults.
  harness::expectPromptsTakeWhatLinesTake(
      {run, "\r\r\r", {"latitudine  1=", "longitudine 1=", "latitudine  2=", "longitudine 2="},
       {"45", "7", "41", "12"}},
      batchProgram, cases);
}

TEST(DistanceBatch, InverseFlatteningIsTheFlattening) {
  const std::string line = "45 7 41 12\n";
  const auto plain =
      harness::runBatch(batchProgram, {"-b", "-a", "6378388", "-s", "0.003367003367003367"}, line);
  EXPECT_EQ(plain.out, "602389.241 602847.783\n");
  for (const char* form : {"297", "1/297"})
    EXPECT_EQ(harness::runBatch(batchProgram, {"-b", "-a", "6378388", "-s", form}, line).out,
              plain.out)
        << form;
  EXPECT_EQ(harness::runBatch(batchProgram, {"-b", "-s", "1"}, line).status, 2);
}

TEST(DistanceBatch, NegativeParametersAndPointsOutOfRangeAreRefused) {
  EXPECT_EQ(harness::runBatch(batchProgram, {"-b", "-R", "-1"}, "").status, 2);
  const auto b = harness::runBatch(batchProgram, {"-b"}, "91 0 0 0\n0 -180.5 0 0\n");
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
      {{"-bv", "--west"}, "45 7 41 12"},
      {{"-bv", "--exact", "--west"}, "45 7 41 12"},
  };
  for (const auto& [args, line] : cases)
    EXPECT_EQ(harness::headerMismatch(batchProgram, args, line), "") << line;
}

// A line counts as GeodSolve does, on WGS84 unless -e says otherwise: east
// positive, azimuths clockwise, the letters meaning what they say. With
// --exact: GeodSolve -i's length and azimuths (-p 12), within 10 µm (WGS84's
// flattening is stored to twelve decimals); the sphere's and Andoyer's
// distances are not the peer's.
TEST(DistanceBatch, LinesCountAsThePeersDo) {
  const double any = std::nan("");
  const harness::PeerCase cases[] = {
      {"45 7 41 12", {any, any, 602823.1314505944, 135.733624049123705, 139.146860767326672}},
      {"45N 7E 41N 12E", {any, any, 602823.1314505944, 135.733624049123705, 139.146860767326672}},
      {"45°N 7°41'W 41N 12E", {any, any, 1660682.5289872899, 98.575567081408579, 112.078859144097947}},
      {"33.9S 18.4E 51.5N 0.1W", {any, any, 9631973.1739352793, -11.463622395920391, -15.350551988138566}},
      {"41.9028 12.4964 45.4642 9.19", {any, any, 477025.4612905205, -32.839210174004016, -35.124293705739092}},
  };
  harness::expectPeerValues(batchProgram, {"-b", "--exact"}, cases, 1e-5, {3, 4});
  // --west reads the screens' count: the letters' signs turn, the numbers stay.
  const harness::PeerCase west[] = {
      {"45N 7W 41N 12W", {any, any, 602823.1314505944, 135.733624049123705, 139.146860767326672}},
      {"45 7 41 12", {any, any, 602823.1314505944, 135.733624049123705, 139.146860767326672}},
  };
  harness::expectPeerValues(batchProgram, {"-b", "--exact", "--west"}, west, 1e-5, {3, 4});
  // Andoyer's distance on WGS84, -e IRE24 the screens' ellipsoid.
  EXPECT_EQ(harness::runBatch(batchProgram, {"-b"}, "45N 7E 41N 12E\n").out,
            "602389.241 602825.072\n");
  EXPECT_EQ(harness::runBatch(batchProgram, {"-b", "-e", "IRE24"}, "45 7 41 12\n").out,
            "602389.241 602847.783\n");
  EXPECT_EQ(harness::runBatch(batchProgram, {"-b", "-e", "GRS80"}, "45 7 41 12\n").out,
            harness::runBatch(batchProgram, {"-b", "-a", "6378137", "-s", "0.003352810681"},
                              "45 7 41 12\n")
                .out);
  EXPECT_EQ(harness::runBatch(batchProgram, {"-b", "-e", "h", "-s", "297"}, "").status, 2);
}

// -p N: distances and their differences in metres with N decimals,
// azimuths N + 5.
TEST(DistanceBatch, PrecisionGivesEachKindItsDecimals) {
  const harness::LineCase cases[] = {
      {{"-p", "1"}, "45 9 46 10", "135786.1 135869.8"},
      {{"--exact", "-p", "3"}, "45 9 46 10",
       "135786.091 135869.757 135869.091 34.76040696 35.47369356 0.666 -83.001"},
      {{"--exact", "--west", "-p", "0"}, "45 9 -30 100",
       "12382763 12369890 12369954 111.42014 130.47078 -64 12810"},
  };
  harness::expectLines(batchProgram, cases);
}

}  // namespace
}  // namespace pointdistance
