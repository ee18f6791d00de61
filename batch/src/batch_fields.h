// The strict field reader of batch use: fields separated by blanks, tabs or
// semicolons (and commas when they are made separators); in a number a comma
// is the decimal separator unless commas separate fields.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "batch/batch.h"

namespace console::batch {

// The fields of a line, at most kMaxFields (batch.h); `count` may be larger
// (the line has extra fields). `empty` is the number (1 on) of the first empty field
// before, between or after semicolons (or commas), 0 when there is none.
struct SplitLine {
  std::string_view field[kMaxFields];
  std::size_t count = 0;
  std::size_t empty = 0;
};

SplitLine splitFields(std::string_view line, bool commaSeparates);

// Bytes of the input quoted in a message: at most 40, whole UTF-8
// characters, control codes (C1 ones too) as "?".
std::string quote(std::string_view text);

// Whether the line holds only blanks and tabs (and a carriage return), or
// is a comment (its first other character is "#").
bool isBlankOrComment(std::string_view line);

// A whole field read as a number: sign, digits with at most one decimal
// point (or comma), an exponent after "E", "e", "D" or "d". The result is
// the nearest double; below the smallest subnormal, a zero with its sign;
// beyond the largest double, outOfRange.
enum class NumberError { none, notNumber, outOfRange };
NumberError readNumber(std::string_view field, bool commaSeparates, double& value);

}  // namespace console::batch
