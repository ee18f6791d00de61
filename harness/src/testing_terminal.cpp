#include "harness/testing_terminal.h"

#include <algorithm>
#include <charconv>
#include <vector>

#include "numbers/text.h"

namespace harness {

using numbers::utf8Length;

namespace {

// The terminal's colour numbers to the PC palette and back: the same swaps.
constexpr int kPc[8] = {0, 4, 2, 6, 1, 5, 3, 7};

std::vector<int> numbers(std::string_view params) {
  std::vector<int> out;
  std::size_t start = 0;
  for (;;) {
    const std::size_t end = std::min(params.find(';', start), params.size());
    int n = -1;  // empty: the sequence's default
    std::from_chars(params.data() + start, params.data() + end, n);
    out.push_back(n);
    if (end == params.size()) return out;
    start = end + 1;
  }
}

int arg(const std::vector<int>& n, std::size_t i, int fallback) {
  return i < n.size() && n[i] > 0 ? n[i] : fallback;
}

bool blank(const console::Cell& c) { return c.code == ' ' || c.code == 0; }

}  // namespace

void TerminalModel::feed(std::string_view bytes) {
  std::string data = std::move(partial_);
  data.append(bytes);
  partial_.clear();
  std::size_t i = 0;
  while (i < data.size()) {
    const auto c = static_cast<unsigned char>(data[i]);
    if (c == 0x1b) {
      if (i + 1 >= data.size()) break;
      if (data[i + 1] != '[') {
        ++unknown_;
        i += 2;
        continue;
      }
      std::size_t j = i + 2;
      while (j < data.size() && (data[j] < 0x40 || data[j] > 0x7e)) ++j;
      if (j >= data.size()) break;
      sequence(data[j], std::string_view(data).substr(i + 2, j - i - 2));
      i = j + 1;
    } else if (c < 0x20) {
      control(static_cast<char>(c));
      ++i;
    } else {
      const std::size_t n = utf8Length(c);
      if (i + n > data.size()) break;
      const numbers::Text code = numbers::fromUtf8(std::string_view(data).substr(i, n));
      if (code.size() == 1) {
        glyph(static_cast<std::uint8_t>(code[0]));
      } else {
        ++unknown_;
      }
      i += n;
    }
  }
  partial_ = data.substr(i);
}

bool TerminalModel::shows(const console::Screen& screen) const {
  for (int r = 1; r <= kRows; ++r) {
    for (int c = 1; c <= kCols; ++c) {
      const console::Cell& want = screen.at(r, c);
      const console::Cell& got = at(r, c);
      if (blank(want) && blank(got) ? want.attr.bg != got.attr.bg : want != got) return false;
    }
  }
  if (!cursorShown_) return true;
  return row_ == std::min(screen.row(), kRows) && col_ == std::min(screen.col(), kCols);
}

void TerminalModel::glyph(std::uint8_t code) {
  lastGlyph_ = code;
  if (wrapPending_) {
    col_ = 1;
    lineFeed();
  }
  cells_[index(row_, col_)] = console::Cell{code, attr_};
  if (col_ < kCols) {
    ++col_;
  } else {
    wrapPending_ = true;
  }
}

void TerminalModel::control(char c) {
  switch (c) {
    case '\r':
      moveTo(row_, 1);
      break;
    case '\n':
      wrapPending_ = false;
      lineFeed();
      break;
    case '\b':
      moveTo(row_, col_ - 1);
      break;
    case '\a':
      break;
    default:
      ++unknown_;
  }
}

void TerminalModel::sequence(char final, std::string_view params) {
  if (!params.empty() && params[0] == '?') {
    if (params == "?25" && (final == 'h' || final == 'l')) {
      cursorShown_ = final == 'h';
    } else {
      ++unknown_;
    }
    return;
  }
  const std::vector<int> n = numbers(params);
  switch (final) {
    case 'H':
    case 'f':
      moveTo(arg(n, 0, 1), arg(n, 1, 1));
      break;
    case 'A':
      moveTo(row_ - arg(n, 0, 1), col_);
      break;
    case 'B':
      moveTo(row_ + arg(n, 0, 1), col_);
      break;
    case 'C':
      moveTo(row_, col_ + arg(n, 0, 1));
      break;
    case 'D':
      moveTo(row_, col_ - arg(n, 0, 1));
      break;
    case 'G':
      moveTo(row_, arg(n, 0, 1));
      break;
    case 'd':
      moveTo(arg(n, 0, 1), col_);
      break;
    case 'J': {
      const int mode = std::max(n[0], 0);
      if (mode == 0) erase(row_, col_, kCols);
      if (mode == 1) erase(row_, 1, col_);
      for (int r = 1; r <= kRows; ++r)
        if (mode == 2 || (mode == 0 && r > row_) || (mode == 1 && r < row_)) erase(r, 1, kCols);
      break;
    }
    case 'K': {
      const int mode = std::max(n[0], 0);
      erase(row_, mode == 0 ? col_ : 1, mode == 1 ? col_ : kCols);
      break;
    }
    case 'X':
      erase(row_, col_, std::min(kCols, col_ + arg(n, 0, 1) - 1));
      break;
    case 'b': {
      const int count = arg(n, 0, 1);
      for (int k = 0; k < count; ++k) glyph(lastGlyph_);
      break;
    }
    case 'm':
      sgr(params);
      break;
    default:
      ++unknown_;
  }
}

void TerminalModel::sgr(std::string_view params) {
  for (const int p : numbers(params)) {
    if (p <= 0) {
      attr_ = console::Attr{};
    } else if (p == 5) {
      attr_.blink = true;
    } else if (p == 25) {
      attr_.blink = false;
    } else if (p >= 30 && p <= 37) {
      attr_.fg = static_cast<std::uint8_t>(kPc[p - 30]);
    } else if (p == 39) {
      attr_.fg = 7;
    } else if (p >= 40 && p <= 47) {
      attr_.bg = static_cast<std::uint8_t>(kPc[p - 40]);
    } else if (p == 49) {
      attr_.bg = 0;
    } else if (p >= 90 && p <= 97) {
      attr_.fg = static_cast<std::uint8_t>(kPc[p - 90] + 8);
    } else {
      ++unknown_;
    }
  }
}

// Erased cells are blanks in the current background, or in the default one.
void TerminalModel::erase(int row, int fromCol, int toCol) {
  const console::Attr erased = backColourErase_ ? attr_ : console::Attr{};
  for (int c = fromCol; c <= toCol; ++c) cells_[index(row, c)] = console::Cell{' ', erased};
}

void TerminalModel::moveTo(int row, int col) {
  row_ = std::clamp(row, 1, kRows);
  col_ = std::clamp(col, 1, kCols);
  wrapPending_ = false;
}

void TerminalModel::lineFeed() {
  if (row_ < kRows) {
    ++row_;
    return;
  }
  std::copy(cells_.begin() + kCols, cells_.end(), cells_.begin());
  erase(kRows, 1, kCols);
}

}  // namespace harness
