// Decoding of the bytes a terminal sends into key texts: one character code,
// or code 0 followed by the PC scan code for keys without a character.
#pragma once

#include <string_view>
#include <vector>

#include "console/text.h"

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

class KeyDecoder {
 public:
  // Decodes `bytes`; complete keys are appended to `keys`. An Esc or a
  // sequence cut short stays pending until more bytes or flush().
  void feed(std::string_view bytes, std::vector<Text>& keys);
  // No byte followed in time (or the input ended): a pending Esc becomes the
  // Esc key; an unfinished sequence is dropped or read as far as it goes.
  void flush(std::vector<Text>& keys);
  // Whether bytes are waiting for the rest of a sequence.
  bool pending() const { return !buffer_.empty(); }

 private:
  std::string buffer_;
  bool afterCr_ = false;  // CR LF is one Enter
};

}  // namespace console
