// Whole-screen checks: each failure names the row (or cell) and the test line
// that asked.
#include "harness/testing_screen.h"

#include <gtest/gtest.h>

namespace harness {

using console::Attr;
using console::Screen;

void expectSomeRows(const Screen& screen, const Rows& rows, std::source_location where) {
  const ::testing::ScopedTrace trace(where.file_name(), static_cast<int>(where.line()), "");
  for (const auto& [row, text] : rows) EXPECT_EQ(screen.rowText(row), text) << "row " << row;
}

void expectRows(const Screen& screen, const Rows& rows, std::source_location where) {
  const ::testing::ScopedTrace trace(where.file_name(), static_cast<int>(where.line()), "");
  for (int row = 1; row <= Screen::kRows; ++row) {
    std::string want;
    for (const auto& [n, text] : rows)
      if (n == row) want = text;
    EXPECT_EQ(screen.rowText(row), want) << "row " << row;
  }
}

void expectAllCells(const Screen& screen, Attr attr, std::source_location where) {
  const ::testing::ScopedTrace trace(where.file_name(), static_cast<int>(where.line()), "");
  for (int row = 1; row <= Screen::kRows; ++row)
    for (int col = 1; col <= Screen::kCols; ++col)
      ASSERT_EQ(screen.at(row, col).attr, attr) << "row " << row << ", column " << col;
}

}  // namespace harness
