// The two number formats: free format (up to 16 significant digits between a
// sign position and a trailing blank) and masked format (a right-aligned
// decimal field with literal text around it). Pure functions.
#pragma once

#include <initializer_list>
#include <string_view>
#include <vector>

#include "console/text.h"

namespace console {

// " 5 ", " .5 ", "-2.5E+300 ", " 3.141592653589793 ".
Text formatFree(double value);

// The text printMasked shows for these values: for each value in turn the
// literal prefix, the formatted field and the literal suffix; the mask starts
// over after its end. "###.#########°" with -145.5 gives "%-145.5 °".
Text formatMasked(std::string_view mask, std::initializer_list<double> values);

// The same text in pieces, one for each value: its prefix, field and suffix.
std::vector<Text> formatMaskedEach(std::string_view mask, std::initializer_list<double> values);

}  // namespace console
