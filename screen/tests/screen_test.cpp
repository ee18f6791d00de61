// The screen model: where characters go, control codes, the postponed
// advance at the bottom rows, scrolling and print zones.
#include "screen/screen.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace console {
namespace {

// Writes a text as the print operations do: the last character is marked.
void print(Screen& screen, std::string_view text) {
  for (std::size_t i = 0; i < text.size(); ++i)
    screen.put(static_cast<std::uint8_t>(text[i]), i + 1 == text.size());
}

// A screen whose rows 1-25 start with "a".."y", for watching scrolls.
Screen lettered() {
  Screen screen;
  for (int row = 1; row <= Screen::kRows; ++row) {
    screen.locate(row, 1);
    screen.put(static_cast<std::uint8_t>('a' + row - 1));
  }
  return screen;
}

struct PositionCase {
  const char* name;
  int row, col;
  std::string text;
  int endRow, endCol;
  bool pending;
};

class Position : public ::testing::TestWithParam<PositionCase> {};

TEST_P(Position, EndsWhereExpected) {
  const PositionCase& c = GetParam();
  Screen screen;
  screen.locate(c.row, c.col);
  print(screen, c.text);
  EXPECT_EQ(screen.row(), c.endRow);
  EXPECT_EQ(screen.col(), c.endCol);
  EXPECT_EQ(screen.advancePending(), c.pending);
}

INSTANTIATE_TEST_SUITE_P(
    Screen, Position,
    ::testing::Values(
        PositionCase{"Drawn", 3, 5, "ab", 3, 7, false},
        PositionCase{"FullRowAdvances", 5, 1, std::string(80, 'x'), 6, 1, false},
        PositionCase{"WrapsAtColumn80", 5, 79, "abc", 6, 2, false},
        PositionCase{"LastOnRow24Postponed", 24, 79, "ab", 24, 80, true},
        PositionCase{"LastOnRow25Postponed", 25, 79, "ab", 25, 80, true},
        PositionCase{"NotLastOnRow24Scrolls", 24, 80, "ab", 24, 2, false},
        PositionCase{"TabToNextStop", 1, 1, "\t", 1, 9, false},
        PositionCase{"TabFromStop", 1, 9, "\t", 1, 17, false},
        PositionCase{"TabToLastStop", 1, 72, "\t", 1, 73, false},
        PositionCase{"TabFromLastStopFillsRow", 1, 73, "\t", 2, 1, false},
        PositionCase{"TabFillsRow24Postponed", 24, 75, "\t", 24, 80, true},
        PositionCase{"LineFeed", 3, 5, "\n", 4, 1, false},
        PositionCase{"CarriageReturnOnRow25", 25, 5, "\r", 24, 1, false},
        PositionCase{"Home", 7, 9, "\x0b", 1, 1, false},
        PositionCase{"FormFeedClears", 7, 9, "\x0c", 1, 1, false},
        PositionCase{"RightWithinRow", 3, 5, "\x1c", 3, 6, false},
        PositionCase{"RightWrapsToNextRow", 3, 80, "\x1c", 4, 1, false},
        PositionCase{"RightStopsAtRow24Column80", 24, 80, "\x1c", 24, 80, false},
        PositionCase{"LeftWithinRow", 3, 5, "\x1d", 3, 4, false},
        PositionCase{"LeftWrapsToRowAbove", 3, 1, "\x1d", 2, 80, false},
        PositionCase{"LeftStopsAtHome", 1, 1, "\x1d", 1, 1, false},
        PositionCase{"Up", 3, 5, "\x1e", 2, 5, false},
        PositionCase{"UpStopsAtRow1", 1, 5, "\x1e", 1, 5, false},
        PositionCase{"Down", 3, 5, "\x1f", 4, 5, false},
        PositionCase{"DownStopsAtRow24", 24, 5, "\x1f", 24, 5, false},
        PositionCase{"BellDoesNotMove", 3, 5, "\a", 3, 5, false},
        PositionCase{"OtherControlCodesDrawn", 3, 5, std::string("\0\b\x1b\x0e", 4), 3, 9, false}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(Screen, DrawsWithCurrentColours) {
  Screen screen;
  screen.setColors(Attr{15, 1, true});
  screen.locate(2, 3);
  print(screen, std::string("\0\xc9", 2));
  EXPECT_EQ(screen.at(2, 3), (Cell{0, Attr{15, 1, true}}));
  EXPECT_EQ(screen.at(2, 4), (Cell{0xc9, Attr{15, 1, true}}));
  EXPECT_EQ(screen.at(2, 5), Cell{});
}

TEST(Screen, ClearUsesCurrentColours) {
  Screen screen = lettered();
  screen.setColors(Attr{15, 1, false});
  screen.clear();
  for (int row = 1; row <= Screen::kRows; ++row)
    for (int col = 1; col <= Screen::kCols; ++col)
      ASSERT_EQ(screen.at(row, col), (Cell{' ', Attr{15, 1, false}})) << row << "," << col;
  EXPECT_EQ(screen.row(), 1);
  EXPECT_EQ(screen.col(), 1);
}

TEST(Screen, ScrollKeepsRow25AndBlanksRow24InCurrentColours) {
  Screen screen = lettered();
  screen.setColors(Attr{14, 2, false});
  screen.locate(24, 5);
  screen.newLine();
  EXPECT_EQ(screen.rowText(1), "b");
  EXPECT_EQ(screen.rowText(23), "x");
  EXPECT_EQ(screen.rowText(24), "");
  EXPECT_EQ(screen.at(24, 1).attr, (Attr{14, 2, false}));
  EXPECT_EQ(screen.rowText(25), "y");
  EXPECT_EQ(screen.row(), 24);
}

TEST(Screen, LastCharacterAtRow24Column80ScrollsOnlyAtNextOutput) {
  Screen screen = lettered();
  screen.locate(24, 80);
  print(screen, "z");
  EXPECT_EQ(screen.rowText(1), "a");
  EXPECT_EQ(screen.rowText(24).back(), 'z');
  print(screen, "!");
  EXPECT_EQ(screen.rowText(1), "b");
  EXPECT_EQ(screen.rowText(23).back(), 'z');
  EXPECT_EQ(screen.rowText(24), "!");
  EXPECT_EQ(screen.rowText(25), "y");
}

TEST(Screen, NewLineAfterFullRowLeavesAnEmptyRow) {
  Screen screen;
  screen.locate(24, 1);
  print(screen, std::string(80, 'x'));
  screen.newLine();
  EXPECT_EQ(screen.rowText(22), std::string(80, 'x'));
  EXPECT_EQ(screen.rowText(23), "");
  EXPECT_EQ(screen.row(), 24);
  EXPECT_EQ(screen.col(), 1);
}

TEST(Screen, LocateDropsPostponedAdvance) {
  Screen screen = lettered();
  screen.locate(24, 80);
  print(screen, "z");
  screen.locate(10, 10);
  print(screen, "!");
  EXPECT_EQ(screen.rowText(1), "a");
  EXPECT_EQ(screen.at(10, 10).code, '!');
}

TEST(Screen, TabWritesBlanks) {
  Screen screen = lettered();
  screen.locate(1, 1);
  print(screen, "\t");
  EXPECT_EQ(screen.rowText(1), "");
}

TEST(Screen, BellsAreCountedAndTaken) {
  Screen screen;
  print(screen, "\a\a");
  EXPECT_EQ(screen.takeBells(), 2);
  EXPECT_EQ(screen.takeBells(), 0);
  EXPECT_EQ(screen.rowText(1), "");
}

TEST(Screen, NextZone) {
  const struct {
    int col, endRow, endCol;
  } cases[] = {{1, 3, 15}, {14, 3, 15}, {15, 3, 29}, {27, 3, 29}, {43, 3, 57},
               {56, 3, 57}, {57, 4, 1}, {70, 4, 1}, {80, 4, 1}};
  for (const auto& c : cases) {
    Screen screen;
    screen.locate(3, c.col);
    screen.nextZone();
    EXPECT_EQ(screen.row(), c.endRow) << "from column " << c.col;
    EXPECT_EQ(screen.col(), c.endCol) << "from column " << c.col;
  }
}

TEST(Screen, RowTextShowsGlyphsWithoutTrailingBlanks) {
  Screen screen;
  print(screen, "\xc9\xcd\xbb 12\xf8  ");
  EXPECT_EQ(screen.rowText(1), "╔═╗ 12°");
  const std::string text = screen.text();
  EXPECT_EQ(text, "╔═╗ 12°\n" + std::string(24, '\n'));
}

// write() takes runs of glyphs at once; wherever a text starts (the last
// columns, the bottom rows, after a postponed advance) and whatever control
// codes it holds, it must end exactly as writing the codes one by one.
TEST(Screen, WriteEqualsCharacterByCharacter) {
  const std::string_view texts[] = {"x", "ab", std::string_view("a\x07" "b\tc\rd\x1c" "e\x1d", 10),
                                    "0123456789012345678901234567890123456789"};
  for (int row : {1, 23, 24, 25}) {
    for (int col : {1, 70, 78, 79, 80}) {
      for (std::string_view text : texts) {
        for (bool pending : {false, true}) {
          Screen one = lettered(), byOne = lettered();
          for (Screen* s : {&one, &byOne}) {
            s->locate(row, col);
            if (pending) print(*s, std::string(81 - col, '#'));
          }
          one.write(text);
          print(byOne, text);
          EXPECT_TRUE(one == byOne) << row << "," << col << " " << text << (pending ? " pending" : "");
        }
      }
    }
  }
}

}  // namespace
}  // namespace console
