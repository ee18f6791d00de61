#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "harness/testing.h"
#include "harness/testing_screen.h"
#include "flow.h"

namespace gaussconv {
namespace {

using console::Attr;
using harness::RunResult;
using harness::expectAllCells;
using harness::expectRows;
using harness::expectSomeRows;

RunResult play(const char* keys) { return harness::run(run, keys); }

constexpr Attr whiteOnBlue{15, 1};
constexpr Attr yellowOnBlue{14, 1};
const std::string zonePrompt =
    " Fuso 1 o 32 UTM (1) oppure Fuso 2 o 33 UTM + parte 34 UTM (2)=?";
const std::string eastingPrompt =
    " - Coordinata E (est) [+ valore falsa origine 500 000] (m)=?";
const std::string keyLine = " <n> nuova trasformazione         <u> uscita";

TEST(GaussFlow, TitleAndMenuInWhiteOnBlue) {
  const RunResult r = play("x");
  expectRows(r.screen, {{2, "                         ╔═══════════════════════════╗"},
                 {3, "                         ║ TRASFORMAZIONE COORDINATE ║"},
                 {4, "                         ╚═══════════════════════════╝"},
                 {5, "                         di Tarvenzi - 1995"},
                 {8, " <a>  gaussiane => geografiche (inversa)"},
                 {10, " <b>  geografiche => gaussiane (diretta)"},
                 {13, " <c>  uscita"}});
  expectAllCells(r.screen, whiteOnBlue);
  EXPECT_EQ(r.status, numbers::kExitNoInput);
}

TEST(GaussFlow, DirectConversionResults) {
  const RunResult r = play("Ab1\r45\r12\rn\r");
  expectRows(r.screen, {{2, " Risultati:"},
                 {4, " Coordinata E=   736457.009 m"},
                 {5, " Coordinata N=  4987422.440 m"},
                 {6, " Longitudine meridiano centrale del fuso 1 = 9 °"},
                 {8, " Latitudine  =   45.000000°"},
                 {9, " Longitudine =    3.000000°"},
                 {10, " (+ ad est ; - ad ovest dal meridiano centrale del fuso)"},
                 {12, " Longitudine da Greenwich =   12.000000°"},
                 {13, " = 12°  0'  0.000000''"},
                 {14, " =  0h 48m  0.000000s"},
                 {16, " Longitudine dal fuso orario di 15° E da Gw =  -3.000000°"},
                 {17, " (+ anticipo ad est ; - ritardo ad ovest)"},
                 {18, " =  3°  0'  0.000000''"},
                 {19, " =  0h 12m  0.000000s"},
                 {22, keyLine}});
  expectAllCells(r.screen, yellowOnBlue);
  EXPECT_EQ(r.bells, 0);  // the upper-case "A" in the menu is ignored silently
  EXPECT_EQ(r.status, numbers::kExitNoInput);
}

TEST(GaussFlow, InverseConversionResults) {
  struct Case {
    const char* keys;
    std::vector<std::pair<int, std::string>> rows;
  };
  const Case cases[] = {
      {"a1\r0\r4983043.125\rn\r",
       {{4, " Coordinata E=   500000.000 m"},
        {5, " Coordinata N=  4983043.125 m"},
        {6, " Longitudine meridiano centrale del fuso 1 = 9 °"},
        {8, " Latitudine  =   45.000000°"},
        {9, " Longitudine =    0.000000°"},
        {12, " Longitudine da Greenwich =    9.000000°"},
        {13, " =  9°  0'  0.000000''"},
        {14, " =  0h 36m  0.000000s"},
        {16, " Longitudine dal fuso orario di 15° E da Gw =  -6.000000°"},
        {18, " =  6°  0'  0.000000''"},
        {19, " =  0h 24m  0.000000s"}}},
      {"a2\r600000\r4500000\rn\r",
       {{4, " Coordinata E=   600000.000 m"},
        {6, " Longitudine meridiano centrale del fuso 2 = 15 °"},
        {8, " Latitudine  =   40.644098°"},
        {9, " Longitudine =    1.182634°"},
        {12, " Longitudine da Greenwich =   16.182634°"},
        {16, " Longitudine dal fuso orario di 15° E da Gw =   1.182634°"}}},
  };
  for (const Case& c : cases) {
    const RunResult r = play(c.keys);
    SCOPED_TRACE(c.keys);
    expectSomeRows(r.screen, c.rows);
    EXPECT_EQ(r.screen.rowText(22), keyLine) << c.keys;
    EXPECT_EQ(r.screen.at(22, 1).attr, whiteOnBlue) << c.keys;
  }
}

// Seconds of arc or of time that the mask would show as 60 show as 0 of the
// next minute, and 60 minutes as 0 of the next degree or hour, in both
// longitudes, a negative one keeping its sign. `before` holds rows 13, 14, 18
// and 19 as they were when the parts were printed as computed.
TEST(GaussFlow, NoSixtySecondsOrMinutes) {
  const struct {
    const char* keys;
    std::vector<std::string> before, now;
  } cases[] = {
      {"b1\r45\r8.9999999999999\rn\r",
       {" =  8° 59' 60.000000''", " =  0h 35m 60.000000s", " =  6°  0'  0.000000''",
        " =  0h 24m  0.000000s"},
       {" =  9°  0'  0.000000''", " =  0h 36m  0.000000s", " =  6°  0'  0.000000''",
        " =  0h 24m  0.000000s"}},
      {"b2\r45\r16.9999999999999\rn\r",
       {" = 16° 59' 60.000000''", " =  1h  7m 60.000000s", " =  1° 59' 60.000000''",
        " =  0h  7m 60.000000s"},
       {" = 17°  0'  0.000000''", " =  1h  8m  0.000000s", " =  2°  0'  0.000000''",
        " =  0h  8m  0.000000s"}},
      {"b1\r45\r-0.9999999999999\rn\r",
       {" =  0° %-59 ' %-59.99999999963975 ''", " =  0h -3m %-59.99999999997602 s",
        " = 15° 59' 60.000000''", " =  1h  3m 60.000000s"},
       {" = -1°  0'  0.000000''", " =  0h -4m  0.000000s", " = 16°  0'  0.000000''",
        " =  1h  4m  0.000000s"}},
  };
  for (const auto& c : cases) {
    const RunResult r = play(c.keys);
    const std::vector<std::string> shown = {r.screen.rowText(13), r.screen.rowText(14),
                                            r.screen.rowText(18), r.screen.rowText(19)};
    EXPECT_EQ(shown, c.now) << c.keys;
    EXPECT_NE(shown, c.before) << c.keys;
  }
}

// Rows 4, 5, 8 and 9 of the results: E, N, latitude and longitude from the
// central meridian.
std::vector<std::string> planeAndGeographic(const RunResult& r) {
  return {r.screen.rowText(4), r.screen.rowText(5), r.screen.rowText(8), r.screen.rowText(9)};
}

struct TypedCase {
  const char* keys;
  std::vector<std::string> before, now;
};

// Guards against a decimal comma ending the number (41,9 read as 41).
// A decimal comma reads as the decimal point.
TEST(GaussFlow, DecimalCommaIsTheDecimalPoint) {
  const TypedCase cases[] = {
      {"b1\r41,9\r12\rn\r",
       {" Coordinata E=   752332.318 m", " Coordinata N=  4543172.256 m",
        " Latitudine  =   41.000000°", " Longitudine =    3.000000°"},
       {" Coordinata E=   748865.319 m", " Coordinata N=  4643108.717 m",
        " Latitudine  =   41.900000°", " Longitudine =    3.000000°"}},
      {"a2\r600000,5\r4500000\rn\r",
       {" Coordinata E=   600000.000 m", " Coordinata N=  4500000.000 m",
        " Latitudine  =   40.644098°", " Longitudine =    1.182634°"},
       {" Coordinata E=   600000.500 m", " Coordinata N=  4500000.000 m",
        " Latitudine  =   40.644098°", " Longitudine =    1.182639°"}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(planeAndGeographic(play(c.keys)), c.now) << c.keys;
    EXPECT_NE(c.now, c.before);
  }
}

// An entry of more than 18 digits is its nearest double, not 0; one beyond
// the largest double is asked again on the next row.
TEST(GaussFlow, LongNumbersAreRead) {
  const TypedCase cases[] = {
      {"b1\r45.000000000000000001\r12\rn\r",
       {" Coordinata E=   833991.696 m", " Coordinata N=        0.000 m",
        " Latitudine  =    0.000000°", " Longitudine =    3.000000°"},
       {" Coordinata E=   736457.009 m", " Coordinata N=  4987422.440 m",
        " Latitudine  =   45.000000°", " Longitudine =    3.000000°"}},
      {"a2\r600000.0000000000001\r4500000\rn\r",
       {" Coordinata E=   500000.000 m", " Coordinata N=  4500000.000 m",
        " Latitudine  =   40.650154°", " Longitudine =    0.000000°"},
       {" Coordinata E=   600000.000 m", " Coordinata N=  4500000.000 m",
        " Latitudine  =   40.644098°", " Longitudine =    1.182634°"}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(planeAndGeographic(play(c.keys)), c.now) << c.keys;
    EXPECT_NE(c.now, c.before);
  }
  const RunResult asked = play("b1\r1E400\r45\r");
  EXPECT_EQ(asked.screen.rowText(6), " - Latitudine  (x.xx°)=? 1E400");
  EXPECT_EQ(asked.screen.rowText(7), " - Latitudine  (x.xx°)=? 45");
  EXPECT_EQ(asked.screen.rowText(9), " N.B. longitudine compresa tra i 6° e i 12° E Gw");
}

TEST(GaussFlow, ZoneOutsideOneToTwoBeepsAndStartsTheScreenAgain) {
  for (const char* keys : {"a0\r", "a3\r", "a-1\r", "b0\r", "b3\r", "b-1\r"}) {
    const RunResult r = play(keys);
    EXPECT_EQ(r.bells, 1) << keys;
    const bool direct = keys[0] == 'b';
    expectRows(r.screen, {{2, direct ? " geografiche => gaussiane" : " gaussiane => geografiche"},
                   {4, zonePrompt}});
    expectAllCells(r.screen, direct ? yellowOnBlue : whiteOnBlue);
  }
}

TEST(GaussFlow, DirectEntryNoteMovesTheLongitudePrompt) {
  const RunResult zone2 = play("b2\r40\r");
  expectRows(zone2.screen, {{2, " geografiche => gaussiane"},
                     {4, zonePrompt + " 2"},
                     {6, " - Latitudine  (x.xx°)=? 40"},
                     {8, " N.B. longitudine compresa tra i 12° e i 18° 30' E Gw"},
                     {10, " - Longitudine (x.xx°)=?"}});
  EXPECT_EQ(zone2.screen.row(), 10);
  EXPECT_EQ(play("b1\r40\r").screen.rowText(8),
            " N.B. longitudine compresa tra i 6° e i 12° E Gw");
}

TEST(GaussFlow, ConfirmationAsksAgainThreeRowsLower) {
  const RunResult r = play("a1\r600000\r4500000\rS\rN\r");
  expectRows(r.screen, {{2, " gaussiane => geografiche"},
                 {4, zonePrompt + " 1"},
                 {6, eastingPrompt + " 600000"},
                 {8, " - Coordinata N (nord) (m)=? 4500000"},
                 {11, " Vuoi cambiare (s/n)=? S"},
                 {14, " Vuoi cambiare (s/n)=? N"},
                 {17, " Vuoi cambiare (s/n)=?"}});
  EXPECT_EQ(play("b1\r45\r12\rx\r").screen.rowText(16), " Vuoi cambiare (s/n)=?");
}

TEST(GaussFlow, ChangeEntersTheSameDirectionAgain) {
  // "s" clears the screen back to the zone prompt.
  const RunResult again = play("b2\r45\r12\rs\r");
  expectRows(again.screen, {{2, " geografiche => gaussiane"}, {4, zonePrompt}});
  expectAllCells(again.screen, yellowOnBlue);
  const RunResult r = play("b2\r45\r12\rs\r1\r45\r10\rn\r");
  EXPECT_EQ(r.screen.rowText(6), " Longitudine meridiano centrale del fuso 1 = 9 °");
  EXPECT_EQ(r.screen.rowText(9), " Longitudine =    1.000000°");
}

TEST(GaussFlow, NewConversionRestartsWithEveryValueAtZero) {
  const RunResult menu = play("b2\r45\r16\rn\rnN\x1b[An");
  EXPECT_EQ(menu.screen.rowText(3), "                         ║ TRASFORMAZIONE COORDINATE ║");
  expectAllCells(menu.screen, whiteOnBlue);
}

// Guards against a zone between 1 and 2 (1.5) reaching the results, on the meridian left from before.
// Only zones 1 and 2 exist: any other number brings the beep and the same
// entry screen again, as 0 and 3 do. `before` is row 6 of those results
// (the meridian 0 after a start).
TEST(GaussFlow, ZoneNotExactlyOneOrTwoIsRefused) {
  const struct {
    const char* keys;
    const char* before;
    bool direct;
  } cases[] = {
      {"a1.5\r", " Longitudine meridiano centrale del fuso 1.5 = 0 °", false},
      {"b1.5\r", " Longitudine meridiano centrale del fuso 1.5 = 0 °", true},
      {"b2\r45\r12\rs\r1.5\r", " Longitudine meridiano centrale del fuso 1.5 = 15 °", true},
      {"b2\r45\r16\rn\rna1.5\r", " Longitudine meridiano centrale del fuso 1.5 = 0 °", false},
      {"a1.0000001\r", " Longitudine meridiano centrale del fuso 1.0000001 = 0 °", false},
      {"b1,5\r", " Longitudine meridiano centrale del fuso 1 = 9 °", true},
  };
  for (const auto& c : cases) {
    const RunResult r = play(c.keys);
    EXPECT_EQ(r.bells, 1) << c.keys;
    expectRows(r.screen, {{2, c.direct ? " geografiche => gaussiane" : " gaussiane => geografiche"},
                   {4, zonePrompt}});
    EXPECT_NE(r.screen.rowText(6), c.before);
    expectAllCells(r.screen, c.direct ? yellowOnBlue : whiteOnBlue);
  }
  // The zone typed next is taken.
  const RunResult next = play("a1.5\r2\r600000\r4500000\rn\r");
  EXPECT_EQ(next.screen.rowText(6), " Longitudine meridiano centrale del fuso 2 = 15 °");
}

TEST(GaussFlow, EastingTooFarFromTheMeridianIsAskedAgain) {
  // 4.5e9 m from the meridian is the farthest easting accepted.
  const char* keys = "a1\r4500500001\r-4499500000\r4500000\r";
  const RunResult r = play(keys);
  expectRows(r.screen, {{2, " gaussiane => geografiche"},
                 {4, zonePrompt + " 1"},
                 {6, eastingPrompt + " 4500500001"},
                 {7, eastingPrompt + " -4499500000"},
                 {9, " - Coordinata N (nord) (m)=? 4500000"},
                 {12, " Vuoi cambiare (s/n)=?"}});
  EXPECT_EQ(r.bells, 0);
  const RunResult results = play((std::string(keys) + "n\r").c_str());
  EXPECT_EQ(results.status, numbers::kExitNoInput);
  EXPECT_EQ(results.screen.rowText(4), " Coordinata E= %-4499500000  m");
  EXPECT_EQ(results.screen.rowText(22), keyLine);
}

TEST(GaussFlow, WaysOut) {
  const RunResult menuExit = play("c");
  EXPECT_EQ(menuExit.status, numbers::kExitNormal);
  expectRows(menuExit.screen, {});
  expectAllCells(menuExit.screen, whiteOnBlue);
  const RunResult resultsExit = play("a1\r0\r0\rn\rUu");
  EXPECT_EQ(resultsExit.status, numbers::kExitNormal);
  expectRows(resultsExit.screen, {});
  expectAllCells(resultsExit.screen, Attr{7, 0});
}

}  // namespace
}  // namespace gaussconv
