// Terminal bytes to key texts.
//
// Keys without a character arrive as escape sequences: CSI (ESC [ params
// final), SS3 (ESC O final) and the Linux console's ESC [ [ letter. Modifier
// parameters (ESC [ 1 ; 5 A) are ignored, so Ctrl+Up is Up. Sequences we do
// not know are dropped whole rather than typed as characters.
#include "console/keys.h"

namespace console {
namespace {

constexpr char kEsc = 27;

Text scanKey(char code) { return Text{'\0', code}; }

// The number of the first parameter of a sequence, 1 when it has none.
int firstParameter(std::string_view params) {
  int n = 0;
  std::size_t i = 0;
  for (; i < params.size() && params[i] >= '0' && params[i] <= '9' && n < 1000; ++i)
    n = n * 10 + (params[i] - '0');
  return i == 0 ? 1 : n;
}

// ESC [ n ~ of the VT220 keypad and function keys.
Text tildeKey(int n) {
  switch (n) {
    case 1: case 7: return scanKey(scan::kHome);
    case 2: return scanKey(scan::kInsert);
    case 3: return scanKey(scan::kDelete);
    case 4: case 8: return scanKey(scan::kEnd);
    case 5: return scanKey(scan::kPageUp);
    case 6: return scanKey(scan::kPageDown);
    case 11: case 12: case 13: case 14: case 15:
      return scanKey(static_cast<char>(scan::kF1 + n - 11));
    case 17: case 18: case 19: case 20: case 21:
      return scanKey(static_cast<char>(scan::kF1 + 5 + n - 17));
    case 23: return scanKey(scan::kF11);
    case 24: return scanKey(scan::kF12);
    default: return {};
  }
}

// The final letter shared by CSI and SS3: arrows, Home, End, F1-F4.
Text letterKey(char final) {
  switch (final) {
    case 'A': return scanKey(scan::kUp);
    case 'B': return scanKey(scan::kDown);
    case 'C': return scanKey(scan::kRight);
    case 'D': return scanKey(scan::kLeft);
    case 'H': return scanKey(scan::kHome);
    case 'F': return scanKey(scan::kEnd);
    case 'P': case 'Q': case 'R': case 'S':
      return scanKey(static_cast<char>(scan::kF1 + final - 'P'));
    default: return {};
  }
}

// The PC scan codes of Alt with a letter, A to Z.
constexpr char kAltScan[26] = {30, 48, 46, 32, 18, 33, 34, 35, 23, 36, 37, 38, 50,
                               49, 24, 25, 16, 19, 31, 20, 22, 47, 17, 45, 21, 44};

bool isLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

Text altKey(char letter) {
  int i = letter >= 'a' ? letter - 'a' : letter - 'A';
  return scanKey(kAltScan[i]);
}

// One decoded step: `used` bytes were read (0: more bytes are needed) and
// gave `key`, which is empty when they make no key.
struct Step {
  std::size_t used = 0;
  Text key;
};

constexpr std::size_t kLongestSequence = 32;

// ESC [ or ESC O, then parameter and intermediate bytes, then a final byte.
Step sequence(std::string_view s) {
  if (s[1] == '[' && s.size() >= 3 && s[2] == '[') {  // Linux console F1-F5
    if (s.size() < 4) return {};
    if (s[3] >= 'A' && s[3] <= 'E') return {4, scanKey(static_cast<char>(scan::kF1 + s[3] - 'A'))};
    return {3, {}};
  }
  std::size_t i = 2;
  while (i < s.size() && s[i] >= 0x20 && s[i] <= 0x3F) ++i;
  if (i == s.size()) return {i > kLongestSequence ? i : 0, {}};
  char final = s[i];
  if (final < 0x40 || final > 0x7E) return {i, {}};  // broken off: drop what came
  std::string_view params = s.substr(2, i - 2);
  Text key = final == '~' || final == '^' ? tildeKey(firstParameter(params)) : letterKey(final);
  return {i + 1, key};
}

// A byte after ESC that can follow "ESC O" in a sequence.
bool continuesSs3(char c) { return c >= 0x30 && c <= 0x7E; }

// Esc, Alt+letter or an escape sequence. `fresh`: the Esc came with the
// bytes after it, so Esc and a letter are Alt+letter, not two keys.
Step escape(std::string_view s, bool fresh) {
  if (s.size() < 2) return {};
  if (s[1] == '[') return sequence(s);
  if (s[1] == 'O') {
    if (s.size() < 3) return {};
    if (continuesSs3(s[2])) return sequence(s);
  }
  if (fresh && isLetter(s[1])) return {2, altKey(s[1])};
  return {1, Text(1, kEsc)};
}

// A character of several UTF-8 bytes: its code page 437 code, if it has one.
Step utf8Character(std::string_view s) {
  auto lead = static_cast<unsigned char>(s[0]);
  const std::size_t length = utf8Length(lead);
  if (length == 1) return {1, {}};
  for (std::size_t k = 1; k < length; ++k) {
    if (k >= s.size()) return {};
    if ((static_cast<unsigned char>(s[k]) & 0xC0) != 0x80) return {1, {}};
  }
  return {length, fromUtf8(s.substr(0, length))};
}

Step plainByte(char c) {
  switch (c) {
    case '\0': return {1, {}};
    case '\r': case '\n': return {1, "\r"};
    case 8: case 127: return {1, "\b"};
    default: return {1, Text(1, c)};
  }
}

Step decode(std::string_view s, bool fresh) {
  if (s[0] == kEsc) return escape(s, fresh);
  if (static_cast<unsigned char>(s[0]) >= 0x80) return utf8Character(s);
  return plainByte(s[0]);
}

}  // namespace

void KeyDecoder::feed(std::string_view bytes, std::vector<Text>& keys) {
  const std::size_t fresh = buffer_.size();  // bytes before this came earlier
  buffer_.append(bytes);
  std::size_t i = 0;
  while (i < buffer_.size()) {
    char c = buffer_[i];
    if (c == '\n' && afterCr_) {
      afterCr_ = false;
      ++i;
      continue;
    }
    Step step = decode(std::string_view(buffer_).substr(i), i >= fresh);
    if (step.used == 0) break;
    afterCr_ = c == '\r';
    if (!step.key.empty()) keys.push_back(step.key);
    i += step.used;
  }
  buffer_.erase(0, i);
}

void KeyDecoder::flush(std::vector<Text>& keys) {
  if (buffer_.size() == 1 && buffer_[0] == kEsc) keys.push_back(Text(1, kEsc));
  buffer_.clear();
}

}  // namespace console
