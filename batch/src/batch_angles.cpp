#include "batch_angles.h"

#include <string>

#include "batch_fields.h"
#include "numbers/arith.h"

namespace batch {

using numbers::ext;
using numbers::store;

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Takes `mark` from the front of `text` when it is there.
bool take(std::string_view& text, std::string_view mark) {
  if (!text.starts_with(mark)) return false;
  text.remove_prefix(mark.size());
  return true;
}

void skipBlanks(std::string_view& text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
}

// The mark after part `place` (0 degrees, 1 minutes, 2 seconds), taken from
// the front of `text`; a first colon chooses the colon form, which has only
// colons. The degree sign is also taken as the one byte Latin-1 exports
// write.
bool takeMark(std::string_view& text, int place, bool& colons) {
  if (place == 0 && take(text, ":")) return colons = true;
  if (colons) return take(text, ":") || text.empty();
  switch (place) {
    case 0: return take(text, "\xC2\xB0") || take(text, "\xB0") || take(text, "d") || take(text, "D");
    case 1: return take(text, "'") || take(text, "\xE2\x80\xB2");
    default: return take(text, "\"") || take(text, "''") || take(text, "\xE2\x80\xB3");
  }
}

// A hemisphere letter: +1 or -1 in the field's convention, 0 when `c` is
// no letter at all, 2 when it is one that does not fit the field.
int hemisphere(char c, Angle kind) {
  const char upper = c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
  const bool north = upper == 'N' || upper == 'S';
  const bool east = upper == 'E' || upper == 'W' || upper == 'O';
  if (!north && !east) return 0;
  if (kind == Angle::latitude) return !north ? 2 : upper == 'N' ? 1 : -1;
  if (kind == Angle::longitude) return !east ? 2 : upper == 'E' ? 1 : -1;
  if (kind == Angle::longitudeWest) return !east ? 2 : upper == 'E' ? -1 : 1;
  return 2;
}

}  // namespace

AngleError readAngle(std::string_view text, Angle kind, bool commaDecimal, double& value) {
  skipBlanks(text);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  if (text.empty()) return AngleError::notAngle;
  // A letter before or after, not both.
  int sign = 0;
  if (const int h = hemisphere(text.front(), kind); h != 0) {
    sign = h;
    text.remove_prefix(1);
  } else if (const int t = hemisphere(text.back(), kind); t != 0) {
    sign = t;
    text.remove_suffix(1);
  }
  skipBlanks(text);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  bool negative = false;
  const std::size_t signLength = signAt(text, 0, negative);
  const bool signed_ = signLength != 0;
  text.remove_prefix(signLength);
  double parts[3] = {0, 0, 0};
  int count = 0;
  bool marked = false, colons = false;  // the last part had its mark; the colon form
  while (!text.empty()) {
    if (count == 3) return AngleError::notAngle;
    std::size_t length = 0;
    bool fraction = false;
    while (length < text.size() &&
           (isDigit(text[length]) ||
            (!fraction && (text[length] == '.' || (commaDecimal && text[length] == ',')) &&
             (fraction = true))))
      ++length;
    if (length == 0 || readNumber(text.substr(0, length), !commaDecimal, parts[count]) !=
                           NumberError::none)
      return AngleError::notAngle;
    text.remove_prefix(length);
    skipBlanks(text);
    marked = takeMark(text, count, colons);
    ++count;
    skipBlanks(text);
    // A part with decimals, or one without its mark, must be the last.
    if ((fraction || !marked) && !text.empty()) return AngleError::notAngle;
  }
  if (count == 0 || (count == 1 && !marked && sign == 0)) return AngleError::notAngle;
  if (sign == 2 || (sign != 0 && kind == Angle::plain)) return AngleError::letter;
  if (sign != 0 && signed_) return AngleError::signAndLetter;
  if (parts[1] >= 60 || parts[2] >= 60) return AngleError::sixty;
  const ext degrees = ext(parts[0]) + ext(parts[1]) / 60 + ext(parts[2]) / 3600;
  value = store(negative || sign < 0 ? -degrees : degrees);
  return AngleError::none;
}

bool hasDegreeLetter(std::string_view cell) {
  for (std::size_t i = 1; i + 1 < cell.size(); ++i)
    if ((cell[i] == 'd' || cell[i] == 'D') && isDigit(cell[i - 1]) && isDigit(cell[i + 1]))
      return true;
  return false;
}

}  // namespace batch
