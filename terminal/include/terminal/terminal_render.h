// Drawing the screen model on a terminal: the renderer keeps what the terminal
// shows and turns the difference to a new screen into terminal bytes. Pure: no
// file descriptor is touched here.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "screen/screen.h"

namespace terminal {

// What the terminal shows, as far as the renderer knows. Anything unknown
// (after a clear, a resize or a resume) is sent again at the next frame.
struct TerminalView {
  int rows = console::Screen::kRows;  // size of the terminal: cells beyond it are not drawn
  int cols = console::Screen::kCols;
  std::array<std::optional<console::Cell>, console::Screen::kRows * console::Screen::kCols> cells{};
  std::optional<console::Attr> attr;          // colours in force for the next glyph
  int cursorRow = 0, cursorCol = 0;  // 0: not known
  // A glyph was just written in the last column: the terminal's next glyph
  // would start a new row, and only an absolute move or a carriage return
  // lands where it is meant to.
  bool wrapPending = false;
  std::optional<bool> cursorShown;
  // Whether erasing fills cells with the background in force. Without it
  // erased cells take the terminal's default background, taken to be black
  // (background 0), so only blanks of that background are erased.
  bool backColourErase = true;

  // Forgets what the terminal shows: the next frame draws every cell that fits.
  void forget() {
    TerminalView fresh;
    fresh.rows = rows;
    fresh.cols = cols;
    fresh.backColourErase = backColourErase;
    *this = fresh;
  }
};

// Where the cursor stands for `screen`: the print position, column 80 while
// an advance is postponed, and within the terminal when it is smaller.
struct Place {
  int row, col;
};
Place cursorPlace(const console::Screen& screen, const TerminalView& view);

// The select-graphic-rendition sequence that gives glyphs the colours `attr`
// whatever colours were in force.
std::string sgr(const console::Attr& attr);

// The bytes that bring the terminal from `view` to `screen`, the cursor shown
// at the print position or hidden; `view` is updated to match. Blanks are
// erased in their background colour where that is shorter than writing them
// and the terminal erases in that colour.
std::string renderFrame(const console::Screen& screen, bool cursorVisible, TerminalView& view);

}  // namespace terminal
