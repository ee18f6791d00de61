// Renderer: cells that differ from what the terminal shows are sent in row
// order. Each cursor move takes the shortest of the sequences that reach the
// cell, colours are sent only where they change (a blank needs only its
// background), and runs of blanks are erased rather than written when that
// is shorter and the terminal erases in their background. A frame that
// changes much of the screen may start by erasing it all in its commonest
// background, when that makes the frame shorter.
#include "terminal/terminal_render.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "numbers/text.h"

namespace terminal {

using console::Attr;
using console::Cell;
using console::Screen;
using numbers::toUtf8;

namespace {

// PC palette order (black, blue, green, cyan, red, magenta, brown, grey) to
// the terminal's colour numbers (black, red, green, yellow, blue, magenta, cyan, white).
constexpr std::array<int, 8> kAnsi = {0, 4, 2, 6, 1, 5, 3, 7};

constexpr int kEraseRun = 8;        // blanks worth an erase-characters sequence
constexpr int kRewriteLimit = 8;    // cells a move may write again instead of jumping
constexpr int kClearThreshold = 80; // changed cells from which erasing it all is tried
constexpr std::uint8_t kDefaultBackground = 0;  // what a terminal without back colour erase erases in

int fgCode(int fg) { return (fg < 8 ? 30 : 90) + kAnsi[fg & 7]; }
int bgCode(int bg) { return 40 + kAnsi[bg & 7]; }

// A control sequence with one number, left out where it is the default 1.
std::string csi(int n, char final, bool omitOne = true) {
  return "\x1b[" + (omitOne && n == 1 ? std::string() : std::to_string(n)) + final;
}

std::string cup(int row, int col) {
  if (col == 1) return row == 1 ? "\x1b[H" : csi(row, 'H');
  return "\x1b[" + std::to_string(row) + ';' + std::to_string(col) + 'H';
}

bool blank(const Cell& c) { return c.code == ' ' || c.code == 0; }

// Whether the terminal of `view` erases cells to background `bg`.
bool erasesTo(const TerminalView& view, std::uint8_t bg) {
  return view.backColourErase || bg == kDefaultBackground;
}

// Whether the terminal's cell `shown` already looks like `want`: of a blank
// only the background shows.
bool looksSame(const std::optional<Cell>& shown, const Cell& want) {
  if (!shown) return false;
  if (blank(*shown) && blank(want)) return shown->attr.bg == want.attr.bg;
  return *shown == want;
}

void shortest(std::string& best, std::string candidate) {
  if (candidate.size() < best.size()) best = std::move(candidate);
}

class Painter {
 public:
  Painter(const Screen& screen, TerminalView& view) : screen_(screen), view_(view) {}

  std::string& out() { return out_; }
  void drawRows() {
    for (int row = 1; row <= rows(); ++row) drawRow(row);
  }
  void eraseAll(const Attr& colours);
  void moveTo(int row, int col);

 private:
  int rows() const { return std::min(Screen::kRows, view_.rows); }
  int cols() const { return std::min(Screen::kCols, view_.cols); }
  std::optional<Cell>& shown(int row, int col) {
    return view_.cells[(row - 1) * Screen::kCols + (col - 1)];
  }
  bool same(int row, int col) { return looksSame(shown(row, col), screen_.at(row, col)); }
  bool drawable(const Cell& cell) const;

  void drawRow(int row);
  int eraseRun(int row, int col);
  void put(int row, int col);
  void useColours(const Cell& want);
  void setColours(const Attr& attr);
  std::string vertical(int from, int to) const;
  std::string horizontal(int row, int from, int to);

  const Screen& screen_;
  TerminalView& view_;
  std::string out_;
};

// Glyphs may be written again with the colours in force when they look the same.
bool Painter::drawable(const Cell& cell) const {
  if (!view_.attr) return false;
  return blank(cell) ? view_.attr->bg == cell.attr.bg : *view_.attr == cell.attr;
}

void Painter::drawRow(int row) {
  for (int col = 1; col <= cols(); ++col) {
    if (same(row, col)) continue;
    if (blank(screen_.at(row, col))) {
      const int end = eraseRun(row, col);
      if (end > 0) {
        col = end;
        continue;
      }
    }
    put(row, col);
  }
}

// Erases the blanks of one background that start at `col`, when a sequence
// is shorter than writing them; the last column erased, or 0.
int Painter::eraseRun(int row, int col) {
  const std::uint8_t bg = screen_.at(row, col).attr.bg;
  if (!erasesTo(view_, bg)) return 0;
  int end = col;
  while (end < cols() && blank(screen_.at(row, end + 1)) && screen_.at(row, end + 1).attr.bg == bg)
    ++end;
  int last = end;
  while (last > col && same(row, last)) --last;
  const int count = last - col + 1;
  const bool toRowEnd = end == cols() && view_.cols <= Screen::kCols;
  if (!(toRowEnd && count > 3) && count < kEraseRun) return 0;
  moveTo(row, col);
  useColours(screen_.at(row, col));
  out_ += toRowEnd ? "\x1b[K" : csi(count, 'X');
  const int erased = toRowEnd ? cols() : last;
  for (int c = col; c <= erased; ++c) shown(row, c) = Cell{' ', *view_.attr};
  return erased;
}

void Painter::put(int row, int col) {
  moveTo(row, col);
  const Cell& want = screen_.at(row, col);
  useColours(want);
  const char code = static_cast<char>(want.code);
  out_ += toUtf8(std::string_view(&code, 1));
  shown(row, col) = Cell{want.code, *view_.attr};
  view_.wrapPending = col == cols();
  view_.cursorCol = view_.wrapPending ? col : col + 1;
}

// The colours for drawing `want`; a blank keeps the foreground in force.
void Painter::useColours(const Cell& want) {
  if (drawable(want)) return;
  if (blank(want) && view_.attr) {
    setColours(Attr{view_.attr->fg, want.attr.bg, view_.attr->blink});
  } else {
    setColours(want.attr);
  }
}

void Painter::setColours(const Attr& attr) {
  if (!view_.attr) {
    out_ += sgr(attr);
  } else {
    std::string params;
    auto add = [&](int n) {
      if (!params.empty()) params += ';';
      params += std::to_string(n);
    };
    if (view_.attr->fg != attr.fg) add(fgCode(attr.fg));
    if (view_.attr->bg != attr.bg) add(bgCode(attr.bg));
    if (view_.attr->blink != attr.blink) add(attr.blink ? 5 : 25);
    out_ += "\x1b[" + params + 'm';
  }
  view_.attr = attr;
}

void Painter::eraseAll(const Attr& colours) {
  if (!view_.attr || view_.attr->bg != colours.bg) setColours(colours);
  out_ += "\x1b[2J";
  for (int row = 1; row <= rows(); ++row)
    for (int col = 1; col <= cols(); ++col) shown(row, col) = Cell{' ', *view_.attr};
}

void Painter::moveTo(int row, int col) {
  const int fromRow = view_.cursorRow, fromCol = view_.cursorCol;
  if (fromRow == row && fromCol == col && !view_.wrapPending) return;
  std::string best = cup(row, col);
  if (fromRow > 0) {
    // A carriage return also ends a pending wrap.
    std::string viaReturn = "\r";
    viaReturn += vertical(fromRow, row);
    viaReturn += horizontal(row, 1, col);
    shortest(best, std::move(viaReturn));
    if (!view_.wrapPending) shortest(best, vertical(fromRow, row) + horizontal(row, fromCol, col));
  }
  out_ += best;
  view_.cursorRow = row;
  view_.cursorCol = col;
  view_.wrapPending = false;
}

std::string Painter::vertical(int from, int to) const {
  if (from == to) return "";
  std::string best = csi(to, 'd', false);
  if (to > from) {
    shortest(best, csi(to - from, 'B'));
    if (to - from <= 3) shortest(best, std::string(static_cast<std::size_t>(to - from), '\n'));
  } else {
    shortest(best, csi(from - to, 'A'));
  }
  return best;
}

// From column `from` to `to` on `row`: a relative or absolute move, or the
// glyphs in between written again when they are few and look the same.
std::string Painter::horizontal(int row, int from, int to) {
  if (from == to) return "";
  std::string best = csi(to, 'G', false);
  if (to < from) {
    shortest(best, csi(from - to, 'D'));
    return best;
  }
  shortest(best, csi(to - from, 'C'));
  if (to - from > kRewriteLimit) return best;
  std::string again;
  for (int col = from; col < to; ++col) {
    const Cell& cell = screen_.at(row, col);
    if (!same(row, col) || !drawable(cell)) return best;
    const char code = static_cast<char>(cell.code);
    again += toUtf8(std::string_view(&code, 1));
  }
  shortest(best, again);
  return best;
}

// The colours to erase a whole screen in: the background of most blanks (of
// those the terminal erases to), and the foreground of most glyphs on it,
// which then need no colours of their own.
Attr eraseColours(const Screen& screen, const TerminalView& view) {
  std::array<int, 8> backgrounds{};
  std::array<int, 16> foregrounds{};
  for (int row = 1; row <= Screen::kRows; ++row)
    for (int col = 1; col <= Screen::kCols; ++col)
      if (blank(screen.at(row, col))) ++backgrounds[screen.at(row, col).attr.bg & 7];
  std::uint8_t bg = kDefaultBackground;
  for (std::uint8_t b = 0; b < 8; ++b)
    if (erasesTo(view, b) && backgrounds[b] > backgrounds[bg]) bg = b;
  for (int row = 1; row <= Screen::kRows; ++row) {
    for (int col = 1; col <= Screen::kCols; ++col) {
      const Cell& cell = screen.at(row, col);
      if (!blank(cell) && cell.attr.bg == bg && !cell.attr.blink) ++foregrounds[cell.attr.fg & 15];
    }
  }
  const auto fg = static_cast<std::uint8_t>(
      std::max_element(foregrounds.begin(), foregrounds.end()) - foregrounds.begin());
  return Attr{foregrounds[fg] > 0 ? fg : std::uint8_t{7}, bg, false};
}

int changedCells(const Screen& screen, const TerminalView& view) {
  int n = 0;
  const int rows = std::min(Screen::kRows, view.rows), cols = std::min(Screen::kCols, view.cols);
  for (int row = 1; row <= rows; ++row)
    for (int col = 1; col <= cols; ++col)
      n += !looksSame(view.cells[(row - 1) * Screen::kCols + (col - 1)], screen.at(row, col));
  return n;
}

// The cells, by the shorter of the two ways when much has changed.
std::string drawCells(const Screen& screen, TerminalView& view) {
  const int changed = changedCells(screen, view);
  if (changed == 0) return "";
  const bool mayEraseAll = view.rows <= Screen::kRows && view.cols <= Screen::kCols;
  if (!mayEraseAll || changed < kClearThreshold) {
    Painter painter(screen, view);
    painter.drawRows();
    return std::move(painter.out());
  }
  TerminalView erased = view;
  Painter fresh(screen, erased);
  fresh.eraseAll(eraseColours(screen, view));
  fresh.drawRows();
  Painter painter(screen, view);
  painter.drawRows();
  if (fresh.out().size() >= painter.out().size()) return std::move(painter.out());
  view = erased;
  return std::move(fresh.out());
}

void setCursorShown(std::string& out, TerminalView& view, bool shown) {
  if (view.cursorShown == shown) return;
  out += shown ? "\x1b[?25h" : "\x1b[?25l";
  view.cursorShown = shown;
}

}  // namespace

Place cursorPlace(const Screen& screen, const TerminalView& view) {
  return {std::min({screen.row(), Screen::kRows, view.rows}),
          std::min({screen.col(), Screen::kCols, view.cols})};
}

std::string sgr(const Attr& attr) {
  std::string out = "\x1b[0;" + std::to_string(fgCode(attr.fg & 15)) + ';' +
                    std::to_string(bgCode(attr.bg));
  if (attr.blink) out += ";5";
  return out + 'm';
}

std::string renderFrame(const Screen& screen, bool cursorVisible, TerminalView& view) {
  std::string out;
  if (!cursorVisible) setCursorShown(out, view, false);
  out += drawCells(screen, view);
  if (cursorVisible) {
    const Place place = cursorPlace(screen, view);
    Painter painter(screen, view);
    painter.moveTo(place.row, place.col);
    out += painter.out();
    setCursorShown(out, view, true);
  }
  return out;
}

}  // namespace terminal
