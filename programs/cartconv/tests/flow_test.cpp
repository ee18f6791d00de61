#include "flow.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "harness/testing.h"
#include "harness/testing_screen.h"

namespace cartconv {
namespace {

using console::Attr;
using numbers::kExitNoInput;
using numbers::kExitNormal;
using harness::rows;
using harness::run;

constexpr Attr kOnBlue{15, 1, false};
const char* const kResultsKeys = " <n> nuova trasformazione     <u> uscita";

// The six values of the results screen, rows 4 to 10.
std::vector<std::string> results(const std::string& keys) {
  const auto result = run(cartconv::run, keys);
  EXPECT_EQ(result.status, kExitNoInput);
  EXPECT_EQ(result.screen.rowText(2), " Risultati:");
  EXPECT_EQ(result.screen.rowText(23), kResultsKeys);
  return rows(result.screen, 4, 10);
}

std::vector<std::string> shown(const char* lat, const char* lon, const char* alt, const char* X,
                               const char* Y, const char* Z) {
  return {std::string(" latitudine   =") + lat,  std::string(" longitudine  =") + lon,
          std::string(" altitudine   =") + alt,  "",
          std::string(" coordinata X =") + X,    std::string(" coordinata Y =") + Y,
          std::string(" coordinata Z =") + Z};
}

TEST(CartconvFlow, MenuWhiteOnBlue) {
  const auto result = run(cartconv::run, "");
  ASSERT_EQ(result.status, kExitNoInput);
  const std::vector<std::string> expected = {
      "",
      "                      ╔══════════════════════════════╗",
      "                      ║ TRASFORMAZIONE DI COORDINATE ║",
      "                      ╚══════════════════════════════╝",
      "                       di Tarvenzi - 2001",
      "",
      "",
      " <a>  geografiche => cartesiane (diretta)",
      "",
      " <b>  cartesiane  => geografiche (inversa)",
      "",
      "",
      " <c>  uscita",
  };
  EXPECT_EQ(rows(result.screen, 1, 13), expected);
  EXPECT_EQ(result.screen.at(1, 1).attr, kOnBlue);
  EXPECT_EQ(result.screen.at(25, 80).attr, kOnBlue);
}

TEST(CartconvFlow, EntryScreensAndConfirmation) {
  const auto direct = run(cartconv::run, "a45\r9\r100\r");
  const std::vector<std::string> directRows = {
      "",
      " geografiche => cartesiane",
      "",
      "",
      " - latitudine  (x.xx°)=? 45",
      "",
      " - longitudine (x.xx°)=? 9",
      "",
      " - altitudine      (m)=? 100",
      "",
      "",
      " Vuoi cambiare (s/n)=?",
      "",
  };
  EXPECT_EQ(rows(direct.screen, 1, 13), directRows);

  const auto inverse = run(cartconv::run, "b1\r2\r3\r");
  EXPECT_EQ(inverse.screen.rowText(2), " cartesiane => geografiche");
  EXPECT_EQ(inverse.screen.rowText(5), " - coordinata X (m)=? 1");
  EXPECT_EQ(inverse.screen.rowText(7), " - coordinata Y (m)=? 2");
  EXPECT_EQ(inverse.screen.rowText(9), " - coordinata Z (m)=? 3");
  EXPECT_EQ(inverse.screen.rowText(12), " Vuoi cambiare (s/n)=?");
}

TEST(CartconvFlow, OtherAnswersAreAskedAgainThreeRowsLower) {
  const auto result = run(cartconv::run, "a1\r2\r3\rS\rN\rs \r");
  ASSERT_EQ(result.status, kExitNoInput);
  const std::vector<std::string> expected = {
      " Vuoi cambiare (s/n)=? S", "", "", " Vuoi cambiare (s/n)=? N", "", "",
      " Vuoi cambiare (s/n)=? s", "", "", " Vuoi cambiare (s/n)=?",
  };
  EXPECT_EQ(rows(result.screen, 12, 21), expected);
}

TEST(CartconvFlow, ChangingAsksTheSameDirectionAgain) {
  const auto entry = run(cartconv::run, "b1\r2\r3\rs\r");
  ASSERT_EQ(entry.status, kExitNoInput);
  EXPECT_EQ(entry.screen.rowText(2), " cartesiane => geografiche");
  EXPECT_EQ(entry.screen.rowText(5), " - coordinata X (m)=?");
  EXPECT_EQ(entry.screen.rowText(7), "");
  EXPECT_EQ(results("b1\r2\r3\rs\r6378388\r0\r0\rn\r"),
            shown("  0.000000000°", "  0.000000000°", "       0.000 m", " 6378388.000 m",
                  "       0.000 m", "       0.000 m"));
}

TEST(CartconvFlow, ResultsOfBothDirections) {
  EXPECT_EQ(results("a45\r9\r100\rn\r"),
            shown(" 45.000000000°", "  9.000000000°", "     100.000 m", " 4462248.936 m",
                  "  706750.800 m", " 4487499.747 m"));
  EXPECT_EQ(results("a0\r0\r1\rn\r"),
            shown("  0.000000000°", "  0.000000000°", "       1.000 m", " 6378389.000 m",
                  "       0.000 m", "       0.000 m"));
  EXPECT_EQ(results("b4000000\r1000000\r4800000\rn\r"),
            shown(" 49.530154407°", " 14.036243468°", "  -38286.597 m", " 4000000.000 m",
                  " 1000000.000 m", " 4800000.000 m"));
  // A longitude too wide for its mask shows in full after a "%".
  EXPECT_EQ(results("a45.5\r-120.25\r2000\rn\r")[1], " longitudine  =%-120.25 °");
}

TEST(CartconvFlow, PolesAndTheMeridianOf180) {
  EXPECT_EQ(results("b0\r0\r7000000\rn\r"),
            shown(" 90.000000000°", "  0.000000000°", "  643088.054 m", "       0.000 m",
                  "       0.000 m", " 7000000.000 m"));
  EXPECT_EQ(results("b-6378388\r0\r0\rn\r")[1], " longitudine  =180.000000000°");
}

// The centre of the ellipsoid has no latitude: cartesian zeros are not
// converted, even after an earlier problem.
TEST(CartconvFlow, CartesianZerosAreNotConvertedEvenAfterAnEarlierProblem) {
  const auto zeros = shown("  0.000000000°", "  0.000000000°", "       0.000 m", "       0.000 m",
                           "       0.000 m", "       0.000 m");
  EXPECT_EQ(results("b0\r0\r0\rn\r"), zeros);
  EXPECT_EQ(results("a45\r9\r100\rn\rnb0\r0\r0\rn\r"), zeros);
}

// Guards against the point 0, 0, 0 left unconverted, X at 0 as if nothing were typed.
// Latitude, longitude and height 0 are the point on the equator at Greenwich:
// X is the equatorial radius.
TEST(CartconvFlow, TheOriginPointIsConverted) {
  const auto before = shown("  0.000000000°", "  0.000000000°", "       0.000 m", "       0.000 m",
                            "       0.000 m", "       0.000 m");
  const auto now = shown("  0.000000000°", "  0.000000000°", "       0.000 m", " 6378388.000 m",
                         "       0.000 m", "       0.000 m");
  for (const char* keys : {"a0\r0\r0\rn\r", "b0\r6378388\r0\rn\rna0\r0\r0\rn\r", "a\r\r\rn\r"}) {
    EXPECT_EQ(results(keys), now) << keys;
    EXPECT_NE(results(keys), before) << keys;
  }
}

TEST(CartconvFlow, OnlyLowerCaseKeysAct) {
  const auto menu = run(cartconv::run, "ABC\x1bOP");
  EXPECT_EQ(menu.status, kExitNoInput);
  EXPECT_EQ(menu.screen.rowText(13), " <c>  uscita");
  const auto end = run(cartconv::run, "a1\r2\r3\rn\rNU");
  EXPECT_EQ(end.status, kExitNoInput);
  EXPECT_EQ(end.screen.rowText(23), kResultsKeys);
}

TEST(CartconvFlow, TheTwoWaysOut) {
  struct Case {
    const char* keys;
    Attr colours;
  } const cases[] = {{"c", kOnBlue}, {"a1\r2\r3\rn\ru", Attr{7, 0, false}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    const auto result = run(cartconv::run, c.keys);
    EXPECT_EQ(result.status, kExitNormal);
    harness::expectRows(result.screen, {});
    EXPECT_EQ(result.screen.at(1, 1).attr, c.colours);
    EXPECT_EQ(result.screen.at(25, 80).attr, c.colours);
  }
}

}  // namespace
}  // namespace cartconv
