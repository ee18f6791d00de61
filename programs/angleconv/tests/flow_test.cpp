#include "flow.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "screen/backend.h"
#include "screen/screen.h"
#include "harness/testing.h"
#include "harness/testing_screen.h"

namespace angleconv {
namespace {

using console::Screen;
using harness::RunResult;
using harness::expectSomeRows;

RunResult runWith(std::string_view keys) { return harness::run(run, keys); }

const std::string kKeyLine =
    "              <n> nuovo problema     <= digitare =>     <u> uscita";

// The rows of the menu screen (the others are not looked at).
const harness::Rows kMenu = {
    {1, ""},
    {2, "                        ╔══════════════════════╗"},
    {3, "                        ║ CONVERSIONI ANGOLARI ║"},
    {4, "                        ╚══════════════════════╝"},
    {5, "                     di Tarvenzi - 2001"},
    {7, ""},
    {8, "     <1> dal sistema sessagesimale               agli altri sistemi"},
    {14, "     <7> dal sistema millesimale convenzionale   agli altri sistemi"},
    {15, ""},
    {16, "     <8> Uscita"},
    {17, ""},
};

TEST(Menu, WaitsForTheEntryWhiteOnBlue) {
  const RunResult r = runWith("");
  EXPECT_EQ(r.status, numbers::kExitNoInput);
  expectSomeRows(r.screen, kMenu);
  EXPECT_EQ(r.screen.rowText(18), "     Quale=?");
  EXPECT_EQ(r.screen.col(), 14);
  EXPECT_TRUE(r.cursorVisible);
  for (int row : {1, 18, 25}) EXPECT_EQ(r.screen.at(row, 80).attr, (console::Attr{15, 1, false}));
}

// The rows of each conversion screen, exact to the last digit.
TEST(Conversion, ResultRows) {
  struct Case {
    const char* keys;
    std::vector<std::pair<int, std::string>> rows;
  };
  const Case cases[] = {
      {"1\r10\r30\r0\r",
       {{2, " Gradi sessagesimali      =? 10"},
        {3, " Primi sessagesimali      =? 30"},
        {4, " Secondi sessagesimali    =? 0"},
        {5, ""},
        {6, " Gradi sessadecimali     =    10.500000"},
        {7, " Gradi centesimali       =    11.666667"},
        {8, " Gradi radiometrici      =     0.183260"},
        {9, " Gradi orari             =   0 h 42 m   0.000 s"},
        {10, " Gradi millesimali esat. =   183.259571"},
        {11, " Gradi millesimali conv. =   186.666667"},
        {12, ""}}},
      {"1\r0\r0\r0\r", {{9, " Gradi orari             =   0 h 0 m   0.000 s"}}},
      {"1\r-10\r30\r0\r", {{6, " Gradi sessadecimali     =    -9.500000"}}},
      {"2\r45.5\r",
       {{2, " Gradi sessadecimali   =? 45.5"},
        {3, ""},
        {4, " Gradi sessagesimali     =   45 ° 30 '   0.000 ''"}}},
      {"2\r-10.5\r",
       {{4, " Gradi sessagesimali     =  -10 °-30 '   0.000 ''"},
        {7, " Gradi orari             =   0 h-42 m   0.000 s"}}},
      {"2\r200000\r", {{5, " Gradi centesimali       = %222222.2222222222"}}},
      {"3\r100\r",
       {{2, " Gradi centesimali   =? 100"},
        {4, " Gradi sessagesimali     =   90 ° 0 '   0.000 ''"},
        {5, " Gradi sessadecimali     =    90.000000"},
        {9, " Gradi millesimali conv. =  1600.000000"}}},
      {"4\r1\r",
       {{2, " Gradi radiometrici   =? 1"},
        {4, " Gradi sessagesimali     =   57 ° 17 '  44.806 ''"},
        {9, " Gradi millesimali conv. =  1018.591636"}}},
      {"5\r3\r1\r60\r",
       {{2, " Ore      (h) =? 3"},
        {3, " Minuti   (m) =? 1"},
        {4, " Secondi  (s) =? 60"},
        {6, " Gradi sessagesimali     =   45 ° 30 '   0.000 ''"},
        {7, " Gradi sessadecimali     =    45.500000"},
        {9, " Gradi radiometrici      =     0.794125"},
        {10, " Gradi millesimali esat. =   794.124810"},
        {11, " Gradi millesimali conv. =   808.888889"}}},
      {"6\r1000\r",
       {{2, " Gradi millesimali esatti   =? 1000"},
        {7, " Gradi radiometrici      =     1.000000"},
        {8, " Gradi orari             =   3 h 49 m 10.98708314322948 s"},
        {9, " Gradi millesimali conv. =  1018.591636"}}},
      {"7\r1600\r",
       {{2, " Gradi millesimali convenzionali   =? 1600"},
        {5, " Gradi sessadecimali     =    90.000000"},
        {7, " Gradi radiometrici      =     1.570796"},
        {9, " Gradi millesimali esat. =  1570.796327"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    const RunResult r = runWith(c.keys);
    EXPECT_EQ(r.status, numbers::kExitNoInput);
    expectSomeRows(r.screen, c.rows);
    EXPECT_EQ(r.screen.rowText(23), kKeyLine);
  }
}

// Seconds that the mask would show as 60 show as 0 of the next minute, and
// 60 minutes as 0 of the next degree or hour, a negative angle keeping its
// sign. `before` is what the screen showed when the parts were printed as
// computed.
TEST(Conversion, NoSixtySecondsOrMinutes) {
  const struct {
    const char* keys;
    int row;
    const char* before;
    const char* now;
  } cases[] = {
      {"2\r10.1\r", 4, " Gradi sessagesimali     =   10 ° 5 '  60.000 ''",
       " Gradi sessagesimali     =   10 ° 6 '   0.000 ''"},
      {"2\r45.5\r", 7, " Gradi orari             =   3 h 1 m  60.000 s",
       " Gradi orari             =   3 h 2 m   0.000 s"},
      {"2\r-10.1\r", 4, " Gradi sessagesimali     =  -10 °-5 ' -60.000 ''",
       " Gradi sessagesimali     =  -10 °-6 '   0.000 ''"},
      {"2\r-45.5\r", 7, " Gradi orari             =  -3 h-1 m -60.000 s",
       " Gradi orari             =  -3 h-2 m   0.000 s"},
      {"2\r10.9999999999999\r", 4, " Gradi sessagesimali     =   10 ° 59 '  60.000 ''",
       " Gradi sessagesimali     =   11 ° 0 '   0.000 ''"},
      {"2\r-0.9999999999999\r", 4, " Gradi sessagesimali     =   0 °-59 ' -60.000 ''",
       " Gradi sessagesimali     =  -1 ° 0 '   0.000 ''"},
      {"2\r359.9999999999\r", 7, " Gradi orari             =   23 h 59 m  60.000 s",
       " Gradi orari             =   24 h 0 m   0.000 s"},
      {"5\r3\r59\r59.9999999\r", 6, " Gradi sessagesimali     =   59 ° 59 '  60.000 ''",
       " Gradi sessagesimali     =   60 ° 0 '   0.000 ''"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.keys);
    const RunResult r = runWith(c.keys);
    EXPECT_EQ(r.screen.rowText(c.row), c.now);
    EXPECT_NE(r.screen.rowText(c.row), c.before);
  }
}

TEST(Menu, EntriesOutsideOneToTenBeepAndDrawTheMenuAgain) {
  for (const char* entry : {"0\r", "0.9\r", "10.5\r", "11\r", "\r"}) {
    SCOPED_TRACE(entry);
    const RunResult r = runWith(entry);
    EXPECT_EQ(r.status, numbers::kExitNoInput);
    EXPECT_EQ(r.bells, 1);
    expectSomeRows(r.screen, kMenu);
    EXPECT_EQ(r.screen.rowText(18), "     Quale=?");
    EXPECT_EQ(r.screen.rowText(19), "");
  }
}

// Guards against three bells and three Backspaces, or one Esc, erasing the prompt's "=? ".
// The menu prompt ("     Quale=? ") stays whole.
TEST(Menu, ErasingNeverReachesIntoThePrompt) {
  for (const char* keys : {"\a\a\a\b\b\b", "\a\a\a\x1b", "\t\x1b"}) {
    const RunResult r = runWith(keys);
    EXPECT_EQ(r.screen.rowText(18), "     Quale=?") << keys;
    EXPECT_EQ(r.screen.col(), 14) << keys;
  }
  EXPECT_EQ(runWith("2\t\b\r10.5\r").screen.rowText(4),
            " Gradi sessagesimali     =   10 ° 30 '   0.000 ''");
}

TEST(Menu, NineAndTenShowOnlyTheKeyLine) {
  for (const char* entry : {"9\r", "9.4\r", "10\r", "9.5\r"}) {
    SCOPED_TRACE(entry);
    const RunResult r = runWith(entry);
    EXPECT_EQ(r.status, numbers::kExitNoInput);
    EXPECT_EQ(r.bells, 0);
    expectSomeRows(r.screen, kMenu);
    EXPECT_EQ(r.screen.rowText(23), kKeyLine);
  }
}

TEST(Menu, EightEndsLeavingTheMenu) {
  for (const char* entry : {"8\r", "7.5\r", "8.4\r", "8.5\r"}) {
    SCOPED_TRACE(entry);
    const RunResult r = runWith(entry);
    EXPECT_EQ(r.status, numbers::kExitNormal);
    expectSomeRows(r.screen, kMenu);
    EXPECT_EQ(r.screen.at(1, 1).attr, (console::Attr{15, 1, false}));
  }
}

TEST(Keys, OnlyLowerCaseNAndUAct) {
  RunResult r = runWith("2\r1\rNUs\x1bOPn");
  EXPECT_EQ(r.status, numbers::kExitNoInput);
  expectSomeRows(r.screen, kMenu);

  r = runWith("2\r1\rNu");
  EXPECT_EQ(r.status, numbers::kExitNormal);
  EXPECT_EQ(r.screen.rowText(2), " Gradi sessadecimali   =? 1");
  EXPECT_EQ(r.screen.rowText(23), kKeyLine);
  EXPECT_EQ(r.screen.at(12, 40).attr, (console::Attr{15, 1, false}));
}

// 1E306 radians are 1E309 exact mils, beyond the largest double.
TEST(Conversion, ValueBeyondTheLargestDoubleIsAnOverflow) {
  const RunResult r = runWith("4\r1E306\r");
  EXPECT_EQ(r.status, numbers::kExitFault);
  EXPECT_EQ(r.screen.rowText(4).substr(0, 20), "Error 6  at pgm-ctr:");
}

}  // namespace
}  // namespace angleconv
