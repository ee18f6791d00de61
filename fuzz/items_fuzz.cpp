// The number and text items of a typed entry, for any entry: the number is
// not a NaN, raises no floating-point fault flag, is a whole number of 16 bits
// after "&", and a plain decimal (a comma in place of its point) reads as
// strtod reads it, an infinity beyond the largest double; the text item is a
// piece of the entry without its delimiters.
#include <algorithm>
#include <cfenv>
#include <cmath>
#include <cstdlib>
#include <string>

#include "numbers/items.h"
#include "fuzz_input.h"

namespace {

constexpr int kFaultFlags = FE_DIVBYZERO | FE_INVALID | FE_OVERFLOW;

bool isDigit(char c) { return c >= '0' && c <= '9'; }

std::string_view afterBlanks(std::string_view s) {
  while (!s.empty() && (s[0] == ' ' || s[0] == '\t' || s[0] == '\n')) s.remove_prefix(1);
  return s;
}

// The sign, digits and point at the start of `s`: how many digits, and
// whether nothing but an exponent letter could follow them.
struct Mantissa {
  std::size_t digits = 0, length = 0;
};

Mantissa mantissa(std::string_view s) {
  Mantissa m;
  std::size_t i = 0;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
  bool point = false;
  for (; i < s.size(); ++i) {
    if (isDigit(s[i])) {
      ++m.digits;
    } else if ((s[i] == '.' || s[i] == ',') && !point) {
      point = true;
    } else {
      break;
    }
  }
  m.length = i;
  return m;
}

bool isExponentLetter(char c) { return c == 'E' || c == 'e' || c == 'D' || c == 'd'; }

void checkNumber(std::string_view entry) {
  std::feclearexcept(FE_ALL_EXCEPT);
  const double value = numbers::numberItem(entry);
  FUZZ_CHECK(std::fetestexcept(kFaultFlags) == 0);
  FUZZ_CHECK(!std::isnan(value));

  const std::string_view s = afterBlanks(entry);
  if (!s.empty() && s[0] == '&') {
    FUZZ_CHECK(value == std::trunc(value) && value >= -32768 && value <= 32767);
    return;
  }
  const Mantissa m = mantissa(s);
  const bool plain = m.digits > 0 && (m.length == s.size() || !isExponentLetter(s[m.length]));
  if (plain) {
    std::string text(s.substr(0, m.length));
    std::replace(text.begin(), text.end(), ',', '.');
    FUZZ_CHECK(value == std::strtod(text.c_str(), nullptr));
  }
}

void checkText(std::string_view entry) {
  const numbers::Text item = numbers::textItem(entry);
  const std::string_view s = afterBlanks(entry);
  if (!s.empty() && s[0] == '"') {
    FUZZ_CHECK(s.substr(1, item.size()) == item);
    FUZZ_CHECK(item.find('"') == std::string::npos);
  } else {
    FUZZ_CHECK(s.substr(0, item.size()) == item);
    FUZZ_CHECK(item.find(',') == std::string::npos);
    FUZZ_CHECK(item.size() == s.size() || s[item.size()] == ',');
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::Input in(data, size);
  const std::string_view entry = in.bytes(255);  // the line editor holds at most 255 codes
  checkNumber(entry);
  checkText(entry);
  return 0;
}
