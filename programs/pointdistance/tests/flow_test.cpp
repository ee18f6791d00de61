#include "flow.h"

#include <gtest/gtest.h>

#include <string>

#include "harness/testing.h"
#include "harness/testing_screen.h"

namespace pointdistance {
namespace {

using console::Attr;
using numbers::kExitNoInput;
using numbers::kExitNormal;
using harness::rows;
using harness::run;

const std::string kDefaults = "0\r0\r0\r";
const std::string kTurin = "45\r7\r41\r12\r";  // to a point near Rome

const char* const kChoiceLine = " <v> variare       <c> continuare       <u>= uscita";
const char* const kResultsKeys = " <n> nuove coordinate     <d> nuovi dati     <u> uscita";

TEST(PointdistanceFlow, EntryScreenLayout) {
  const auto result = run(pointdistance::run, kDefaults + kTurin);
  ASSERT_EQ(result.status, kExitNoInput);
  const console::Screen& s = result.screen;
  EXPECT_EQ(s.rowText(2), "                 ╔════════════════════════════════════════════╗");
  EXPECT_EQ(s.rowText(3), "                 ║ DISTANZA FRA DUE PUNTI SUL GLOBO TERRESTRE ║");
  EXPECT_EQ(s.rowText(4), "                 ╚════════════════════════════════════════════╝");
  EXPECT_EQ(s.rowText(5), "                         di Tarvenzi - 1999");
  const std::vector<std::string> expected = {
      " raggio sfera         R>=0 (se 0 R=6371000)        =? 0",
      "",
      " raggio equatoriale   a>=0 (se 0 a=6378388)        =? 0",
      " schiacciamento       s>=0 (se 0 s=0.003367003367) =? 0",
      "",
      "  -90 sud <= latitudine  <= +90 nord",
      " -180 est <= longitudine <= +180 ovest da Gw",
      "",
      " latitudine  1=? 45",
      " longitudine 1=? 7",
      "",
      " latitudine  2=? 41",
      " longitudine 2=? 12",
      "",
      "",
      kChoiceLine,
  };
  EXPECT_EQ(rows(s, 8, 23), expected);
  for (int c = 1; c <= 80; ++c) EXPECT_EQ(s.at(25, c).attr, (Attr{15, 1, false}));
}

TEST(PointdistanceFlow, ResultsWithTheDefaults) {
  const auto result = run(pointdistance::run, kDefaults + kTurin + "c");
  ASSERT_EQ(result.status, kExitNoInput);
  const std::vector<std::string> expected = {
      " Risultati:",
      "",
      " raggio della sfera  R =   6371000.000 m",
      "",
      " raggio equatoriale  a =   6378388.000 m",
      " schiacciamento      s =   0.003367003",
      " latitudine   punto1 e punto2 =  45.000000°  41.000000°",
      " longitudine  punto1 e punto2 =   7.000000°  12.000000°",
      "",
      " Formula della trigonometria sferica con l'uso del semisenoverso",
      " - distanza 12 sulla sfera       =   602389.241 m",
      "",
      " Formule di M.H. Andoyer, 1932",
      " - distanza 12 sull'ellissoide   =   602847.783 m",
  };
  EXPECT_EQ(rows(result.screen, 2, 15), expected);
  EXPECT_EQ(result.screen.rowText(1), "");
  EXPECT_EQ(result.screen.rowText(16), "");
  EXPECT_EQ(result.screen.rowText(23), kResultsKeys);
  EXPECT_EQ(result.screen.at(12, 40).attr, (Attr{15, 1, false}));
}

// A flattening of 1 or more is no ellipsoid: 297 (an inverse flattening) and
// 1/297 (read as 1) are asked again too.
TEST(PointdistanceFlow, NegativeParametersAndNoEllipsoidAreAskedAgain) {
  // R again on row 8 over the refused entry; a after an empty row; s on the next row.
  const auto result =
      run(pointdistance::run, "-1\r6371000\r-1\r7000000\r-1\r297\r1/297\r1\r0.5\r");
  ASSERT_EQ(result.status, kExitNoInput);
  const std::vector<std::string> expected = {
      " raggio sfera         R>=0 (se 0 R=6371000)        =? 6371000",
      "",
      " raggio equatoriale   a>=0 (se 0 a=6378388)        =? -1",
      "",
      " raggio equatoriale   a>=0 (se 0 a=6378388)        =? 7000000",
      " schiacciamento       s>=0 (se 0 s=0.003367003367) =? -1",
      " schiacciamento       s>=0 (se 0 s=0.003367003367) =? 297",
      " schiacciamento       s>=0 (se 0 s=0.003367003367) =? 1/297",
      " schiacciamento       s>=0 (se 0 s=0.003367003367) =? 1",
      " schiacciamento       s>=0 (se 0 s=0.003367003367) =? 0.5",
      "",
      "  -90 sud <= latitudine  <= +90 nord",
  };
  EXPECT_EQ(rows(result.screen, 8, 19), expected);
  EXPECT_EQ(result.screen.rowText(3), "                 ║ DISTANZA FRA DUE PUNTI SUL GLOBO TERRESTRE ║");
}

TEST(PointdistanceFlow, PointsOutOfRangeAreAskedAgain) {
  const auto result = run(pointdistance::run, kDefaults + "90.000001\r90\r-180.5\r180\r");
  ASSERT_EQ(result.status, kExitNoInput);
  const std::vector<std::string> expected = {
      " latitudine  1=? 90.000001",
      "",
      " latitudine  1=? 90",
      " longitudine 1=? -180.5",
      " longitudine 1=? 180",
      "",
      " latitudine  2=?",
  };
  EXPECT_EQ(rows(result.screen, 16, 22), expected);
}

TEST(PointdistanceFlow, RangeEndsAreAcceptedAndAntipodesHaveADistance) {
  const auto result =
      run(pointdistance::run, kDefaults + "90\r180\r-90.5\r-90\r181\r-180\rc");
  ASSERT_EQ(result.status, kExitNoInput);
  EXPECT_EQ(result.screen.rowText(8), " latitudine   punto1 e punto2 =  90.000000° -90.000000°");
  EXPECT_EQ(result.screen.rowText(9), " longitudine  punto1 e punto2 = 180.000000°-180.000000°");
  EXPECT_EQ(result.screen.rowText(12), " - distanza 12 sulla sfera       = 20015086.796 m");
  EXPECT_EQ(result.screen.rowText(15), " - distanza 12 sull'ellissoide   = 20004576.598 m");
}

TEST(PointdistanceFlow, AllZeroPointsSkipTheChoiceAfterAnEarlierProblem) {
  const auto result = run(pointdistance::run, kDefaults + kTurin + "cn0\r0\r0\r0\r");
  ASSERT_EQ(result.status, kExitNoInput);
  EXPECT_EQ(result.screen.rowText(12), " - distanza 12 sulla sfera       =        0.000 m");
  EXPECT_EQ(result.screen.rowText(15), " - distanza 12 sull'ellissoide   =        0.000 m");
  EXPECT_EQ(result.screen.rowText(23), kResultsKeys);
}

TEST(PointdistanceFlow, NewPointsKeepTheParametersOnAClearedScreen) {
  const std::string params = "6000000\r6400000\r0.01\r";
  const auto entry = run(pointdistance::run, params + kTurin + "cn0\r0\r1\r0\r");
  ASSERT_EQ(entry.status, kExitNoInput);
  const std::vector<std::string> expected = {
      "",
      "  -90 sud <= latitudine  <= +90 nord",
      " -180 est <= longitudine <= +180 ovest da Gw",
      "",
      " latitudine  1=? 0",
      " longitudine 1=? 0",
      "",
      " latitudine  2=? 1",
      " longitudine 2=? 0",
      "",
  };
  EXPECT_EQ(rows(entry.screen, 1, 10), expected);
  EXPECT_EQ(entry.screen.rowText(23), kChoiceLine);

  const auto results = run(pointdistance::run, params + kTurin + "cn0\r0\r1\r0\rc");
  EXPECT_EQ(results.screen.rowText(4), " raggio della sfera  R =   6000000.000 m");
  EXPECT_EQ(results.screen.rowText(6), " raggio equatoriale  a =   6400000.000 m");
  EXPECT_EQ(results.screen.rowText(7), " schiacciamento      s =   0.010000000");
}

TEST(PointdistanceFlow, NewDataAndVaryStartAgain) {
  for (const char* again : {"cd", "v"}) {
    SCOPED_TRACE(again);
    const auto result = run(pointdistance::run, kDefaults + kTurin + again);
    ASSERT_EQ(result.status, kExitNoInput);
    EXPECT_EQ(result.screen.rowText(3), "                 ║ DISTANZA FRA DUE PUNTI SUL GLOBO TERRESTRE ║");
    EXPECT_EQ(result.screen.rowText(8), " raggio sfera         R>=0 (se 0 R=6371000)        =?");
    EXPECT_EQ(result.screen.rowText(10), "");
  }
}

TEST(PointdistanceFlow, OnlyLowerCaseKeysAct) {
  const auto waiting = run(pointdistance::run, kDefaults + kTurin + "VCU\x1bOP");
  EXPECT_EQ(waiting.status, kExitNoInput);
  EXPECT_EQ(waiting.screen.rowText(23), kChoiceLine);
  const auto results = run(pointdistance::run, kDefaults + kTurin + "cNDU");
  EXPECT_EQ(results.status, kExitNoInput);
  EXPECT_EQ(results.screen.rowText(23), kResultsKeys);
}

TEST(PointdistanceFlow, LeavesOnAClearedGreyOnBlackScreen) {
  for (const char* leave : {"u", "cu"}) {
    SCOPED_TRACE(leave);
    const auto result = run(pointdistance::run, kDefaults + kTurin + leave);
    EXPECT_EQ(result.status, kExitNormal);
    harness::expectRows(result.screen, {});
    EXPECT_EQ(result.screen.at(1, 1).attr, (Attr{7, 0, false}));
    EXPECT_EQ(result.screen.at(25, 80).attr, (Attr{7, 0, false}));
  }
}

}  // namespace
}  // namespace pointdistance
