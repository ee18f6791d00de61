// The console operations run inside whole flows on the in-memory back-end.
#include "screen/console.h"

#include <gtest/gtest.h>

#include <string>

#include "harness/testing.h"

namespace console {

using numbers::Text;
using numbers::kExitBreak;
using numbers::kExitFault;
using numbers::kExitNoInput;
using numbers::kExitNormal;

namespace {

using namespace numbers::literals;
using harness::run;

void expectAll(const Screen& screen, Cell cell) {
  for (int row = 1; row <= Screen::kRows; ++row)
    for (int col = 1; col <= Screen::kCols; ++col)
      ASSERT_EQ(screen.at(row, col), cell) << row << "," << col;
}

TEST(Operations, FreshRunIsBlankLightGreyOnBlack) {
  const auto result = run([] {}, "");
  EXPECT_EQ(result.status, kExitNormal);
  expectAll(result.screen, Cell{' ', Attr{7, 0, false}});
}

TEST(Operations, ClearScreenUsesColoursAndColoursAloneChangeNoCell) {
  const auto result = run([] {
    setColors(15, 1);
    clearScreen();
    setColors(7, 0);
    endProgram();
  }, "");
  EXPECT_EQ(result.status, kExitNormal);
  expectAll(result.screen, Cell{' ', Attr{15, 1, false}});
}

TEST(Operations, SetColorsBlinkBackgroundModuloAndOmittedValues) {
  const auto result = run([] {
    setColors(30, 9);
    printText("a");
    setColors(std::nullopt, 2);
    printText("b");
    setColors(3, std::nullopt);
    printText("c");
  }, "");
  EXPECT_EQ(result.screen.at(1, 1).attr, (Attr{14, 1, true}));
  EXPECT_EQ(result.screen.at(1, 2).attr, (Attr{14, 2, true}));
  EXPECT_EQ(result.screen.at(1, 3).attr, (Attr{3, 2, false}));
}

TEST(Operations, LocateKeepsOmittedRowOrColumn) {
  const auto result = run([] {
    locate(5, 7);
    locate(23);
    printText("r");
    locate(std::nullopt, 40);
    printText("c");
  }, "");
  EXPECT_EQ(result.screen.at(23, 7).code, 'r');
  EXPECT_EQ(result.screen.at(23, 40).code, 'c');
}

TEST(Operations, PrintTextStartsTextThatDoesNotFitOnNextRow) {
  const struct {
    int column;
    std::size_t length;
    int firstRow, firstCol, endRow, endCol;
  } cases[] = {
      {20, 67, 11, 1, 11, 68},  // does not fit: next row
      {14, 67, 10, 14, 11, 1},  // fills the row exactly
      {20, 81, 10, 20, 11, 21},  // longer than a row: split where it is
      {80, 1, 10, 80, 11, 1},
  };
  for (const auto& c : cases) {
    const auto result = run([&c] {
      locate(10, c.column);
      printText(std::string(c.length, 'x'));
      printText("!");
    }, "");
    const Screen& screen = result.screen;
    EXPECT_EQ(screen.at(c.firstRow, c.firstCol).code, 'x') << c.column << "+" << c.length;
    EXPECT_EQ(screen.at(c.endRow, c.endCol).code, '!') << c.column << "+" << c.length;
  }
}

TEST(Operations, PrintNumberAndMaskedFitEachValueOnItsRow) {
  const auto result = run([] {
    locate(3, 50);
    printMasked(" ###.#########°"_cp, {1, -2.5, 3});
    printNumber(12.5);
    locate(6, 1);
    printMasked(" ##'", 7);
    // Two fields: the mask position goes on from one value to the next.
    locate(8, 70);
    printMasked("##.# ##.#", {1, 2, 3});
  }, "");
  const Screen& screen = result.screen;
  EXPECT_EQ(screen.rowText(3), std::string(49, ' ') + "   1.000000000°  -2.500000000°");
  EXPECT_EQ(screen.rowText(4), "   3.000000000° 12.5");
  EXPECT_EQ(screen.rowText(6), "  7'");
  EXPECT_EQ(screen.rowText(8), std::string(69, ' ') + " 1.0  2.0");
  EXPECT_EQ(screen.rowText(9), " 3.0");
}

TEST(Operations, NextZoneAndNewLine) {
  const auto result = run([] {
    printText(" Gradi orari             =");
    nextZone();
    printText("x");
    newLine();
    printText("y");
  }, "");
  EXPECT_EQ(result.screen.at(1, 29).code, 'x');
  EXPECT_EQ(result.screen.at(2, 1).code, 'y');
}

TEST(Operations, PollKeyGivesKeysWithoutEcho) {
  Text keys[3];
  const auto result = run([&keys] {
    for (Text& key : keys) key = pollKey();
  }, "n\x1bOPN");
  EXPECT_EQ(keys[0], "n");
  EXPECT_EQ(keys[1], (Text{'\0', 59}));
  EXPECT_EQ(keys[2], "N");
  EXPECT_EQ(result.screen.rowText(1), "");
  EXPECT_EQ(result.screen.row(), 1);
  EXPECT_EQ(result.screen.col(), 1);
}

TEST(Operations, BellsFromBeepAndCode7) {
  const auto result = run([] {
    beep();
    printText("\a");
    endProgram();
  }, "");
  EXPECT_EQ(result.bells, 2);
  EXPECT_EQ(result.screen.rowText(1), "");
}

TEST(Operations, EndProgramLeavesScreenAndColours) {
  const auto result = run([] {
    setColors(15, 1);
    clearScreen();
    printText("fine");
    endProgram();
    printText("never");
  }, "");
  EXPECT_EQ(result.status, kExitNormal);
  EXPECT_EQ(result.screen.rowText(1), "fine");
  EXPECT_EQ(result.screen.at(25, 80).attr, (Attr{15, 1, false}));
  EXPECT_EQ(result.screen.col(), 5);
}

TEST(Operations, EveryWayOutShowsTheCursor) {
  const struct {
    const char* name;
    Flow flow;
    const char* keys;
    int status;
  } cases[] = {
      {"endProgram", [] { endProgram(); }, "", kExitNormal},
      {"end of the flow", [] {}, "", kExitNormal},
      {"fault report", [] { locate(26); }, "", kExitFault},
      {"break key", [] { pollKey(); printText("x"); }, "\x03" "a", kExitBreak},
      {"break key while typing", [] { inputNumber("="); printText("x"); }, "1\x03\r", kExitBreak},
  };
  for (const auto& c : cases) {
    const auto result = run(c.flow, c.keys);
    EXPECT_EQ(result.status, c.status) << c.name;
    EXPECT_TRUE(result.cursorVisible) << c.name;
  }
}

// The flow of a menu: polls until "x", then prints.
void menuThenPrint() {
  while (pollKey() != "x") {
  }
  printText("after");
}

TEST(Operations, BreakKeyEndsAtNextPrintPrintingNothing) {
  const auto result = run(menuThenPrint, "a\x03" "bx");
  EXPECT_EQ(result.status, kExitBreak);
  EXPECT_EQ(result.screen.rowText(1), "");
}

TEST(Operations, BreakKeyIsNoKeyAndDoesNotEndWaiting) {
  // The program goes on polling after the break key; here the keys run out.
  const auto result = run(menuThenPrint, "\x03");
  EXPECT_EQ(result.status, kExitNoInput);
}

TEST(Operations, KeysRunningOutEndWithNoInput) {
  const auto result = run(menuThenPrint, "ab");
  EXPECT_EQ(result.status, kExitNoInput);
  EXPECT_FALSE(result.cursorVisible);
}

TEST(Operations, SuspendKeyIsIgnored) {
  const auto result = run(menuThenPrint, "\x1ax");
  EXPECT_EQ(result.status, kExitNormal);
  EXPECT_EQ(result.screen.rowText(1), "after");
}

TEST(Operations, FramesShowTheScreenBeforeEachKey) {
  const auto result = run([] {
    printText("1");
    pollKey();
    printText("2");
    pollKey();
  }, "ab", {.keepFrames = true});
  ASSERT_EQ(result.frames.size(), 2u);
  EXPECT_EQ(result.frames[0].rowText(1), "1");
  EXPECT_EQ(result.frames[1].rowText(1), "12");
  EXPECT_TRUE(run([] { pollKey(); }, "a").frames.empty());
}

}  // namespace
}  // namespace console
