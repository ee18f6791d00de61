// The same screens drawn by ncurses into a file, whose size is the count.
#include "replay.h"

#include <algorithm>
#include <clocale>
#include <cstdio>
#include <cstdlib>

#include "numbers/text.h"

// After the console's headers: its screen has members that curses names too.
#define NCURSES_NOMACROS
#include <curses.h>

namespace bench {
namespace {

// PC palette order to the terminal's colour numbers, bright colours 8-15.
constexpr short kAnsi[8] = {0, 4, 2, 6, 1, 5, 3, 7};

short pairOf(const console::Attr& a) { return static_cast<short>(1 + (a.fg & 15) * 8 + (a.bg & 7)); }

void definePairs() {
  start_color();
  for (int fg = 0; fg < 16; ++fg)
    for (int bg = 0; bg < 8; ++bg)
      init_pair(static_cast<short>(1 + fg * 8 + bg), static_cast<short>(kAnsi[fg & 7] + (fg & 8)),
                kAnsi[bg]);
}

void drawCells(const console::Screen& screen) {
  for (int r = 1; r <= console::Screen::kRows; ++r) {
    for (int c = 1; c <= console::Screen::kCols; ++c) {
      const console::Cell& cell = screen.at(r, c);
      const wchar_t glyph[2] = {static_cast<wchar_t>(numbers::cp437ToUnicode(cell.code)), 0};
      cchar_t ch;
      setcchar(&ch, glyph, cell.attr.blink ? A_BLINK : A_NORMAL, pairOf(cell.attr), nullptr);
      mvadd_wch(r - 1, c - 1, &ch);
    }
  }
}

}  // namespace

bool ncursesAvailable() { return true; }

std::vector<std::uint64_t> ncursesBytes(const std::vector<Frame>& frames, TerminalType type) {
  std::setlocale(LC_ALL, "C.UTF-8");
  setenv("LINES", "25", 1);
  setenv("COLUMNS", "80", 1);
  FILE* out = std::tmpfile();
  FILE* in = std::fopen("/dev/null", "r");
  SCREEN* screen = newterm(type.name, out, in);
  std::vector<std::uint64_t> counts;
  if (screen != nullptr) {
    definePairs();
    for (const Frame& f : frames) {
      drawCells(f.screen);
      leaveok(stdscr, !f.cursorShown);
      curs_set(f.cursorShown ? 1 : 0);
      if (f.cursorShown)
        move(std::min(f.screen.row(), 25) - 1, std::min(f.screen.col(), 80) - 1);
      refresh();
      std::fflush(out);
      counts.push_back(static_cast<std::uint64_t>(std::ftell(out)));
    }
    endwin();
    delscreen(screen);
  }
  std::fclose(out);
  std::fclose(in);
  return counts;
}

}  // namespace bench
