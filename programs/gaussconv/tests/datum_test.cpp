// Coordinates from other datums, shifted by PROJ's library, against the
// plane coordinates of PROJ's own projection (the digits taken from cs2cs
// once): within the 3 cm of the series 3.5 degrees either side of the
// central meridian, both ways.
#include <gtest/gtest.h>

#include <cstdlib>

#include <cmath>
#include <string>
#include <vector>

#include "batch.h"
#include "numbers/arith.h"
#include "harness/testing_batch.h"

namespace gaussconv {
namespace {

constexpr double kSeriesError = 0.03;  // metres

struct Town {
  const char* name;
  const char* wgs84;  // lat long
  int zone;           // that of -z auto
  double boaga[2];    // cs2cs EPSG:4326 EPSG:3003 (zone 1) or EPSG:3004 (zone 2)
  double utm[2];      // cs2cs EPSG:4326 EPSG:23032 or EPSG:23033
};

const Town kTowns[] = {
    {"Aosta", "45.7370 7.3201", 1, {1369332.373, 5066220.578}, {369388.565, 5066397.445}},
    {"Torino", "45.0703 7.6869", 1, {1396659.856, 4991618.230}, {396716.049, 4991796.001}},
    {"Genova", "44.4056 8.9463", 1, {1495751.231, 4916942.816}, {495806.685, 4917121.774}},
    {"Milano", "45.4642 9.1900", 1, {1514881.491, 5034556.812}, {514936.251, 5034734.609}},
    {"Sassari", "40.7259 8.5557", 1, {1462508.647, 4508432.849}, {462562.084, 4508619.114}},
    {"Cagliari", "39.2238 9.1217", 1, {1510536.138, 4341624.790}, {510588.189, 4341812.030}},
    {"Verona", "45.4384 10.9916", 1, {1655797.131, 5033601.648}, {655848.835, 5033780.173}},
    {"Trento", "46.0748 11.1217", 1, {1664096.362, 5104567.461}, {664147.651, 5104745.215}},
    {"Firenze", "43.7696 11.2558", 1, {1681587.633, 4848772.196}, {681639.886, 4848952.891}},
    {"Bologna", "44.4949 11.3426", 1, {1686279.456, 4929529.224}, {686331.290, 4929709.052}},
    {"Roma", "41.9028 12.4964", 2, {2312339.199, 4642025.790}, {292405.868, 4642205.389}},
    {"Venezia", "45.4408 12.3155", 2, {2310055.086, 5035443.057}, {290118.790, 5035617.701}},
    {"Trieste", "45.6495 13.7768", 2, {2424695.960, 5055851.003}, {404758.236, 5056025.723}},
    {"Ancona", "43.6158 13.5189", 2, {2400496.008, 4830281.257}, {380559.210, 4830458.557}},
    {"Pescara", "42.4618 14.2160", 2, {2455549.132, 4701360.118}, {435612.072, 4701539.040}},
    {"Napoli", "40.8518 14.2681", 2, {2458314.452, 4522571.004}, {438379.809, 4522752.327}},
    {"Palermo", "38.1157 13.3615", 2, {2376369.506, 4219922.276}, {356436.546, 4220106.621}},
    {"Bari", "41.1171 16.8719", 2, {2677165.019, 4553452.446}, {657227.869, 4553634.094}},
    {"Catania", "37.5079 15.0830", 2, {2527338.043, 4151217.717}, {507407.784, 4151406.819}},
    {"Messina", "38.1938 15.5540", 2, {2568519.127, 4227464.586}, {548584.154, 4227649.378}},
    {"Lecce", "40.3515 18.1750", 2, {2789657.221, 4471617.184}, {769719.121, 4471800.107}},
};

std::vector<double> numbers(const std::string& line) {
  std::vector<double> out;
  for (const std::string& w : harness::words(line)) out.push_back(std::stod(w));
  return out;
}

// Metres between two points given in degrees, near enough for centimetres.
double metresApart(double lat1, double long1, double lat2, double long2) {
  const double perDegree = 111132.0;
  const double north = (lat2 - lat1) * perDegree;
  const double east = (long2 - long1) * perDegree * std::cos(lat1 * 3.141592653589793 / 180);
  return std::hypot(north, east);
}

// Runs gaussconv -b --full with `args` on `lines`: the numbers of each result line.
std::vector<std::vector<double>> convert(std::vector<std::string> args,
                                         const std::vector<std::string>& lines) {
  args.insert(args.begin(), "-b");
  args.push_back("--full");
  std::string input;
  for (const std::string& line : lines) input += line + "\n";
  const auto r = harness::runBatch(batchProgram, args, input);
  EXPECT_EQ(r.status, 0) << r.err;
  std::vector<std::vector<double>> out;
  std::size_t start = 0;
  for (std::size_t end; (end = r.out.find('\n', start)) != std::string::npos; start = end + 1)
    out.push_back(numbers(r.out.substr(start, end - start)));
  EXPECT_EQ(out.size(), lines.size()) << r.out;
  out.resize(lines.size());
  return out;
}

TEST(GaussDatums, GpsCoordinatesOnEveryGridAgreeWithProj) {
  std::vector<std::string> typed;
  for (const Town& t : kTowns) typed.push_back(t.wgs84);
  for (const std::string datum : {"wgs84", "etrf2000"}) {
    for (const std::string grid : {"boaga", "utm"}) {
      const auto plane = convert({"-z", "auto", "--grid", grid, "--datum", datum}, typed);
      for (std::size_t i = 0; i < std::size(kTowns); ++i) {
        const Town& t = kTowns[i];
        const double* expected = grid == "boaga" ? t.boaga : t.utm;
        const std::string what = std::string(t.name) + " " + grid + " " + datum;
        ASSERT_EQ(plane[i].size(), 3u) << what;
        EXPECT_NEAR(plane[i][0], expected[0], kSeriesError) << what;
        EXPECT_NEAR(plane[i][1], expected[1], kSeriesError) << what;
        EXPECT_EQ(plane[i][2], t.zone) << what;
      }
      // And back from PROJ's plane coordinates, a zone at a time.
      for (const int zone : {1, 2}) {
        std::vector<std::string> planeLines;
        std::vector<const Town*> towns;
        for (const Town& t : kTowns) {
          if (t.zone != zone) continue;
          const double* p = grid == "boaga" ? t.boaga : t.utm;
          planeLines.push_back(std::to_string(p[0]) + " " + std::to_string(p[1]));
          towns.push_back(&t);
        }
        const auto back = convert({"-r", "-z", std::to_string(zone), "--grid", grid, "--datum", datum},
                                  planeLines);
        for (std::size_t i = 0; i < towns.size(); ++i) {
          const std::string what = std::string(towns[i]->name) + " " + grid + " " + datum;
          const auto given = numbers(towns[i]->wgs84);
          ASSERT_EQ(back[i].size(), 2u) << what;
          EXPECT_LT(metresApart(given[0], given[1], back[i][0], back[i][1]), kSeriesError) << what;
        }
      }
    }
  }
}

// With -j each thread shifts through a PROJ context of its own: the lines come
// out as from one thread, with the exact projection beside them too.
TEST(GaussDatums, ThreadsShiftAsOneDoes) {
  std::string input;
  for (int i = 0; i < 3000; ++i) input += std::string(kTowns[i % std::size(kTowns)].wgs84) + "\n";
  const std::vector<std::string> base = {"-b", "-z", "auto", "--grid", "boaga", "--datum", "wgs84"};
  for (const bool exact : {false, true}) {
    auto args = base;
    if (exact) args.insert(args.end(), {"--exact", "-v"});
    const auto one = harness::runBatch(batchProgram, args, input);
    auto threaded = args;
    threaded.insert(threaded.end(), {"-j", "4"});
    const auto four = harness::runBatch(batchProgram, threaded, input);
    EXPECT_EQ(four.status, 0) << four.err;
    EXPECT_EQ(four.out, one.out) << exact;
  }
}

// Between two datums neither of which is WGS84 the shift goes through it:
// the digits are cs2cs's from the datum to EPSG:4326, then on to the grid.
TEST(GaussDatums, OtherDatumsGoThroughWgs84) {
  struct Row {
    const char* name;
    const char* latLong;
    std::vector<std::string> args;
    double plane[2];
  } rows[] = {
      {"Torino", "45.0703 7.6869", {"-z", "1", "--grid", "boaga", "--datum", "ed50"}, {1396573.278, 4991513.772}},
      {"Cagliari", "39.2238 9.1217", {"-z", "1", "--grid", "boaga", "--datum", "ED50"}, {1510453.362, 4341505.674}},
      {"Roma", "41.9028 12.4964", {"-z", "2", "--grid", "boaga", "--datum", "ed50"}, {2312259.156, 4641918.097}},
      {"Palermo", "38.1157 13.3615", {"-z", "2", "--datum", "roma40"}, {356426.289, 4220174.684}},
      {"Cagliari", "39.2238 9.1217", {"-z", "1", "--datum", "roma40"}, {510557.464, 4341880.154}},
  };
  for (const Row& row : rows) {
    const auto plane = convert(row.args, {row.latLong}).front();
    ASSERT_EQ(plane.size(), 2u);
    EXPECT_NEAR(plane[0], row.plane[0], kSeriesError) << row.name;
    EXPECT_NEAR(plane[1], row.plane[1], kSeriesError) << row.name;
  }
}

// The grid's own datum shifts nothing: today's digits, PROJ not even loaded.
TEST(GaussDatums, TheGridsOwnDatumIsNoShift) {
  for (const auto& [grid, datum] : {std::pair{"boaga", "roma40"}, {"utm", "ed50"}}) {
    const auto plain =
        harness::runBatch(batchProgram, {"-b", "-z", "1", "--grid", grid}, "45 12\n");
    const auto same = harness::runBatch(
        batchProgram, {"-b", "-z", "1", "--grid", grid, "--datum", datum}, "45 12\n");
    EXPECT_EQ(same.out, plain.out) << grid;
  }
}

TEST(GaussDatums, RefusedDatumsAndPoints) {
  const auto unknown =
      harness::runBatch(batchProgram, {"-b", "-z", "1", "--datum", "wgs72"}, "45 12\n");
  EXPECT_EQ(unknown.status, 2);
  EXPECT_EQ(unknown.err, "program: --datum takes wgs84, etrf2000, roma40, ed50, rdn2008 or etrs89 (try --help)\n");
  // A shifted point still lies within reach of the central meridian or not.
  const auto far =
      harness::runBatch(batchProgram, {"-b", "-z", "1", "--datum", "wgs84"}, "45 100\n");
  EXPECT_EQ(far.status, 4);
  EXPECT_EQ(far.out, "error: long is too far from the central meridian 9° E: 90° or more (89.7° at the equator)\n");
}

// Without PROJ's database the run ends before any line, saying what to
// install: the command line is not at fault, so no pointer to --help.
TEST(GaussDatums, WithoutProjsDatabaseSaysWhatToInstall) {
  for (const char* name : {"PROJ_DATA", "PROJ_LIB"}) setenv(name, "/nonexistent", 1);
  const auto r = harness::runBatch(batchProgram, {"-b", "-z", "1", "--datum", "wgs84"}, "45 12\n");
  for (const char* name : {"PROJ_DATA", "PROJ_LIB"}) unsetenv(name);
  EXPECT_EQ(r.status, 2);
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err, "program: PROJ's database proj.db cannot be found: install the Debian package "
                   "proj-data (or set PROJ_DATA to the folder that holds proj.db)\n");
}

// The values only -v prints, on the datum of --datum as lat and long are:
// a row holds one datum (the grid's would put the longitude from the
// central meridian some 15 m from the others).
TEST(GaussDatums, VerboseValuesOfAShiftedPointAreOnOneDatum) {
  const auto r = harness::runBatch(
      batchProgram, {"-bv", "-z", "2", "--grid", "boaga", "--datum", "wgs84"}, "41.9028 12.4964\n");
  const auto v = harness::words(r.out);
  ASSERT_GE(v.size(), 6u) << r.err;
  EXPECT_EQ(v[2], "-2.503600");  // 12.4964 - 15, as typed
  EXPECT_EQ(v[3], "12");
  EXPECT_EQ(v[4], "29");
  EXPECT_EQ(v[5], "47.040000");  // 12.4964 as typed
  // And back: the longitude from the central meridian is that of long.
  const auto back = harness::runBatch(
      batchProgram, {"-bv", "-r", "-z", "2", "--grid", "boaga", "--datum", "wgs84", "--full"},
      v[0] + " " + v[1] + "\n");
  const auto w = harness::words(back.out);
  ASSERT_GE(w.size(), 3u) << back.err;
  EXPECT_EQ(std::stod(w[2]), numbers::store(numbers::ext(std::stod(w[1])) - 15));
}

// Under an address space too small for the threads, their PROJ contexts or
// the lines, the run ends by itself with status 2 and a message, never by
// an abort (std::bad_alloc came through PROJ into std::terminate).
TEST(GaussDatums, LackOfMemoryEndsTheRunWithAMessage) {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
  GTEST_SKIP() << "a sanitizer's shadow memory does not fit a limited address space";
#endif
  std::string lines;
  for (int i = 0; i < 3000; ++i)
    lines += std::to_string(36 + i % 11) + " " + std::to_string(6 + i % 12) + "\n";
  const std::vector<std::string> args = {"-b", "-z", "2", "--datum", "wgs84", "-j", "15"};
  EXPECT_EQ(harness::faultsWithoutMemory(batchProgram, args, lines, 8 << 20, 320 << 20,
                                                  4 << 20),
            "");
}

}  // namespace
}  // namespace gaussconv
