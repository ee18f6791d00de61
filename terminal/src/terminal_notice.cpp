#include "terminal_notice.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "screen/screen.h"

namespace terminal {

using console::Screen;

namespace {

// The number of characters of a UTF-8 text.
std::size_t width(std::string_view utf8) {
  return static_cast<std::size_t>(
      std::count_if(utf8.begin(), utf8.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

// The first `n` characters of a UTF-8 text.
std::string_view cut(std::string_view utf8, std::size_t n) {
  std::size_t chars = 0;
  for (std::size_t i = 0; i < utf8.size(); ++i)
    if ((utf8[i] & 0xC0) != 0x80 && chars++ == n) return utf8.substr(0, i);
  return utf8;
}

// `text` broken into lines of at most `cols` characters at its blanks.
std::vector<std::string> lines(const std::string& text, std::size_t cols) {
  std::vector<std::string> out;
  std::string line;
  std::size_t start = 0;
  while (start < text.size()) {
    const std::size_t end = std::min(text.find(' ', start), text.size());
    const std::string word = text.substr(start, end - start);
    if (!line.empty() && width(line) + 1 + width(word) > cols) {
      out.push_back(line);
      line.clear();
    }
    line += (line.empty() ? "" : " ") + word;
    start = end + 1;
  }
  out.push_back(line);
  return out;
}

std::string sizeNoticeText(int rows, int cols) {
  return "Finestra di " + std::to_string(cols) + "×" + std::to_string(rows) +
         ": servono almeno " + std::to_string(Screen::kCols) + "×" +
         std::to_string(Screen::kRows) + " caratteri";
}

}  // namespace

bool fitsScreen(int rows, int cols) { return rows >= Screen::kRows && cols >= Screen::kCols; }

std::string sizeNotice(int rows, int cols) {
  const std::size_t w = static_cast<std::size_t>(std::max(cols, 1));
  const std::vector<std::string> text = lines(sizeNoticeText(rows, cols), w);
  std::string bytes = "\x1b[0m\x1b[?25l\x1b[H\x1b[2J";
  const int shown = std::min(static_cast<int>(text.size()), std::max(rows, 1));
  const int top = (std::max(rows, 1) - shown) / 2 + 1;
  for (int i = 0; i < shown; ++i) {
    const std::string_view line = cut(text[i], w);
    const int left = static_cast<int>((w - width(line)) / 2) + 1;
    bytes += "\x1b[" + std::to_string(top + i) + ";" + std::to_string(left) + "H";
    bytes += line;
  }
  return bytes;
}

}  // namespace terminal
