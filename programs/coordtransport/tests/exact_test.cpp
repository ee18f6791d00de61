// --exact: the geodesic's end point beside the series' one, in the
// program's conventions, and the series' differences from it.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "batch.h"
#include "harness/testing_batch.h"

namespace coordtransport {
namespace {

std::vector<double> numbersOf(const std::string& line) {
  std::vector<double> values;
  for (const std::string& word : harness::words(line))
    values.push_back(std::strtod(word.c_str(), nullptr));
  return values;
}

// The exact ends as GeodSolve gives them for latitude lat0, longitude long0
// (east), azimuth alfa0 (clockwise) and nIter × sigma: the longitude within
// (-180, 180], the end azimuth following alfa0 unreduced. The screens' count,
// west and through west, is the mirror image: the same numbers.
struct ExactCase {
  const char* ellipsoid;
  const char* line;  // lat0 long0 sigma alfa0 nIter
  double lat1, long1, alfa1;
};
const ExactCase kCases[] = {
    {"a", "45 10 100000 30 1", 45.777406723758254, 10.64285105055076, 30.45765061773344},
    {"a", "45 10 50000 30 2", 45.777406723758254, 10.64285105055076, 30.45765061773344},
    {"a", "0 0 100000 90 1", 0, 0.898279933943848, 90},  // along the equator, westwards
    // East of Greenwich in the south, an azimuth beyond 180: 210.96, not -149.04.
    {"a", "-33.9 -18.4 100000 210 3", -36.230579026769995, -20.068057453633415, 210.95855923870454},
    {"a", "80 10 100000 45 1", 80.61206528457015, 13.88403936549052, 48.82867610972274},
    {"a", "88 0 100000 90 1", 87.8088424878286, 24.12077880467368, 114.10515167229183},
    {"a", "45 10 -100000 30 1", 44.218964215322956, 9.374343138818785, 29.560606956299306},
    // Across the antimeridian: 181.17 is printed as -178.83.
    {"a", "45 179.9 100000 90 1", 44.99295890036955, -178.8318807232432, 90.8966590080441},
    {"h", "45 10 100000 30 1", 45.777431864675606, 10.642881323068154, 30.457672268803325},
    // 20000 km, nearly to the antipode, in 200 steps.
    {"a", "0 0 100000 45 200", -0.07857332055651, 179.64967635333852, 134.99994648584723},
};

// The radii of curvature at the exact end, to turn the differences of
// latitude and longitude into metres.
struct Radii {
  double RO, N;
};
Radii radiiAt(const char* key, double lat) {
  const double a = key[0] == 'h' ? 6378137 : 6378388;
  const double s = key[0] == 'h' ? 0.003352810665 : 0.003367003367;
  const double e2 = (2 - s) * s, w = 1 - e2 * std::pow(std::sin(lat * std::numbers::pi / 180), 2);
  return {a * (1 - e2) / std::pow(w, 1.5), a / std::sqrt(w)};
}

TEST(ExactTransport, GivesTheGeodesicsEndAndTheSeriesDifferences) {
  const double radian = std::numbers::pi / 180;
  for (const ExactCase& c : kCases) {
    const auto b = harness::runBatch(batchProgram, {"-b", "--exact", "--full", "-e", c.ellipsoid},
                                              std::string(c.line) + "\n");
    ASSERT_EQ(b.status, 0) << c.line << ": " << b.err;
    const std::vector<double> v = numbersOf(b.out);  // lat1 long1 alfa1, exact, differences
    ASSERT_EQ(v.size(), 9u) << b.out;
    EXPECT_NEAR(v[3], c.lat1, 1e-9) << c.line;
    EXPECT_NEAR(v[4], c.long1, 1e-9) << c.line;
    EXPECT_NEAR(v[5], c.alfa1, 1e-9) << c.line;
    // Textbook minus exact: north and east positive, metres; arc-seconds.
    const Radii r = radiiAt(c.ellipsoid, c.lat1);
    EXPECT_NEAR(v[6], (v[0] - c.lat1) * radian * r.RO, 1e-6) << c.line;
    EXPECT_NEAR(v[7], (v[1] - c.long1) * radian * r.N * std::cos(c.lat1 * radian), 1e-6) << c.line;
    EXPECT_NEAR(v[8], (v[2] - c.alfa1) * 3600, 1e-5) << c.line;
  }
}

// The program's own values come first, unchanged; -v's come after the exact
// ones; the comma separates them as it does the others.
TEST(ExactTransport, KeepsTheProgramsOwnValuesAndOptions) {
  const std::string line = "45 10 50000 30 2\n";
  const auto plain = harness::runBatch(batchProgram, {"-b", "-e", "a"}, line);
  const auto verbose = harness::runBatch(batchProgram, {"-b", "-e", "a", "-v"}, line);
  const auto exact = harness::runBatch(batchProgram, {"-b", "-e", "a", "--exact"}, line);
  const auto both = harness::runBatch(
      batchProgram, {"-b", "-e", "a", "-v", "--exact", "-d", ","}, "45,10,50000,30,2\n");
  EXPECT_EQ(exact.out, "45.777406800 10.642850637 30.457615420 45.777406724 10.642851051 "
                       "30.457650618 0.008475 -0.032159 -0.126711\n");
  std::string commas = exact.out.substr(0, exact.out.size() - 1) +
                       verbose.out.substr(plain.out.size() - 1);
  for (char& c : commas)
    if (c == ' ') c = ',';
  EXPECT_EQ(both.out, commas);
}

// --header names each column where its value stands, -v's after the exact ones.
TEST(ExactTransport, HeaderNamesTheExactColumns) {
  const auto b =
      harness::runBatch(batchProgram, {"-b", "--exact", "-v", "--header", "-c", "1,2,3,4"},
                                 "lat0 long0 sigma alfa0\n45 10 50000 30\n");
  ASSERT_EQ(b.status, 0) << b.err;
  const std::string header = b.out.substr(0, b.out.find('\n'));
  EXPECT_EQ(header, "lat0 long0 sigma alfa0 lat1 long1 alfa1 lat1Exact long1Exact alfa1Exact "
                    "errMeridian errParallel errAlfa1 latm sigma01 N0 RO0 Nm ROm N1 RO1 C0 C1 scarto");
  EXPECT_EQ(harness::words(header).size(),
            harness::words(b.out.substr(header.size() + 1)).size());
}

TEST(ExactTransport, NeedsAnEllipsoidWithPositiveRadii) {
  const auto b =
      harness::runBatch(batchProgram, {"-b", "--exact", "-a", "-6378388", "-s", "297"}, "");
  EXPECT_EQ(b.status, 2);
  EXPECT_NE(b.err.find("positive radii"), std::string::npos) << b.err;
}

}  // namespace
}  // namespace coordtransport
