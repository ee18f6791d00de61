// Renderer: cells that differ from what the terminal shows are sent in row
// order; the cursor is moved only where the next glyph would not land anyway,
// and colours are sent only when they change.
#include "terminal_render.h"

#include <algorithm>
#include <string_view>

#include "console/text.h"

namespace console::terminal {
namespace {

// PC palette order (black, blue, green, cyan, red, magenta, brown, grey) to
// the terminal's colour numbers (black, red, green, yellow, blue, magenta, cyan, white).
constexpr std::array<int, 8> kAnsi = {0, 4, 2, 6, 1, 5, 3, 7};

void moveTo(std::string& out, int row, int col) {
  out += "\x1b[" + std::to_string(row) + ';' + std::to_string(col) + 'H';
}

void putGlyph(std::string& out, std::uint8_t code) {
  const char c = static_cast<char>(code);
  out += toUtf8(std::string_view(&c, 1));
}

void drawCell(std::string& out, TerminalView& view, int row, int col, const Cell& cell) {
  if (view.cursorRow != row || view.cursorCol != col) moveTo(out, row, col);
  if (view.attr != cell.attr) {
    out += sgr(cell.attr);
    view.attr = cell.attr;
  }
  putGlyph(out, cell.code);
  view.cells[(row - 1) * Screen::kCols + (col - 1)] = cell;
  // After the last column the terminal's cursor waits to wrap: its place is
  // not one we can count on.
  view.cursorRow = col < view.cols ? row : 0;
  view.cursorCol = col < view.cols ? col + 1 : 0;
}

void drawCells(std::string& out, const Screen& screen, TerminalView& view) {
  const int rows = std::min(Screen::kRows, view.rows);
  const int cols = std::min(Screen::kCols, view.cols);
  for (int row = 1; row <= rows; ++row) {
    for (int col = 1; col <= cols; ++col) {
      const Cell& cell = screen.at(row, col);
      if (view.cells[(row - 1) * Screen::kCols + (col - 1)] != cell)
        drawCell(out, view, row, col, cell);
    }
  }
}

void setCursorShown(std::string& out, TerminalView& view, bool shown) {
  if (view.cursorShown == shown) return;
  out += shown ? "\x1b[?25h" : "\x1b[?25l";
  view.cursorShown = shown;
}

void placeCursor(std::string& out, const Screen& screen, TerminalView& view) {
  const Place place = cursorPlace(screen, view);
  if (view.cursorRow != place.row || view.cursorCol != place.col) moveTo(out, place.row, place.col);
  view.cursorRow = place.row;
  view.cursorCol = place.col;
}

}  // namespace

Place cursorPlace(const Screen& screen, const TerminalView& view) {
  return {std::min({screen.row(), Screen::kRows, view.rows}),
          std::min({screen.col(), Screen::kCols, view.cols})};
}

std::string sgr(const Attr& attr) {
  const int fg = attr.fg & 15, bg = attr.bg & 7;
  std::string out = "\x1b[0;";
  out += std::to_string((fg < 8 ? 30 : 90) + kAnsi[fg & 7]);
  out += ';' + std::to_string(40 + kAnsi[bg]);
  if (attr.blink) out += ";5";
  return out + 'm';
}

std::string renderFrame(const Screen& screen, bool cursorVisible, TerminalView& view) {
  std::string out;
  if (!cursorVisible) setCursorShown(out, view, false);
  drawCells(out, screen, view);
  if (cursorVisible) {
    placeCursor(out, screen, view);
    setCursorShown(out, view, true);
  }
  return out;
}

}  // namespace console::terminal
