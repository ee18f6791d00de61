// The line reader of batch use, for any input (long runs of one byte spelled
// short, so that lines past 4096 bytes and the 64 KiB buffer come up): it
// gives the lines a plain split at line ends (a line feed, a carriage return
// and a line feed, a carriage return alone) gives, in order and as many, each
// with its end (a last line without one: the end before it, "\n" at first),
// a byte-order mark at the start left out; a line longer than 4096 bytes as
// tooLong, the others byte for byte; then the end. With or without a
// separator (quoted cells), the lines it passes on as they stand in the
// input, cut into blocks of a few lines with each too long line standing as
// its first 4097 bytes, read again from memory, give the same lines (as -j
// does).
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

// The lines a reader gives, to its end.
struct Read {
  LineReader::Outcome outcome;
  std::string text;
  std::string_view ending;
  bool operator==(const Read&) const = default;
};

// The blocks -j makes of the input: every `every` lines a new one, with the
// end of the line before it.
struct Blocks {
  std::vector<std::string> texts;
  std::vector<std::string_view> endingsBefore;
  std::vector<std::size_t> counts;
  static void gather(void* self, std::string_view rows) {
    static_cast<Blocks*>(self)->texts.back().append(rows);
  }
};

std::vector<Read> readAgain(int fd, char separator, std::size_t every) {
  FUZZ_CHECK(lseek(fd, 0, SEEK_SET) == 0);
  Blocks blocks;
  const auto reader = std::make_unique<LineReader>(fd, nullptr, &blocks, separator);
  reader->passRowsTo(Blocks::gather);
  std::string_view last = "\n";
  for (;;) {
    if (blocks.counts.empty() || blocks.counts.back() == every) {
      reader->passRows();
      blocks.texts.emplace_back();
      blocks.endingsBefore.push_back(last);
      blocks.counts.push_back(0);
    }
    std::string_view text, ending;
    const LineReader::Outcome outcome = reader->next(text, ending);
    if (outcome == LineReader::end) break;
    if (outcome == LineReader::tooLong)
      blocks.texts.back().append(console::batch::kMaxLine + 1, 'x').append(ending);
    last = ending;
    ++blocks.counts.back();
  }
  reader->passRows();
  std::vector<Read> out;
  for (std::size_t b = 0; b < blocks.texts.size(); ++b) {
    LineReader again(blocks.texts[b], blocks.endingsBefore[b], separator);
    for (std::size_t i = 0; i < blocks.counts[b]; ++i) {
      std::string_view text, ending;
      const LineReader::Outcome outcome = again.next(text, ending);
      out.push_back({outcome, outcome == LineReader::line ? std::string(text) : "", ending});
    }
    std::string_view text, ending;
    FUZZ_CHECK(again.next(text, ending) == LineReader::end);
  }
  return out;
}

std::vector<Read> readOnce(int fd, char separator) {
  FUZZ_CHECK(lseek(fd, 0, SEEK_SET) == 0);
  const auto reader = std::make_unique<LineReader>(fd, nullptr, nullptr, separator);
  std::vector<Read> out;
  for (;;) {
    std::string_view text, ending;
    const LineReader::Outcome outcome = reader->next(text, ending);
    if (outcome == LineReader::end) return out;
    out.push_back({outcome, outcome == LineReader::line ? std::string(text) : "", ending});
  }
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
  for (const char separator : {'\0', ';'})
    for (const std::size_t every : {1, 3, 50})
      FUZZ_CHECK(readAgain(fd, separator, every) == readOnce(fd, separator));
  close(fd);
  return 0;
}
