#include <gtest/gtest.h>

#include <random>
#include <span>
#include <string>
#include <vector>

#include "batch.h"
#include "harness/testing.h"
#include "harness/testing_batch.h"
#include "flow.h"

namespace cartconv {
namespace {

// Numbers of rows 4 to 10: lat lon alt X Y Z.
TEST(CartBatch, LinesAgreeWithTheResultsScreen) {
  std::mt19937 random(6);
  for (const bool inverse : {false, true}) {
    std::string input;
    std::vector<std::vector<std::string>> expected;
    for (int i = 0; i < 150; ++i) {
      std::string v[3];
      for (int k = 0; k < 3; ++k) {
        const double range = inverse ? 7e6 : k == 0 ? 90 : k == 1 ? 180 : 9000;
        v[k] = harness::randomNumber(random, inverse || k != 2 ? -range : -500, range, 6);
      }
      if (i == 0) v[0] = v[1] = v[2] = "0";
      const auto r = harness::run(
          run, std::string(inverse ? "b" : "a") + v[0] + "\r" + v[1] + "\r" + v[2] + "\rn\r");
      expected.push_back(harness::pick(harness::screenNumbers(r.screen, 4, 10),
                                                inverse ? std::vector<int>{0, 1, 2}
                                                        : std::vector<int>{3, 4, 5}));
      input += v[0] + " " + v[1] + " " + v[2] + "\n";
    }
    std::vector<std::string> args = {"-b", "-e", "IRE24"};  // the screens' ellipsoid
    if (inverse) args.push_back("-r");
    const auto b = harness::runBatch(batchProgram, args, input);
    EXPECT_EQ(b.status, 0) << b.err;
    EXPECT_EQ(harness::disagreement(b.out, expected), "") << inverse;
  }
}

// The origin of geographic coordinates is a point on the equator; three
// cartesian zeros, the centre, are converted to nothing.
TEST(CartBatch, ZerosAreThePointOnTheEquatorAndTheCentre) {
  EXPECT_EQ(harness::runBatch(batchProgram, {"-b"}, "0 0 0\n").out,
            "6378137.000 0.000 0.000\n");
  EXPECT_EQ(harness::runBatch(batchProgram, {"-b", "-r"}, "0 0 0\n").out,
            "0.000000000 0.000000000 0.000\n");
}

// Points on WGS84 and GRS80 against the geocentric coordinates PROJ gives
// (cs2cs +proj=latlong +ellps=WGS84 +to +proj=geocent +ellps=WGS84, to 0.1 mm),
// and back: within a millimetre and 1e-9 degree.
TEST(CartBatch, OtherEllipsoidsAgreeWithProj) {
  struct Town {
    const char* geographic;
    double wgs84[3], grs80[3];
  } towns[] = {
      {"45 9 100", {4462041.6787, 706717.9740, 4487419.1195}, {4462041.6788, 706717.9740, 4487419.1194}},
      {"41.9028 12.4964 21", {4641602.2446, 1028712.4738, 4237588.5740}, {4641602.2446, 1028712.4738, 4237588.5739}},
      {"45.5 -120.25 2000", {-2256670.1415, -3869576.2000, 4527895.7067}, {-2256670.1415, -3869576.2000, 4527895.7066}},
      {"-33 151 10", {-4683136.5052, 2595904.9540, -3453964.0876}, {-4683136.5052, 2595904.9540, -3453964.0875}},
  };
  const std::vector<std::string> wgs84[] = {{"-e", "WGS84"}, {"-e", "h"}, {"-a", "6378137", "-s", "1/298.257223563"}};
  const std::vector<std::string> grs80[] = {{"-e", "grs80"}, {"-a", "6378137", "-s", "298.257222101"}};
  for (const bool isWgs84 : {true, false}) {
    for (const auto& options : isWgs84 ? std::span<const std::vector<std::string>>(wgs84) : grs80) {
      for (const Town& town : towns) {
        std::vector<std::string> args = {"-b", "--full"};
        args.insert(args.end(), options.begin(), options.end());
        const auto there =
            harness::runBatch(batchProgram, args, std::string(town.geographic) + "\n");
        const auto xyz = harness::words(there.out);
        ASSERT_EQ(xyz.size(), 3u) << there.err;
        for (int k = 0; k < 3; ++k)
          EXPECT_NEAR(std::stod(xyz[k]), (isWgs84 ? town.wgs84 : town.grs80)[k], 1e-3) << town.geographic;
        args.push_back("-r");
        const auto back = harness::runBatch(batchProgram, args, there.out);
        const auto typed = harness::words(town.geographic);
        const auto geo = harness::words(back.out);
        ASSERT_EQ(geo.size(), 3u) << back.err;
        for (int k = 0; k < 3; ++k)
          EXPECT_NEAR(std::stod(geo[k]), std::stod(typed[k]), k < 2 ? 1e-9 : 1e-3) << town.geographic;
      }
    }
  }
}

// The international ellipsoid of 1924 keeps the program's own constants,
// however it is chosen; ellipsoid options and latitudes the driver refuses.
TEST(CartBatch, EllipsoidOptionsAndRefusedLines) {
  struct Row {
    std::vector<std::string> args;
    const char* input;
    const char* out;
    int status;
  } rows[] = {
      {{}, "45 9 100\n", "4462041.679 706717.974 4487419.120\n", 0},  // WGS84
      {{"-e", "a"}, "45 9 100\n", "4462248.936 706750.800 4487499.747\n", 0},
      {{"-e", "IRE24", "-r"}, "4462248.936 706750.8 4487499.747\n", "45.000000001 8.999999996 99.999\n", 0},
      {{"-a", "6378388", "-s", "297"}, "45 9 100\n", "4462248.936 706750.800 4487499.747\n", 0},
      {{}, "91 12 0\n-90.001 0 0\n", "error: lat out of range: '91' (from -90 to 90)\n"
                                  "error: lat out of range: '-90.001' (from -90 to 90)\n", 4},
      // On the polar axis, to within rounding, a pole by the sign of Z: the
      // first gave -90. Within a^2 e2 / b (43024.66 m) of the centre, no line
      // (1 1 1 gave -19.7).
      {{"-r", "-e", "IRE24"}, "0 1e-50 6356911.946\n1e-300 0 -6356911.946\n",
       "90.000000000 90.000000000 -0.000\n-90.000000000 0.000000000 -0.000\n", 0},
      {{"-r", "-e", "IRE24"}, "1 1 1\n42879 0 0\n0 0 -43024.6\n30000 0 30000\n",
       "error: the point lies so near the centre that it has no one latitude\n"
       "error: the point lies so near the centre that it has no one latitude\n"
       "error: the point lies so near the centre that it has no one latitude\n"
       "error: the point lies so near the centre that it has no one latitude\n", 4},
      {{"-r", "-e", "IRE24"}, "43025 0 0\n0 0 -43025\n0 0 0\n",
       "0.000000000 0.000000000 -6335363.000\n-90.000000000 0.000000000 -6313886.946\n"
       "0.000000000 0.000000000 0.000\n", 0},
      {{"-e", "x"}, "45 9 100\n", "", 2},
      {{"-e", "h", "-s", "297"}, "45 9 100\n", "", 2},
      {{"-a", "6378137"}, "45 9 100\n", "", 2},
      {{"-a", "6378137", "-s", "1"}, "45 9 100\n", "", 2},
  };
  for (const Row& row : rows) {
    std::vector<std::string> args = row.args;
    args.insert(args.begin(), "-b");
    const auto b = harness::runBatch(batchProgram, args, row.input);
    EXPECT_EQ(b.out, row.out) << row.input;
    EXPECT_EQ(b.status, row.status) << row.input << b.err;
  }
}

// A line counts as CartConvert does, on WGS84 unless -e says otherwise: east
// positive, the letters meaning what they say (CartConvert -p 6; within a
// millimetre, the masks' last digit).
TEST(CartBatch, LinesCountAsThePeersDo) {
  const harness::PeerCase cases[] = {
      {"45 9 100", {4462041.678730, 706717.973990, 4487419.119544}},
      {"45N 9E 100", {4462041.678730, 706717.973990, 4487419.119544}},
      {"45S 9W 100", {4462041.678730, -706717.973990, -4487419.119544}},
      {"41°54'N 12°30'O 0", {4641725.118267, -1029045.684175, 4237343.073052}},
  };
  harness::expectPeerValues(batchProgram, {"-b"}, cases, 1e-3);
  const harness::PeerCase back[] = {
      {"4641725.118267 -1029045.684175 4237343.073052", {41.9, -12.5, 0}},
  };
  harness::expectPeerValues(batchProgram, {"-b", "-r"}, back, 1e-3);
}

// The header names every column a line gives, in each mode.
TEST(CartBatch, HeaderNamesEveryResult) {
  const std::pair<std::vector<std::string>, const char*> cases[] = {
      {{"-b"}, "45 9 100"},
      {{"-b", "-r"}, "4462248.936 706750.8 4487499.747"},
      {{"-bv", "-r"}, "4462248.936 706750.8 4487499.747"},
  };
  for (const auto& [args, line] : cases)
    EXPECT_EQ(harness::headerMismatch(batchProgram, args, line), "") << line;
}

// -p N: coordinates and heights in metres with N decimals, degrees N + 5.
TEST(CartBatch, PrecisionGivesEachKindItsDecimals) {
  const harness::LineCase cases[] = {
      {{"-p", "0"}, "45 9 100", "4462042 706718 4487419"},
      {{"-r", "-p", "4"}, "4462041.6787 706717.9740 4487419.1195",
       "45.000000000 9.000000000 99.9999"},
  };
  harness::expectLines(batchProgram, cases);
}

}  // namespace
}  // namespace cartconv
