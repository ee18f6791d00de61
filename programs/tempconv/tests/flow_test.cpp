#include "flow.h"

#include <gtest/gtest.h>

#include <string>

#include "screen/backend.h"
#include "screen/screen.h"
#include "harness/testing.h"
#include "harness/testing_screen.h"

namespace tempconv {
namespace {

using console::Attr;
using console::Screen;
using harness::RunResult;
using harness::expectAllCells;
using harness::expectSomeRows;

RunResult runWith(std::string_view keys) { return harness::run(run, keys); }

// The rows of the menu screen (the others are not looked at).
const harness::Rows kMenu = {
    {1, ""},
    {2, "                         ╔═══════════════════════════╗"},
    {3, "                         ║ CONVERSIONI TERMOMETRICHE ║"},
    {4, "                         ╚═══════════════════════════╝"},
    {5, "                         di Tarvenzi - 2001"},
    {6, ""},
    {7, " <1> dai gradi Celsius ................... agli altri gradi"},
    {10, "     (Reaumur, Rene Antoine Ferchault de 1683-1757, francese)"},
    {15, " <5> dai gradi Fahrenheit ................ agli altri gradi"},
    {16, "     (Fahrenheit, Gabriel Daniel 1686-1736, tedesco)"},
    {17, ""},
    {18, " <6> Uscita"},
    {19, ""},
};

constexpr Attr kOnBlue{15, 1, false};
const std::string kKeyLine =
    "           <n> nuovo problema     <= digitare =>     <u> uscita";

TEST(Menu, WaitsForTheEntryWhiteOnBlue) {
  const RunResult r = runWith("");
  EXPECT_EQ(r.status, numbers::kExitNoInput);
  expectSomeRows(r.screen, kMenu);
  // The prompt carries its own "? ": nothing is added after it.
  EXPECT_EQ(r.screen.rowText(20), " Quale=?");
  EXPECT_EQ(r.screen.row(), 20);
  EXPECT_EQ(r.screen.col(), 10);
  EXPECT_TRUE(r.cursorVisible);
  expectAllCells(r.screen, kOnBlue);
}

// Each conversion screen: its own background, its prompt on row 2 and the
// other four scales on rows 4 to 7, then the key line on row 23.
TEST(Conversion, ScreensOfTheFiveScales) {
  struct Case {
    const char* keys;
    int background;
    const char* rows[4];
  };
  const Case cases[] = {
      {"1\r100\r",
       2,
       {" Gradi Reaumur    =   80.000", " Gradi Kelvin     =  373.150",
        " Gradi Rankine    =  671.670", " Gradi Fahrenheit =  212.000"}},
      {"2\r80\r",
       3,
       {" Gradi Celsius    =  100.000", " Gradi Kelvin     =  373.150",
        " Gradi Rankine    =  671.670", " Gradi Fahrenheit =  212.000"}},
      {"3\r0\r",
       4,
       {" Gradi Celsius    = -273.150", " Gradi Reaumur    = -218.520",
        " Gradi Rankine    =    0.000", " Gradi Fahrenheit = -459.670"}},
      {"4\r0\r",
       5,
       {" Gradi Celsius    = -273.150", " Gradi Reaumur    = -218.520",
        " Gradi Kelvin     =    0.000", " Gradi Fahrenheit = -459.670"}},
      {"5\r32\r",
       6,
       {" Gradi Celsius    =    0.000", " Gradi Reaumur    =    0.000",
        " Gradi Kelvin     =  273.150", " Gradi Rankine    =  491.670"}},
  };
  const char* prompts[] = {" Gradi Celsius  =? ", " Gradi Reaumur  =? ", " Gradi Kelvin  =? ",
                           " Gradi Rankine  =? ", " Gradi Fahrenheit  =? "};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    const RunResult r = runWith(c.keys);
    EXPECT_EQ(r.status, numbers::kExitNoInput);
    const std::string typed(c.keys + 2, std::string_view(c.keys + 2).size() - 1);
    EXPECT_EQ(r.screen.rowText(2), prompts[c.keys[0] - '1'] + typed);
    EXPECT_EQ(r.screen.rowText(3), "");
    for (int i = 0; i < 4; ++i) EXPECT_EQ(r.screen.rowText(4 + i), c.rows[i]);
    EXPECT_EQ(r.screen.rowText(8), "");
    EXPECT_EQ(r.screen.rowText(23), kKeyLine);
    EXPECT_FALSE(r.cursorVisible);
    expectAllCells(r.screen, Attr{15, static_cast<std::uint8_t>(c.background), false});
  }
}

// Guards against a number beyond the largest single ending the program with error 6.
// It is asked again on the next row.
TEST(Conversion, NumberBeyondTheLargestSingleIsAskedAgain) {
  RunResult r = runWith("1\r1E39\r100\r");
  EXPECT_EQ(r.status, numbers::kExitNoInput);
  EXPECT_EQ(r.screen.rowText(2), " Gradi Celsius  =? 1E39");
  EXPECT_EQ(r.screen.rowText(3), " Gradi Celsius  =? 100");
  EXPECT_EQ(r.screen.rowText(5), " Gradi Reaumur    =   80.000");
  EXPECT_EQ(r.screen.rowText(23), kKeyLine);

  r = runWith("1E39\r");
  EXPECT_EQ(r.status, numbers::kExitNoInput);
  EXPECT_EQ(r.bells, 0);
  EXPECT_EQ(r.screen.rowText(20), " Quale=? 1E39");
  EXPECT_EQ(r.screen.rowText(21), " Quale=?");
}

TEST(Menu, EntriesOutsideTheBoundsBeepAndDrawTheMenuAgain) {
  for (const char* entry : {"0\r", "0.9\r", "8.1\r", "-3\r", "abc\r", "\r"}) {
    SCOPED_TRACE(entry);
    const RunResult r = runWith(entry);
    EXPECT_EQ(r.status, numbers::kExitNoInput);
    EXPECT_EQ(r.bells, 1);
    expectSomeRows(r.screen, kMenu);
    // Cleared and drawn anew: the refused entry is gone.
    EXPECT_EQ(r.screen.rowText(20), " Quale=?");
    EXPECT_EQ(r.screen.rowText(21), "");
  }
}

TEST(Menu, EntriesRoundHalvesToEven) {
  struct Case {
    const char* keys;
    int status;
    int promptRow;          // 0: no conversion screen
    const char* rowTwo;     // with a conversion screen
  };
  const Case cases[] = {
      {"1.5\r", numbers::kExitNoInput, 2, " Gradi Reaumur  =?"},
      {"2.5\r", numbers::kExitNoInput, 2, " Gradi Reaumur  =?"},
      {"1.4\r", numbers::kExitNoInput, 2, " Gradi Celsius  =?"},
      {"4.5\r", numbers::kExitNoInput, 2, " Gradi Rankine  =?"},
      {"5.5\r", numbers::kExitNormal, 0, nullptr},
      {"6.5\r", numbers::kExitNormal, 0, nullptr},
      {"6\r", numbers::kExitNormal, 0, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    const RunResult r = runWith(c.keys);
    EXPECT_EQ(r.status, c.status);
    EXPECT_EQ(r.bells, 0);
    if (c.rowTwo) {
      EXPECT_EQ(r.screen.rowText(c.promptRow), c.rowTwo);
    } else {
      // The end leaves the menu as it was, white on blue.
      expectSomeRows(r.screen, kMenu);
      EXPECT_EQ(r.screen.rowText(20).substr(0, 9), " Quale=? ");
      expectAllCells(r.screen, kOnBlue);
      EXPECT_EQ(r.screen.row(), 21);
      EXPECT_EQ(r.screen.col(), 1);
    }
  }
}

// 7 and 8 (and what rounds to them) pass the check but convert nothing: the
// key line comes under the menu. The entry is single precision, so
// 8.00000001 is held as 8 and passes too.
TEST(Menu, SevenAndEightShowOnlyTheKeyLine) {
  for (const char* entry : {"6.6\r", "7\r", "8\r", "8.00000001\r"}) {
    SCOPED_TRACE(entry);
    const RunResult r = runWith(std::string(entry) + "u");
    EXPECT_EQ(r.status, numbers::kExitNormal);
    EXPECT_EQ(r.bells, 0);
    expectSomeRows(r.screen, kMenu);
    EXPECT_EQ(r.screen.rowText(23), kKeyLine);
    expectAllCells(r.screen, kOnBlue);
  }
}

TEST(Keys, OnlyLowerCaseNSAndUAct) {
  // Ignored keys, then "s" back to the menu (blue again), then Kelvin.
  RunResult r = runWith("1\r0\rNUx\x1bOP\x1b[Cs3\r0\r");
  EXPECT_EQ(r.status, numbers::kExitNoInput);
  EXPECT_EQ(r.screen.rowText(2), " Gradi Kelvin  =? 0");
  EXPECT_EQ(r.screen.at(1, 1).attr.bg, 4);

  r = runWith("1\r0\rn");
  expectSomeRows(r.screen, kMenu);
  expectAllCells(r.screen, kOnBlue);

  // "u" ends with the conversion's colours on the screen.
  r = runWith("5\r0\ru");
  EXPECT_EQ(r.status, numbers::kExitNormal);
  EXPECT_EQ(r.screen.rowText(4), " Gradi Celsius    =  -17.778");
  EXPECT_EQ(r.screen.rowText(23), kKeyLine);
  expectAllCells(r.screen, Attr{15, 6, false});
  EXPECT_EQ(r.screen.row(), 24);
  EXPECT_EQ(r.screen.col(), 1);
}

// Single precision holds up to about 3.4E38: a result beyond that is an
// overflow and ends the program with the fault report.
TEST(Conversion, ResultBeyondSinglePrecisionIsAnOverflow) {
  const RunResult r = runWith("1\r3E38\r");
  EXPECT_EQ(r.status, numbers::kExitFault);
  EXPECT_EQ(r.screen.rowText(4).substr(0, 20), "Error 6  at pgm-ctr:");
}

}  // namespace
}  // namespace tempconv
