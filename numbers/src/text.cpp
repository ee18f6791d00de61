// Code page 437 glyphs and the UTF-8 form of texts.
#include "numbers/text.h"

#include <array>

namespace numbers {
namespace {

// The glyph of every code. Code 0 is drawn as a blank; 1-31 and 127 have the
// pictures of the PC character set rather than acting as controls.
constexpr std::array<char32_t, 256> kGlyphs = [] {
  std::array<char32_t, 256> g{};
  constexpr char32_t low[32] = {
      0x0020, 0x263A, 0x263B, 0x2665, 0x2666, 0x2663, 0x2660, 0x2022,
      0x25D8, 0x25CB, 0x25D9, 0x2642, 0x2640, 0x266A, 0x266B, 0x263C,
      0x25BA, 0x25C4, 0x2195, 0x203C, 0x00B6, 0x00A7, 0x25AC, 0x21A8,
      0x2191, 0x2193, 0x2192, 0x2190, 0x221F, 0x2194, 0x25B2, 0x25BC};
  constexpr char32_t high[128] = {
      0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7,
      0x00EA, 0x00EB, 0x00E8, 0x00EF, 0x00EE, 0x00EC, 0x00C4, 0x00C5,
      0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9,
      0x00FF, 0x00D6, 0x00DC, 0x00A2, 0x00A3, 0x00A5, 0x20A7, 0x0192,
      0x00E1, 0x00ED, 0x00F3, 0x00FA, 0x00F1, 0x00D1, 0x00AA, 0x00BA,
      0x00BF, 0x2310, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB,
      0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x2561, 0x2562, 0x2556,
      0x2555, 0x2563, 0x2551, 0x2557, 0x255D, 0x255C, 0x255B, 0x2510,
      0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F,
      0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x2567,
      0x2568, 0x2564, 0x2565, 0x2559, 0x2558, 0x2552, 0x2553, 0x256B,
      0x256A, 0x2518, 0x250C, 0x2588, 0x2584, 0x258C, 0x2590, 0x2580,
      0x03B1, 0x00DF, 0x0393, 0x03C0, 0x03A3, 0x03C3, 0x00B5, 0x03C4,
      0x03A6, 0x0398, 0x03A9, 0x03B4, 0x221E, 0x03C6, 0x03B5, 0x2229,
      0x2261, 0x00B1, 0x2265, 0x2264, 0x2320, 0x2321, 0x00F7, 0x2248,
      0x00B0, 0x2219, 0x00B7, 0x221A, 0x207F, 0x00B2, 0x25A0, 0x00A0};
  for (int c = 0; c < 32; ++c) g[c] = low[c];
  for (int c = 32; c < 127; ++c) g[c] = static_cast<char32_t>(c);
  g[127] = 0x2302;
  for (int c = 128; c < 256; ++c) g[c] = high[c - 128];
  return g;
}();

void appendUtf8(std::string& out, char32_t cp) {
  auto put = [&](char32_t v) { out.push_back(static_cast<char>(v)); };
  if (cp < 0x80) {
    put(cp);
  } else if (cp < 0x800) {
    put(0xC0 | (cp >> 6));
    put(0x80 | (cp & 0x3F));
  } else {
    put(0xE0 | (cp >> 12));
    put(0x80 | ((cp >> 6) & 0x3F));
    put(0x80 | (cp & 0x3F));
  }
}

}  // namespace

std::optional<char32_t> readUtf8(std::string_view s, std::size_t& pos) {
  auto lead = static_cast<unsigned char>(s[pos++]);
  if (lead < 0x80) return lead;
  const int more = static_cast<int>(utf8Length(lead)) - 1;
  if (more == 0 || lead > 0xF4) return std::nullopt;
  char32_t cp = lead & (0x3F >> more);
  std::size_t p = pos;
  for (int k = 0; k < more; ++k, ++p) {
    if (p >= s.size() || (static_cast<unsigned char>(s[p]) & 0xC0) != 0x80) return std::nullopt;
    cp = (cp << 6) | (static_cast<unsigned char>(s[p]) & 0x3F);
  }
  constexpr char32_t kMin[4] = {0, 0x80, 0x800, 0x10000};
  if (cp < kMin[more] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return std::nullopt;
  pos = p;
  return cp;
}

char32_t cp437ToUnicode(std::uint8_t code) { return kGlyphs[code]; }

// ASCII, controls included, is its own code; the blank is 32, never 0.
std::optional<std::uint8_t> unicodeToCp437(char32_t cp) {
  if (cp < 0x80) return static_cast<std::uint8_t>(cp);
  for (int c = 1; c < 256; ++c)
    if (kGlyphs[c] == cp) return static_cast<std::uint8_t>(c);
  return std::nullopt;
}

Text fromUtf8(std::string_view utf8) {
  Text out;
  for (std::size_t pos = 0; pos < utf8.size();) {
    auto cp = readUtf8(utf8, pos);
    if (!cp) continue;
    if (auto code = unicodeToCp437(*cp)) out.push_back(static_cast<char>(*code));
  }
  return out;
}

std::string toUtf8(std::string_view text) {
  std::string out;
  for (char c : text) appendUtf8(out, kGlyphs[static_cast<unsigned char>(c)]);
  return out;
}

}  // namespace numbers
