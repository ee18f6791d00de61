#include "batch_jobs.h"

#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <new>

#include "language/language.h"

namespace batch {

using io::writeAll;
using language::fill;
using language::tr;

namespace {

bool editsLines(int fd) {
  termios mode{};
  return tcgetattr(fd, &mode) == 0 && (mode.c_lflag & ICANON) != 0;
}

void flushOutput(void* reading) { static_cast<Reading*>(reading)->flush(); }

}  // namespace

Reading::Reading(const char* name, const CommandLine& line, Streams io, Progress* progress)
    : name_(name), line_(line), io_(io), progress_(progress), out_(io.out) {
  if (progress != nullptr && progress->sharesTheTerminal())
    out_.beforeWrites(Progress::clearing, progress);
  struct stat status {}, err {};
  if (fstat(io.out, &status) == 0 && S_ISREG(status.st_mode)) output_ = status;
  together_ = fstat(io.out, &status) == 0 && fstat(io.err, &err) == 0 &&
              status.st_dev == err.st_dev && status.st_ino == err.st_ino;
}

void Reading::say(const std::string& text) {
  if (interactive_ || together_) out_.flush();
  if (progress_ != nullptr) return progress_->say(io_.err, text);
  writeAll(io_.err, text);
}

void Reading::complain(const std::string& text) { say(std::string(name_) + ": " + text + "\n"); }

bool Reading::input(int fd, std::string_view fileName) {
  file_ = fileName;
  lineNumber_ = 0;
  interactive_ = isatty(fd) != 0;
  const bool typed = interactive_ && editsLines(fd);
  // A regular file never makes the reader wait: its output stays buffered.
  struct stat status {};
  const bool mayWait = fstat(fd, &status) != 0 || !S_ISREG(status.st_mode);
  // Reading the file the results go to would read them back without end.
  if (!mayWait && output_ && status.st_dev == output_->st_dev && status.st_ino == output_->st_ino) {
    complain(fill(tr("{1}: not read: it is the output file"), {fileName}));
    return false;
  }
  if (progress_ != nullptr) progress_->reading(mayWait ? -1 : fd, status.st_size, interactive_);
  LineReader reader(fd, mayWait ? flushOutput : nullptr, this, line_.separator);
  startReading(reader);
  for (;;) {
    std::string_view text, ending;
    const LineReader::Outcome outcome = reader.next(text, ending);
    if (outcome == LineReader::end) break;
    if (outcome == LineReader::failed) {
      endReading();
      complain(fill(tr("{1}: cannot be read: {2}"), {fileName, std::strerror(errno)}));
      return false;
    }
    if (outcome == LineReader::lineFeed) {
      lineFeed();
      continue;
    }
    ++lineNumber_;
    const unsigned flags = lineNumber_ == 1 ? firstLineFlags(reader, outcome, text) : 0;
    take(outcome, text, ending, flags, typed, reader.openField());
    if (!writable()) break;
  }
  endReading();
  if (progress_ != nullptr) progress_->reading(-1, 0, false);
  return true;
}

// A spreadsheet reads its own export back: the byte-order mark that says
// UTF-8 stays, at the start of the output alone, and the header is written
// once: a later file's is read, and refused when it differs from the first.
unsigned Reading::firstLineFlags(const LineReader& reader, LineReader::Outcome outcome,
                                 std::string_view text) {
  const bool sheet = line_.separator != 0 || line_.header || !line_.columns.empty();
  unsigned flags = !started_ && sheet && reader.hadByteOrderMark() ? Block::kByteOrderMark : 0;
  started_ = true;
  if (!line_.header) return flags;
  if (header_ && outcome == LineReader::line)
    return flags | (text == *header_ ? Block::kHeaderAgain : Block::kOtherHeader);
  if (outcome == LineReader::line) header_ = std::string(text);
  return flags | Block::kHeader;
}

OneJob::OneJob(const LineSetup& setup, Compute compute, const char* name,
               const CommandLine& line, Streams io, Progress* progress)
    : Reading(name, line, io, progress),
      work_(setup, std::move(compute), name, line, out_, *this) {
  if (progress != nullptr) work_.reportSteps(Progress::steps, progress);
}

void OneJob::take(LineReader::Outcome outcome, std::string_view text, std::string_view ending,
                  unsigned flags, bool typed, std::size_t openField) {
  work_.at(file_, lineNumber_);
  try {
    work_.handleRead(outcome, text, ending, flags, typed, openField);
  } catch (const std::bad_alloc&) {
    outOfMemory_ = true;
  }
  refused_ |= work_.takeRefused();
  if (progress_ != nullptr) progress_->linesDone(1);
}

void Reader::complain(const std::string& text) {
  flush();  // after the messages of the lines before
  Reading::complain(text);
}

bool Reader::flush() {
  if (reader_ != nullptr) reader_->passRows();
  pool_.drain(writeBlocks_);
  return out_.flush();
}

void Reader::startReading(LineReader& reader) {
  reader.passRowsTo(gatherRows);
  reader_ = &reader;
}

void Reader::endReading() {
  reader_->passRows();
  reader_ = nullptr;
}

void Reader::lineFeed() {
  flush();
  Reading::lineFeed();
  lastEnding_ = "\r\n";
}

// The line is counted in the filling block; its bytes come from the reader
// many lines at a time (gatherRows), and a line too long, which the reader
// skipped, stands as its first kMaxLine + 1 bytes. The thread that computes
// the block reads its lines again by the same rules.
void Reader::take(LineReader::Outcome outcome, std::string_view, std::string_view ending,
                  unsigned flags, bool typed, std::size_t) {
  if (pool_.filling().lines > 0 && pool_.filling().file.data() != file_.data())
    pool_.submit(writeBlocks_);
  Block& block = pool_.filling();
  if (block.lines == 0) {
    block.file = file_;
    block.firstNumber = lineNumber_;
    block.firstFlags = flags;
    block.endingBefore = lineNumber_ == 1 ? "\n" : lastEnding_;
    block.typed = typed;
  }
  if (outcome == LineReader::tooLong) block.text.append(kMaxLine + 1, 'x').append(ending);
  lastEnding_ = ending;
  ++block.lines;
  // The row of a quote left open ends its block, so that the thread finds
  // it open at the block's end as the reader found it.
  if (outcome == LineReader::unterminated || pool_.full(reader_->rowsHeld())) {
    reader_->passRows();
    pool_.submit(writeBlocks_);
  }
}

// Each line's results as one job puts them, then its messages; after a write
// that failed nothing more is written, as one job stops there, nor after a
// block that memory ran out for.
void Reader::writeBlock(const Block::Results& results) {
  outOfMemory_ |= results.outOfMemory;
  if (outOfMemory_) return;
  refused_ |= results.refused;
  std::size_t at = 0;
  auto message = results.messages.begin();
  for (const std::uint32_t end : results.ends) {
    if (!out_.ok()) return;
    out_.put(std::string_view(results.out).substr(at, end - at));
    at = end;
    for (; message != results.messages.end() && message->at <= at; ++message)
      say(message->text);
  }
  if (progress_ != nullptr) progress_->linesDone(results.ends.size());
}

Worker::Worker(const LineSetup& setup, Compute compute, const char* name,
               const CommandLine& line, Streams io, Progress* progress)
    : separator_(line.separator), out_(io.out),
      work_(setup, std::move(compute), name, line, out_, *this) {
  if (progress != nullptr) work_.reportSteps(Progress::steps, progress);
}

void Worker::say(const std::string& text) { into_->messages.push_back({into_->out.size(), text}); }

void Worker::computeBlock(const Block& block, Block::Results& into,
                          const std::atomic<int>& decided) {
  into_ = &into;
  out_.captureInto(&into.out);
  LineReader lines(block.text, block.endingBefore, separator_);
  for (std::size_t i = 0; i < block.lines; ++i) {
    if (i % 16 == 0 && decided.load(std::memory_order_relaxed) != 0) break;
    std::string_view text, ending;
    const LineReader::Outcome outcome = lines.next(text, ending);
    work_.at(block.file, block.firstNumber + i);
    work_.handleRead(outcome, text, ending, i == 0 ? block.firstFlags : 0, block.typed,
                     lines.openField());
    into.ends.push_back(static_cast<std::uint32_t>(into.out.size()));
  }
  into.refused = work_.takeRefused();
  out_.captureInto(nullptr);
  into_ = nullptr;
}

}  // namespace batch
