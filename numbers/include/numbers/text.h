// Texts of the console: sequences of character codes 0-255 shown with the
// glyphs of code page 437, and their conversion to and from UTF-8.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace numbers {

// A text of character codes; each char holds one code 0-255 (as unsigned char).
using Text = std::string;

// The Unicode code point of the code page 437 glyph of `code` (0 shows as a blank).
char32_t cp437ToUnicode(std::uint8_t code);

// The code page 437 code whose glyph is `cp`, if there is one.
std::optional<std::uint8_t> unicodeToCp437(char32_t cp);

// The length in bytes of the UTF-8 character whose first byte is `lead`, by
// that byte alone: 1 for ASCII and for a byte that cannot start a character.
inline std::size_t utf8Length(unsigned char lead) {
  return lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
}

// Reads the UTF-8 character at `pos` of `utf8` and moves `pos` past it.
// Malformed bytes (a stray continuation byte, an overlong form, a surrogate,
// a character cut short) give nothing and `pos` moves on by one byte.
std::optional<char32_t> readUtf8(std::string_view utf8, std::size_t& pos);

// Whether `cp` stands for a minus sign: the minus sign U+2212, the hyphens
// and dashes U+2010 to U+2013, and the small and full-width hyphen-minus
// (U+FE63, U+FF0D). Text pasted from documents often holds one for "-".
inline bool standsForMinus(char32_t cp) {
  return cp == 0x2212 || (cp >= 0x2010 && cp <= 0x2013) || cp == 0xFE63 || cp == 0xFF0D;
}

// Converts a UTF-8 string to a Text; characters without a glyph in code page
// 437 are dropped. ASCII passes unchanged.
Text fromUtf8(std::string_view utf8);

// The UTF-8 form of a Text, every code drawn as its glyph (control codes too).
std::string toUtf8(std::string_view text);

namespace literals {
// "╔═══╗"_cp: a UTF-8 source literal as a Text of code page 437 codes.
inline Text operator""_cp(const char* utf8, std::size_t n) { return fromUtf8({utf8, n}); }
}  // namespace literals

}  // namespace numbers
