// Reading back what a real terminal shows and comparing it, cell by cell,
// with the screen the program computed in-process.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "screen/screen.h"
#include "harness/testing_terminal.h"
#include "xwd.h"

namespace terminals {

using harness::TerminalModel;

// The rows of a capture of tmux (`capture-pane -p -e`): one row a line.
std::vector<std::string> tmuxRows(std::string_view capture);
// The rows of xterm's printout of its screen (with its attributes): one row
// a line ending in CR LF, each starting with a line-size sequence.
std::vector<std::string> printedRows(std::string_view printout);
// The terminal cells that rows of glyphs and colour sequences describe: row
// n of `rows` is row n of the screen.
TerminalModel cellsOf(const std::vector<std::string>& rows);

// The cells where `got` differs from `want`, described for a failure message
// (at most a few, and how many in all); empty when they agree. Blanks compare
// by background only; `textOnly` compares only what is written.
std::string differences(const console::Screen& want, const TerminalModel& got, bool textOnly = false);

// The same for a screenshot of a terminal with a cell grid of 80 x 25 from its
// top left corner: every pixel of a cell shows the background or foreground
// colour of the cell the program wants (a blank only the background), in the
// colours `rgb` gives a colour number. The cell at `cursor` (row, column) is
// left out: the terminal draws its cursor there.
struct Position {
  int row, col;
};
std::string pictureDifferences(const console::Screen& want, const Image& shot,
                               std::uint32_t (*rgb)(int colour), std::optional<Position> cursor);

}  // namespace terminals
