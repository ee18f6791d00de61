#include "readback.h"

#include <cstdio>
#include <set>

namespace terminals {
namespace {

constexpr int kShown = 5;  // differing cells described in a message

std::vector<std::string> split(std::string_view text, std::string_view end) {
  std::vector<std::string> rows;
  while (!text.empty()) {
    const std::size_t at = text.find(end);
    rows.emplace_back(text.substr(0, at));
    if (at == std::string_view::npos) break;
    text.remove_prefix(at + end.size());
  }
  return rows;
}

bool blank(const console::Cell& c) { return c.code == ' ' || c.code == 0; }

std::string describe(const console::Cell& c) {
  std::string text = "'";
  if (c.code >= 32 && c.code < 127) {
    text += static_cast<char>(c.code);
  } else {
    text += '#';
    text += std::to_string(c.code);
  }
  return text + "' " + std::to_string(c.attr.fg) + " on " + std::to_string(c.attr.bg);
}

std::string hex(std::uint32_t rgb) {
  char text[8];
  std::snprintf(text, sizeof text, "%06x", rgb);
  return text;
}

// Collects descriptions of differing cells: the first few, and the count.
class Report {
 public:
  void add(int row, int col, const std::string& what) {
    if (count_++ < kShown) text_ += "\n  row " + std::to_string(row) + " column " + std::to_string(col) + ": " + what;
  }
  std::string text() const {
    return count_ == 0 ? "" : std::to_string(count_) + " cells differ:" + text_;
  }

 private:
  int count_ = 0;
  std::string text_;
};

}  // namespace

std::vector<std::string> tmuxRows(std::string_view capture) { return split(capture, "\n"); }

std::vector<std::string> printedRows(std::string_view printout) {
  std::vector<std::string> rows = split(printout, "\r\n");
  for (std::string& row : rows)
    if (row.starts_with("\x1b#5")) row = row.substr(3);  // single-width line
  return rows;
}

TerminalModel cellsOf(const std::vector<std::string>& rows) {
  TerminalModel model;
  for (std::size_t r = 0; r < rows.size() && r < TerminalModel::kRows; ++r) {
    model.feed("\x1b[" + std::to_string(r + 1) + "H");
    model.feed(rows[r]);
  }
  return model;
}

std::string differences(const console::Screen& want, const TerminalModel& got, bool textOnly) {
  Report report;
  for (int r = 1; r <= console::Screen::kRows; ++r) {
    for (int c = 1; c <= console::Screen::kCols; ++c) {
      const console::Cell& w = want.at(r, c);
      const console::Cell& g = got.at(r, c);
      const bool same = textOnly                ? (blank(w) && blank(g)) || w.code == g.code
                        : blank(w) && blank(g) ? w.attr.bg == g.attr.bg
                                                : w == g;
      if (!same) report.add(r, c, "want " + describe(w) + ", shows " + describe(g));
    }
  }
  return report.text();
}

std::string pictureDifferences(const console::Screen& want, const Image& shot,
                               std::uint32_t (*rgb)(int colour), std::optional<Position> cursor) {
  const int width = shot.width / console::Screen::kCols, height = shot.height / console::Screen::kRows;
  if (width < 2 || height < 2) return "the screenshot is too small: " + std::to_string(shot.width) + " x " +
                                      std::to_string(shot.height);
  Report report;
  for (int r = 1; r <= console::Screen::kRows; ++r) {
    for (int c = 1; c <= console::Screen::kCols; ++c) {
      if (cursor && cursor->row == r && cursor->col == c) continue;
      const console::Cell& w = want.at(r, c);
      const std::uint32_t bg = rgb(w.attr.bg), fg = rgb(w.attr.fg);
      const int x0 = (c - 1) * width, y0 = (r - 1) * height;
      const std::uint32_t middle = shot.at(x0 + width / 2, y0 + height / 2);
      std::set<std::uint32_t> stray;
      bool backgroundSeen = false;
      for (int y = y0; y < y0 + height; ++y) {
        for (int x = x0; x < x0 + width; ++x) {
          const std::uint32_t p = shot.at(x, y);
          backgroundSeen = backgroundSeen || p == bg;
          if (p != bg && (blank(w) || p != fg)) stray.insert(p);
        }
      }
      if (stray.empty() && backgroundSeen) continue;
      std::string what = "want " + describe(w) + " (" + hex(bg) + "), the middle shows " + hex(middle);
      if (!stray.empty()) what += ", and " + hex(*stray.begin());
      report.add(r, c, what);
    }
  }
  return report.text();
}

}  // namespace terminals
