// The exact geodesic in the programs' conventions: what pointdistance says
// of two points, coordtransport follows back to the second point.
#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>
#include <string>

#include "geodesy/exact_comparison.h"
#include "numbers/arith.h"

namespace {

TEST(ExactComparison, TransportAlongTheInverseAzimuthReachesThePoint) {
  const geodesy::Ellipsoid ire24 = geodesy::ellipsoidCatalogue[0];
  const auto opened = geodesy::ExactGeodesic::open(ire24.a, ire24.s);
  ASSERT_TRUE(opened) << opened.refusal().reason();
  const auto& exact = *opened;
  struct Pair {
    double lat1, long1, lat2, long2;
  };
  // West and east of Greenwich, across 180, south to north, by the pole,
  // nearly antipodal.
  for (const Pair p : {Pair{45, 7, 41, 12}, Pair{41.9, -12.5, 45.5, -9.2}, Pair{10, 179, -10, -179},
                       Pair{-33.9, -18.4, 51.5, 0.1}, Pair{89, 0, 88, 170},
                       Pair{0.5, 0, -0.3, 179.6}}) {
    const geodesy::ExactDistance d =
        geodesy::compareDistance(*exact, p.lat1, p.long1, p.lat2, p.long2, 0, 0);
    const geodesy::ExactTransport t = geodesy::compareTransport(
        *exact, ire24, p.lat1, p.long1, d.az1, d.dGeodesic, geodesy::TransportResult{});
    EXPECT_NEAR(t.lat1, p.lat2, 1e-9) << p.lat1 << " " << p.long1;
    EXPECT_NEAR(std::remainder(t.long1 - p.long2, 360.0), 0, 1e-9) << p.lat1 << " " << p.long1;
    EXPECT_NEAR(std::remainder(t.alfa1 - d.az2, 360.0), 0, 1e-9) << p.lat1 << " " << p.long1;
  }
}

// The library's arithmetic leaves the fault flags as they were: a line is
// refused for our own faults only, and one raised before is kept.
TEST(ExactComparison, LeavesTheFaultFlagsAlone) {
  const auto opened = geodesy::ExactGeodesic::open(6378388, 0.1);
  ASSERT_TRUE(opened) << opened.refusal().reason();
  const auto& exact = *opened;
  numbers::resetFaults(FE_OVERFLOW);
  exact->inverse(0, 0, 0.5, 179.7);
  exact->direct(89.9, 0, 45, 1e7);
  EXPECT_EQ(numbers::faultFlags(), FE_OVERFLOW);
  numbers::resetFaults(0);
}

TEST(ExactComparison, RefusesEllipsoidsWithoutPositiveRadii) {
  for (const auto& [a, s] : {std::pair{0.0, 0.0}, std::pair{-6378388.0, 0.003}, std::pair{6378388.0, 1.0}}) {
    const auto opened = geodesy::ExactGeodesic::open(a, s);
    EXPECT_FALSE(opened) << a << " " << s;
    EXPECT_EQ(opened.refusal().reason(),
              "the exact geodesic needs an ellipsoid with positive radii");
  }
}

}  // namespace
