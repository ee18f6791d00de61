#include "ellipsoid_choice/select.h"

#include <gtest/gtest.h>

#include "screen/backend.h"
#include "harness/testing.h"
#include "harness/testing_screen.h"

namespace {

using harness::run;
using ellipsoid_choice::Selection;

// What the last run's selection screen gave back.
Selection lastSelection;
int selections = 0;

template <const ellipsoid_choice::SelectionVariant& variant>
void selectOnce() {
  lastSelection = ellipsoid_choice::selectEllipsoid(variant);
  ++selections;
}

constexpr auto coord = selectOnce<ellipsoid_choice::coordTransportVariant>;
constexpr auto azimuth = selectOnce<ellipsoid_choice::azimuthTransportVariant>;

harness::RunResult select(console::Flow flow, std::string_view keys) {
  lastSelection = {};
  selections = 0;
  return run(flow, keys);
}

TEST(SelectEllipsoid, CatalogueScreen) {
  const auto result = select(coord, "");
  EXPECT_EQ(result.status, numbers::kExitNoInput);
  const auto& screen = result.screen;
  EXPECT_EQ(screen.rowText(9), " Scelta dei parametri ellissoidici:");
  EXPECT_EQ(screen.rowText(10), "");
  // The menu is written from the catalogue's data.
  EXPECT_EQ(harness::rows(screen, 11, 18),
            (std::vector<std::string>{" <a>  IRE24   a=  6 378 388   s= 0.003 367 003 367",
                                      " <b>  WGS60       6 378 165      0.003 352 330",
                                      " <c>  WGS66       6 378 145      0.003 352 892",
                                      " <d>  IUGG67      6 378 160      0.003 352 923 713",
                                      " <e>  WGS72       6 378 135      0.003 352 779",
                                      " <f>  IAU76       6 378 140      0.003 352 813",
                                      " <g>  GRS80       6 378 137      0.003 352 810 681",
                                      " <h>  WGS84       6 378 137      0.003 352 810 665"}));
  EXPECT_EQ(screen.rowText(23), " <n>  nuovi parametri       <u> uscita");
  EXPECT_EQ(select(azimuth, "").screen.rowText(9), " Scelta dei parametri ellissoidici");
}

TEST(SelectEllipsoid, KeysPickCatalogueEntries) {
  // Upper-case letters, digits and extended keys (F1, Up) are ignored.
  const std::pair<const char*, const char*> cases[] = {
      {"a", "IRE24"}, {"AB9\x1bOP\x1b[Ab", "WGS60"}, {"d", "IUGG67"}, {"g", "GRS80"},
      {"Hh", "WGS84"},
  };
  for (const auto& [keys, name] : cases) {
    const auto result = select(coord, keys);
    EXPECT_EQ(result.status, numbers::kExitNormal) << keys;
    EXPECT_EQ(lastSelection.outcome, Selection::chosen) << keys;
    EXPECT_EQ(lastSelection.ellipsoid.name, name) << keys;
  }
  select(coord, "h");
  EXPECT_EQ(lastSelection.ellipsoid.a, 6378137);
  EXPECT_EQ(lastSelection.ellipsoid.s, 0.003352810665);
}

TEST(SelectEllipsoid, TypedEllipsoidScreenLayout) {
  auto screen = select(coord, "nMio\r6378000\r.0034\r").screen;
  EXPECT_EQ(screen.rowText(2), " Nuovi parametri ellissoidici:");
  EXPECT_EQ(screen.rowText(4), " nome o sigla dell'ellissoide =? Mio");
  EXPECT_EQ(screen.rowText(5), " raggio equatoriale       a>0 =? 6378000");
  EXPECT_EQ(screen.rowText(6), " schiacciamento           s>0 =? .0034");
  EXPECT_EQ(screen.rowText(7), "");
  EXPECT_EQ(screen.rowText(8), " <v> variare      <c> continuare      <u> uscita");

  screen = select(azimuth, "nMio\r6378000\r.0034\r").screen;
  EXPECT_EQ(screen.rowText(4), " nome o sigla dell'ellissoide =? Mio");
  EXPECT_EQ(screen.rowText(5), "");
  EXPECT_EQ(screen.rowText(6), " raggio equatoriale       a>0 =? 6378000");
  EXPECT_EQ(screen.rowText(7), " schiacciamento           s>0 =? .0034");
  EXPECT_EQ(screen.rowText(8), "");
  EXPECT_EQ(screen.rowText(23), " <v> variare       <c> continuare       <u> uscita");
}

TEST(SelectEllipsoid, TypedEllipsoidOutcomes) {
  struct Case {
    const char* keys;
    Selection::Outcome outcome;
    const char* name;
    double a, s;
  } cases[] = {
      {"nMio\r6378000\r.0034\rC\x1bOPc", Selection::chosen, "Mio", 6378000, 0.0034},
      {"n\r6378137\r\rc", Selection::chosen, "", 6378137, 0},  // a sphere
      {"n\r\r\r", Selection::restart, "", 0, 0},               // both zero
      {"nX\r1\r.2\rvY\r3\r.4\rc", Selection::chosen, "Y", 3, 0.4},  // "v" asks again
      // A zero radius or a flattening of 1 cannot be computed on: asked again.
      {"nX\r0\r.003\rY\r5\r1\rZ\r6\r.5\rc", Selection::chosen, "Z", 6, 0.5},
      // A flattening above 1 is its inverse, rounded once from 1 / s.
      {"nX\r6378388\r297\rc", Selection::chosen, "X", 6378388, 0.003367003367003367},
      {"nW\r6378137\r298.257223563\rc", Selection::chosen, "W", 6378137,
       0.0033528106647474805},
      {"nX\r6378388\r1.000001\rc", Selection::chosen, "X", 6378388, 1 / 1.000001},
      // Radii that would round to zero at the poles: asked again too.
      {"nX\r1E-306\r-1E150\rZ\r6\r.5\rc", Selection::chosen, "Z", 6, 0.5},
  };
  for (const Case& c : cases) {
    const auto result = select(azimuth, c.keys);
    EXPECT_EQ(result.status, numbers::kExitNormal) << c.keys;
    EXPECT_EQ(lastSelection.outcome, c.outcome) << c.keys;
    EXPECT_EQ(lastSelection.ellipsoid.name, c.name) << c.keys;
    EXPECT_EQ(lastSelection.ellipsoid.a, c.a) << c.keys;
    EXPECT_EQ(lastSelection.ellipsoid.s, c.s) << c.keys;
  }
}

TEST(SelectEllipsoid, RefusedEllipsoidShowsTheScreenAgain) {
  const auto screen = select(coord, "nX\r0\r.003\r").screen;
  EXPECT_EQ(screen.rowText(4), " nome o sigla dell'ellissoide =?");
  EXPECT_EQ(screen.rowText(5), "");
}

TEST(SelectEllipsoid, UEndsTheProgramOnAGreyScreen) {
  for (const char* keys : {"U\x1bOPu", "nX\r1\r.2\ru"}) {
    const auto result = select(coord, keys);
    EXPECT_EQ(result.status, numbers::kExitNormal) << keys;
    EXPECT_EQ(selections, 0) << keys;
    SCOPED_TRACE(keys);
    harness::expectRows(result.screen, {});
    EXPECT_EQ(result.screen.at(12, 40).attr, (console::Attr{7, 0, false})) << keys;
  }
}

}  // namespace
