// The strict field reader of batch use: fields separated by blanks, tabs or
// semicolons (and commas when they are made separators); in a number a comma
// is the decimal separator unless commas separate fields.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace batch {

// How a line splits: `count` cells (it may be larger than the room given:
// the rest are not kept), `empty` the place (1 on) of the first empty one,
// 0 when there is none, and `filled` the place of the last cell that is not
// empty (splitCells), 0 when every one is.
struct Cells {
  std::size_t count = 0;
  std::size_t empty = 0;
  std::size_t filled = 0;
};

// Fields separated by blanks, tabs or semicolons (and commas when they
// separate): a run of blanks with at most one semicolon is one separator;
// a semicolon with nothing before it, between it and the next or after it
// holds an empty cell.
Cells splitFields(std::string_view line, bool commaSeparates, std::span<std::string_view> cells);

// Cells as spreadsheets write them, separated by `separator`: a cell that
// starts with a quote is quoted up to its closing quote, two quotes inside
// standing for one; blanks around a cell are not part of it. A cell that
// has to be unquoted is written into `scratch` (its room kept, never moved).
Cells splitCells(std::string_view line, char separator, std::span<std::string_view> cells,
                 std::string& scratch);

// A cell as a spreadsheet reads it back: quoted when it holds the
// separator, a quote or a line end.
void appendCell(std::string& out, std::string_view text, char separator);

// Bytes of the input quoted in a message: at most 40, whole UTF-8
// characters; control codes (C1 ones too) and each byte of a malformed
// sequence as "?".
std::string quote(std::string_view text);

// Whether the line holds only blanks and tabs (and separators, with -d), or
// is a comment (its first other character is "#").
inline bool isBlankOrComment(std::string_view line, char separator = 0) {
  for (const char c : line) {
    if (c != ' ' && c != '\t' && (separator == 0 || c != separator)) return c == '#';
  }
  return true;
}

// The length of the sign at `i` of `field`: "+", "-" or a character that
// stands for a minus sign; 0 when there is none. `minus` tells which.
std::size_t signAt(std::string_view field, std::size_t i, bool& minus);

// A whole field read as a number: sign, digits with at most one decimal
// point (or comma), an exponent after "E", "e", "D" or "d". The result is
// the nearest double; below the smallest subnormal, a zero with its sign;
// beyond the largest double, outOfRange.
enum class NumberError { none, notNumber, outOfRange };
NumberError readNumber(std::string_view field, bool commaSeparates, double& value);

}  // namespace batch
