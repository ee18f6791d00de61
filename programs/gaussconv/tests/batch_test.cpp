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

using harness::pick;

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
        const std::string x = inverse ? harness::randomNumber(random, 1e5, 9e5, 4)
                                      : harness::randomNumber(random, -80, 80, 9);
        const std::string y = inverse ? harness::randomNumber(random, -5e6, 5.5e6, 4)
                                      : harness::randomNumber(random, -10, 40, 9);
        const std::string keys =
            std::string(inverse ? "a" : "b") + zone + "\r" + x + "\r" + y + "\rn\r";
        const auto r = harness::run(run, keys);
        expected.push_back(pick(harness::screenNumbers(r.screen, 4, 19),
                                inverse ? kInverse : kDirect));
        input += x + " " + y + "\n";
      }
      std::vector<std::string> args = {"-b", "-v", "-z", zone};
      if (inverse) args.push_back("-r");
      const auto b = harness::runBatch(batchProgram, args, input);
      EXPECT_EQ(b.status, 0) << b.err;
      EXPECT_EQ(harness::disagreement(b.out, expected), "") << zone << inverse;
    }
  }
}

// An easting of 0 is the central meridian at the prompt and on a line alike
// (shown::easting): a rule changed on one side alone fails here.
TEST(GaussBatch, AZeroEastingIsTheCentralMeridianOnBothSides) {
  for (const char* zone : {"1", "2"}) {
    const auto r = harness::run(run, std::string("a") + zone + "\r0\r5000000\rn\r");
    const auto b = harness::runBatch(batchProgram, {"-b", "-v", "-z", zone, "-r"},
                                              "0 5000000\n");
    EXPECT_EQ(harness::disagreement(
                  b.out, {pick(harness::screenNumbers(r.screen, 4, 19), kInverse)}),
              "")
        << zone;
    EXPECT_EQ(harness::screenNumbers(r.screen, 4, 4).at(0), "500000.000");
  }
}

TEST(GaussBatch, ZoneIsRequiredAndOneOrTwo) {
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"-b"}, {"-b", "-z", "3"}, {"-b", "-z", "1.5"}, {"-b", "-z", "0"}}) {
    const auto b = harness::runBatch(batchProgram, args, "45 12\n");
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
      // With a zone given, a Gauss-Boaga easting of the other zone is refused.
      {"a Gauss-Boaga easting of the other zone", {"-r", "-z", "1", "--grid", "boaga"},
       "2312339.199 4642025.795\n1999999 4642025.795\n",
       "error: E is an easting of zone 2 of Gauss-Boaga (zone 2 from 2000000 on): -z 2 or -z auto\n"
       "41.771695 15.014372\n", 4},
      {"... and of zone 1", {"-r", "-z", "2", "--grid", "boaga"}, "1999999 4642025.795\n",
       "error: E is an easting of zone 1 of Gauss-Boaga (zone 2 from 2000000 on): -z 1 or -z auto\n", 4},
      {"utm-ed50 is utm", {"-z", "2", "--grid", "utm-ed50"}, "45 12\n", "263542.991 4987422.440\n", 0},
      {"UTM on RDN2008, -z auto", {"-z", "auto", "--grid", "utm-rdn2008"},
       "45.0703 7.6869\n41.9028 12.4964\n", "396634.276 4991598.531 1\n292335.314 4642015.502 2\n", 0},
      {"GPS coordinates on RDN2008 are not shifted", {"-z", "1", "--grid", "utm-rdn2008", "--datum", "wgs84"},
       "45.0703 7.6869\n", "396634.276 4991598.531\n", 0},
      {"... nor ETRS89 on WGS84's UTM", {"-z", "2", "--grid", "utm-wgs84", "--datum", "etrs89"},
       "41.9028 12.4964\n", "292335.314 4642015.502\n", 0},
      {"the Italy zone needs no -z", {"--grid", "italia"}, "41.9028 12.4964\n45.7373 7.3201\n",
       "7041127.919 4633998.378\n6636324.256 5069935.160\n", 0},
      {"... and back", {"-r", "--grid", "italia"}, "7041127.919 4633998.378\n", "41.902800 12.496400\n", 0},
      {"... and takes none", {"-z", "1", "--grid", "italia"}, "41.9028 12.4964\n", "", 2},
      {"the Italy zone's ranges", {"-r", "--grid", "italia"}, "8000000.001 0\n7000000 9986962.781\n",
       "error: E is more than 1000000 m from the false easting 7000000\n"
       "error: N lies beyond the pole: more than 9986962.78 m from the false northing 0\n", 4},
      {"-z is required where the grid has zones", {"--grid", "utm-wgs84"}, "45 12\n", "", 2},
      // Whatever a code's order of the axes, the fields are E then N.
      {"--epsg 7791", {"--epsg", "7791"}, "45.0703 7.6869\n", "396634.276 4991598.531\n", 0},
      {"--epsg 6875", {"--epsg", "6875"}, "41.9028 12.4964\n", "7041127.919 4633998.378\n", 0},
      {"--epsg 3004 inverse", {"-r", "--epsg", "3004"}, "2283542.991 4987422.440\n", "45.000000 12.000000\n", 0},
      {"--epsg 25832 is RDN2008's zone 32", {"--epsg", "25832"}, "45.0703 7.6869\n", "396634.276 4991598.531\n", 0},
      {"--epsg with -z", {"--epsg", "7791", "-z", "1"}, "45 12\n", "", 2},
      {"--epsg with --grid", {"--epsg", "7791", "--grid", "utm"}, "45 12\n", "", 2},
      {"a code of no grid", {"--epsg", "4326"}, "45 12\n", "", 2},
      {"a code that is no whole number", {"--epsg", "7791.5"}, "45 12\n", "", 2},
      // The exact projection beside Gauss's method: PROJ's plane
      // coordinates of Lecce on the Italy zone, 6.2° from its meridian, are
      // 7523971.0935 4480176.2920.
      {"--exact on the Italy zone", {"--grid", "italia", "--exact"}, "40.3515 18.175\n",
       "7523971.063 4480176.364 7523971.093467 4480176.291998 -0.030006 0.072182\n", 0},
      {"... and back", {"-r", "--grid", "italia", "--exact"}, "7523971.0935 4480176.2920\n",
       "40.351502 18.175000 40.351500000 18.175000000 0.277344 0.024847\n", 0},
      {"--exact on the meridian of 1924's UTM", {"-z", "1", "--exact", "--full"}, "45 9\n",
       "500000 4983043.12489 500000 4983043.122227333 0 0.0026626670733094215\n", 0},
  };
  for (const Row& row : rows) {
    std::vector<std::string> args = row.args;
    args.insert(args.begin(), "-b");
    const auto b = harness::runBatch(batchProgram, args, row.input);
    EXPECT_EQ(b.out, row.out) << row.name;
    EXPECT_EQ(b.status, row.status) << row.name << ": " << b.err;
  }
}

// The longitude's parts carry seconds that would show as 60 at the masks'
// six decimals, as the results screen does; with --full, whose free format
// shows them below 60, they stay as computed.
TEST(GaussBatch, SixtySecondsCarryAtThePrintedDecimals) {
  const auto masked = harness::runBatch(batchProgram, {"-bv", "-z", "1"},
                                                 "45 8.9999999999999\n");
  EXPECT_EQ(masked.out,
            "500000.000 4983043.125 -0.000000 9 0 0.000000 0 36 0.000000 -6.000000 6 0 0.000000 "
            "0 24 0.000000\n");
  const auto full = harness::runBatch(batchProgram, {"-bv", "--full", "-z", "1"},
                                               "45 8.9999999999999\n");
  EXPECT_EQ(harness::words(full.out).at(3), "8");
  EXPECT_EQ(harness::words(full.out).at(5), "59.99999999964189");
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
  const auto there = harness::runBatch(
      batchProgram, {"-b", "-z", "2", "-d", ";", "-c", "2,3", "--header", "--decimal-comma"}, sheet);
  EXPECT_EQ(there.status, 0) << there.err;
  EXPECT_EQ(there.out,
            "\xEF\xBB\xBF" "Comune;Latitudine;Longitudine;Note;E;N\r\n"
            "Roma;41,9028;12,4964;capitale;292325,827;4642097,700\r\n"
            "Reggio Calabria;38,1113;15,6473;;556748,041;4218432,034\r\n"
            "\"L'Aquila \"\"AQ\"\"\";\"42,3498\";\"13,3995\";\"due; righe\r\nqui\";368171,161;4689939,395\r\n"
            "Bari;41°7'2,4\"N;16°52'1,2\"E;DMS;656749,713;4553541,541\r\n");
  const auto back = harness::runBatch(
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
      {{"-b", "--exact", "--grid", "italia"}, "45 12"},
      {{"-bv", "--exact", "-z", "auto", "--datum", "wgs84"}, "45 12"},
      {{"-b", "-r", "--exact", "-z", "1"}, "500000 5000000"},
      {{"-bv", "-r", "--exact", "-z", "auto", "--grid", "boaga", "--datum", "wgs84"}, "2520000 5000000"},
  };
  for (const auto& [args, line] : cases)
    EXPECT_EQ(harness::headerMismatch(batchProgram, args, line), "") << line;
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
      std::vector<std::string> args = {"-b", "--grid", grid.name};
      if (grid.zones.size() > 1) args.insert(args.end(), {"-z", zone.name});
      const std::string meridian = "45 " + std::to_string(zone.centralMeridian) + "\n";
      const auto there = harness::runBatch(batchProgram, args, meridian);
      EXPECT_EQ(harness::words(there.out).at(0), metres(zone.falseEasting)) << what;
      std::vector<std::string> back = args;
      back.push_back("-r");
      const double beyond = grid.refused.eastingOffset + 0.01;
      const std::string lines = metres(zone.falseEasting + beyond) + " 0\n" +
                                metres(zone.falseEasting) + " " + metres(-grid.refused.northing - 0.01) + "\n";
      const auto refused = harness::runBatch(batchProgram, back, lines);
      EXPECT_EQ(refused.status, 4) << what;
      EXPECT_NE(refused.out.find("false easting " + std::to_string(static_cast<long>(zone.falseEasting))),
                std::string::npos) << what << refused.out;
      char pole[32];
      std::snprintf(pole, sizeof pole, "%.15g", grid.refused.northing);
      EXPECT_NE(refused.out.find(std::string("more than ") + pole + " m"), std::string::npos)
          << what << refused.out;
    }
  }
}

// Longitudes count east, with letters that mean what they say: against
// GeographicLib's TransverseMercatorProj on the 1924 ellipsoid (-k 0.9996
// -l 9, false easting 500000 added; -p 6), which Gauss's series meet within
// 2 cm this near the central meridian.
TEST(GaussBatch, LinesCountAsThePeersDo) {
  const harness::PeerCase cases[] = {
      {"45 12", {736457.009744, 4987422.430173}},
      {"45N 12E", {736457.009744, 4987422.430173}},
      {"41°54'N 12°30'E", {790348.104222, 4644681.853457}},
      {"45N 7E", {342362.037129, 4984988.983666}},
  };
  harness::expectPeerValues(batchProgram, {"-b", "-z", "1"}, cases, 0.02);
  EXPECT_EQ(harness::runBatch(batchProgram, {"-b", "-z", "1"}, "45N 7W\n45S 7E\n").out,
            harness::runBatch(batchProgram, {"-b", "-z", "1"}, "45 -7\n-45 7\n").out);
}

// -p N: metres with N decimals, degrees N + 5, seconds of arc N + 1 and of
// time N + 2, in every column and with -v's; seconds that would show 60 at
// those decimals carry, whole parts and the zone stay whole.
TEST(GaussBatch, PrecisionGivesEachKindItsDecimals) {
  const harness::LineCase cases[] = {
      {{"-z", "1", "-p", "4"}, "45 9", "500000.0000 4983043.1249"},
      {{"-z", "1", "-p", "3"}, "45 9", "500000.000 4983043.125"},  // the mask's own
      {{"-z", "1", "-r", "-p", "0"}, "568939.6891 4997131.9023", "45.12346 9.87654"},
      {{"-z", "1", "-r", "-p", "9"}, "568939.6891 4997131.9023",
       "45.12345679080547 9.87654321000235"},
      {{"-z", "auto", "-v", "-p", "1"}, "45.3 9.7",
       "554884.6 5016609.6 0.700000 9 42 0.00 0 38 48.000 -5.300000 5 18 0.00 0 21 12.000 1"},
      {{"-z", "1", "-v", "-p", "1"}, "45 9.999999",
       "578818.9 4983529.5 0.999999 10 0 0.00 0 40 0.000 -5.000001 5 0 0.00 0 20 0.000"},
      {{"-z", "1", "--exact", "-p", "2"}, "45.3 9.7",
       "554884.59 5016609.59 554884.59 5016609.59 -0.00 0.00"},
      {{"-z", "1", "-r", "--exact", "-p", "2"}, "568939.6891 4997131.9023",
       "45.1234568 9.8765432 45.1234568 9.8765432 -0.00 -0.00"},
  };
  harness::expectLines(batchProgram, cases);
}

}  // namespace
}  // namespace gaussconv
