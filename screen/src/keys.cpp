// Terminal bytes to key texts: the bytes are framed here (plain bytes, UTF-8
// characters, Esc, Alt with a key, escape sequences, strings) and each
// sequence's key is read by keysequence.cpp. What a terminal sends that is no
// key (mouse reports, paste markers, strings, answers to queries) is dropped
// whole rather than typed as characters.
#include "screen/keys.h"

#include "keycodes.h"
#include "keysequence.h"

namespace console {

using numbers::Text;
using numbers::readUtf8;
using numbers::standsForMinus;
using numbers::unicodeToCp437;
using numbers::utf8Length;

namespace {

using Skip = KeyDecoder::Skip;

constexpr char kEsc = 27, kBel = 7;

// A control sequence longer than this is no key; it is dropped, however many
// reads it takes to arrive.
constexpr std::size_t kLongestSequence = 32;

// One decoded step: `used` bytes were read (0: more bytes are needed) and
// gave `key`, which is empty when they make no key; `then` says what the
// bytes that follow belong to.
struct Step {
  std::size_t used = 0;
  Text key;
  Skip then = Skip::none;
};

// How the bytes at hand are read.
struct Context {
  bool more;           // more bytes may follow (false at a flush)
  bool fresh;          // the first byte came in the same read as those after it
  bool terminal;       // the bytes come from a terminal, not a script
  int modifiers = 0;   // Alt, from an Esc sent before a key's sequence
};

// An unfinished sequence: wait for its rest, or drop it when none will come.
Step waitOrDrop(std::string_view s, const Context& c) {
  return c.more ? Step{} : Step{s.size(), {}};
}

bool allDigits(std::string_view s) {
  for (char d : s)
    if (d < '0' || d > '9') return false;
  return !s.empty();
}

// Where the final byte of a sequence whose parameters start at `from` is:
// s.size() when the sequence goes on past the bytes at hand.
std::size_t finalAt(std::string_view s, std::size_t from) {
  std::size_t i = from;
  for (; i < s.size() && s[i] >= 0x20 && s[i] <= 0x3F; ++i)
    if (s[i] == '$' && allDigits(s.substr(from, i - from))) break;  // rxvt's Shift
  return i;
}

// ESC [ or ESC O, then parameter and intermediate bytes, then a final byte.
Step sequence(std::string_view s, const Context& c) {
  const std::size_t i = finalAt(s, 2);
  if (i == s.size()) {
    if (i > kLongestSequence) return {i, {}, Skip::sequence};
    return waitOrDrop(s, c);
  }
  const char final = s[i];
  if (final != '$' && (final < 0x40 || final > 0x7E)) return {i, {}};  // broken off
  if (i > kLongestSequence) return {i + 1, {}};
  const std::string_view params = s.substr(2, i - 2);
  return {i + 1, s[1] == 'O' ? keysequence::ss3Key(params, final, c.modifiers)
                                 : keysequence::csiKey(params, final, c.modifiers)};
}

Step csi(std::string_view s, const Context& c) {
  if (s[2] == '[') {  // the Linux console's F1-F5
    if (s.size() < 4) return waitOrDrop(s, c);
    if (s[3] >= 'A' && s[3] <= 'E') return {4, keysequence::linuxFunctionKey(s[3], c.modifiers)};
    return s[3] >= 0x40 && s[3] <= 0x7E ? Step{4, {}} : Step{3, {}};
  }
  if (s[2] == 'M') {  // an X10 mouse report: button, column and row follow
    if (s.size() < 6) return waitOrDrop(s, c);
    return {6, {}};
  }
  return sequence(s, c);
}

// OSC, DCS, SOS, PM and APC: strings a terminal sends, never keys.
bool opensString(char b) { return b == ']' || b == 'P' || b == 'X' || b == '^' || b == '_'; }

Step decodeKey(std::string_view s, const Context& c);

// Esc and the key after it, sent together: Alt with that key. A key that
// has no Alt code of its own comes alone.
Step altWith(std::string_view s, const Context& c) {
  Step step;
  if (s[1] == kEsc) {  // Esc before a key's sequence
    Context inner = c;
    inner.fresh = false;
    inner.modifiers |= keycodes::kAlt;
    step = decodeKey(s.substr(1), inner);
    if (step.key == Text(1, kEsc)) step.key = keycodes::alt(kEsc);
  } else {
    const Text code = keycodes::alt(s[1]);
    if (!code.empty()) return {2, code};
    step = decodeKey(s.substr(1), c);
  }
  if (step.used != 0) ++step.used;
  return step;
}

// Esc, Alt with a key, an escape sequence or the start of a string.
Step escape(std::string_view s, const Context& c) {
  if (s.size() < 2) return c.more ? Step{} : Step{1, Text(1, kEsc)};
  const char b = s[1];
  const bool string = c.terminal && opensString(b);
  if ((b == '[' || b == 'O' || string) && s.size() == 2 && c.more) return {};
  if (b == '[' && s.size() > 2 && s[2] >= 0x20 && s[2] <= 0x7E) return csi(s, c);
  if (b == 'O' && s.size() > 2 && s[2] >= 0x30 && s[2] <= 0x7E) return sequence(s, c);
  if (string && s.size() > 2) return {2, {}, Skip::string};
  if (c.terminal && c.fresh) return altWith(s, c);
  return {1, Text(1, kEsc)};
}

// A character of several UTF-8 bytes: its code page 437 code, or "-" for a
// character that stands for a minus sign, or kNoGlyphKey. The glyphs of the
// control codes (♪ is 13, ◘ is 8) give kNoGlyphKey too: typed or pasted,
// they would act as Enter, Backspace and the like. Malformed bytes give nothing.
Step utf8Character(std::string_view s, const Context& c) {
  auto lead = static_cast<unsigned char>(s[0]);
  const std::size_t length = utf8Length(lead);
  if (length == 1) return {1, {}};
  for (std::size_t k = 1; k < length; ++k) {
    if (k >= s.size()) return c.more ? Step{} : Step{1, {}};
    if ((static_cast<unsigned char>(s[k]) & 0xC0) != 0x80) return {1, {}};
  }
  std::size_t end = 0;
  const std::optional<char32_t> cp = readUtf8(s.substr(0, length), end);
  if (!cp) return {length, {}};
  if (standsForMinus(*cp)) return {length, "-"};
  const std::optional<std::uint8_t> code = unicodeToCp437(*cp);
  if (!code || *code < 32 || *code == 127) return {length, kNoGlyphKey};
  return {length, Text(1, static_cast<char>(*code))};
}

Step plainByte(char c) {
  switch (c) {
    case '\0': return {1, {}};
    case '\r': case '\n': return {1, "\r"};
    case 8: case 127: return {1, "\b"};
    default: return {1, Text(1, c)};
  }
}

Step decodeKey(std::string_view s, const Context& c) {
  if (s[0] == kEsc) return escape(s, c);
  if (static_cast<unsigned char>(s[0]) >= 0x80) return utf8Character(s, c);
  return plainByte(s[0]);
}

// Bytes dropped while skipping: how many, and whether what was skipped ended.
struct Skipped {
  std::size_t used;
  bool ended;
};

// A control sequence goes on with parameter and intermediate bytes up to
// its final byte; any other byte ends it and is read as a key.
Skipped skipSequence(std::string_view s) {
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (s[i] >= 0x20 && s[i] <= 0x3F) continue;
    return {s[i] >= 0x40 && s[i] <= 0x7E ? i + 1 : i, true};
  }
  return {s.size(), false};
}

// A string ends at BEL or ST (Esc \). Another Esc, or a control code that
// cannot be part of its text, ends it too and is read as a key.
Skipped skipString(std::string_view s, bool more) {
  for (std::size_t i = 0; i < s.size(); ++i) {
    const auto b = static_cast<unsigned char>(s[i]);
    if (b == kBel) return {i + 1, true};
    if (b == kEsc) {
      if (i + 1 == s.size()) return more ? Skipped{i, false} : Skipped{i + 1, true};
      return {s[i + 1] == '\\' ? i + 2 : i, true};
    }
    if (b == 0x7F || (b < 0x20 && b != '\t')) return {i, true};
  }
  return {s.size(), false};
}

}  // namespace

void KeyDecoder::decodeBuffer(bool more, std::vector<Text>& keys) {
  std::size_t i = 0;
  while (i < buffer_.size()) {
    const std::string_view rest = std::string_view(buffer_).substr(i);
    if (skip_ != Skip::none) {
      const Skipped s = skip_ == Skip::sequence ? skipSequence(rest) : skipString(rest, more);
      i += s.used;
      if (!s.ended) break;  // all dropped, or an Esc waits for the byte after it
      skip_ = Skip::none;
      continue;
    }
    if (rest[0] == '\n' && afterCr_) {
      afterCr_ = false;
      ++i;
      continue;
    }
    const Step step = decodeKey(rest, {more, i >= fresh_, origin_ == KeyOrigin::terminal});
    if (step.used == 0) break;
    afterCr_ = rest[0] == '\r';
    if (!step.key.empty()) keys.push_back(step.key);
    i += step.used;
    skip_ = step.then;
  }
  buffer_.erase(0, i);
  fresh_ = fresh_ > i ? fresh_ - i : 0;
}

void KeyDecoder::feed(std::string_view bytes, std::vector<Text>& keys) {
  fresh_ = buffer_.size();  // the bytes before these came earlier
  buffer_.append(bytes);
  decodeBuffer(true, keys);
}

// What waits after a feed is one unfinished key. It has begun a sequence
// when more than its opening Esc and "[" or "O" have come (an Esc before
// them is Alt with the sequence's key).
bool KeyDecoder::sequenceBegun() const {
  std::string_view s = buffer_;
  if (s.size() >= 2 && s[0] == kEsc && s[1] == kEsc) s.remove_prefix(1);
  return s.size() >= 3 && s[0] == kEsc && (s[1] == '[' || s[1] == 'O');
}

// While a string is dropped, all that can wait is an Esc that may begin its
// end (Esc \): it waits however late, like a begun sequence.
bool KeyDecoder::pending() const {
  return !buffer_.empty() && skip_ == Skip::none && !sequenceBegun();
}

void KeyDecoder::flush(std::vector<Text>& keys) {
  if (!pending()) return;
  decodeBuffer(false, keys);
  buffer_.clear();
  fresh_ = 0;
}

void KeyDecoder::finish(std::vector<Text>& keys) {
  decodeBuffer(false, keys);
  buffer_.clear();
  fresh_ = 0;
  skip_ = Skip::none;
}

}  // namespace console
