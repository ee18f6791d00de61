// Decoding of the bytes a terminal sends into key texts: one character code,
// or code 0 followed by the PC scan code for keys without a character.
#pragma once

#include <string_view>
#include <vector>

#include "numbers/text.h"

namespace console {

// Scan codes of the keys without a character.
namespace scan {
inline constexpr char kF1 = 59, kF10 = 68, kF11 = static_cast<char>(133),
                      kF12 = static_cast<char>(134);
inline constexpr char kHome = 71, kUp = 72, kPageUp = 73, kLeft = 75, kRight = 77, kEnd = 79,
                      kDown = 80, kPageDown = 81, kInsert = 82, kDelete = 83;
}  // namespace scan

// Key texts of the break key and of the suspend key as the decoder gives them.
inline constexpr char kBreakCode = 3;     // Ctrl+C
inline constexpr char kSuspendCode = 26;  // Ctrl+Z

// The key text of a character typed that has no code here: one without a
// glyph in code page 437, or with the glyph of a control code (it would act
// as that code). Code 0 with scan code 0, which no key has; line input
// beeps at it, menus ignore it like any key they do not list.
inline const numbers::Text kNoGlyphKey{'\0', '\0'};

// Where the bytes come from. From a terminal, an Esc sent together with a key
// is Alt with that key, and the strings a terminal sends of its own accord
// (OSC, DCS, APC, PM, SOS) are dropped. From a script, Esc is always Esc,
// except that Esc [ and Esc O begin a key's sequence as from a terminal.
enum class KeyOrigin { terminal, script };

class KeyDecoder {
 public:
  explicit KeyDecoder(KeyOrigin origin = KeyOrigin::terminal) : origin_(origin) {}

  // Decodes `bytes`; complete keys are appended to `keys`. An Esc or a
  // sequence cut short waits for more bytes; a sequence or string being
  // dropped goes on being dropped in the bytes that follow.
  void feed(std::string_view bytes, std::vector<numbers::Text>& keys);
  // No byte followed in time: a waiting Esc becomes the Esc key, an Esc with
  // one byte after it Alt with that byte's key. A sequence that has begun
  // (Esc, "[" or "O" and more) waits for its final byte however late it
  // comes, as a string being dropped waits for its end: a terminal's report
  // cut in two is dropped whole rather than typed.
  void flush(std::vector<numbers::Text>& keys);
  // The input has ended: whatever waits is read as far as it goes or dropped.
  void finish(std::vector<numbers::Text>& keys);
  // Whether flush() would decide something: bytes wait for a moment more.
  bool pending() const;

  // What is being dropped across reads: a control sequence too long to be a
  // key, up to its final byte, or a string, up to BEL or ST (Esc \).
  enum class Skip { none, sequence, string };

 private:
  void decodeBuffer(bool more, std::vector<numbers::Text>& keys);
  bool sequenceBegun() const;

  KeyOrigin origin_;
  std::string buffer_;     // bytes of a key not yet complete
  std::size_t fresh_ = 0;  // where in buffer_ the bytes of the last read begin
  Skip skip_ = Skip::none;
  bool afterCr_ = false;  // CR LF is one Enter
};

}  // namespace console
