// The line reader of batch use, for any input (long runs of one byte spelled
// short, so that lines past 4096 bytes and the 64 KiB buffer come up): it
// gives the lines a plain split at line feeds gives, in order and as many,
// a byte-order mark at the start left out; a line longer than 4096 bytes (a
// carriage return before its line feed not counted) as tooLong, the others
// byte for byte; then the end.
#include <sys/mman.h>
#include <unistd.h>

#include <memory>
#include <string>
#include <vector>

#include "batch_io.h"
#include "fuzz_input.h"

namespace {

using console::batch::LineReader;

constexpr std::size_t kLongest = 300000;  // the input, spelled out

// Bytes as they are, but 0xFF, BYTE, COUNT: BYTE repeated COUNT * 97 times.
std::string spelledOut(fuzz::Input& in) {
  std::string out;
  while (!in.empty() && out.size() < kLongest) {
    const char c = static_cast<char>(in.byte());
    if (static_cast<unsigned char>(c) != 0xFF) {
      out += c;
      continue;
    }
    const char repeated = static_cast<char>(in.byte());
    out.append(std::size_t{in.byte()} * 97, repeated);
  }
  return out;
}

struct Line {
  LineReader::Outcome outcome;
  std::string_view text;
};

std::vector<Line> plainLines(std::string_view input) {
  if (input.starts_with("\xEF\xBB\xBF")) input.remove_prefix(3);
  std::vector<Line> out;
  while (!input.empty()) {
    const std::size_t lf = input.find('\n');
    const std::string_view text = input.substr(0, lf);
    const std::size_t length = text.size() - (text.ends_with('\r') ? 1 : 0);
    out.push_back({length > console::batch::kMaxLine ? LineReader::tooLong : LineReader::line, text});
    input.remove_prefix(lf == std::string_view::npos ? input.size() : lf + 1);
  }
  return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::Input in(data, size);
  const std::string input = spelledOut(in);
  const int fd = memfd_create("lines", MFD_CLOEXEC);
  FUZZ_CHECK(fd >= 0);
  FUZZ_CHECK(write(fd, input.data(), input.size()) == static_cast<ssize_t>(input.size()));
  FUZZ_CHECK(lseek(fd, 0, SEEK_SET) == 0);

  const auto reader = std::make_unique<LineReader>(fd, nullptr, nullptr);
  for (const Line& expected : plainLines(input)) {
    std::string_view text;
    const LineReader::Outcome outcome = reader->next(text);
    FUZZ_CHECK(outcome == expected.outcome);
    if (outcome == LineReader::line) FUZZ_CHECK(text == expected.text);
  }
  std::string_view text;
  FUZZ_CHECK(reader->next(text) == LineReader::end);
  FUZZ_CHECK(reader->next(text) == LineReader::end);
  close(fd);
  return 0;
}
