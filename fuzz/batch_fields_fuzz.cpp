// The field reader of batch lines, for any line: the fields and their count
// are those a plain reading finds (blanks and tabs part them, a semicolon or,
// with -d ",", a comma ends one; nothing before, between or after those is an
// empty field); every field reads as strtod reads it when it is a plain
// decimal (a comma for its point, D for its E, a dash for its minus), an
// infinity being out of range, and is no number otherwise; a quote of it is
// whole UTF-8 characters of it, at most 40 bytes, with no control code or
// malformed byte left. Cells split as spreadsheets write them count the
// same whatever the room for them.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <string>
#include <vector>

#include "batch/batch.h"
#include "batch_fields.h"
#include "fuzz_input.h"

namespace {

using batch::NumberError;

bool isBlank(char c) { return c == ' ' || c == '\t'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

struct Plain {
  std::vector<std::string_view> fields;
  std::size_t empty = 0;
};

// The line cut at its separators into pieces, each piece into fields at its
// blanks; a piece without a field is an empty field where a separator stands.
Plain plainSplit(std::string_view line, bool commaSeparates) {
  Plain out;
  bool separated = false;
  std::vector<std::string_view> pieces;
  std::size_t start = 0;
  for (std::size_t i = 0; i <= line.size(); ++i) {
    if (i == line.size() || line[i] == ';' || (commaSeparates && line[i] == ',')) {
      pieces.push_back(line.substr(start, i - start));
      separated |= i < line.size();
      start = i + 1;
    }
  }
  for (const std::string_view piece : pieces) {
    bool any = false;
    for (std::size_t i = 0; i < piece.size();) {
      if (isBlank(piece[i])) {
        ++i;
        continue;
      }
      std::size_t end = i;
      while (end < piece.size() && !isBlank(piece[end])) ++end;
      out.fields.push_back(piece.substr(i, end - i));
      any = true;
      i = end;
    }
    if (!any && separated) {  // an empty cell, kept in its place
      if (out.empty == 0) out.empty = out.fields.size() + 1;
      out.fields.emplace_back();
    }
  }
  return out;
}

// The sign at `i`, moved past and added to `text`: "+", "-", or one of the
// characters that stand for a minus (U+2212, U+2010 to U+2013, U+FE63, U+FF0D).
void takeSign(std::string_view field, std::size_t& i, std::string& text) {
  static constexpr std::string_view kMinus[] = {"\u2212", "\u2010", "\u2011", "\u2012",
                                                "\u2013", "\uFE63", "\uFF0D"};
  if (i < field.size() && (field[i] == '+' || field[i] == '-')) {
    text += field[i++];
    return;
  }
  for (const std::string_view minus : kMinus) {
    if (field.substr(i).starts_with(minus)) {
      text += '-';
      i += minus.size();
      return;
    }
  }
}

// The field in the form strtod reads, when it is a plain decimal: sign,
// digits with at most one point (a comma unless commas separate), and an
// exponent letter with its sign and digits.
bool plainDecimal(std::string_view field, bool commaSeparates, std::string& text) {
  std::size_t i = 0, digits = 0;
  text.clear();
  takeSign(field, i, text);
  bool point = false;
  for (; i < field.size(); ++i) {
    const char c = field[i];
    if (isDigit(c)) {
      ++digits;
      text += c;
    } else if (!point && (c == '.' || (c == ',' && !commaSeparates))) {
      point = true;
      text += '.';
    } else {
      break;
    }
  }
  if (digits == 0) return false;
  if (i == field.size()) return true;
  if (std::string_view("eEdD").find(field[i]) == std::string_view::npos) return false;
  text += 'e';
  ++i;
  takeSign(field, i, text);
  const std::size_t first = i;
  for (; i < field.size() && isDigit(field[i]); ++i) text += field[i];
  return i > first && i == field.size();
}

void checkNumber(std::string_view field, bool commaSeparates) {
  double value = 0;
  const NumberError e = batch::readNumber(field, commaSeparates, value);
  std::string text;
  if (!plainDecimal(field, commaSeparates, text) || field.size() > batch::kMaxLine) {
    if (field.size() <= batch::kMaxLine) FUZZ_CHECK(e == NumberError::notNumber);
    return;
  }
  const double expected = std::strtod(text.c_str(), nullptr);
  if (std::isinf(expected)) {
    FUZZ_CHECK(e == NumberError::outOfRange);
    return;
  }
  FUZZ_CHECK(e == NumberError::none);
  FUZZ_CHECK(std::memcmp(&value, &expected, sizeof value) == 0);  // a zero's sign too
}

// The bytes of the UTF-8 character at `i`, 0 when none begins there (a
// stray byte, a character cut short, an overlong form, a surrogate, beyond
// U+10FFFF).
std::size_t utf8Length(std::string_view s, std::size_t i) {
  const auto c = static_cast<unsigned char>(s[i]);
  const std::size_t n = c < 0x80 ? 1 : c < 0xC0 ? 0 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : c < 0xF8 ? 4 : 0;
  if (n <= 1) return n;
  if (i + n > s.size()) return 0;
  char32_t cp = c & (0x7F >> n);
  for (std::size_t k = i + 1; k < i + n; ++k) {
    if ((static_cast<unsigned char>(s[k]) & 0xC0) != 0x80) return 0;
    cp = cp << 6 | (static_cast<unsigned char>(s[k]) & 0x3F);
  }
  constexpr char32_t kLeast[] = {0, 0, 0x80, 0x800, 0x10000};
  if (cp < kLeast[n] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
  return n;
}

bool isUtf8(std::string_view s) {
  for (std::size_t i = 0; i < s.size();) {
    const std::size_t n = utf8Length(s, i);
    if (n == 0) return false;
    i += n;
  }
  return true;
}

void checkQuote(std::string_view field) {
  const std::string q = batch::quote(field);
  FUZZ_CHECK(q.size() >= 2 && q.front() == '\'' && q.back() == '\'');
  std::string_view inside(q.data() + 1, q.size() - 2);
  if (field.size() > 40) {
    FUZZ_CHECK(inside.ends_with("..."));
    inside.remove_suffix(3);
  }
  FUZZ_CHECK(inside.size() <= 40);
  for (std::size_t i = 0; i < inside.size(); ++i) {
    const auto c = static_cast<unsigned char>(inside[i]);
    FUZZ_CHECK(c >= 32 && c != 127);
    if (c == 0xC2 && i + 1 < inside.size()) {  // U+0080 to U+009F
      const auto next = static_cast<unsigned char>(inside[i + 1]);
      FUZZ_CHECK(next < 0x80 || next >= 0xA0);
    }
  }
  FUZZ_CHECK(isUtf8(inside));
}

// Cells split with room for a few give the count, the first empty cell and
// the last filled one that room for all gives, and those it kept.
void checkCells(std::string_view line, char separator) {
  std::string scratch, roomy;  // unquoted cells point into them: their room never moves
  scratch.reserve(line.size());
  roomy.reserve(line.size());
  std::vector<std::string_view> all(line.size() + 1);
  const batch::Cells whole = batch::splitCells(line, separator, all, roomy);
  std::size_t filled = 0;
  for (std::size_t i = 0; i < whole.count; ++i)
    if (!all[i].empty()) filled = i + 1;
  FUZZ_CHECK(whole.filled == filled);
  std::string_view few[3];
  const batch::Cells split = batch::splitCells(line, separator, few, scratch);
  FUZZ_CHECK(split.count == whole.count && split.empty == whole.empty && split.filled == filled);
  for (std::size_t i = 0; i < std::min(std::size(few), whole.count); ++i) FUZZ_CHECK(few[i] == all[i]);
}

// Pieces that make up numbers more often than chance would.
std::string decimalish(fuzz::Input& in) {
  static constexpr std::string_view kPieces[] = {"0", "1", "5", "9", ".", ",", "+", "-", "e",
                                                 "E", "d", "D", ";", " ", "\t", "\u2212"};
  std::string out;
  const std::size_t n = in.below(64);
  for (std::size_t i = 0; i < n && !in.empty(); ++i) out += kPieces[in.below(std::size(kPieces))];
  return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::Input in(data, size);
  const std::uint8_t mode = in.byte();
  const bool commaSeparates = (mode & 1) != 0;
  const std::string line = (mode & 2) != 0 ? decimalish(in) : std::string(in.rest());
  if (line.find_first_of("\r\n") != std::string::npos) return 0;  // the line reader splits there

  std::string_view cells[16];
  const batch::Cells split = batch::splitFields(line, commaSeparates, cells);
  const Plain plain = plainSplit(line, commaSeparates);
  FUZZ_CHECK(split.count == plain.fields.size());
  FUZZ_CHECK(split.empty == plain.empty);
  for (std::size_t i = 0; i < plain.fields.size() && i < std::size(cells); ++i)
    FUZZ_CHECK(cells[i] == plain.fields[i]);

  for (const std::string_view field : plain.fields) checkNumber(field, commaSeparates);
  checkNumber(line, commaSeparates);
  checkQuote(line);
  checkCells(line, commaSeparates ? ',' : ';');
  return 0;
}
