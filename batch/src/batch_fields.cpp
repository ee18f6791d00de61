#include "batch_fields.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <iterator>

#include "batch/batch.h"
#include "numbers/text.h"

namespace batch {

using numbers::readUtf8;
using numbers::standsForMinus;

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t'; }
bool isHard(char c, bool commaSeparates) { return c == ';' || (commaSeparates && c == ','); }
bool isDigit(char c) { return c >= '0' && c <= '9'; }


// Every field of a line that is not too long fits, with room for an "e".
constexpr std::size_t kLongestField = kMaxLine + 2;

// Whole numbers up to 2^53 and powers of ten up to 10^22 are exact doubles.
constexpr std::uint64_t kExactWhole = std::uint64_t{1} << 53;
constexpr double kExactPowers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                   1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                   1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

constexpr std::size_t kQuoted = 40;

}  // namespace

std::string quote(std::string_view text) {
  std::string out = "'";
  std::size_t i = 0;
  while (i < text.size()) {
    std::size_t end = i;
    const std::optional<char32_t> c = readUtf8(text, end);  // malformed: one byte
    if (end > kQuoted) break;  // a character is never cut
    // Control codes (C0, DEL, C1), which a terminal would act on, and bytes
    // that are no character, which it would show as it pleases.
    if (!c || *c < 0x20 || (*c >= 0x7F && *c < 0xA0)) {
      out += '?';
    } else {
      out.append(text.substr(i, end - i));
    }
    i = end;
  }
  return out + (i < text.size() ? "...'" : "'");
}

std::size_t signAt(std::string_view field, std::size_t i, bool& minus) {
  minus = false;
  if (i >= field.size()) return 0;
  if (field[i] == '+' || field[i] == '-') {
    minus = field[i] == '-';
    return 1;
  }
  std::size_t end = i;
  if (static_cast<unsigned char>(field[i]) < 0x80) return 0;
  const std::optional<char32_t> cp = readUtf8(field, end);
  minus = cp && standsForMinus(*cp);
  return minus ? end - i : 0;
}

Cells splitFields(std::string_view line, bool commaSeparates, std::span<std::string_view> cells) {
  Cells out;
  std::size_t i = 0;
  const std::size_t n = line.size();
  bool needField = false;  // a semicolon was passed: a field must follow
  const auto add = [&](std::string_view cell) {
    if (out.count < cells.size()) cells[out.count] = cell;
    ++out.count;
  };
  for (;;) {
    while (i < n && isBlank(line[i])) ++i;
    if (i == n || isHard(line[i], commaSeparates)) {
      // A semicolon before any field closes an empty first field.
      if (needField || (i < n && out.count == 0)) {
        if (out.empty == 0) out.empty = out.count + 1;
        add({});
      }
      if (i == n) return out;
      ++i;
      needField = true;
      continue;
    }
    const std::size_t start = i;
    while (i < n && !isBlank(line[i]) && !isHard(line[i], commaSeparates)) ++i;
    add(line.substr(start, i - start));
    needField = false;
  }
}

namespace {

std::string_view trimmed(std::string_view text) {
  while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
  return text;
}

// The quoted cell that starts at `i` (its opening quote), unquoted, up to
// the separator after it; `i` is left at that separator or the line's end.
std::string_view unquote(std::string_view line, std::size_t& i, char separator,
                         std::string& scratch) {
  const std::size_t n = line.size();
  const std::size_t first = ++i;
  while (i < n && line[i] != '"') ++i;
  if (i + 1 >= n || line[i + 1] == separator) {  // the usual case: nothing to undo
    const std::string_view inside = line.substr(first, i - first);
    if (i < n) ++i;
    return inside;
  }
  const std::size_t from = scratch.size();
  scratch.append(line.substr(first, i - first));
  bool quoted = true;
  for (; i < n && (quoted || line[i] != separator); ++i) {
    if (quoted && line[i] == '"') {
      if (i + 1 < n && line[i + 1] == '"') {
        scratch += line[++i];
      } else {
        quoted = false;
      }
    } else {
      scratch += line[i];
    }
  }
  return std::string_view(scratch).substr(from);
}

}  // namespace

Cells splitCells(std::string_view line, char separator, std::span<std::string_view> cells,
                 std::string& scratch) {
  Cells out;
  scratch.clear();
  const std::size_t n = line.size();
  for (std::size_t i = 0;; ++i) {  // i: the first byte of a cell
    std::string_view cell;
    if (i < n && line[i] == '"') {
      cell = trimmed(unquote(line, i, separator, scratch));
    } else {
      const std::size_t start = i;
      while (i < n && line[i] != separator) ++i;
      cell = trimmed(line.substr(start, i - start));
    }
    if (cell.empty() && out.empty == 0) out.empty = out.count + 1;
    if (out.count < cells.size()) cells[out.count] = cell;
    if (!cell.empty()) out.filled = out.count + 1;
    ++out.count;
    if (i >= n) return out;
  }
}

void appendCell(std::string& out, std::string_view text, char separator) {
  if (text.find_first_of(std::string{separator, '"', '\n', '\r'}) == std::string_view::npos) {
    out += text;
    return;
  }
  out += '"';
  for (const char c : text) {
    if (c == '"') out += '"';
    out += c;
  }
  out += '"';
}

NumberError readNumber(std::string_view field, bool commaSeparates, double& value) {
  // The number in the form from_chars reads: no "+", a point, "e".
  char text[kLongestField];
  std::size_t size = 0;
  std::size_t i = 0;
  const std::size_t n = field.size();
  if (n + 2 > sizeof text) return NumberError::notNumber;
  bool minus = false;
  i += signAt(field, i, minus);
  if (minus) text[size++] = '-';
  std::size_t digits = 0, decimals = 0;
  bool point = false;
  std::uint64_t whole = 0;  // the digits as one number, while it stays exact
  for (; i < n; ++i) {
    const char c = field[i];
    if (isDigit(c)) {
      ++digits;
      if (point) ++decimals;
      if (whole <= kExactWhole) whole = whole * 10 + static_cast<unsigned>(c - '0');
    } else if (!point && (c == '.' || (c == ',' && !commaSeparates))) {
      point = true;
    } else {
      break;
    }
    text[size++] = isDigit(c) ? c : '.';
  }
  if (digits == 0) return NumberError::notNumber;
  if (i == n && whole <= kExactWhole && decimals < std::size(kExactPowers)) {
    // Both exact as doubles: their quotient is the nearest double, as
    // from_chars would read it.
    value = static_cast<double>(whole) / kExactPowers[decimals];
    if (text[0] == '-') value = -value;
    return NumberError::none;
  }
  if (i < n && (field[i] == 'e' || field[i] == 'E' || field[i] == 'd' || field[i] == 'D')) {
    text[size++] = 'e';
    ++i;
    const std::size_t sign = signAt(field, i, minus);
    if (sign != 0) text[size++] = minus ? '-' : '+';
    i += sign;
    const std::size_t first = i;
    for (; i < n && isDigit(field[i]); ++i) text[size++] = field[i];
    if (i == first) return NumberError::notNumber;
  }
  if (i != n) return NumberError::notNumber;
  const auto [end, ec] = std::from_chars(text, text + size, value);
  if (ec == std::errc::result_out_of_range) {
    // Beyond the largest double, or below the smallest subnormal, which reads
    // as a zero with its sign, as at the prompts.
    text[size] = '\0';
    value = std::strtod(text, nullptr);
    return std::isinf(value) ? NumberError::outOfRange : NumberError::none;
  }
  if (ec != std::errc() || end != text + size) return NumberError::notNumber;
  return NumberError::none;
}

}  // namespace batch
