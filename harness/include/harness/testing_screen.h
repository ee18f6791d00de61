// Checks of a whole screen in a test, reported at the caller's line: rows of
// text, with or without the rest empty, and the colours of every cell.
#pragma once

#include <source_location>
#include <string>
#include <utility>
#include <vector>

#include "screen/screen.h"

namespace harness {

// Rows by number (1-25) and the text each should hold.
using Rows = std::vector<std::pair<int, std::string>>;

// The listed rows hold their text; the others are not looked at.
void expectSomeRows(const console::Screen& screen, const Rows& rows,
                    std::source_location where = std::source_location::current());

// The listed rows hold their text and every other row is empty.
void expectRows(const console::Screen& screen, const Rows& rows,
                std::source_location where = std::source_location::current());

// Every cell of the screen has the colours `attr`.
void expectAllCells(const console::Screen& screen, console::Attr attr,
                    std::source_location where = std::source_location::current());

}  // namespace harness
