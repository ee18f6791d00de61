// Free format and masked format of numbers.
#include "console/format.h"

#include <charconv>
#include <cmath>
#include <string>
#include <utility>

namespace console {
namespace {

// A value as the sign, its significant digits (no trailing zeros) and the
// power of ten of the first digit: 12.5 is "125" with p = 1. Whole numbers
// below 1e16 keep all their digits; anything else is rounded to 16
// significant digits, ties to even. Zero has no digits.
struct Decimal {
  bool negative = false;
  std::string digits;
  int p = 0;
};

Decimal decimalForm(double value) {
  Decimal d;
  if (value == 0) return d;
  d.negative = std::signbit(value);
  double mag = std::fabs(value);
  char buf[64];
  if (mag < 1e16 && std::trunc(mag) == mag) {
    auto end = std::to_chars(buf, buf + sizeof buf, mag, std::chars_format::fixed, 0).ptr;
    d.digits.assign(buf, end);
    d.p = static_cast<int>(d.digits.size()) - 1;
  } else {
    // "d.ddddddddddddddde±x"
    auto end = std::to_chars(buf, buf + sizeof buf, mag, std::chars_format::scientific, 15).ptr;
    std::string_view text(buf, static_cast<std::size_t>(end - buf));
    auto e = text.find('e');
    d.digits.assign(1, text[0]);
    d.digits.append(text.substr(2, e - 2));
    std::from_chars(text.data() + e + (text[e + 1] == '+' ? 2 : 1), end, d.p);
  }
  d.digits.erase(d.digits.find_last_not_of('0') + 1);
  return d;
}

std::string threeDigits(int n) {
  std::string s = std::to_string(n);
  return std::string(s.size() < 3 ? 3 - s.size() : 0, '0') + s;
}

// The digits of a value split at its decimal point, without leading zeros
// in the integer part: 0.05 is "" and "05", 1e16 is seventeen digits and "".
struct FixedDigits {
  std::string integer, fraction;
};

FixedDigits fixedDigits(const Decimal& d) {
  const int n = static_cast<int>(d.digits.size());
  const int point = d.p + 1;  // digits before the point
  if (n == 0) return {};
  if (point <= 0) return {"", std::string(-point, '0') + d.digits};
  if (point >= n) return {d.digits + std::string(point - n, '0'), ""};
  return {d.digits.substr(0, point), d.digits.substr(point)};
}

// Rounds half-up to `places` fraction digits, padding with zeros; a carry
// through nines may add a leading integer digit.
void roundTo(FixedDigits& f, std::size_t places) {
  if (f.fraction.size() <= places) {
    f.fraction.append(places - f.fraction.size(), '0');
    return;
  }
  bool up = f.fraction[places] >= '5';
  f.fraction.resize(places);
  if (!up) return;
  std::string all = f.integer + f.fraction;
  auto i = all.size();
  while (i > 0 && all[i - 1] == '9') all[--i] = '0';
  if (i == 0) {
    all.insert(all.begin(), '1');
  } else {
    ++all[i - 1];
  }
  f.integer = all.substr(0, all.size() - places);
  f.fraction = all.substr(all.size() - places);
}

bool startsField(std::string_view mask, std::size_t i) {
  return mask[i] == '#' || (mask[i] == '.' && i + 1 < mask.size() && mask[i + 1] == '#');
}

// The number field of a mask: positions before and after the point.
struct Field {
  std::size_t integer = 0, fraction = 0;
  bool point = false;
};

Field readField(std::string_view mask, std::size_t& pos) {
  Field f;
  for (; pos < mask.size(); ++pos) {
    if (mask[pos] == '#') {
      ++(f.point ? f.fraction : f.integer);
    } else if (mask[pos] == '.' && !f.point) {
      f.point = true;
    } else {
      break;
    }
  }
  return f;
}

// The digits a field shows for a value, before any padding: the sign, the
// integer part ("0" when it has none and the field has integer positions)
// and the fraction rounded to the field's places.
struct ShownDigits {
  bool negative;
  FixedDigits f;
};

ShownDigits shownDigits(const Field& field, double value) {
  Decimal d = decimalForm(value);
  if (!d.digits.empty() && d.p <= -37) d = {};
  FixedDigits f = fixedDigits(d);
  roundTo(f, field.fraction);
  if (f.integer.empty() && field.integer >= 1) f.integer.push_back('0');
  return {d.negative, std::move(f)};
}

Text formatField(const Field& field, double value) {
  const ShownDigits shown = shownDigits(field, value);
  std::size_t width = shown.f.integer.size() + (shown.negative ? 1 : 0);
  if (width > field.integer) {
    const Text free = formatFree(value);
    Text text(1, '%');
    return text.append(free, free[0] == ' ' ? 1 : 0);
  }
  Text text(field.integer - width, ' ');
  if (shown.negative) text += '-';
  text += shown.f.integer;
  if (field.point) text += '.' + shown.f.fraction;
  return text;
}

}  // namespace

Text formatFree(double value) {
  Decimal d = decimalForm(value);
  if (d.digits.empty()) return " 0 ";
  Text text(1, d.negative ? '-' : ' ');
  if (d.p >= -1 && d.p <= 15) {
    FixedDigits f = fixedDigits(d);
    text += f.integer;
    if (!f.fraction.empty()) text += '.' + f.fraction;
  } else {
    text += d.digits[0];
    if (d.digits.size() > 1) text += '.' + d.digits.substr(1);
    text += d.p < 0 ? "E-" : "E+";
    text += threeDigits(std::abs(d.p));
  }
  return text + ' ';
}

std::vector<Text> formatMaskedEach(std::string_view mask, std::initializer_list<double> values) {
  std::vector<Text> pieces;
  std::size_t pos = 0;  // the mask position, kept from one value to the next
  for (double value : values) {
    Text& text = pieces.emplace_back();
    while (pos < mask.size() && !startsField(mask, pos)) text += mask[pos++];
    if (pos == mask.size()) {  // a mask without a field shows the free format
      text += formatFree(value);
      pos = 0;
      continue;
    }
    text += formatField(readField(mask, pos), value);
    while (pos < mask.size() && mask[pos] != '#') text += mask[pos++];
    if (pos == mask.size()) pos = 0;
  }
  return pieces;
}

SexagesimalParts printableParts(const SexagesimalParts& parts, int places) {
  SexagesimalParts shown = parts;
  const double unit = parts.whole < 0 || parts.minutes < 0 || parts.seconds < 0 ? -1 : 1;
  FixedDigits seconds = fixedDigits(decimalForm(std::fabs(parts.seconds)));
  roundTo(seconds, static_cast<std::size_t>(places));
  if (seconds.integer == "60" && seconds.fraction.find_first_not_of('0') == std::string::npos) {
    shown.seconds = 0;
    shown.minutes += unit;
  }
  if (std::fabs(shown.minutes) >= 60) {
    shown.minutes -= 60 * unit;
    shown.whole += unit;
  }
  return shown;
}

int maskPlaces(std::string_view mask) {
  std::size_t pos = 0;
  while (pos < mask.size() && !startsField(mask, pos)) ++pos;
  return static_cast<int>(readField(mask, pos).fraction);
}

Text formatFreeBare(double value) {
  const Text text = formatFree(value);
  const std::size_t start = text[0] == ' ' ? 1 : 0;
  return text.substr(start, text.size() - 1 - start);
}

Text formatMaskDigits(std::string_view mask, double value) {
  std::size_t pos = 0;
  while (pos < mask.size() && !startsField(mask, pos)) ++pos;
  if (pos == mask.size()) return formatFreeBare(value);
  const Field field = readField(mask, pos);
  const ShownDigits shown = shownDigits(field, value);
  Text text = shown.negative ? "-" : "";
  text += shown.f.integer;
  if (field.point) text += '.' + shown.f.fraction;
  return text;
}

Text formatMasked(std::string_view mask, std::initializer_list<double> values) {
  Text text;
  for (const Text& piece : formatMaskedEach(mask, values)) text += piece;
  return text;
}

}  // namespace console
