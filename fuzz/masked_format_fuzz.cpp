// The masked format for any finite double and any mask of the shape the
// programs use (literal text, one field of "#" with at most one point among
// them, literal text): the prefix and suffix stay, and the field either shows
// the value's digits rounded to the field's places, right-aligned in the
// field's width, or, exactly when those digits do not fit, "%" and the free
// format. A mask never cuts a value. The same digits at the same decimals,
// without the field's padding, are those of appendPlaces.
#include <cmath>
#include <cstdlib>
#include <string>

#include "numbers/format.h"
#include "fuzz_input.h"

namespace {

struct Mask {
  std::string prefix, suffix, text;
  int integer = 0, fraction = 0;
  bool point = false;
};

std::string literal(fuzz::Input& in) {
  static const char kChars[] = {' ', 'm', 's', '\'', '=', 'h', static_cast<char>(248)};
  std::string s;
  for (int n = in.below(5); n > 0; --n) s += kChars[in.below(sizeof kChars)];
  return s;
}

Mask mask(fuzz::Input& in) {
  Mask m;
  m.prefix = literal(in);
  m.integer = in.below(13);
  m.point = in.below(2) == 1;
  m.fraction = m.point ? in.below(12) + 1 : 0;
  if (!m.point && m.integer == 0) m.integer = 1;
  m.suffix = literal(in);
  m.text = m.prefix + std::string(m.integer, '#') + (m.point ? "." : "") +
           std::string(m.fraction, '#') + m.suffix;
  return m;
}

// Whether the value's digits, rounded to the field's places, need more
// positions than the field has before its point; nothing when the value lies
// too near the edge for long double to tell.
enum class Fit { fits, overflows, unsure };

Fit fit(const Mask& m, double value, bool negative) {
  const int room = m.integer - (negative ? 1 : 0);
  if (room < 0 || (negative && m.integer == 1)) return Fit::overflows;  // the "0" and the sign
  const long double half = 0.5L * std::pow(10.0L, -m.fraction);
  const long double edge = std::pow(10.0L, room) - half;
  const long double mag = std::fabs(static_cast<long double>(value));
  if (std::fabs(mag - edge) <= mag * 1e-14L) return Fit::unsure;
  return mag >= edge ? Fit::overflows : Fit::fits;
}

void checkField(const Mask& m, std::string_view field, double value, bool negative) {
  const std::size_t width = m.integer + (m.point ? 1 + m.fraction : 0);
  FUZZ_CHECK(field.size() == width);
  const std::size_t start = field.find_first_not_of(' ');
  FUZZ_CHECK(start != std::string_view::npos || width == 0);
  std::string_view number = field.substr(start == std::string_view::npos ? width : start);
  FUZZ_CHECK(negative == (!number.empty() && number[0] == '-'));
  if (negative) number.remove_prefix(1);
  const std::size_t point = m.point ? number.size() - m.fraction - 1 : number.size();
  FUZZ_CHECK(!m.point || number[point] == '.');
  const std::string_view whole = number.substr(0, point);
  if (m.integer == 0) {
    FUZZ_CHECK(whole.empty());
  } else {
    FUZZ_CHECK(!whole.empty() && (whole.size() == 1 || whole[0] != '0'));
  }
  for (char c : std::string(whole) + std::string(number.substr(m.point ? point + 1 : point)))
    FUZZ_CHECK(c >= '0' && c <= '9');
  const long double shown = std::strtold(std::string(number).c_str(), nullptr);
  const long double mag = std::fabs(static_cast<long double>(value));
  const long double tiny = mag < 1e-36L ? mag : 0;  // taken as zero
  FUZZ_CHECK(std::fabs(shown - mag) <= 0.5L * std::pow(10.0L, -m.fraction) + mag * 1e-15L + tiny);
}

void checkOne(const Mask& m, double value) {
  const std::string text = numbers::formatMasked(m.text, {value});
  FUZZ_CHECK(text.size() >= m.prefix.size() + m.suffix.size());
  FUZZ_CHECK(text.compare(0, m.prefix.size(), m.prefix) == 0);
  FUZZ_CHECK(text.compare(text.size() - m.suffix.size(), m.suffix.size(), m.suffix) == 0);
  const std::string_view field = std::string_view(text).substr(
      m.prefix.size(), text.size() - m.prefix.size() - m.suffix.size());
  const double mag = std::fabs(value);
  if (mag > 9e-38 && mag < 1.1e-36) return;  // where the sign is dropped: 16 digits decide
  const bool negative = value < 0 && mag >= 1e-36;
  const Fit expected = fit(m, value, negative);
  if (!field.empty() && field[0] == '%') {
    const std::string free = numbers::formatFree(value);
    FUZZ_CHECK(field.substr(1) == std::string_view(free).substr(free[0] == ' ' ? 1 : 0));
    FUZZ_CHECK(expected != Fit::fits);
  } else {
    FUZZ_CHECK(expected != Fit::overflows);
    checkField(m, field, value, negative);
    // -p's decimals print as a field of as many shows them, without padding.
    if (m.integer >= 1) {
      numbers::Text placed;
      numbers::appendPlaces(placed, value, m.fraction);
      FUZZ_CHECK(placed == field.substr(field.find_first_not_of(' ')));
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::Input in(data, size);
  const Mask m = mask(in);
  const double first = in.real(), second = in.real();
  if (!std::isfinite(first) || !std::isfinite(second)) return 0;
  checkOne(m, first);
  checkOne(m, second);
  // Several values repeat prefix, field and suffix for each one.
  FUZZ_CHECK(numbers::formatMasked(m.text, {first, second}) ==
             numbers::formatMasked(m.text, {first}) + numbers::formatMasked(m.text, {second}));
  return 0;
}
