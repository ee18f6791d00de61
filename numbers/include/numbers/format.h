// The two number formats: free format (up to 16 significant digits between a
// sign position and a trailing blank) and masked format (a right-aligned
// decimal field with literal text around it). Pure functions.
#pragma once

#include <initializer_list>
#include <string_view>
#include <vector>

#include "numbers/text.h"

namespace numbers {

// " 5 ", " .5 ", "-2.5E+300 ", " 3.141592653589793 ".
Text formatFree(double value);

// The text printMasked shows for these values: for each value in turn the
// literal prefix, the formatted field and the literal suffix; the mask starts
// over after its end. "###.#########°" with -145.5 gives "%-145.5 °".
Text formatMasked(std::string_view mask, std::initializer_list<double> values);

// The same text in pieces, one for each value: its prefix, field and suffix.
std::vector<Text> formatMaskedEach(std::string_view mask, std::initializer_list<double> values);

// An angle or a time in a whole part, whole minutes and seconds with their
// fraction, each with the sign of the value (degrees or hours, ' and '').
struct SexagesimalParts {
  double whole = 0;
  double minutes = 0;
  double seconds = 0;
};

// The parts as they are printed when the seconds show `places` decimals:
// seconds that would show as 60 print as 0 and carry one minute, and 60
// minutes carry one into the whole part, away from zero for a negative
// angle. 10, 5, 59.99999999999872 with 3 places print as 10, 6, 0.
SexagesimalParts printableParts(const SexagesimalParts& parts, int places);

// The decimals the free format shows for seconds near 60 (16 significant
// digits, two of them before the point).
inline constexpr int kFreeSecondsPlaces = 14;

// The number of decimals of the mask's field: 6 for " ##.######''", 0 for a
// field without a point or a mask without a field.
int maskPlaces(std::string_view mask);

// The free format without its sign position and trailing blank: "5", ".5",
// "-2.5E+300".
Text formatFreeBare(double value);

// The shortest decimal that reads back to `value` (to a double, or to a
// float for the float overload), with a leading zero, in positional form
// from 1e-4 up to below 1e16 and otherwise with a C-style exponent: "0.1",
// "36.6", "100000", "1e-05", "-2.5e+300". A zero has no sign.
void appendShortest(Text& out, double value);
void appendShortest(Text& out, float value);

// The same appended to `out`: with its room kept from one number to the
// next, formatting allocates nothing.
void appendFreeBare(Text& out, double value);

// The number the mask's field shows for `value`, without the padding and the
// literal text, appended to `out`: "###.#########°" with 45.5 gives
// "45.500000000". A value too wide for the field, which the mask shows in the
// "%" form, keeps the field's decimals: -145.5 gives "-145.500000000".
void appendMaskDigits(Text& out, std::string_view mask, double value);

// The number at `places` decimals, as a mask's field with that many shows it:
// 45.5 at 3 places gives "45.500", 2.5 at none "3".
void appendPlaces(Text& out, double value, int places);

}  // namespace numbers
