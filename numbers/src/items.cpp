// The number item and the text item of a typed entry.
#include "numbers/items.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>
#include <string>

namespace numbers {
namespace {

bool isLeadingSpace(char c) { return c == ' ' || c == '\t' || c == '\n'; }

std::size_t skipLeadingSpace(std::string_view entry) {
  std::size_t i = 0;
  while (i < entry.size() && isLeadingSpace(entry[i])) ++i;
  return i;
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// The value of a digit in the bases up to 36, or 36 for anything else.
int digitValue(char c) {
  if (isDigit(c)) return c - '0';
  if (c >= 'A' && c <= 'Z') return c - 'A' + 10;
  if (c >= 'a' && c <= 'z') return c - 'a' + 10;
  return 36;
}

// "&H..", "&B..", "&O.." or "&.." (octal): a 16-bit whole number, the upper
// half read as negative. `s` starts after the "&".
double basedNumber(std::string_view s) {
  int base = 8;
  std::size_t i = 0;
  if (!s.empty()) {
    switch (s[0]) {
      case 'H': case 'h': base = 16; i = 1; break;
      case 'B': case 'b': base = 2; i = 1; break;
      case 'O': case 'o': case 'Q': case 'q': base = 8; i = 1; break;
      default: break;
    }
  }
  long value = 0;
  std::size_t first = i;
  for (; i < s.size() && digitValue(s[i]) < base; ++i) {
    value = value * base + digitValue(s[i]);
    if (value > 65535) return 0;
  }
  if (i == first) return 0;
  return static_cast<double>(value >= 32768 ? value - 65536 : value);
}

// Reads a run of digits from `pos` onto `out`; returns how many.
std::size_t readDigits(std::string_view s, std::size_t& pos, std::string& out) {
  std::size_t start = pos;
  while (pos < s.size() && isDigit(s[pos])) out += s[pos++];
  return pos - start;
}

// An Italian writes a decimal comma: it stands for the point.
bool isDecimalPoint(char c) { return c == '.' || c == ','; }

bool isExponentLetter(char c) { return c == 'E' || c == 'e' || c == 'D' || c == 'd'; }

// Exponents beyond this cannot change the outcome of at most 255 typed
// digits: the value is beyond the largest double or below the smallest one.
constexpr long kExponentCap = 99999;

// The exponent after its letter, or nothing when it has no digit. `pos` is
// at the letter.
std::optional<long> readExponent(std::string_view s, std::size_t pos) {
  ++pos;
  bool negative = false;
  if (pos < s.size() && (s[pos] == '+' || s[pos] == '-')) negative = s[pos++] == '-';
  long value = 0;
  std::size_t start = pos;
  for (; pos < s.size() && isDigit(s[pos]); ++pos)
    value = std::min(value * 10 + (s[pos] - '0'), kExponentCap);
  if (pos == start) return std::nullopt;
  return negative ? -value : value;
}

// Sign, digits, point (or comma), digits, exponent. The digits and the power
// of ten go to from_chars as one decimal string, so the result is the double
// nearest to the exact value, whatever the number of digits. A value beyond
// the largest double gives an infinity with its sign, one below the smallest
// subnormal a zero with its sign.
double decimalNumber(std::string_view s) {
  std::size_t pos = 0;
  std::string text;
  if (pos < s.size() && (s[pos] == '+' || s[pos] == '-')) {
    if (s[pos] == '-') text += '-';
    ++pos;
  }
  const std::size_t signLength = text.size();
  const std::size_t whole = readDigits(s, pos, text);
  std::size_t fraction = 0;
  if (pos < s.size() && isDecimalPoint(s[pos])) fraction = readDigits(s, ++pos, text);
  if (whole + fraction == 0) return 0;
  long exponent = 0;
  if (pos < s.size() && isExponentLetter(s[pos])) {
    auto e = readExponent(s, pos);
    if (!e) return 0;
    exponent = *e;
  }
  text += 'e' + std::to_string(exponent - static_cast<long>(fraction));
  double value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec == std::errc()) return value;
  // Out of range: the power of ten of the first significant digit says which end.
  const std::size_t first = text.find_first_not_of('0', signLength);
  const long power = static_cast<long>(whole) - 1 - static_cast<long>(first - signLength) + exponent;
  value = power > 0 ? HUGE_VAL : 0.0;
  return signLength > 0 ? -value : value;
}

}  // namespace

double numberItem(std::string_view entry) {
  std::string_view s = entry.substr(skipLeadingSpace(entry));
  if (!s.empty() && s[0] == '&') return basedNumber(s.substr(1));
  return decimalNumber(s);
}

Text textItem(std::string_view entry) {
  std::string_view s = entry.substr(skipLeadingSpace(entry));
  if (!s.empty() && s[0] == '"') {
    s.remove_prefix(1);
    return Text(s.substr(0, s.find('"')));
  }
  return Text(s.substr(0, s.find(',')));
}

}  // namespace numbers
