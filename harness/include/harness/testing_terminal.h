// What a colour terminal of 80 x 25 cells shows after the bytes a program
// sent it: the cells (code page 437 codes with PC colours), the cursor and
// whether it is shown. It understands the sequences a full-screen program
// needs (cursor moves, colours, erasing, the cursor's visibility); anything
// else is counted as unknown. Tests and benchmarks use it to check what the
// terminal back-end's bytes draw. Erasing fills cells with the background in
// force, or, for a terminal without back colour erase, with the default
// colours (light grey on black).
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "screen/screen.h"

namespace harness {

class TerminalModel {
 public:
  static constexpr int kRows = console::Screen::kRows;
  static constexpr int kCols = console::Screen::kCols;

  explicit TerminalModel(bool backColourErase = true) : backColourErase_(backColourErase) {}

  void feed(std::string_view bytes);

  const console::Cell& at(int row, int col) const { return cells_[index(row, col)]; }
  int cursorRow() const { return row_; }
  int cursorCol() const { return col_; }
  bool cursorShown() const { return cursorShown_; }
  int unknownSequences() const { return unknown_; }

  // Whether the terminal shows `screen` as the program means it: every cell,
  // and the cursor at the print position when it is shown.
  bool shows(const console::Screen& screen) const;

 private:
  static int index(int row, int col) { return (row - 1) * kCols + (col - 1); }
  void glyph(std::uint8_t code);
  void control(char c);
  void sequence(char final, std::string_view params);
  void sgr(std::string_view params);
  void erase(int row, int fromCol, int toCol);
  void moveTo(int row, int col);
  void lineFeed();

  std::array<console::Cell, kRows * kCols> cells_{};
  console::Attr attr_{};
  int row_ = 1, col_ = 1;
  bool wrapPending_ = false;
  bool cursorShown_ = true;
  int unknown_ = 0;
  bool backColourErase_;
  std::uint8_t lastGlyph_ = ' ';  // what a repeat sequence repeats
  // Bytes of an escape sequence or a UTF-8 character cut between two feeds.
  std::string partial_;
};

}  // namespace harness
