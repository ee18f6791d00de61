#include "flow.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "screen/backend.h"
#include "harness/testing.h"

namespace {

using harness::rows;
using harness::run;

const char* const kDataEntry = "a45\r10\r50000\r30\r2\r";

TEST(CoordTransportFlow, ResultsScreen) {
  const auto result = run(coordtransport::run, std::string(kDataEntry) + "c");
  EXPECT_EQ(result.status, numbers::kExitNoInput);
  const std::vector<std::string> expected = {
      " numero iterazioni = 2",
      " lat1                        long1                       az1",
      " 45.77740680000975           10.64285063706917           30.45761542026073",
      "",
      " Sviluppi in serie di Legendre:",
      "",
      " latitudine   lat0, lat1 e latm =  45.000000000°  45.777406800°  45.388703400°",
      " longitudine  long0 e long1     =  10.000000000°  10.642850637°",
      " azimut       alfa0 e alfa1     =  30.000000000°  30.457615420°",
      "",
      " sigma01          =    100000.000 m",
      " sigma parziale   =     50000.000 m",
      " N iterazioni     = 2",
      "",
      " N0 e RO0 = 6389135.050 m   6367586.595 m      ellissoide = IRE24",
      " Nm e ROm = 6389281.239 m   6368023.692 m      a =   6378388.000 m",
      " N1 e RO1 = 6389427.411 m   6368460.758 m      s =   0.003367003",
      "",
      " costante di Clairaut nel punto 0: 2258900.36001984",
      " costante di Clairaut nel punto 1: 2258897.997159189",
      "                           scarto:       2.362860651",
      "",
      " <n> nuovi dati     <e> cambio ellissoide     <u> uscita",
      "",
      "",
  };
  EXPECT_EQ(rows(result.screen, 1, 25), expected);
  for (int row : {1, 12, 25}) {
    EXPECT_EQ(result.screen.at(row, 80).attr, (console::Attr{15, 1, false})) << row;
  }
}

TEST(CoordTransportFlow, DataEntryScreen) {
  const auto screen = run(coordtransport::run, kDataEntry).screen;
  std::string rule = " ";
  for (int i = 0; i < 64; ++i) rule += "─";
  const std::vector<std::string> expected = {
      "",
      " Sviluppi in serie di Legendre [archi di geodetica <= a 100000 m]",
      rule,
      "",
      " latitudine [-90° sud < lat < +90° nord] .............. lat0 =? 45",
      " longitudine [-180° est < long < +180° ovest da Gw] .. long0 =? 10",
      " distanza [sigma <= 100000 m] ........................ sigma =? 50000",
      " azimut .............................................. alfa0 =? 30",
      "",
      " N iterazioni [se 0=1] =? 2",
  };
  EXPECT_EQ(rows(screen, 1, 10), expected);
  EXPECT_EQ(screen.rowText(23), " <v> variare      <c> continuare      <u> uscita");
}

// Guards against a start at a pole showing a latitude of -6.3e21 degrees.
// Out-of-range answers bring the same prompt back on the next row, and so do
// the poles, where the series have no answer; the other bounds are accepted,
// and so are zero and negative distances.
TEST(CoordTransportFlow, RangeChecksAskAgain) {
  const auto screen =
      run(coordtransport::run, "a90.000001\r-90\r90\r-89.5\r-180.5\r180\r100000.5\r-5000\r0\r-2\r1.5\r\rc")
          .screen;
  // The progress and results rows replaced the entry; the step count is 1.
  EXPECT_EQ(screen.rowText(1), " numero iterazioni = 1");
  EXPECT_EQ(screen.rowText(12), " sigma parziale   =     -5000.000 m");
  EXPECT_EQ(screen.rowText(11), " sigma01          =     -5000.000 m");
  EXPECT_EQ(screen.rowText(13), " N iterazioni     = 1");

  const auto entry =
      run(coordtransport::run, "a90.000001\r-90\r90\r-89.5\r-180.5\r180\r100000.5\r100000\r0\r-2\r1.5\r1E16\r")
          .screen;
  const std::vector<std::string> expected = {
      " latitudine [-90° sud < lat < +90° nord] .............. lat0 =? 90.000001",
      " latitudine [-90° sud < lat < +90° nord] .............. lat0 =? -90",
      " latitudine [-90° sud < lat < +90° nord] .............. lat0 =? 90",
      " latitudine [-90° sud < lat < +90° nord] .............. lat0 =? -89.5",
      " longitudine [-180° est < long < +180° ovest da Gw] .. long0 =? -180.5",
      " longitudine [-180° est < long < +180° ovest da Gw] .. long0 =? 180",
      " distanza [sigma <= 100000 m] ........................ sigma =? 100000.5",
      " distanza [sigma <= 100000 m] ........................ sigma =? 100000",
      " azimut .............................................. alfa0 =? 0",
      "",
      " N iterazioni [se 0=1] =? -2",
      " N iterazioni [se 0=1] =? 1.5",
      " N iterazioni [se 0=1] =? 1E16",  // beyond what the step loop can count to
      " N iterazioni [se 0=1] =?",
  };
  EXPECT_EQ(rows(entry, 5, 18), expected);
}

TEST(CoordTransportFlow, KeysOfTheDataEntryAndResults) {
  // "v" asks everything again with the same ellipsoid; upper case is ignored.
  auto screen = run(coordtransport::run, "h1\r2\r3\r4\r\rVCUv").screen;
  EXPECT_EQ(screen.rowText(5),
            " latitudine [-90° sud < lat < +90° nord] .............. lat0 =?");
  EXPECT_EQ(screen.rowText(6), "");

  // "n" gives a new data entry with the same ellipsoid.
  screen = run(coordtransport::run, "h1\r2\r3\r4\r\rcNEUn5\r6\r7\r8\r\rc").screen;
  EXPECT_EQ(screen.rowText(15).substr(43), "    ellissoide = WGS84");
  EXPECT_EQ(screen.rowText(7).rfind(" latitudine   lat0, lat1 e latm =   5.000000000°", 0), 0u);

  // "e" starts over with the title and the catalogue.
  screen = run(coordtransport::run, "h1\r2\r3\r4\r\rce").screen;
  EXPECT_EQ(screen.rowText(3), "                      ║ TRASPORTO COORDINATE GEOGRAFICHE ║");
  EXPECT_EQ(screen.rowText(6), "                         di Tarvenzi - 1999");
  EXPECT_EQ(screen.rowText(11), " <a>  IRE24   a=  6 378 388   s= 0.003 367 003 367");

  // "u" ends on a clear light grey on black screen, from either key line.
  for (const char* keys : {"h1\r2\r3\r4\r\ru", "h1\r2\r3\r4\r\rcu"}) {
    const auto result = run(coordtransport::run, keys);
    EXPECT_EQ(result.status, numbers::kExitNormal) << keys;
    EXPECT_EQ(result.screen.rowText(1), "") << keys;
    EXPECT_EQ(result.screen.rowText(23), "") << keys;
    EXPECT_EQ(result.screen.at(23, 1).attr, (console::Attr{7, 0, false})) << keys;
  }
}

TEST(CoordTransportFlow, TypedEllipsoidRestartAndUse) {
  // Both parameters zero start the program over; a typed ellipsoid is used
  // with its name as typed.
  const auto screen = run(coordtransport::run, "n\r\r\rnSfera\r6378137\r\rc0\r0\r100000\r90\r\rc").screen;
  EXPECT_EQ(screen.rowText(15), " N0 e RO0 = 6378137.000 m   6378137.000 m      ellissoide = Sfera");
  EXPECT_EQ(screen.rowText(17), " N1 e RO1 = 6378137.000 m   6378137.000 m      s =   0.000000000");
}

// A distance below -100000 is asked again, as one above 100000: -1E300 was
// taken and ended in an overflow. A transport whose steps may reach a pole
// (from 89.99°, 1.1 km away, a step of 100 km) sounds the bell and brings
// the data entry back, where the results showed a latitude of -1197°.
TEST(CoordTransportFlow, LongStepsAndPolesAskAgain) {
  const auto asked = run(coordtransport::run, "a45\r10\r-1E300\r-100000.5\r-100000\r30\r\rc");
  EXPECT_EQ(asked.screen.rowText(11), " sigma01          =   -100000.000 m") << asked.screen.text();
  EXPECT_EQ(asked.bells, 0);

  const auto pole = run(coordtransport::run, "a89.99\r0\r100000\r45\r\rc");
  EXPECT_EQ(pole.bells, 1);
  EXPECT_EQ(pole.screen.rowText(5).find(" latitudine [-90° sud"), 0u) << pole.screen.text();
  EXPECT_EQ(pole.screen.rowText(7), "");
}

}  // namespace
