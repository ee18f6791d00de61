// The items of line input: how an entry typed by the user becomes a number or
// a text. Pure functions.
#pragma once

#include <string_view>

#include "numbers/text.h"

namespace numbers {

// The number item of an entry, correctly rounded whatever its digits: "42"
// 42, "-3.5" -3.5, "2.5d-3" 0.0025, "&HFF" 255, "41,9" 41.9 (a decimal comma
// reads as the point), "1E-400" 0; anything that is not a number gives 0.
// A number beyond the largest double gives an infinity with its sign.
double numberItem(std::string_view entry);

// The text item of an entry: up to the first comma, or the text between
// double quotes. "IUGG67, 1967" gives "IUGG67".
Text textItem(std::string_view entry);

}  // namespace numbers
