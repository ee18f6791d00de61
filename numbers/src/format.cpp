// Free format and masked format of numbers.
#include "numbers/format.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace numbers {
namespace {

// A value as the sign, its significant digits (no trailing zeros) and the
// power of ten of the first digit: 12.5 is "125" with p = 1. Whole numbers
// below 1e16 keep all their digits; anything else is rounded to 16
// significant digits, ties to even. Zero has no digits. Held in place, so
// that formatting a number allocates nothing.
struct Decimal {
  bool negative = false;
  int n = 0;  // the number of digits
  int p = 0;
  char digits[24];
};

constexpr std::uint64_t kTen15 = 1000000000000000, kTen16 = 10 * kTen15;

// 5^0 to 5^27: below 2^63, so that a significand times one fits in 128 bits.
constexpr auto kPowersOfFive = [] {
  std::array<std::uint64_t, 28> powers{};
  powers[0] = 1;
  for (std::size_t i = 1; i < powers.size(); ++i) powers[i] = powers[i - 1] * 5;
  return powers;
}();

// The whole part of mag × 10^q (mag = m × 2^e) and whether the rest is
// below, at or above one half (-1, 0, 1), exactly.
__extension__ typedef unsigned __int128 Wide;

struct Scaled {
  Wide whole;
  int rest;
};

Scaled scaled(std::uint64_t m, int e, int q) {
  const Wide x = static_cast<Wide>(m) * kPowersOfFive[q];
  const int shift = e + q;
  if (shift >= 0) return {x << shift, -1};
  const int right = -shift;
  const Wide whole = x >> right;
  const Wide rest = x - (whole << right), half = static_cast<Wide>(1) << (right - 1);
  return {whole, rest < half ? -1 : rest == half ? 0 : 1};
}

// The value rounded to 16 significant digits, ties to even, as a whole number
// of 16 digits and the power of ten of its first digit: computed exactly in
// 128-bit integers for 1e-11 <= mag < 1e16 (false beyond), as to_chars does
// for any value, several times faster.
bool sixteenDigits(double mag, std::uint64_t& digits, int& p) {
  if (!(mag >= 1e-11 && mag < 1e16)) return false;
  std::uint64_t bits;
  std::memcpy(&bits, &mag, sizeof bits);
  const int biased = static_cast<int>(bits >> 52);  // mag is normal and positive
  const std::uint64_t m = (bits & ((std::uint64_t{1} << 52) - 1)) | std::uint64_t{1} << 52;
  const int e = biased - 1075;  // mag = m × 2^e
  // 2^(e+52) <= mag: p is the floor of (e+52) log10(2) or one more.
  p = ((e + 52) * 78913) >> 18;
  Scaled t = scaled(m, e, 15 - p);
  if (t.whole >= kTen16) t = scaled(m, e, 15 - ++p);
  auto whole = static_cast<std::uint64_t>(t.whole);
  if (t.rest > 0 || (t.rest == 0 && (whole & 1) != 0)) ++whole;
  if (whole == kTen16) whole = kTen15, ++p;
  digits = whole;
  return true;
}

// "00" to "99", two digits at a time.
constexpr auto kDigitPairs = [] {
  std::array<char, 200> pairs{};
  for (int i = 0; i < 100; ++i) {
    pairs[2 * i] = static_cast<char>('0' + i / 10);
    pairs[2 * i + 1] = static_cast<char>('0' + i % 10);
  }
  return pairs;
}();

// The decimal digits of a whole number below 10^17, into `out`; their count.
int wholeDigits(std::uint64_t n, char* out) {
  char reversed[20];
  char* at = reversed + sizeof reversed;
  while (n >= 100) {
    at -= 2;
    std::memcpy(at, &kDigitPairs[2 * (n % 100)], 2);
    n /= 100;
  }
  if (n >= 10) {
    at -= 2;
    std::memcpy(at, &kDigitPairs[2 * n], 2);
  } else {
    *--at = static_cast<char>('0' + n);
  }
  const int count = static_cast<int>(reversed + sizeof reversed - at);
  std::memcpy(out, at, static_cast<std::size_t>(count));
  return count;
}

Decimal decimalForm(double value) {
  Decimal d;
  if (value == 0) return d;
  d.negative = std::signbit(value);
  double mag = std::fabs(value);
  char* const first = d.digits;
  std::uint64_t sixteen;
  if (mag < 1e16 && std::trunc(mag) == mag) {
    d.n = wholeDigits(static_cast<std::uint64_t>(mag), first);
    d.p = d.n - 1;
  } else if (sixteenDigits(mag, sixteen, d.p)) {
    d.n = wholeDigits(sixteen, first);
  } else {
    // "d.ddddddddddddddde±x"
    char buf[32];
    const char* end = std::to_chars(buf, buf + sizeof buf, mag, std::chars_format::scientific, 15).ptr;
    const char* e = buf + 17;  // after the point and 15 digits
    d.digits[0] = buf[0];
    std::memcpy(first + 1, buf + 2, 15);
    d.n = 16;
    std::from_chars(e + (e[1] == '+' ? 2 : 1), end, d.p);
  }
  while (d.n > 0 && d.digits[d.n - 1] == '0') --d.n;
  return d;
}

// Appends the digits of |d| at `places` decimals (rounded half-up, padded
// with zeros; a carry through nines may add an integer digit): the integer
// part without leading zeros, "0" for none when `leadingZero`, then, when
// `point`, the point and the fraction. Returns the number of characters
// before the point. 0.05 at three places is "0.050", 9.996 at two "10.00".
std::size_t appendFixed(Text& out, const Decimal& d, std::size_t places, bool leadingZero,
                        bool point) {
  const int integer = d.n == 0 ? 0 : std::max(d.p + 1, 0);
  const std::size_t start = out.size();
  const std::size_t before = integer == 0 && leadingZero ? 1 : static_cast<std::size_t>(integer);
  out.resize(start + before + (point ? 1 : 0) + places);
  char* at = out.data() + start;
  if (integer == 0 && leadingZero) *at++ = '0';
  // The digit of d at position k of the integer part followed by the fraction.
  const int shift = d.p + 1 - integer;
  const auto digit = [&](int k) {
    const int i = k + shift;
    return i >= 0 && i < d.n ? d.digits[i] : '0';
  };
  const int total = integer + static_cast<int>(places);
  for (int k = 0; k < integer; ++k) *at++ = digit(k);
  if (point) *at++ = '.';
  for (int k = integer; k < total; ++k) *at++ = digit(k);
  const int cut = total + shift;  // the first digit left out
  if (cut < 0 || cut >= d.n || d.digits[cut] < '5') return before;
  std::size_t i = out.size();
  while (i > start) {
    char& c = out[--i];
    if (c == '.') continue;
    if (c != '9') {
      ++c;
      return before;
    }
    c = '0';
  }
  out.insert(out.begin() + static_cast<std::ptrdiff_t>(start), '1');
  return before + 1;
}

// The free format's text of a value, without its sign position and
// trailing blank.
void appendFreeDigits(Text& out, const Decimal& d) {
  if (d.n == 0) {
    out += '0';
  } else if (d.p >= -1 && d.p <= 15) {
    const std::size_t places = static_cast<std::size_t>(std::max(d.n - d.p - 1, 0));
    appendFixed(out, d, places, false, places > 0);
  } else {
    out += d.digits[0];
    if (d.n > 1) {
      out += '.';
      out.append(d.digits + 1, static_cast<std::size_t>(d.n - 1));
    }
    out += d.p < 0 ? "E-" : "E+";
    const int e = std::abs(d.p);
    out += static_cast<char>('0' + e / 100);
    out += static_cast<char>('0' + e / 10 % 10);
    out += static_cast<char>('0' + e % 10);
  }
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

// The value as a field shows it, the sign and then appendFixed's digits;
// below 1e-37 a value shows as a zero without sign. Returns the characters
// before the point, the sign included.
std::size_t appendShown(Text& out, const Field& field, double value) {
  Decimal d = decimalForm(value);
  if (d.n != 0 && d.p <= -37) d = {};
  if (d.negative) out += '-';
  return (d.negative ? 1 : 0) + appendFixed(out, d, field.fraction, field.integer >= 1, field.point);
}

void appendFree(Text& out, double value) {
  const Decimal d = decimalForm(value);
  if (d.negative) out += '-';
  appendFreeDigits(out, d);
}

Text formatField(const Field& field, double value) {
  Text shown;
  const std::size_t width = appendShown(shown, field, value);
  if (width > field.integer) {
    Text text(1, '%');
    appendFree(text, value);
    return text += ' ';
  }
  return Text(field.integer - width, ' ') + shown;
}

}  // namespace

Text formatFree(double value) {
  const Decimal d = decimalForm(value);
  Text text(1, d.negative ? '-' : ' ');
  appendFreeDigits(text, d);
  return text += ' ';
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
  Text seconds;
  appendFixed(seconds, decimalForm(std::fabs(parts.seconds)), static_cast<std::size_t>(places),
              false, true);
  if (seconds.starts_with("60.") && seconds.find_first_not_of('0', 3) == Text::npos) {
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

namespace {

// The digits and exponent of the shortest form ("25", 299 for 2.5e+299)
// laid out as appendShortest describes.
template <typename Number>
void appendShortestOf(Text& out, Number value) {
  if (value == 0) {
    out += '0';
    return;
  }
  char scientific[40];
  const auto end = std::to_chars(scientific, scientific + sizeof scientific, value,
                                 std::chars_format::scientific).ptr;
  const std::string_view text(scientific, static_cast<std::size_t>(end - scientific));
  const std::size_t e = text.find('e');
  int exponent = 0;
  std::from_chars(text.data() + e + (text[e + 1] == '+' ? 2 : 1), end, exponent);
  if (exponent < -4 || exponent >= 16) {
    out.append(text);
    return;
  }
  const bool negative = text[0] == '-';
  if (negative) out += '-';
  // At most 17 significant digits (9 for a float): kept on the stack, as
  // a line's many results would each cost an allocation.
  char kept[sizeof scientific];
  std::size_t count = 0;
  for (const char c : text.substr(negative ? 1 : 0, e - (negative ? 1 : 0)))
    if (c != '.') kept[count++] = c;
  const std::string_view digits(kept, count);
  if (exponent < 0) {
    out.append("0.").append(static_cast<std::size_t>(-exponent - 1), '0').append(digits);
    return;
  }
  const std::size_t whole = static_cast<std::size_t>(exponent) + 1;
  if (digits.size() <= whole) {
    out.append(digits).append(whole - digits.size(), '0');
  } else {
    out.append(digits.substr(0, whole)).append(".").append(digits.substr(whole));
  }
}

}  // namespace

void appendShortest(Text& out, double value) { appendShortestOf(out, value); }
void appendShortest(Text& out, float value) { appendShortestOf(out, value); }

void appendFreeBare(Text& out, double value) { appendFree(out, value); }

void appendMaskDigits(Text& out, std::string_view mask, double value) {
  std::size_t pos = 0;
  while (pos < mask.size() && !startsField(mask, pos)) ++pos;
  if (pos == mask.size()) return appendFree(out, value);
  appendShown(out, readField(mask, pos), value);
}

void appendPlaces(Text& out, double value, int places) {
  const std::size_t fraction = static_cast<std::size_t>(std::max(places, 0));
  appendShown(out, Field{.integer = 1, .fraction = fraction, .point = fraction > 0}, value);
}

Text formatFreeBare(double value) {
  Text text;
  appendFree(text, value);
  return text;
}

Text formatMasked(std::string_view mask, std::initializer_list<double> values) {
  Text text;
  for (const Text& piece : formatMaskedEach(mask, values)) text += piece;
  return text;
}

}  // namespace numbers
