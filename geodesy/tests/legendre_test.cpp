#include "geodesy/legendre.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "numbers/format.h"

namespace {

using geodesy::transportCoordinates;
using geodesy::TransportResult;

const geodesy::Ellipsoid ire24{"IRE24", 6378388, 0.003367003367};

TransportResult transport(double lat0, double long0, double sigma, double alfa0, double nIter) {
  return transportCoordinates(ire24, lat0, long0, sigma, alfa0, nIter,
                              [](double, double, double, double) {});
}

TEST(Legendre, CoefficientIsFixed) { EXPECT_EQ(geodesy::k, 0.0203045107133); }

// Every quantity at the precision the results screen shows, in one text per
// group: angles, radii, then Clairaut's constants and their difference.
TEST(Legendre, TransportCases) {
  struct Case {
    double lat0, long0, sigma, alfa0, nIter;
    const char *angles, *radii, *clairaut;
  } cases[] = {
      {45, 10, 100000, 30, 1,
       "  45.777407009  10.642849097  30.457511308  45.388703504",
       " 6389135.050 6367586.595 6389281.239 6368023.692 6389427.411 6368460.758",
       "  2258900.3600198  2258891.0085933        9.3514266"},
      {45, 10, 50000, 30, 2,
       "  45.777406800  10.642850637  30.457615420  45.388703400",
       " 6389135.050 6367586.595 6389281.239 6368023.692 6389427.411 6368460.758",
       "  2258900.3600198  2258897.9971592        2.3628607"},
      {45, 10, -100000, 30, 1,
       "  44.218964923   9.374341229  29.560742354  44.609482461",
       " 6389135.050 6367586.595 6388988.190 6367147.509 6388841.366 6366708.555",
       "  2258900.3600198  2258909.7447975       -9.3847777"},
      // No reduction of the azimuth to 0-360.
      {45, 10, 100000, 210, 1,
       "  44.218964923   9.374341229 209.560742354  44.609482461",
       " 6389135.050 6367586.595 6388988.190 6367147.509 6388841.366 6366708.555",
       " -2258900.3600198 -2258909.7447975        9.3847777"},
  };
  for (const Case& c : cases) {
    const TransportResult r = transport(c.lat0, c.long0, c.sigma, c.alfa0, c.nIter);
    SCOPED_TRACE(c.angles);
    EXPECT_EQ(numbers::formatMasked(" ###.#########", {r.lat1, r.long1, r.alfa1, r.latm}),
              c.angles);
    EXPECT_EQ(numbers::formatMasked(" #######.###", {r.N0, r.RO0, r.Nm, r.ROm, r.N1, r.RO1}),
              c.radii);
    EXPECT_EQ(numbers::formatMasked(" ########.#######", {r.C0, r.C1, r.scarto}), c.clairaut);
    EXPECT_EQ(r.sigma01, c.sigma * c.nIter);
    EXPECT_EQ(r.iterCount, c.nIter);
  }
}

TEST(Legendre, AlongTheEquator) {
  const TransportResult r = transport(0, 0, 100000, 90, 1);
  EXPECT_EQ(numbers::formatFree(r.lat1), " 5.537378869926712E-017 ");
  EXPECT_EQ(numbers::formatMasked(" ###.#########", {r.long1, r.alfa1}),
            "   0.898279934  90.000000000");
  EXPECT_EQ(r.N0, 6378388);
  EXPECT_EQ(r.Nm, 6378388);
  EXPECT_EQ(r.N1, 6378388);
  EXPECT_EQ(numbers::formatMasked(" #######.###", {r.RO0}), " 6335508.202");
  EXPECT_EQ(r.scarto, 0);
}

// The free-format progress rows show every digit of the end point: each step
// must start from the previous step's end point rounded to double.
TEST(Legendre, StepsReportTheirEndPoints) {
  std::vector<std::string> steps;
  const TransportResult r = transportCoordinates(
      ire24, 45, 10, 50000, 30, 2, [&](double n, double lat1, double long1, double az1) {
        steps.push_back(numbers::formatFree(n) + numbers::formatFree(lat1) +
                        numbers::formatFree(long1) + numbers::formatFree(az1));
      });
  ASSERT_EQ(steps.size(), 2u);
  EXPECT_EQ(steps[0], " 1  45.38916894389919  10.31922231054032  30.22647394607738 ");
  EXPECT_EQ(steps[1], " 2  45.77740680000975  10.64285063706917  30.45761542026073 ");
  EXPECT_EQ(numbers::formatFree(r.C1), " 2258897.997159189 ");
  EXPECT_EQ(numbers::formatFree(r.C0), " 2258900.36001984 ");
}

// A transport stops at the first step that leaves the domain, before that
// step is reported, and gives no values: northwards from 80° the twelfth step
// of 100 km starts 16 km from the pole.
TEST(Legendre, StopsWhereTheStepsLeaveTheDomain) {
  using geodesy::Outside;
  const struct {
    double lat0, long0, sigma, alfa0, nIter;
    Outside outside;
    int reported;
  } cases[] = {
      {80, 0, 100000, 0, 100, Outside::pole, 11},
      {80, 0, 100000, 0, 11, Outside::no, 11},
      {89.99, 0, 100000, 45, 1, Outside::pole, 0},
      {45, 0, 0, 30, 1, Outside::no, 1},
      {45, std::nan(""), 1000, 30, 3, Outside::beyond, 0},
  };
  for (const auto& c : cases) {
    int reported = 0;
    const TransportResult r =
        transportCoordinates(ire24, c.lat0, c.long0, c.sigma, c.alfa0, c.nIter,
                             [&](double, double, double, double) { ++reported; });
    EXPECT_EQ(r.outside, c.outside) << c.lat0 << " " << c.nIter;
    EXPECT_EQ(reported, c.reported) << c.lat0 << " " << c.nIter;
    if (c.outside != Outside::no) EXPECT_EQ(r.lat1, 0);
  }
}

// Every part of the series is rounded to double before the parts are summed:
// kept wider, these end points come out one unit higher in the last digit.
TEST(Legendre, PartsAreRoundedToDouble) {
  struct Case {
    double lat0, long0, sigma, alfa0;
    const char* end;
  } cases[] = {
      {0.29, 151.57, 77232, 44.74, " .7861014114580438  152.0583705398077  44.74458599696006 "},
      {56.3, -133.74, 91804, 31.56, " 56.99998508563995 -132.949397724847  32.22016242358825 "},
  };
  for (const Case& c : cases) {
    const TransportResult r = transport(c.lat0, c.long0, c.sigma, c.alfa0, 1);
    EXPECT_EQ(numbers::formatFree(r.lat1) + numbers::formatFree(r.long1) +
                  numbers::formatFree(r.alfa1),
              c.end);
  }
}

}  // namespace
