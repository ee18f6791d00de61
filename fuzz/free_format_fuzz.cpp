// The free format for any finite double: at most 24 characters, a sign
// position and a trailing blank, fixed notation exactly from 0.1 to below
// 1e16, and the digits shown are the value's correctly rounded 16-digit
// decimal (all the digits of a whole number below 1e16), which numberItem
// reads back as strtod does.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "numbers/format.h"
#include "numbers/items.h"
#include "fuzz_input.h"

namespace {

// A decimal number reduced to its significant digits and the power of ten of
// the first one: "-0012.50" and "-1.25E+001" are both {true, "125", 1}.
struct Decimal {
  bool negative = false;
  std::string digits;
  int p = 0;
  bool operator==(const Decimal&) const = default;
};

Decimal reduce(std::string_view s) {
  Decimal d;
  std::size_t i = 0;
  if (i < s.size() && (s[i] == '-' || s[i] == ' ' || s[i] == '+')) d.negative = s[i++] == '-';
  int pointAt = -1, count = 0;
  std::string all;
  for (; i < s.size() && s[i] != 'e' && s[i] != 'E' && s[i] != ' '; ++i) {
    if (s[i] == '.') {
      pointAt = count;
    } else {
      all += s[i];
      ++count;
    }
  }
  if (pointAt < 0) pointAt = count;
  const int exponent = i < s.size() && s[i] != ' ' ? std::atoi(std::string(s.substr(i + 1)).c_str()) : 0;
  const std::size_t first = all.find_first_not_of('0');
  if (first == std::string::npos) return {};  // zero: no digits, no sign
  d.digits = all.substr(first, all.find_last_not_of('0') + 1 - first);
  d.p = pointAt - static_cast<int>(first) - 1 + exponent;
  return d;
}

Decimal expected(double value) {
  char buf[64];
  const double mag = std::fabs(value);
  if (mag < 1e16 && std::trunc(mag) == mag) {
    std::snprintf(buf, sizeof buf, "%.0f", value);
  } else {
    std::snprintf(buf, sizeof buf, "%.15e", value);
  }
  return reduce(buf);
}

void checkShape(const std::string& text, double value) {
  FUZZ_CHECK(text.size() >= 3 && text.size() <= 24);
  FUZZ_CHECK(text.back() == ' ');
  FUZZ_CHECK(text[0] == (std::signbit(value) && value != 0 ? '-' : ' '));
  const double mag = std::fabs(value);
  const bool fixed = mag == 0 || (mag >= 0.1 && mag < 1e16);
  FUZZ_CHECK((text.find('E') == std::string::npos) == fixed);
  if (fixed && text.find('.') != std::string::npos) {
    FUZZ_CHECK(text[text.size() - 2] != '0' && text[text.size() - 2] != '.');
    FUZZ_CHECK(text[1] != '0');  // ".5", never "0.5"
  }
}

void checkReadBack(const std::string& text) {
  FUZZ_CHECK(numbers::numberItem(text) == std::strtod(text.c_str(), nullptr));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::Input in(data, size);
  const double value = in.real();
  if (!std::isfinite(value)) return 0;
  const std::string text = numbers::formatFree(value);
  checkShape(text, value);
  const Decimal shown = reduce(text);
  FUZZ_CHECK(shown == expected(value));
  checkReadBack(text);
  return 0;
}
