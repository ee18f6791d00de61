#include "flow.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "screen/backend.h"
#include "screen/screen.h"
#include "harness/testing.h"
#include "harness/testing_screen.h"

namespace slopeconv {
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
    {2, "                      ╔════════════════════════════════════╗"},
    {3, "                      ║ Correlazione inclinazione-pendenza ║"},
    {4, "                      ╚════════════════════════════════════╝"},
    {5, "                          di Tarvenzi - 2001"},
    {6, ""},
    {7, " <1> Inclinazione - Pendenza"},
    {8, ""},
    {9, " <2> Pendenza     - Inclinazione"},
    {10, ""},
    {11, " <3> uscita"},
    {12, ""},
    {13, ""},
};

TEST(Menu, WaitsForTheEntryWhiteOnBlue) {
  const RunResult r = runWith("");
  EXPECT_EQ(r.status, numbers::kExitNoInput);
  expectSomeRows(r.screen, kMenu);
  EXPECT_EQ(r.screen.rowText(14), " Quale=?");
  EXPECT_EQ(r.screen.col(), 10);
  EXPECT_TRUE(r.cursorVisible);
  for (int row : {1, 14, 25}) EXPECT_EQ(r.screen.at(row, 80).attr, (console::Attr{15, 1, false}));
}

// A refused entry is not cleared away: the menu and the prompt are printed
// over themselves, so what was typed before shows beyond the new prompt.
TEST(Menu, RefusedEntriesRedrawTheMenuInPlace) {
  const RunResult r = runWith("123\r5\r");
  EXPECT_EQ(r.status, numbers::kExitNoInput);
  EXPECT_EQ(r.bells, 2);
  expectSomeRows(r.screen, kMenu);
  EXPECT_EQ(r.screen.rowText(14), " Quale=? 523");
  EXPECT_EQ(r.screen.row(), 14);
  EXPECT_EQ(r.screen.col(), 10);
  EXPECT_EQ(r.screen.rowText(15), "");

  for (const char* entry : {"0\r", "0.9\r", "3.1\r", "\r"}) {
    SCOPED_TRACE(entry);
    const RunResult refused = runWith(entry);
    EXPECT_EQ(refused.bells, 1);
    EXPECT_EQ(refused.screen.row(), 14);
  }
}

TEST(Menu, EntriesRoundHalvesToEven) {
  struct Case {
    const char* keys;
    int status;
    const char* rowTwo;
  };
  const Case cases[] = {
      {"1.4\r", numbers::kExitNoInput, " Inclinazione (x.xx°)=?"},
      {"1.5\r", numbers::kExitNoInput, " Pendenza (in percentuale)=?"},
      {"2.5\r", numbers::kExitNoInput, " Pendenza (in percentuale)=?"},
      {"2.6\r", numbers::kExitNormal, nullptr},
      {"3\r", numbers::kExitNormal, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    const RunResult r = runWith(c.keys);
    EXPECT_EQ(r.status, c.status);
    EXPECT_EQ(r.bells, 0);
    if (c.rowTwo)
      EXPECT_EQ(r.screen.rowText(2), c.rowTwo);
    else
      expectSomeRows(r.screen, kMenu);
  }
}

TEST(Conversion, ResultRows) {
  struct Case {
    const char* keys;
    std::vector<std::pair<int, std::string>> rows;
  };
  const Case cases[] = {
      {"1\r45\r",
       {{2, " Inclinazione (x.xx°)=? 45"},
        {3, ""},
        {4, " Coefficiente per moltiplicare la distanza topografica"},
        {5, " per ottenere quella reale =   1.414214"},
        {6, ""},
        {7, " Pendenza =    1.000 valore assoluto"},
        {8, " Pendenza =  100.000 valore percentuale"},
        {9, " Pendenza = 1000.000 valore millesimale"},
        {10, ""}}},
      {"1\r-10\r",
       {{5, " per ottenere quella reale =   1.015427"},
        {7, " Pendenza =   -0.176 valore assoluto"},
        {8, " Pendenza =  -17.633 valore percentuale"},
        {9, " Pendenza = -176.327 valore millesimale"}}},
      {"1\r89\r",
       {{8, " Pendenza = 5728.996 valore percentuale"},
        {9, " Pendenza = %57289.96162947173  valore millesimale"}}},
      {"2\r100\r",
       {{2, " Pendenza (in percentuale)=? 100"},
        {3, ""},
        {4, " Coefficiente per moltiplicare la distanza topografica"},
        {5, " per ottenere quella reale  =   1.414214"},
        {6, ""},
        {7, " Inclinazione               =  45.000000°"},
        {8, ""}}},
      {"2\r-50\r",
       {{5, " per ottenere quella reale  =   1.118034"},
        {7, " Inclinazione               = -26.565051°"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    const RunResult r = runWith(c.keys);
    EXPECT_EQ(r.status, numbers::kExitNoInput);
    expectSomeRows(r.screen, c.rows);
    EXPECT_EQ(r.screen.rowText(23), kKeyLine);
  }
}

TEST(Keys, OnlyLowerCaseNAndUAct) {
  // "n" brings back the whole menu on a cleared screen.
  RunResult r = runWith("1\r45\rNU\x1bOPn");
  EXPECT_EQ(r.status, numbers::kExitNoInput);
  expectSomeRows(r.screen, kMenu);
  EXPECT_EQ(r.screen.rowText(14), " Quale=?");
  EXPECT_EQ(r.screen.rowText(23), "");

  r = runWith("2\r100\ru");
  EXPECT_EQ(r.status, numbers::kExitNormal);
  EXPECT_EQ(r.screen.rowText(7), " Inclinazione               =  45.000000°");
  EXPECT_EQ(r.screen.row(), 24);
}

}  // namespace
}  // namespace slopeconv
