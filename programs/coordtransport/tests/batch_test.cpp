#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "batch.h"
#include "harness/testing.h"
#include "harness/testing_batch.h"
#include "flow.h"

namespace coordtransport {
namespace {

// Numbers of rows 7 to 21: lat0 lat1 latm, long0 long1, alfa0 alfa1, sigma01,
// sigma, nIter, N0 RO0 (name), Nm ROm a, N1 RO1 s, C0, C1, scarto.
const std::vector<int> kVerbose = {1, 4, 6, 2, 7, 10, 11, 13, 14, 16, 17, 19, 20, 21};

TEST(TransportBatch, LinesAgreeWithTheResultsScreen) {
  std::mt19937 random(3);
  for (const char* key : {"a", "g"}) {
    std::string input;
    std::vector<std::vector<std::string>> expected;
    for (int i = 0; i < 100; ++i) {
      const std::string lat = harness::randomNumber(random, -89, 89, 6);
      const std::string lon = harness::randomNumber(random, -180, 180, 6);
      const std::string sigma = harness::randomNumber(random, -100000, 100000, 3);
      const std::string alfa = harness::randomNumber(random, -400, 400, 6);
      const std::string steps = std::to_string(i % 3);
      const auto r = harness::run(
          run, std::string(key) + lat + "\r" + lon + "\r" + sigma + "\r" + alfa + "\r" + steps + "\rc");
      expected.push_back(harness::pick(harness::screenNumbers(r.screen, 7, 21), kVerbose));
      input += lat + " " + lon + " " + sigma + " " + alfa + (i % 3 == 0 ? "" : " " + steps) + "\n";
    }
    const auto b = harness::runBatch(batchProgram, {"-b", "--west", "-v", "-e", key}, input);
    EXPECT_EQ(b.status, 0) << b.err;
    EXPECT_EQ(harness::disagreement(b.out, expected), "") << key;
  }
}

TEST(TransportBatch, RangesOfThePrompts) {
  const auto b = harness::runBatch(batchProgram, {"-b"},
                                            "90.5 0 1 0\n0 0 100000.5 0\n0 0 -100000.5 0\n"
                                            "0 0 1 0 2.5\n0 0 1 0 -1\n"
                                            "90 0 1 0\n-90 0 1 0\n");
  EXPECT_EQ(b.out,
            "error: lat0 out of range: '90.5' (from -90 to 90)\n"
            "error: sigma out of range: '100000.5' (from -100000 to 100000)\n"
            "error: sigma out of range: '-100000.5' (from -100000 to 100000)\n"
            "error: nIter must be a whole number: '2.5'\n"
            "error: nIter out of range: '-1' (from 0 to 9007199254740992)\n"
            "error: lat0 at a pole, where the series divide by cos lat0 = 0\n"
            "error: lat0 at a pole, where the series divide by cos lat0 = 0\n");
}

// Each step must start farther from the pole than its length, the least
// meridian radius times the angle to the pole: 99517.93 m from 89.1° on
// IRE24. Those of the first lines crossed it and printed latitudes of
// -1197° and 169.9°, or a longitude of -1.4e22.
TEST(TransportBatch, StepsStayShortOfThePoles) {
  const char* const pole = "error: a step may reach a pole, where the series mean nothing\n";
  const std::pair<const char*, std::string> cases[] = {
      {"89.99 0 100000 45 1", pole},
      {"89.9999999 0 100000 90 10", pole},
      {"80 0 100000 0 100", pole},  // the twelfth step, from 89.85°
      {"80 0 100000 0 11", "89.848826113 0.000000000 0.000000000\n"},
      {"89.1 0 99517 0", "89.990931361 0.000000000 0.000000000\n"},
      {"89.1 0 99518 0", pole},
      {"-89.1 0 -99518 0", pole},
      {"89.1 0 -99517 30", "88.312696602 -22.575573849 25.954462180\n"},
      {"-89.1 0 99518 180", pole},
  };
  for (const auto& [line, out] : cases)
    EXPECT_EQ(harness::runBatch(batchProgram, {"-b", "-e", "IRE24"}, std::string(line) + "\n").out,
              out)
        << line;
  // The exact geodesic beside it does not make a line that leaves the domain good.
  EXPECT_EQ(
      harness::runBatch(batchProgram, {"-b", "-e", "IRE24", "--exact"}, "80 0 100000 0 100\n").out,
      pole);
}

// The entry screen and a batch line take and refuse the same values: each
// comes from one declaration (shown.h), and a range changed on one side
// alone fails here.
TEST(TransportBatch, ThePromptsTakeWhatTheLinesTake) {
  const harness::PromptCase cases[] = {
      {0, "-89.999999", true}, {0, "90", false},         {0, "90.000001", false},
      {0, "-90.5", false},     {1, "-180", true},        {1, "180", true},
      {1, "180.000001", false}, {1, "-180.5", false},    {2, "100000", true},
      {2, "-5000", true},      {2, "100000.001", false}, {2, "-100000", true},
      {2, "-100000.001", false}, {2, "-1e7", false},     {3, "-720", true},
      {4, "0", true},          {4, "3", true},           {4, "2.5", false},
      {4, "-1", false},        {4, "1e16", false},
  };
  harness::expectPromptsTakeWhatLinesTake(
      {run, "a", {".. lat0 =", ".. long0 =", ".. sigma =", ".. alfa0 =", "N iterazioni"},
       {"45", "10", "0.01", "30", "1"}},
      batchProgram, cases);
}

// Guards against steps that leave the domain, where the series overflow: the
// line is refused and the screen brings the data entry back, and within the
// domain even extreme azimuths and counts fault on neither.
TEST(TransportBatch, TheScreenRefusesWhatTheLinesRefuse) {
  int refused = 0;
  for (const char* lat : {"45", "89.999999999", "-89.9"})
    for (const char* sigma : {"100000", "-100000", "0.000001"})
      for (const char* alfa : {"0", "1e300", "-1.7e308"})
        for (const char* steps : {"0", "1000"}) {
          const std::string line = std::string(lat) + " 10 " + sigma + " " + alfa + " " + steps;
          const auto r = harness::run(
              run, std::string("a") + lat + "\r10\r" + sigma + "\r" + alfa + "\r" + steps + "\rc");
          const auto b =
              harness::runBatch(batchProgram, {"-b", "--west", "-e", "IRE24", "-v"}, line + "\n");
          const bool entryAgain = r.screen.rowText(5).find("lat0 =") != std::string::npos;
          EXPECT_EQ(entryAgain, b.out.starts_with("error: a step may reach a pole")) << line;
          EXPECT_EQ(harness::lineFault(b.out), 0) << line;
          EXPECT_EQ(harness::screenFault(r.screen), 0) << line;
          refused += entryAgain;
        }
  EXPECT_GT(refused, 4);
}

// The header names every column a line gives, in each mode.
TEST(CoordBatch, HeaderNamesEveryResult) {
  const std::pair<std::vector<std::string>, const char*> cases[] = {
      {{"-b"}, "45 10 50000 30 2"},
      {{"-b", "-v"}, "45 10 50000 30 2"},
      {{"-b", "--exact"}, "45 10 50000 30 2"},
      {{"-bv", "--exact"}, "45 10 50000 30 2"},
      {{"-bv", "--west"}, "45 10 50000 30 2"},
      {{"-bv", "--exact", "--west"}, "45 10 50000 30 2"},
  };
  for (const auto& [args, line] : cases)
    EXPECT_EQ(harness::headerMismatch(batchProgram, args, line), "") << line;
}

// A line counts as GeodSolve does, on WGS84 unless -e says otherwise: east
// positive, azimuths clockwise, the letters meaning what they say. The
// values are GeodSolve's (-p 12) for 10 km, where the series are within
// 1e-6° (their azimuth) and a sign read the wrong way is degrees off.
TEST(CoordBatch, LinesCountAsThePeersDo) {
  const harness::PeerCase cases[] = {
      {"45 7 10000 30", {45.077909620877193, 7.063500188591025, 30.044931944300377}},
      {"45N 7E 10000 30", {45.077909620877193, 7.063500188591025, 30.044931944300377}},
      {"45°N 7°41'W 10000 135", {44.936336708725001, -7.593751420211603, 135.063308792910220}},
      {"-45 -7.683333333333333 10000 135", {-45.063592157003278, -7.593552904897101, 134.936480413293850}},
      {"S33.9 18.4E 10000 210", {-33.978063794070245, 18.345892453236392, -149.969791184634602}},
      {"41.9N O12:30 10000 300", {41.944968464236908, -12.604438435558929, -60.069777903025098}},
  };
  harness::expectPeerValues(batchProgram, {"-b"}, cases, 1e-6, {2});
  // --west reads the screens' count: the letters' signs turn, the numbers stay.
  const harness::PeerCase west[] = {
      {"45 7 10000 30", {45.077909620877193, 7.063500188591025, 30.044931944300377}},
      {"45N 7W 10000 30", {45.077909620877193, 7.063500188591025, 30.044931944300377}},
      {"45N 7E 10000 30", {45.077909620877193, -6.936499811408975, 30.044931944300377}},
  };
  harness::expectPeerValues(batchProgram, {"-b", "--west"}, west, 1e-6, {2});
}

// Many steps go round the globe: a line's longitude stays within
// (-180, 180], as the peers print it, where the screen shows 908.9.
TEST(CoordBatch, LongitudesStayWithinHalfATurn) {
  const auto b =
      harness::runBatch(batchProgram, {"-b", "--exact"}, "0 0 100000 90 2525\n0 0 100000 -90 1\n");
  ASSERT_EQ(b.status, 0) << b.err;
  for (const std::string& line : {b.out.substr(0, b.out.find('\n')), b.out.substr(b.out.find('\n') + 1)}) {
    const std::vector<std::string> w = harness::words(line);
    ASSERT_EQ(w.size(), 9u) << b.out;
    for (const std::size_t i : {1u, 4u}) {
      EXPECT_GT(std::stod(w[i]), -180) << line;
      EXPECT_LE(std::stod(w[i]), 180) << line;
    }
  }
}

// -p N: angles with N + 5 decimals, lengths (the arc, the radii, Clairaut's
// constants and their difference, the differences from the geodesic) N,
// the azimuth's difference in seconds of arc N + 1.
TEST(TransportBatch, PrecisionGivesEachKindItsDecimals) {
  const harness::LineCase cases[] = {
      {{"-p", "2"}, "45 9 10000 30", "45.0779096 9.0635002 30.0449318"},
      {{"-v", "-p", "0"}, "45 9 10000 30",
       "45.07791 9.06350 30.04493 45.03895 10000 6388838 6367382 6388853 6367425 6388867 "
       "6367469 2258795 2258795 0"},
      {{"--exact", "-p", "1"}, "45 9 10000 30 3",
       "45.233619 9.191020 30.135346 45.233619 9.191020 30.135347 -0.0 -0.0 -0.00"},
      {{"--exact", "--west", "-p", "1"}, "45 9 10000 30 3",
       "45.233619 9.191020 30.135346 45.233619 9.191020 30.135347 -0.0 -0.0 -0.00"},
  };
  harness::expectLines(batchProgram, cases);
}

}  // namespace
}  // namespace coordtransport
