// The key decoder under any bytes cut into any pieces: it never crashes, every
// key is one character code, code 0 and a scan code, or the key of a
// character without a glyph, and plain typing (no Esc, no bytes above 127)
// comes out key for key whatever the cut. Half the
// inputs are plain typing mixed with what a terminal sends of its own accord
// (over-long control sequences, strings, mouse reports, paste markers): only
// the typing comes out, whatever the cut.
#include <string>
#include <vector>

#include "screen/keys.h"
#include "fuzz_input.h"

namespace {

using numbers::Text;

// The scan codes of the PC keyboard that follow code 0.
bool knownScanCode(unsigned char code) {
  return code == 1 || (code >= 14 && code <= 53) || (code >= 59 && code <= 68) ||
         (code >= 71 && code <= 113) || (code >= 115 && code <= 165);
}

void checkKey(const Text& key) {
  FUZZ_CHECK(key.size() == 1 || key.size() == 2);
  if (key.size() == 2) {
    FUZZ_CHECK(key[0] == '\0');
    FUZZ_CHECK(key == console::kNoGlyphKey || knownScanCode(static_cast<unsigned char>(key[1])));
  } else {
    FUZZ_CHECK(key[0] != '\0');  // code 0 alone is no key
    FUZZ_CHECK(key[0] != '\n' && key[0] != '\x7f');  // Enter is 13, Backspace 8
  }
}

// What plain typing must give: LF and CR LF are Enter, DEL is Backspace, NUL is nothing.
std::vector<Text> plainKeys(std::string_view bytes) {
  std::vector<Text> keys;
  bool afterCr = false;
  for (char c : bytes) {
    const bool lfAfterCr = c == '\n' && afterCr;
    afterCr = c == '\r';
    if (lfAfterCr || c == '\0') continue;
    keys.push_back(c == '\n' ? "\r" : c == '\x7f' ? "\b" : Text(1, c));
  }
  return keys;
}

bool plain(std::string_view bytes) {
  for (char c : bytes)
    if (c == '\x1b' || static_cast<unsigned char>(c) >= 0x80) return false;
  return true;
}

// Printable ASCII from any byte.
char printable(std::uint8_t b) { return static_cast<char>(0x20 + b % 95); }

// Something a terminal sends that is no key, its bytes taken from `in`.
std::string noise(fuzz::Input& in) {
  std::string s;
  switch (in.below(5)) {
    case 0: {  // a control sequence too long to be a key
      s = "\x1b[";
      const int n = 31 + in.below(200) * 3;
      for (int i = 0; i < n; ++i) s += "0123456789;:<=>?"[in.below(16)];
      s += static_cast<char>(0x40 + in.below(63));
      break;
    }
    case 1: {  // OSC, DCS, SOS, PM or APC, ended by BEL or ST
      s = std::string("\x1b") + "]PX^_"[in.below(5)];
      const int n = in.below(250);
      for (int i = 0; i < n; ++i) s += printable(in.byte());
      s += in.below(2) ? "\x07" : "\x1b\\";
      break;
    }
    case 2:  // X10 mouse report
      s = "\x1b[M";
      for (int i = 0; i < 3; ++i) s += static_cast<char>(0x20 + in.below(224));
      break;
    case 3:  // SGR mouse report
      s = "\x1b[<" + std::to_string(in.byte()) + ";" + std::to_string(in.byte() * 3) + ";" +
          std::to_string(in.byte()) + (in.below(2) ? "M" : "m");
      break;
    default:  // a paste marker
      s = in.below(2) ? "\x1b[200~" : "\x1b[201~";
      break;
  }
  return s;
}

// Plain typing with noise between: the bytes, and the typing alone.
void mixed(fuzz::Input& in, std::string& bytes, std::string& typing) {
  const int parts = in.below(6) + 1;
  for (int p = 0; p < parts; ++p) {
    const int n = in.below(8);
    std::string typed;
    for (int i = 0; i < n; ++i) typed += printable(in.byte());
    bytes += typed + noise(in);
    typing += typed;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::Input in(data, size);
  const bool withNoise = in.below(2) == 1;
  const int pieces = in.below(16) + 1;
  std::vector<std::size_t> cuts;
  for (int i = 1; i < pieces; ++i) cuts.push_back(in.byte());
  std::string bytes, typing;
  if (withNoise) {
    mixed(in, bytes, typing);
  } else {
    bytes = in.rest();
  }

  console::KeyDecoder decoder;
  std::vector<Text> keys;
  std::size_t pos = 0;
  const std::string_view all(bytes);
  for (std::size_t cut : cuts) {
    const std::size_t n = cut < all.size() - pos ? cut : all.size() - pos;
    decoder.feed(all.substr(pos, n), keys);
    pos += n;
  }
  decoder.feed(all.substr(pos), keys);
  decoder.flush(keys);
  FUZZ_CHECK(!decoder.pending());
  decoder.finish(keys);
  FUZZ_CHECK(!decoder.pending());

  for (const Text& key : keys) checkKey(key);
  if (withNoise) FUZZ_CHECK(keys == plainKeys(typing));
  if (!withNoise && plain(bytes)) FUZZ_CHECK(keys == plainKeys(bytes));
  return 0;
}
