// The reader of compiled terminal descriptions under any bytes: it never reads
// outside the entry, whatever its header claims (huge or negative counts, a
// file cut short), and its answer agrees with a plain reading of the header.
// Half the inputs start with one of the two magic numbers, so that the fuzzer
// spends its time past the first check.
#include <cstring>
#include <memory>
#include <optional>
#include <string>

#include "terminfo.h"
#include "fuzz_input.h"

namespace {

long shortAt(const std::string& bytes, std::size_t at) {
  const long value = static_cast<unsigned char>(bytes[at]) | static_cast<unsigned char>(bytes[at + 1]) << 8;
  return value >= 0x8000 ? value - 0x10000 : value;
}

// The same answer worked out with wide signed numbers.
std::optional<bool> expected(const std::string& entry, int index) {
  const long size = static_cast<long>(entry.size());
  if (size < 12) return std::nullopt;
  if (shortAt(entry, 0) != 0432 && shortAt(entry, 0) != 01036) return std::nullopt;
  const long names = shortAt(entry, 2), flags = shortAt(entry, 4);
  if (names < 0 || flags < 0 || 12 + names + flags > size) return std::nullopt;
  if (index < 0 || index >= flags) return false;
  return entry[static_cast<std::size_t>(12 + names + index)] == 1;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::Input in(data, size);
  // Mostly near the flag the renderer asks for, sometimes anywhere a short reaches.
  const int index = in.below(2) ? in.below(64) - 2 : static_cast<std::int16_t>(in.byte() | in.byte() << 8);
  std::string entry;
  switch (in.below(3)) {
    case 0: entry = "\x1a\x01"; break;  // the legacy magic
    case 1: entry = "\x1e\x02"; break;  // the extended numbers' magic
    default: break;
  }
  entry += in.rest();
  // A copy on the heap of exactly the entry's size, so that AddressSanitizer
  // sees any read past it (a short string would sit inside a larger buffer).
  const std::unique_ptr<char[]> exact(new char[entry.size()]);
  std::memcpy(exact.get(), entry.data(), entry.size());
  const std::string_view view(exact.get(), entry.size());
  FUZZ_CHECK(terminal::terminfoFlag(view, index) == expected(entry, index));
  return 0;
}
