// The line reader of batch use, for any input (long runs of one byte spelled
// short, so that lines past 4096 bytes and the 64 KiB buffer come up): it
// gives the lines a plain split at line ends (a line feed, a carriage return
// and a line feed, a carriage return alone) gives, in order and as many, each
// with its end (a last line without one: the end before it, "\n" at first),
// a byte-order mark at the start left out; a line longer than 4096 bytes as
// tooLong, the others byte for byte; then the end. With a separator it
// gives the rows a reading of the whole input by the quoting rules gives
// (quotedRows). With or without one, the lines it passes on as they stand
// in the input, cut into blocks of a few lines (and after a row a quote
// left open) with each too long line standing as its first 4097 bytes, read
// again from memory, give the same lines (as -j does).
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "batch_io.h"
#include "fuzz_input.h"

namespace {

using batch::LineReader;
using batch::kMaxLine;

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
    out.push_back({text.size() > kMaxLine ? LineReader::tooLong : LineReader::line, text, ending});
    input.remove_prefix(at == std::string_view::npos ? input.size() : at + ending.size());
  }
  return out;
}

// The lines a reader gives, to its end.
struct Read {
  LineReader::Outcome outcome;
  std::string text;
  std::string_view ending;
  std::size_t openField = 0;  // an unterminated row's
  bool operator==(const Read&) const = default;
};

Read readLine(LineReader& reader) {
  std::string_view text, ending;
  const LineReader::Outcome outcome = reader.next(text, ending);
  const bool kept = outcome == LineReader::line || outcome == LineReader::unterminated;
  return {outcome, kept ? std::string(text) : "", ending,
          outcome == LineReader::unterminated ? reader.openField() : 0};
}

constexpr std::size_t kNone = std::string_view::npos;

// Where a scan by the quoting rules stands.
struct Quoting {
  bool quoted = false, cellStart = true, stray = false;
  std::size_t cell = 1, openAt = 0;
};

// Whether the quote at `at` leaves the quoted cell open: blanks after it
// reach kFollow bytes from the cell's quote, or the cell holds a line end
// and the quote stands before neither the separator nor a line end.
bool strayQuote(std::string_view s, char separator, std::size_t at, std::size_t openAt) {
  const std::size_t next = s.find_first_not_of(separator == '\t' ? " " : " \t", at + 1);
  if (std::min(next, s.size()) >= openAt + LineReader::kFollow) return true;
  if (next == kNone || s[next] == separator || s[next] == '\n' || s[next] == '\r') return false;
  return s.substr(openAt, at - openAt).find_first_of("\r\n") != kNone;
}

// From `i` to `to` by the quoting rules: the place of the first line end
// outside quotes, or kNone with `i` where the scan stopped (`to`, a quote
// open for kFollow bytes, or a stray one).
std::size_t recordEnd(std::string_view s, char separator, std::size_t& i, std::size_t to,
                      Quoting& q) {
  for (; i < to; ++i) {
    if (q.quoted && i - q.openAt >= LineReader::kFollow) return kNone;
    const char c = s[i];
    if (q.quoted) {
      if (c != '"') continue;
      if (i + 1 < s.size() && s[i + 1] == '"') {
        ++i;
      } else if (strayQuote(s, separator, i, q.openAt)) {
        q.stray = true;
        return kNone;
      } else {
        q.quoted = false;
      }
    } else if (c == '\n' || c == '\r') {
      return i;
    } else {
      q.quoted = q.cellStart && c == '"';
      if (q.quoted) q.openAt = i;
      q.cellStart = c == separator;
      if (q.cellStart) ++q.cell;
    }
  }
  return kNone;
}

std::string_view endingAt(std::string_view s, std::size_t at) {
  return s.substr(at).starts_with("\r\n") ? s.substr(at, 2) : s.substr(at, 1);
}

// The rows of the whole input by the quoting rules: a record that ends
// within kMaxLine bytes is a line; one that does not is followed to its
// end, one refused row; a quote open at the end of the input or kFollow
// bytes after it or stray, one opened in the record's first kMaxLine bytes, makes
// the record up to the line end after it unterminated (too long when that
// is longer than kMaxLine); any other quote left open ends its record at
// the line end after it.
std::vector<Read> quotedRows(std::string_view s, char separator) {
  if (s.starts_with("\xEF\xBB\xBF")) s.remove_prefix(3);
  std::vector<Read> out;
  std::string_view last = "\n";
  std::size_t pos = 0;
  const auto skipFrom = [&](std::size_t from) {  // to the line end after `from`, quotes or not
    const std::size_t at = s.find_first_of("\r\n", from);
    if (at != kNone) last = endingAt(s, at);
    out.push_back({LineReader::tooLong, "", last});
    pos = at == kNone ? s.size() : at + last.size();
  };
  while (pos < s.size()) {
    Quoting q;
    std::size_t i = pos;
    std::size_t at = recordEnd(s, separator, i, std::min(s.size(), pos + kMaxLine + 1), q);
    if (at != kNone) {
      last = endingAt(s, at);
      out.push_back({LineReader::line, std::string(s.substr(pos, at - pos)), last});
      pos = at + last.size();
      continue;
    }
    if (i < pos + kMaxLine + 1 && !q.quoted) {  // a last line without an end
      out.push_back({LineReader::line, std::string(s.substr(pos)), last});
      break;
    }
    const std::size_t first = q.quoted ? q.openAt : kNone;
    at = q.stray ? kNone : recordEnd(s, separator, i, s.size(), q);
    if (at != kNone) {
      last = endingAt(s, at);
      out.push_back({LineReader::tooLong, "", last});
      pos = at + last.size();
    } else if (!q.quoted) {
      out.push_back({LineReader::tooLong, "", last});
      pos = s.size();
    } else if (q.openAt != first) {
      skipFrom(q.openAt);
    } else {
      const std::size_t row = s.find_first_of("\r\n", q.openAt);
      const std::size_t length = (row == kNone ? s.size() : row) - pos;
      if (length > kMaxLine) {
        skipFrom(q.openAt);
        continue;
      }
      if (row != kNone) last = endingAt(s, row);
      out.push_back({LineReader::unterminated, std::string(s.substr(pos, length)), last, q.cell});
      pos = row == kNone ? s.size() : row + last.size();
    }
  }
  return out;
}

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
  bool cut = true;
  for (;;) {
    if (cut || blocks.counts.back() == every) {
      reader->passRows();
      blocks.texts.emplace_back();
      blocks.endingsBefore.push_back(last);
      blocks.counts.push_back(0);
    }
    std::string_view text, ending;
    const LineReader::Outcome outcome = reader->next(text, ending);
    if (outcome == LineReader::end) break;
    if (outcome == LineReader::tooLong) blocks.texts.back().append(kMaxLine + 1, 'x').append(ending);
    cut = outcome == LineReader::unterminated;
    last = ending;
    ++blocks.counts.back();
  }
  reader->passRows();
  std::vector<Read> out;
  for (std::size_t b = 0; b < blocks.texts.size(); ++b) {
    LineReader again(blocks.texts[b], blocks.endingsBefore[b], separator);
    for (std::size_t i = 0; i < blocks.counts[b]; ++i) out.push_back(readLine(again));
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
    Read read = readLine(*reader);
    if (read.outcome == LineReader::end) return out;
    out.push_back(std::move(read));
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
  FUZZ_CHECK(readOnce(fd, ';') == quotedRows(input, ';'));
  for (const char separator : {'\0', ';'})
    for (const std::size_t every : {1, 3, 50})
      FUZZ_CHECK(readAgain(fd, separator, every) == readOnce(fd, separator));
  close(fd);
  return 0;
}
