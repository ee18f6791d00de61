// The key decoder under any bytes cut into any pieces: it never crashes, every
// key is one character code or code 0 and a scan code, and plain typing (no
// Esc, no bytes above 127) comes out key for key whatever the cut.
#include <set>
#include <string>
#include <vector>

#include "console/keys.h"
#include "fuzz_input.h"

namespace {

using console::Text;

bool knownScanCode(unsigned char code) {
  namespace s = console::scan;
  static const std::set<unsigned char> codes = [] {
    std::set<unsigned char> c;
    for (int f = s::kF1; f <= s::kF10; ++f) c.insert(static_cast<unsigned char>(f));
    for (char k : {s::kF11, s::kF12, s::kHome, s::kUp, s::kPageUp, s::kLeft, s::kRight, s::kEnd,
                   s::kDown, s::kPageDown, s::kInsert, s::kDelete})
      c.insert(static_cast<unsigned char>(k));
    for (int alt = 16; alt <= 50; ++alt) c.insert(static_cast<unsigned char>(alt));  // Alt+letter
    return c;
  }();
  return codes.count(code) != 0;
}

void checkKey(const Text& key) {
  FUZZ_CHECK(key.size() == 1 || key.size() == 2);
  if (key.size() == 2) {
    FUZZ_CHECK(key[0] == '\0');
    FUZZ_CHECK(knownScanCode(static_cast<unsigned char>(key[1])));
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

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::Input in(data, size);
  const int pieces = in.below(16) + 1;
  std::vector<std::size_t> cuts;
  for (int i = 1; i < pieces; ++i) cuts.push_back(in.byte());
  const std::string_view bytes = in.rest();

  console::KeyDecoder decoder;
  std::vector<Text> keys;
  std::size_t pos = 0;
  for (std::size_t cut : cuts) {
    const std::size_t n = cut < bytes.size() - pos ? cut : bytes.size() - pos;
    decoder.feed(bytes.substr(pos, n), keys);
    pos += n;
  }
  decoder.feed(bytes.substr(pos), keys);
  decoder.flush(keys);
  FUZZ_CHECK(!decoder.pending());

  for (const Text& key : keys) checkKey(key);
  if (plain(bytes)) FUZZ_CHECK(keys == plainKeys(bytes));
  return 0;
}
