#include "flow.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "screen/backend.h"
#include "harness/testing.h"

namespace {

using harness::rows;
using harness::run;

TEST(AzimuthTransportFlow, TitleAndCatalogue) {
  const auto screen = run(azimuthtransport::run, "").screen;
  const std::vector<std::string> expected = {
      "",
      "              ╔══════════════════════════════════════════════════╗",
      "              ║ TRASPORTO DELL'AZIMUT LUNGO UN ARCO DI GEODETICA ║",
      "              ║            Formula di N. Jadanza 1891            ║",
      "              ╚══════════════════════════════════════════════════╝",
      "                         di Tarvenzi - 1999",
      "",
      "",
      " Scelta dei parametri ellissoidici",
  };
  EXPECT_EQ(rows(screen, 1, 9), expected);
  EXPECT_EQ(screen.at(1, 1).attr, (console::Attr{15, 1, false}));
}

TEST(AzimuthTransportFlow, ResultsScreen) {
  const auto result = run(azimuthtransport::run, "a45\r100000\r30\rc");
  EXPECT_EQ(result.status, numbers::kExitNoInput);
  const std::vector<std::string> expected = {
      "",
      " Risultati:",
      "",
      "",
      " ellissoide = IRE24",
      "  raggio equatoriale  a =   6378388.000 m",
      "  schiacciamento      s =   0.003367003",
      "",
      " latitudine             =  45.000000000°",
      " arco di geodetica      =    100000.000 m",
      "",
      " azimut   alfa1 e alfa2 =  30.000000000°  30.457650618°",
  };
  EXPECT_EQ(rows(result.screen, 1, 12), expected);
  for (int row = 13; row <= 22; ++row) EXPECT_EQ(result.screen.rowText(row), "") << row;
  EXPECT_EQ(result.screen.rowText(23), " <n> nuovi dati     <e> cambio ellissoide     <u> uscita");
  EXPECT_EQ(result.screen.at(12, 80).attr, (console::Attr{15, 1, false}));
}

// Guards against a start at a pole showing an azimuth of 5.5e49.
// A latitude beyond ±90 or at a pole, where the series have no answer,
// brings two empty rows and the prompt again; the arc is not checked.
TEST(AzimuthTransportFlow, DataEntryAndLatitudeCheck) {
  const auto screen =
      run(azimuthtransport::run, "a91\r-91\r90\r-90\r-87.5\r300000\r250000\r30\r").screen;
  const std::vector<std::string> expected = {
      "",
      " Trasporto dell'azimut lungo un arco di geodetica",
      "",
      "",
      " latitudine        (x.xx°) =? 91",
      "",
      "",
      " latitudine        (x.xx°) =? -91",
      "",
      "",
      " latitudine        (x.xx°) =? 90",
      "",
      "",
      " latitudine        (x.xx°) =? -90",
      "",
      "",
      " latitudine        (x.xx°) =? -87.5",
      " arco di geodetica     (m) =? 300000",  // may reach the pole, 276 km away
      " arco di geodetica     (m) =? 250000",
      " azimut            (x.xx°) =? 30",
  };
  EXPECT_EQ(rows(screen, 1, 20), expected);
  EXPECT_EQ(screen.rowText(23), " <v> variare       <c> continuare       <u> uscita");

  const auto results = run(azimuthtransport::run, "a89\r-100000\r30\rc").screen;
  EXPECT_EQ(results.rowText(9), " latitudine             =  89.000000000°");
  EXPECT_EQ(results.rowText(10), " arco di geodetica      =   -100000.000 m");
}

TEST(AzimuthTransportFlow, TypedEllipsoidNameAsTyped) {
  const struct {
    const char* keys;
    const char* row5;
  } cases[] = {
      {"n\r6378137\r.0033528\rc45\r100000\r30\rc", " ellissoide ="},
      {"n  Mio  \r6378137\r.0033528\rc45\r100000\r30\rc", " ellissoide = Mio"},
  };
  for (const auto& c : cases) {
    const auto screen = run(azimuthtransport::run, c.keys).screen;
    EXPECT_EQ(screen.rowText(5), c.row5) << c.keys;
    EXPECT_EQ(screen.rowText(7), "  schiacciamento      s =   0.003352800") << c.keys;
  }
}

TEST(AzimuthTransportFlow, Keys) {
  // "v" asks the three inputs again; upper-case keys are ignored.
  auto screen = run(azimuthtransport::run, "b1\r2\r3\rVCUv").screen;
  EXPECT_EQ(screen.rowText(5), " latitudine        (x.xx°) =?");
  EXPECT_EQ(screen.rowText(6), "");

  // "n" keeps the ellipsoid for new data.
  screen = run(azimuthtransport::run, "b1\r2\r3\rcNEUn4\r5\r6\rc").screen;
  EXPECT_EQ(screen.rowText(5), " ellissoide = WGS60");
  EXPECT_EQ(screen.rowText(9), " latitudine             =   4.000000000°");

  // "e" shows the title and the catalogue again.
  screen = run(azimuthtransport::run, "b1\r2\r3\rce").screen;
  EXPECT_EQ(screen.rowText(9), " Scelta dei parametri ellissoidici");

  for (const char* keys : {"b1\r2\r3\ru", "b1\r2\r3\rcu"}) {
    const auto result = run(azimuthtransport::run, keys);
    EXPECT_EQ(result.status, numbers::kExitNormal) << keys;
    EXPECT_EQ(result.screen.rowText(5), "") << keys;
    EXPECT_EQ(result.screen.at(5, 1).attr, (console::Attr{7, 0, false})) << keys;
  }
}

}  // namespace
