// The screen model: 25 rows by 80 columns of character codes with colours, the
// print position with its postponed advance, control codes and scrolling.
// Pure: it knows nothing of terminals. Rows and columns count from 1.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace console {

struct Attr {
  std::uint8_t fg = 7;  // 0-15, standard PC text palette
  std::uint8_t bg = 0;  // 0-7
  bool blink = false;
  bool operator==(const Attr&) const = default;
};

struct Cell {
  std::uint8_t code = ' ';
  Attr attr;
  bool operator==(const Cell&) const = default;
};

class Screen {
 public:
  static constexpr int kRows = 25;
  static constexpr int kCols = 80;
  static constexpr int kScrollRows = 24;  // rows 1-24 scroll, row 25 stays

  const Cell& at(int row, int col) const { return cells_[index(row, col)]; }
  int row() const { return row_; }
  int col() const { return col_; }
  bool advancePending() const { return pending_; }

  // The print position with its postponed advance, to be put back later.
  struct Position {
    int row = 1;
    int col = 1;
    bool pending = false;
  };
  Position position() const { return {row_, col_, pending_}; }
  void moveTo(Position p);
  // How many times rows 1-24 have scrolled up since the screen was made: a
  // row kept from earlier now stands that many rows higher.
  long scrolls() const { return scrolls_; }
  // Whether a code acts (bell, tab, line feed, cursor moves...) instead of
  // being drawn.
  static bool acts(std::uint8_t code);

  // The colours given to every cell written from now on.
  const Attr& colors() const { return colors_; }
  void setColors(Attr attr) { colors_ = attr; }

  // Every cell becomes a blank in the current colours; position row 1, column 1.
  void clear();
  // Moves the print position (arguments already checked); drops a postponed advance.
  void locate(int row, int col);
  // Writes one character code: control codes act, every other code is drawn.
  // `lastOfText` tells whether it ends the text being printed, for the
  // postponed advance at rows 24 and 25.
  void put(std::uint8_t code, bool lastOfText = true);
  // Writes every code of `text` as put() does, the last one ending the text.
  void write(std::string_view text);
  // Moves to column 1 of the next row (writes code 13).
  void newLine() { put(13); }
  // Moves to the start of the next 14-column print zone, or to a new row.
  void nextZone();

  // How many bells code 7 has asked for since the last call.
  int takeBells();

  // Row `row` as UTF-8 glyphs, trailing blanks removed.
  std::string rowText(int row) const;
  // The 25 rows, each ended by '\n'.
  std::string text() const;

  bool operator==(const Screen&) const = default;

 private:
  static int index(int row, int col) { return (row - 1) * kCols + (col - 1); }
  void advance();  // to the next row, scrolling rows 1-24 from row 24 and 25
  void scroll();
  void draw(std::uint8_t code, bool lastOfText);

  std::array<Cell, kRows * kCols> cells_{};
  Attr colors_{};
  int row_ = 1;
  int col_ = 1;
  bool pending_ = false;
  int bells_ = 0;
  long scrolls_ = 0;
};

}  // namespace console
