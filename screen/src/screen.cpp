// The screen model: where each character goes, what the control codes do,
// the postponed advance at the bottom rows and the scrolling of rows 1-24.
#include "screen/screen.h"

#include <algorithm>
#include <utility>

#include "numbers/text.h"

namespace console {

using numbers::toUtf8;

namespace {

constexpr int kTabWidth = 8;
constexpr int kLastTabStop = 73;
constexpr int kZoneWidth = 14;

}  // namespace

bool Screen::acts(std::uint8_t code) {
  return code == 7 || (code >= 9 && code <= 13) || (code >= 28 && code <= 31);
}

void Screen::clear() {
  cells_.fill(Cell{' ', colors_});
  locate(1, 1);
}

void Screen::locate(int row, int col) {
  row_ = row;
  col_ = col;
  pending_ = false;
}

void Screen::moveTo(Position p) {
  row_ = p.row;
  col_ = p.col;
  pending_ = p.pending;
}

void Screen::advance() {
  pending_ = false;
  col_ = 1;
  if (row_ < kScrollRows) {
    ++row_;
    return;
  }
  scroll();
  row_ = kScrollRows;
}

void Screen::scroll() {
  auto rowStart = [this](int row) { return cells_.begin() + index(row, 1); };
  std::copy(rowStart(2), rowStart(kScrollRows + 1), rowStart(1));
  std::fill(rowStart(kScrollRows), rowStart(kScrollRows + 1), Cell{' ', colors_});
  ++scrolls_;
}

void Screen::draw(std::uint8_t code, bool lastOfText) {
  cells_[index(row_, col_)] = Cell{code, colors_};
  if (++col_ <= kCols) return;
  if (lastOfText && row_ >= kScrollRows) {
    // The position stays on the last column until the next output, so that a
    // full bottom row does not scroll the screen by itself.
    col_ = kCols;
    pending_ = true;
    return;
  }
  advance();
}

void Screen::put(std::uint8_t code, bool lastOfText) {
  if (pending_) advance();
  switch (code) {
    case 7:
      ++bells_;
      break;
    case 9:
      if (col_ >= kLastTabStop) {
        while (!pending_ && col_ != 1) draw(' ', lastOfText && col_ == kCols);
      } else {
        const int stop = (col_ - 1) / kTabWidth * kTabWidth + kTabWidth + 1;
        while (col_ < stop) draw(' ', false);
      }
      break;
    case 10:
    case 13:
      advance();
      break;
    case 11:
      locate(1, 1);
      break;
    case 12:
      clear();
      break;
    case 28:
      if (col_ < kCols) ++col_;
      else if (row_ < kScrollRows) locate(row_ + 1, 1);
      break;
    case 29:
      if (col_ > 1) --col_;
      else if (row_ > 1) locate(row_ - 1, kCols);
      break;
    case 30:
      if (row_ > 1) --row_;
      break;
    case 31:
      if (row_ < kScrollRows) ++row_;
      break;
    default:
      draw(code, lastOfText);
  }
}

// A stretch of glyphs that ends before column 80 needs none of put()'s
// checks: it goes into the row at once. Anything else goes through put().
void Screen::write(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size()) {
    std::size_t n = 0;
    if (!pending_) {
      const auto room = static_cast<std::size_t>(kCols - col_);
      while (n < room && i + n < text.size() && !acts(static_cast<std::uint8_t>(text[i + n]))) ++n;
    }
    if (n == 0) {
      put(static_cast<std::uint8_t>(text[i]), i + 1 == text.size());
      ++i;
      continue;
    }
    Cell* cell = &cells_[index(row_, col_)];
    for (std::size_t k = 0; k < n; ++k) cell[k] = Cell{static_cast<std::uint8_t>(text[i + k]), colors_};
    col_ += static_cast<int>(n);
    i += n;
  }
}

void Screen::nextZone() {
  // Right after a full bottom row the next output starts a new row anyway:
  // column 1 of that row is the start of the next zone.
  if (pending_) {
    advance();
    return;
  }
  const int n = kZoneWidth - (col_ - 1) % kZoneWidth;
  if (col_ - 1 + n + kZoneWidth >= kCols) {
    newLine();
    return;
  }
  for (int i = 0; i < n; ++i) put(' ', false);
}

int Screen::takeBells() { return std::exchange(bells_, 0); }

std::string Screen::rowText(int row) const {
  std::string codes;
  codes.reserve(kCols);
  for (int col = 1; col <= kCols; ++col) codes.push_back(static_cast<char>(at(row, col).code));
  std::string utf8 = toUtf8(codes);
  utf8.erase(utf8.find_last_not_of(' ') + 1);
  return utf8;
}

std::string Screen::text() const {
  std::string all;
  for (int row = 1; row <= kRows; ++row) all += rowText(row) + '\n';
  return all;
}

}  // namespace console
