#include <gtest/gtest.h>

#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "batch.h"
#include "geodesy/grids.h"
#include "harness/testing.h"
#include "harness/testing_batch.h"
#include "flow.h"

namespace gaussconv {
namespace {

using console::testing::pick;

// Numbers after "=" on rows 4 to 19: E N longMC lat longRel longGw, the six
// parts of longGw, longFuso15 and its six parts.
const std::vector<int> kDirect = {0, 1, 4, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18};
const std::vector<int> kInverse = {3, 5, 4, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18};

TEST(GaussBatch, LinesAgreeWithTheResultsScreen) {
  std::mt19937 random(10);
  for (const bool inverse : {false, true}) {
    for (const char* zone : {"1", "2"}) {
      std::string input;
      std::vector<std::vector<std::string>> expected;
      for (int i = 0; i < 100; ++i) {
        const std::string x = inverse ? console::testing::randomNumber(random, 1e5, 9e5, 4)
                                      : console::testing::randomNumber(random, -80, 80, 9);
        const std::string y = inverse ? console::testing::randomNumber(random, -5e6, 5.5e6, 4)
                                      : console::testing::randomNumber(random, -10, 40, 9);
        const std::string keys =
            std::string(inverse ? "a" : "b") + zone + "\r" + x + "\r" + y + "\rn\r";
        const auto r = console::testing::run(run, keys);
        expected.push_back(pick(console::testing::screenNumbers(r.screen, 4, 19),
                                inverse ? kInverse : kDirect));
        input += x + " " + y + "\n";
      }
      std::vector<std::string> args = {"-b", "-v", "-z", zone};
      if (inverse) args.push_back("-r");
      const auto b = console::testing::runBatch(batchProgram, args, input);
      EXPECT_EQ(b.status, 0) << b.err;
      EXPECT_EQ(console::testing::disagreement(b.out, expected), "") << zone << inverse;
    }
  }
}

// An easting of 0 is the central meridian at the prompt and on a line alike
// (shown::easting): a rule changed on one side alone fails here.
TEST(GaussBatch, AZeroEastingIsTheCentralMeridianOnBothSides) {
  for (const char* zone : {"1", "2"}) {
    const auto r = console::testing::run(run, std::string("a") + zone + "\r0\r5000000\rn\r");
    const auto b = console::testing::runBatch(batchProgram, {"-b", "-v", "-z", zone, "-r"},
                                              "0 5000000\n");
    EXPECT_EQ(console::testing::disagreement(
                  b.out, {pick(console::testing::screenNumbers(r.screen, 4, 19), kInverse)}),
              "")
        << zone;
    EXPECT_EQ(console::testing::screenNumbers(r.screen, 4, 4).at(0), "500000.000");
  }
}

TEST(GaussBatch, ZoneIsRequiredAndOneOrTwo) {
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"-b"}, {"-b", "-z", "3"}, {"-b", "-z", "1.5"}, {"-b", "-z", "0"}}) {
    const auto b = console::testing::runBatch(batchProgram, args, "45 12\n");
    EXPECT_EQ(b.status, 2);
    EXPECT_EQ(b.out, "");
  }
}

// Lines of the grids and zones, and the lines refused: never numbers for a
// point the conversion cannot place.
TEST(GaussBatch, GridsZonesAndRefusedLines) {
  struct Row {
    const char* name;
    std::vector<std::string> args;
    const char* input;
    const char* out;
    int status;
  } rows[] = {
      {"UTM", {"-z", "1"}, "45 12\n", "736457.009 4987422.440\n", 0},
      {"Gauss-Boaga Ovest", {"-z", "1", "--grid", "boaga"}, "45 12\n", "1736457.009 4987422.440\n", 0},
      {"Gauss-Boaga Est", {"-z2", "--grid=Boaga"}, "45 12\n", "2283542.991 4987422.440\n", 0},
      {"explicit UTM", {"-z", "2", "--grid", "utm"}, "45 12\n", "263542.991 4987422.440\n", 0},
      {"-z auto: 12° E is zone 2", {"-z", "auto"}, "45 11.999999\n45 12\n",
       "736456.930 4987422.437 1\n263542.991 4987422.440 2\n", 0},
      {"-z auto after -v's values", {"-bv", "-z", "auto", "--full"}, "45 9\n",
       "500000 4983043.12489 0 9 0 0 0 36 0 -6 6 0 0 0 24 0 1\n", 0},
      {"inverse on Gauss-Boaga", {"-r", "-z", "1", "--grid", "boaga"}, "1736457.009 4987422.44\n",
       "45.000000 12.000000\n", 0},
      {"inverse: the zone from a Gauss-Boaga easting", {"-r", "-z", "auto", "--grid", "boaga"},
       "1999999 4987422.44\n2000000 4987422.44\n", "44.863716 15.328595 1\n44.849441 8.419884 2\n", 0},
      {"an easting of 0 is the central meridian", {"-r", "-z", "1"}, "0 4983043.125\n", "45.000000 9.000000\n", 0},
      {"... on Gauss-Boaga too", {"-r", "-z", "2", "--grid", "boaga"}, "0 4983043.125\n", "45.000000 15.000000\n", 0},
      {"a latitude beyond 90", {"-z", "2"}, "95 12\n-90.5 12\n",
       "error: lat out of range: '95' (from -90 to 90)\nerror: lat out of range: '-90.5' (from -90 to 90)\n", 4},
      {"a lost decimal point", {"-z", "2"}, "419028 124964\n", "error: lat out of range: '419028' (from -90 to 90)\n", 4},
      // From a right angle off the central meridian (a little less away from
      // the poles) the coordinates would come out with their signs turned.
      {"91 degrees from the central meridian", {"-z", "1"},
       "45 100\n45 -81\n45 98.84\n45 98.86\n0 98.7\n0 98.69\n90 98.99\n",
       "error: long is too far from the central meridian 9° E: 90° or more (89.7° at the equator)\n"
       "error: long is too far from the central meridian 9° E: 90° or more (89.7° at the equator)\n"
       "824338.593 9997381.274\n"
       "error: long is too far from the central meridian 9° E: 90° or more (89.7° at the equator)\n"
       "error: long is too far from the central meridian 9° E: 90° or more (89.7° at the equator)\n"
       "38303263.184 0.000\n"
       "500000.000 9998287.389\n", 4},
      {"-z auto's meridian", {"-z", "auto"}, "45 105\n",
       "error: long is too far from the central meridian 15° E: 90° or more (89.7° at the equator)\n", 4},
      {"a Gauss-Boaga easting read as UTM", {"-r", "-z", "1"}, "1514854.188 5034631.189\n",
       "error: E is more than 1000000 m from the false easting 500000: a Gauss-Boaga easting? then --grid boaga\n", 4},
      {"an easting far from any grid", {"-r", "-z", "1"}, "1e10 0\n-500001 0\n",
       "error: E is more than 1000000 m from the false easting 500000\n"
       "error: E is more than 1000000 m from the false easting 500000\n", 4},
      {"an easting far from Gauss-Boaga", {"-r", "-z", "2", "--grid", "boaga"}, "3520000.001 0\n3520000 0\n",
       "error: E is more than 1000000 m from the false easting 2520000\n0.000000 23.949533\n", 4},
      // A northing past the pole's (a misplaced decimal point) would come
      // out as a latitude all the same, or in the other hemisphere.
      {"a northing beyond the pole's", {"-r", "-z", "1"},
       "736457.009 49874224.40\n500000 9999000\n500000 -9998287.39\n500000 9998287.389\n",
       "error: N lies beyond the pole: more than 9998287.389 m from the false northing 0\n"
       "error: N lies beyond the pole: more than 9998287.389 m from the false northing 0\n"
       "error: N lies beyond the pole: more than 9998287.389 m from the false northing 0\n"
       "90.000000 9.000000\n", 4},
      {"... on Gauss-Boaga, after the easting", {"-r", "-z", "auto", "--grid", "boaga"},
       "2520000 -9998287.389\n1500000 1e8\n4e6 1e8\n",
       "-90.000000 15.000000 2\n"
       "error: N lies beyond the pole: more than 9998287.389 m from the false northing 0\n"
       "error: E is more than 1000000 m from the false easting 2520000\n", 4},
      {"-z auto on UTM cannot read an easting", {"-r", "-z", "auto"}, "500000 0\n", "", 2},
      {"no such grid", {"-z", "1", "--grid", "gk"}, "45 12\n", "", 2},
  };
  for (const Row& row : rows) {
    std::vector<std::string> args = row.args;
    args.insert(args.begin(), "-b");
    const auto b = console::testing::runBatch(batchProgram, args, row.input);
    EXPECT_EQ(b.out, row.out) << row.name;
    EXPECT_EQ(b.status, row.status) << row.name << ": " << b.err;
  }
}

// The longitude's parts carry seconds that would show as 60 at the masks'
// six decimals, as the results screen does; with --full, whose free format
// shows them below 60, they stay as computed.
TEST(GaussBatch, SixtySecondsCarryAtThePrintedDecimals) {
  const auto masked = console::testing::runBatch(batchProgram, {"-bv", "-z", "1"},
                                                 "45 8.9999999999999\n");
  EXPECT_EQ(masked.out,
            "500000.000 4983043.125 -0.000000 9 0 0.000000 0 36 0.000000 -6.000000 6 0 0.000000 "
            "0 24 0.000000\n");
  const auto full = console::testing::runBatch(batchProgram, {"-bv", "--full", "-z", "1"},
                                               "45 8.9999999999999\n");
  EXPECT_EQ(console::testing::words(full.out).at(3), "8");
  EXPECT_EQ(console::testing::words(full.out).at(5), "59.99999999964189");
}

// An export of an Italian spreadsheet (byte-order mark, header, names with
// blanks and quotes, decimal commas, CR LF), converted to the plane and
// read back by the program itself from the columns it added.
TEST(GaussBatch, ASpreadsheetExportGoesThereAndBack) {
  const std::string sheet =
      "\xEF\xBB\xBF" "Comune;Latitudine;Longitudine;Note\r\n"
      "Roma;41,9028;12,4964;capitale\r\n"
      "Reggio Calabria;38,1113;15,6473;\r\n"
      "\"L'Aquila \"\"AQ\"\"\";\"42,3498\";\"13,3995\";\"due; righe\r\nqui\"\r\n"
      "Bari;41°7'2,4\"N;16°52'1,2\"E;DMS\r\n";
  const auto there = console::testing::runBatch(
      batchProgram, {"-b", "-z", "2", "-d", ";", "-c", "2,3", "--header", "--decimal-comma"}, sheet);
  EXPECT_EQ(there.status, 0) << there.err;
  EXPECT_EQ(there.out,
            "\xEF\xBB\xBF" "Comune;Latitudine;Longitudine;Note;E;N\r\n"
            "Roma;41,9028;12,4964;capitale;292325,827;4642097,700\r\n"
            "Reggio Calabria;38,1113;15,6473;;556748,041;4218432,034\r\n"
            "\"L'Aquila \"\"AQ\"\"\";\"42,3498\";\"13,3995\";\"due; righe\r\nqui\";368171,161;4689939,395\r\n"
            "Bari;41°7'2,4\"N;16°52'1,2\"E;DMS;656749,713;4553541,541\r\n");
  const auto back = console::testing::runBatch(
      batchProgram, {"-b", "-r", "-z", "2", "-d", ";", "-c", "5,6", "--header", "--decimal-comma"},
      there.out);
  EXPECT_EQ(back.status, 0) << back.err;
  const std::vector<std::string> latLong = {"41,902800;12,496400", "38,111300;15,647300",
                                            "42,349800;13,399500", "41,117333;16,867000"};
  std::size_t at = back.out.find("E;N;lat;long\r\n");
  ASSERT_NE(at, std::string::npos) << back.out;
  for (const std::string& expected : latLong) {
    at = back.out.find(";" + expected + "\r\n", at);
    EXPECT_NE(at, std::string::npos) << expected << " in " << back.out;
  }
}

// The header names every column a line gives, in each mode.
TEST(GaussBatch, HeaderNamesEveryResult) {
  const std::pair<std::vector<std::string>, const char*> cases[] = {
      {{"-b", "-z", "1"}, "45 12"},
      {{"-bv", "-z", "1"}, "45 12"},
      {{"-b", "-r", "-z", "2"}, "500000 5000000"},
      {{"-bv", "-r", "-z", "2"}, "500000 5000000"},
      {{"-b", "-z", "auto"}, "45 12"},
      {{"-bv", "-z", "auto", "--grid", "boaga", "--datum", "wgs84"}, "45 12"},
      {{"-b", "-r", "-z", "auto", "--grid", "boaga"}, "1500000 5000000"},
      {{"-bv", "-r", "-z", "auto", "--grid", "boaga", "--datum", "etrf2000"}, "2520000 5000000"},
  };
  for (const auto& [args, line] : cases)
    EXPECT_EQ(console::testing::headerMismatch(batchProgram, args, line), "") << line;
}

// Every grid and zone of the table, by its values: a point on the central
// meridian comes out at the false easting and back, and the refusals name
// the table's values at the ends of its ranges.
TEST(GaussBatch, EveryGridOfTheTable) {
  const auto metres = [](double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.3f", value);
    return std::string(text);
  };
  for (const geodesy::Grid& grid : geodesy::kGrids) {
    for (const geodesy::GridZone& zone : grid.zones) {
      const std::string what = std::string(grid.name) + " " + zone.name;
      const std::vector<std::string> args = {"-b", "-z", zone.name, "--grid", grid.name};
      const std::string meridian = "45 " + std::to_string(zone.centralMeridian) + "\n";
      const auto there = console::testing::runBatch(batchProgram, args, meridian);
      EXPECT_EQ(console::testing::words(there.out).at(0), metres(zone.falseEasting)) << what;
      std::vector<std::string> back = args;
      back.push_back("-r");
      const double beyond = grid.refused.eastingOffset + 0.01;
      const std::string lines = metres(zone.falseEasting + beyond) + " 0\n" +
                                metres(zone.falseEasting) + " " + metres(-grid.refused.northing - 0.01) + "\n";
      const auto refused = console::testing::runBatch(batchProgram, back, lines);
      EXPECT_EQ(refused.status, 4) << what;
      EXPECT_NE(refused.out.find("false easting " + std::to_string(static_cast<long>(zone.falseEasting))),
                std::string::npos) << what << refused.out;
      EXPECT_NE(refused.out.find("more than " + metres(grid.refused.northing)), std::string::npos)
          << what << refused.out;
    }
  }
}

// Longitudes count east, with letters that mean what they say: against
// GeographicLib's TransverseMercatorProj on the 1924 ellipsoid (-k 0.9996
// -l 9, false easting 500000 added; -p 6), which Gauss's series meet within
// 2 cm this near the central meridian.
TEST(GaussBatch, LinesCountAsThePeersDo) {
  const console::testing::PeerCase cases[] = {
      {"45 12", {736457.009744, 4987422.430173}},
      {"45N 12E", {736457.009744, 4987422.430173}},
      {"41°54'N 12°30'E", {790348.104222, 4644681.853457}},
      {"45N 7E", {342362.037129, 4984988.983666}},
  };
  console::testing::expectPeerValues(batchProgram, {"-b", "-z", "1"}, cases, 0.02);
  EXPECT_EQ(console::testing::runBatch(batchProgram, {"-b", "-z", "1"}, "45N 7W\n45S 7E\n").out,
            console::testing::runBatch(batchProgram, {"-b", "-z", "1"}, "45 -7\n-45 7\n").out);
}

}  // namespace
}  // namespace gaussconv
