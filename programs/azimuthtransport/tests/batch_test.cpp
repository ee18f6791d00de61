#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "batch.h"
#include "harness/testing.h"
#include "harness/testing_batch.h"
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
      // Arcs of up to 300 km stay short of the poles below 87°.
      const std::string lat = harness::randomNumber(random, -87, 87, 6);
      const std::string sigma = harness::randomNumber(random, -300000, 300000, 3);
      const std::string alfa = harness::randomNumber(random, -400, 400, 6);
      const auto r = harness::run(run, std::string(key) + lat + "\r" + sigma + "\r" + alfa + "\rc");
      expected.push_back(harness::pick(harness::screenNumbers(r.screen, 9, 12), {3}));
      input += lat + " " + sigma + " " + alfa + "\n";
    }
    const auto b = harness::runBatch(batchProgram, {"-b", "--west", "-e", key}, input);
    EXPECT_EQ(b.status, 0) << b.err;
    EXPECT_EQ(harness::disagreement(b.out, expected), "") << key;
  }
}

// Guards against arcs that may reach a pole, where the series overflow or give
// an azimuth of -7e10 (89.99 100000 45): the line is refused and the prompt
// asks for the arc again, and the arcs left fault on neither.
constexpr const char* kMayReachPole = "the arc may reach a pole, where the series mean nothing";

TEST(AzimuthBatch, ThePromptRefusesTheArcsTheLinesRefuse) {
  int refused = 0;
  for (const char* lat : {"45", "89.99", "89.999999999"})
    for (const char* sigma : {"300000", "-1e20", "1e300", "-1.7e308", "0.0001"})
      for (const char* alfa : {"0", "1e300", "-1.7e308"}) {
        const std::string line = std::string(lat) + " " + sigma + " " + alfa;
        const auto r =
            harness::run(run, std::string("a") + lat + "\r" + sigma + "\r" + alfa + "\rc");
        const auto b =
            harness::runBatch(batchProgram, {"-b", "--west", "-e", "IRE24"}, line + "\n");
        const bool askedAgain =
            r.screen.rowText(6).find("arco") == 1 && r.screen.rowText(7).find("arco") == 1;
        EXPECT_EQ(askedAgain, b.out == std::string("error: ") + kMayReachPole + "\n") << line;
        EXPECT_EQ(harness::lineFault(b.out), 0) << line;
        EXPECT_EQ(harness::screenFault(r.screen), 0) << line;
        refused += askedAgain;
      }
  EXPECT_GT(refused, 10);
}

// The edge of the arcs: 4975896.5 m from 45° on IRE24 (the least meridian
// radius times 45° in radians), 99517.93 m from 89.1°.
TEST(AzimuthBatch, ArcsStayShortOfThePoles) {
  const auto b = harness::runBatch(
      batchProgram, {"-b", "-e", "IRE24"}, "45 4975896 30\n45 -4975897 30\n89.1 99517 45\n-89.1 -99518 45\n");
  EXPECT_EQ(b.out,
            "110.155576981\n"
            "error: the arc may reach a pole, where the series mean nothing\n"
            "114.528657577\n"
            "error: the arc may reach a pole, where the series mean nothing\n");
}

// Guards against a line at a pole printing an azimuth of 5.5e49 with status 0.
// The prompt's range, and the poles, where the series have no answer.
TEST(AzimuthBatch, LatitudesThePromptRefuses) {
  const auto b = harness::runBatch(batchProgram, {"-b"}, "91 1 1\n90 1 1\n-90 1 0\n");
  EXPECT_EQ(b.out,
            "error: lat out of range: '91' (from -90 to 90)\n"
            "error: lat at a pole, where the series divide by cos lat = 0\n"
            "error: lat at a pole, where the series divide by cos lat = 0\n");
  EXPECT_EQ(b.status, 4);
}

// The entry screen and a batch line take and refuse the same latitudes: both
// read shown.h, and a range changed on one side alone fails here.
TEST(AzimuthBatch, ThePromptTakesWhatTheLinesTake) {
  const harness::PromptCase cases[] = {
      {0, "-89.999999", true}, {0, "89.5", true},       {0, "90", false},
      {0, "-90", false},       {0, "90.000001", false}, {0, "-91", false},
      {1, "-1e6", true},       {1, "4975000", true},     {1, "-4976000", false},
      {2, "720", true},
  };
  harness::expectPromptsTakeWhatLinesTake(
      {run, "a", {"latitudine        (", "arco di geodetica     (m)", "azimut            ("},
       {"45", "0.01", "30"}},
      batchProgram, cases);
}

TEST(AzimuthBatch, EllipsoidOptions) {
  const std::string line = "45 100000 30\n";
  EXPECT_EQ(harness::runBatch(batchProgram, {"-b"}, line).out, "30.457672269\n");  // WGS84
  EXPECT_EQ(harness::runBatch(batchProgram, {"-b", "-e", "WGS84"}, line).out, "30.457672269\n");
  EXPECT_EQ(harness::runBatch(batchProgram, {"-b", "-e", "IRE24"}, line).out, "30.457650618\n");
  EXPECT_EQ(
      harness::runBatch(batchProgram, {"-b", "-a", "6378137", "-s", "0.003352810665"}, line).out,
      "30.457672269\n");
  for (const std::vector<std::string>& wrong :
       {std::vector<std::string>{"-b", "-e", "x"}, {"-b", "-a", "6378137"}, {"-b", "-e", "a", "-a", "1", "-s", "0"},
        {"-b", "-a", "0", "-s", "0"}, {"-b", "-a", "6378137", "-s", "1"}})
    EXPECT_EQ(harness::runBatch(batchProgram, wrong, line).status, 2) << wrong.size();
}

// The header names every column a line gives, in each mode.
TEST(AzimuthBatch, HeaderNamesEveryResult) {
  const std::pair<std::vector<std::string>, const char*> cases[] = {
      {{"-b"}, "45 100000 30"},
      {{"-bv"}, "45 100000 30"},
      {{"-b", "--exact"}, "45 100000 30"},
      {{"-bv", "--exact"}, "45 100000 30"},
      {{"-bv", "--west"}, "45 100000 30"},
      {{"-bv", "--exact", "--west"}, "45 100000 30"},
  };
  for (const auto& [args, line] : cases)
    EXPECT_EQ(harness::headerMismatch(batchProgram, args, line), "") << line;
}

// A line counts as GeodSolve does, on WGS84: azimuths clockwise, latitudes'
// letters meaning what they say. GeodSolve's azimuth at the far end (-p 12,
// from longitude 0), which Jadanza's series give within 1e-6° at 50 km.
TEST(AzimuthBatch, LinesCountAsThePeersDo) {
  const harness::PeerCase cases[] = {
      {"45 10000 30", {30.044931944300377}},
      {"45N 10000 30", {30.044931944300377}},
      {"45°S 10000 300", {-59.922425183540156}},
      {"-45 10000 300", {-59.922425183540156}},
      {"41°54'N 50000 135", {135.282259068406347}},
  };
  harness::expectPeerValues(batchProgram, {"-b"}, cases, 1e-6, {0});
  harness::expectPeerValues(batchProgram, {"-b", "--west"}, cases, 1e-6, {0});
  EXPECT_EQ(harness::runBatch(batchProgram, {"-b"}, "45E 10000 30\n").status, 4);
}

// -p N: azimuths with N + 5 decimals, the difference in seconds of arc N + 1.
TEST(AzimuthBatch, PrecisionGivesEachKindItsDecimals) {
  const harness::LineCase cases[] = {
      {{"-p", "3"}, "45 10000 30", "30.04493194"},
      {{"--exact", "-p", "0"}, "45 10000 30", "30.04493 30.04493 0.0"},
      {{"--exact", "--west", "-p", "0"}, "45 10000 30", "30.04493 30.04493 0.0"},
  };
  harness::expectLines(batchProgram, cases);
}

}  // namespace
}  // namespace azimuthtransport
