// Line input: the prompt, the editing keys, the echo and the item returned.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "screen/console.h"
#include "harness/testing.h"

namespace console {

using numbers::Text;
using numbers::kExitBreak;
using numbers::kExitNoInput;
using numbers::kExitNormal;

namespace {

using harness::run;

double number;
Text text;

void readNumber() { number = inputNumber(" Gradi ="); }
void readText() { text = inputText(" Nome ="); }

TEST(LineEditor, EditingKeysShapeTheEntry) {
  const struct {
    const char* keys;
    double value;
  } cases[] = {
      {"42\r", 42},
      {"\r", 0},
      {"12\x1b" "7\r", 7},
      {"12\b3\r", 13},
      {"12\x7f" "3\r", 13},       // DEL is Backspace too
      {"12\x1b[D3\r", 13},        // Left arrow erases
      {"\b\x1b" "5\r", 5},        // nothing to erase
      {"1,5\r", 1.5},            // a decimal comma
      {"-2.5e1\r", -25},
      {"\xe2\x88\x92" "12\r", -12},        // a pasted minus sign
      {"1e\xef\xbc\x8d" "1\r", 0.1},        // a full-width hyphen-minus
      {"\xe2\x82\xac" "5\r", 5},           // no glyph: not typed
  };
  for (const auto& c : cases) {
    number = -1;
    EXPECT_EQ(run(readNumber, c.keys).status, kExitNormal) << c.keys;
    EXPECT_EQ(number, c.value) << c.keys;
  }
}

TEST(LineEditor, TextItem) {
  const struct {
    const char* keys;
    Text item;
  } cases[] = {
      {"IUGG67, 1967\r", "IUGG67"},
      {"\"IUGG67, 1967\"\r", "IUGG67, 1967"},
      {"s \r", "s "},
      {"\r", ""},
      {"a\x1bOPb\r", Text("a\0b", 3)},  // a key without a character is code 0
      {"a\ab\r", "a\ab"},               // control codes stay in the entry
  };
  for (const auto& c : cases) {
    text = "unset";
    run(readText, c.keys);
    EXPECT_EQ(text, c.item) << c.keys;
  }
}

TEST(LineEditor, PromptQuestionMarkAndNextRow) {
  const auto result = run([] {
    locate(5, 3);
    inputNumber(" Quale=? ", false);
    printText("next");
  }, "3\r");
  EXPECT_EQ(result.screen.rowText(5), "   Quale=? 3");
  EXPECT_EQ(result.screen.rowText(6), "next");
}

TEST(LineEditor, ErasingStopsAtThePromptAndTypingCoversAnOldEntry) {
  const auto result = run([] {
    readNumber();
    locate(1, 1);
    readNumber();
  }, "123456\r\b\b9\x1b" "78\r");
  EXPECT_EQ(result.screen.rowText(1), " Gradi =? 783456");
  EXPECT_EQ(number, 78);
}

TEST(LineEditor, EscErasesEveryCharacterOnScreen) {
  const auto result = run(readNumber, "123\x1b", {.keepFrames = true});
  EXPECT_EQ(result.status, kExitNoInput);
  EXPECT_EQ(result.screen.rowText(1), " Gradi =?");
  EXPECT_EQ(result.screen.col(), 11);
  EXPECT_TRUE(result.cursorVisible);
  ASSERT_EQ(result.frames.size(), 4u);
  EXPECT_EQ(result.frames[3].rowText(1), " Gradi =? 123");
}

TEST(LineEditor, EntryKeepsAtMost255Characters) {
  const auto result = run(readText, std::string(300, 'a') + "\r");
  EXPECT_EQ(text, std::string(255, 'a'));
  EXPECT_EQ(result.screen.rowText(4), std::string(24, 'a'));
}

TEST(LineEditor, PromptIsSplitAtColumn80AndEchoWrapsAndScrollsOnRow24) {
  const auto result = run([] {
    locate(24, 75);
    readNumber();
    printText("x");
  }, "12345\r");
  const Screen& screen = result.screen;
  EXPECT_EQ(screen.rowText(22).substr(74), " Gradi");
  EXPECT_EQ(screen.rowText(23), " =? 12345");
  EXPECT_EQ(screen.rowText(24), "x");
  EXPECT_EQ(number, 12345);
}

TEST(LineEditor, BackspaceAcrossAWrappedRow) {
  const auto result = run([] {
    locate(3, 70);
    readNumber();
  }, "12\b\b\b9\r");
  EXPECT_EQ(result.screen.rowText(3).substr(69), " Gradi =? 9");
  EXPECT_EQ(result.screen.rowText(4), "");
  EXPECT_EQ(number, 9);
}

// A character typed into the last column of row 24 or 25 waits there for the
// advance; erasing it blanks that cell and scrolls nothing.
TEST(LineEditor, ErasingTheLastCellOfTheBottomRows) {
  for (int r : {24, 25}) {
    auto flow = [r] {
      printText("top");
      locate(r, 70);
      readNumber();  // " Gradi =? " fills columns 70 to 79
    };
    const auto erased = run(flow, "1\b");
    EXPECT_EQ(erased.screen.rowText(1), "top") << r;
    EXPECT_EQ(erased.screen.rowText(r).substr(69), " Gradi =?") << r;
    EXPECT_EQ(erased.screen.row(), r);
    EXPECT_EQ(erased.screen.col(), 80);
    EXPECT_FALSE(erased.screen.advancePending()) << r;

    const auto retyped = run(flow, "1\b2");
    EXPECT_EQ(retyped.screen.rowText(1), "top") << r;
    EXPECT_EQ(retyped.screen.rowText(r).substr(69), " Gradi =? 2") << r;
  }
}

TEST(LineEditor, TypedControlCodesActAsInOutput) {
  const auto result = run([] {
    readText();
    printText("|");
  }, "a\tb\a\r");
  EXPECT_EQ(result.screen.rowText(1), " Nome =? a      b");
  EXPECT_EQ(result.bells, 1);
}

// A character without a glyph, or with a control code's glyph, is not typed
// and rings the bell.
TEST(LineEditor, CharacterWithoutAGlyphBeeps) {
  const auto result = run(readText, "a€b☺c\r");
  EXPECT_EQ(result.screen.rowText(1), " Nome =? abc");
  EXPECT_EQ(text, "abc");
  EXPECT_EQ(result.bells, 2);
}

// A number beyond the largest double (beyond the largest single for
// inputSingle) is asked again on the next row; the largest is still taken.
TEST(LineEditor, NumberBeyondTheLargestIsAskedAgain) {
  const struct {
    bool single;
    const char* keys;
    double value;
    std::vector<std::string> rows;
  } cases[] = {
      {false, "1E400\r5\r", 5, {" Gradi =? 1E400", " Gradi =? 5"}},
      {false, "-1E309\r-1E308\r", -1e308, {" Gradi =? -1E309", " Gradi =? -1E308", ""}},
      {false, "1E-400\r", 0, {" Gradi =? 1E-400", ""}},
      {true, "1E39\r3.4028235E38\r", 3.4028235e38f, {" T =? 1E39", " T =? 3.4028235E38", ""}},
      {true, "3.40282357E38\r-2\r", -2, {" T =? 3.40282357E38", " T =? -2"}},
  };
  for (const auto& c : cases) {
    double value = -1;
    const auto result = run([&] {
      value = c.single ? inputSingle(" T =") : inputNumber(" Gradi =");
    }, c.keys);
    EXPECT_EQ(result.status, kExitNormal) << c.keys;
    EXPECT_EQ(value, c.value) << c.keys;
    EXPECT_EQ(harness::rows(result.screen, 1, static_cast<int>(c.rows.size())), c.rows) << c.keys;
  }
}

// Guards against erasing one column per code, a bell's or a Tab's, back into the prompt.
// Erasing a code puts back the print position from before it was typed: a
// bell did not move it, a Tab moved it to the next tab stop, a line feed to
// the next row. The prompt " Gradi =? " ends at column 10.
TEST(LineEditor, ErasingPutsBackThePositionOfEachCode) {
  const struct {
    const char* keys;
    const char* before;  // row 1 when each code was erased as one column
    const char* now;
    int col;             // where typing goes on
  } cases[] = {
      {"\a\a\a\b\b\b", " Gradi", " Gradi =?", 11},
      {"\a\a\a\x1b", " Gradi", " Gradi =?", 11},
      {"12\a\a\a\x1b", " Gradi", " Gradi =?", 11},
      {"1\t\b2", " Gradi =? 1    2", " Gradi =? 12", 13},
      {"1\t\t\b\b2", " Gradi =? 1           2", " Gradi =? 12", 13},
      {"\t\x1b" "5", " Gradi =?      5", " Gradi =? 5", 12},
      {"1\a2\b\b3", " Gradi =? 3", " Gradi =? 13", 13},  // the entry is 13
      {"1\x1f\b2", " Gradi =? 1", " Gradi =? 12", 13},      // code 31, one row down
  };
  for (const auto& c : cases) {
    const auto result = run(readNumber, c.keys);
    EXPECT_EQ(result.screen.rowText(1), c.now) << c.keys;
    EXPECT_NE(result.screen.rowText(1), c.before) << c.keys;
    EXPECT_EQ(result.screen.row(), 1) << c.keys;
    EXPECT_EQ(result.screen.col(), c.col) << c.keys;
  }
}

// An entry that scrolled the screen: Esc goes back to where the entry began,
// right after the prompt, which scrolled with it.
TEST(LineEditor, ErasingAfterTheEntryScrolled) {
  auto flow = [] {
    printText("top");
    locate(24, 70);
    readNumber();  // " Gradi =? " fills columns 70 to 79
  };
  const auto erased = run(flow, "12\x1b");
  EXPECT_EQ(erased.screen.rowText(23).substr(69), " Gradi =?");
  EXPECT_EQ(erased.screen.rowText(24), "");
  EXPECT_EQ(erased.screen.row(), 23);
  EXPECT_EQ(erased.screen.col(), 80);
  const auto retyped = run(flow, "12\x1b" "7\r");
  EXPECT_EQ(retyped.screen.rowText(22).substr(69), " Gradi =? 7");
  EXPECT_EQ(retyped.screen.rowText(23), "");
  EXPECT_EQ(number, 7);
}

TEST(LineEditor, CursorShowsOnlyWhileTyping) {
  EXPECT_TRUE(run(readNumber, "12").cursorVisible);
  EXPECT_FALSE(run([] {
    readNumber();
    pollKey();
  }, "1\r").cursorVisible);
}

TEST(LineEditor, BreakWhileTypingEndsAtTheNextPrint) {
  const auto result = run([] {
    readNumber();
    printText("never");
  }, "4\x03" "2\r");
  EXPECT_EQ(result.status, kExitBreak);
  EXPECT_EQ(number, 42);
  EXPECT_EQ(result.screen.rowText(1), " Gradi =? 42");
  EXPECT_EQ(result.screen.rowText(2), "");
}

}  // namespace
}  // namespace console
