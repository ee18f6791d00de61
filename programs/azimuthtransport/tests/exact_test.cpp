// --exact: the geodesic's azimuth at the far end beside Jadanza's.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "batch.h"
#include "harness/testing_batch.h"

namespace azimuthtransport {
namespace {

// The exact azimuths as GeodSolve gives them, followed from alfa1 without
// reduction (alfa1 plus the geodesic's change of azimuth).
struct ExactCase {
  const char* ellipsoid;
  const char* line;  // lat sigma alfa1
  double alfa2;
};
const ExactCase kCases[] = {
    {"a", "45 100000 30", 30.45765061773344},
    {"a", "0 100000 45", 45.00354476982331},
    {"a", "60 100000 120", 121.3228128231164},
    {"a", "-45 100000 30", 29.560606956299306},
    {"a", "45 -100000 30", 29.560606956299306},
    {"a", "30 50000 300", 299.77434549694505},
    {"a", "88 100000 45", 69.84095436044714},      // near the pole, where the series fail
    {"a", "45 4000000 30", 76.97879356290949},     // most of the way to the pole
    {"h", "45 100000 30", 30.457672268803325},
};

TEST(ExactAzimuth, GivesTheGeodesicsAzimuthAndJadanzasDifference) {
  for (const ExactCase& c : kCases) {
    const auto b = harness::runBatch(batchProgram, {"-b", "--exact", "--full", "-e", c.ellipsoid},
                                              std::string(c.line) + "\n");
    ASSERT_EQ(b.status, 0) << c.line << ": " << b.err;
    const std::vector<std::string> w = harness::words(b.out);
    ASSERT_EQ(w.size(), 3u) << b.out;
    const double textbook = std::stod(w[0]), alfa2 = std::stod(w[1]), err = std::stod(w[2]);
    EXPECT_NEAR(alfa2, c.alfa2, 1e-9) << c.line;
    EXPECT_NEAR(err, (textbook - c.alfa2) * 3600, 1e-5 + 1e-12 * std::abs(err)) << c.line;
  }
  EXPECT_EQ(
      harness::runBatch(batchProgram, {"-b", "--exact", "-e", "IRE24"}, "60 100000 120\n").out,
      "121.322812609 121.322812823 -0.000770\n");
}

}  // namespace
}  // namespace azimuthtransport
