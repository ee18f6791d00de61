// The line reader of batch use, for any input (long runs of one byte spelled
// short, so that lines past 4096 bytes and the 64 KiB buffer come up): it
// gives the lines a plain split at line ends (a line feed, a carriage return
// and a line feed, a carriage return alone) gives, in order and as many, each
// with its end (a last line without one: the end before it, "\n" at first),
// a byte-order mark at the start left out; a line longer than 4096 bytes as
// tooLong, the others byte for byte; then the end.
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
  std::string_view text, ending;
};

std::vector<Line> plainLines(std::string_view input) {
  if (input.starts_with("\xEF\xBB\xBF")) input.remove_prefix(3);
  std::vector<Line> out;
  std::string_view ending = "\n";
  while (!input.empty()) {
    const std::size_t at = input.find_first_of("\r\n");
    const std::string_view text = input.substr(0, at);
    if (at != std::string_view::npos)
      ending = input.substr(at).starts_with("\r\n") ? "\r\n" : input.substr(at, 1);
    out.push_back({text.size() > console::batch::kMaxLine ? LineReader::tooLong : LineReader::line, text,
                   ending});
    input.remove_prefix(at == std::string_view::npos ? input.size() : at + ending.size());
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
    std::string_view text, ending;
    const LineReader::Outcome outcome = reader->next(text, ending);
    FUZZ_CHECK(outcome == expected.outcome);
    FUZZ_CHECK(ending == expected.ending);
    if (outcome == LineReader::line) FUZZ_CHECK(text == expected.text);
  }
  std::string_view text, ending;
  FUZZ_CHECK(reader->next(text, ending) == LineReader::end);
  FUZZ_CHECK(reader->next(text, ending) == LineReader::end);
  close(fd);
  return 0;
}
