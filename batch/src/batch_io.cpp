#include "batch_io.h"

#include <poll.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "io/read_waiting.h"

namespace console::batch {

namespace {

// A reader that went away ends the program as it ends any line filter: by
// SIGPIPE, silently. The signal is ignored while the program runs so that
// every other write error can be reported; here it is let through.
void endByBrokenPipe() {
  signal(SIGPIPE, SIG_DFL);
  sigset_t pipe;
  sigemptyset(&pipe);
  sigaddset(&pipe, SIGPIPE);
  sigprocmask(SIG_UNBLOCK, &pipe, nullptr);
  raise(SIGPIPE);
}

}  // namespace

LineReader::LineReader(int fd, void (*flushFirst)(void*), void* context, char separator)
    : fd_(fd), flushFirst_(flushFirst), context_(context), separator_(separator),
      buffer_(std::make_unique_for_overwrite<char[]>(kBuffer)), data_(buffer_.get()) {}

LineReader::LineReader(std::string_view bytes, std::string_view lastEnding, char separator)
    : atStart_(false), fd_(-1), flushFirst_(nullptr), context_(nullptr), separator_(separator),
      ended_(true), lastEnding_(lastEnding), end_(bytes.size()), data_(bytes.data()) {}

// A line returned ends at `lineEnd`: it joins the lines held when it stands
// right after them (not after a byte-order mark or a line too long).
void LineReader::hold(std::size_t lineEnd) {
  if (rowsTo_ != start_) passRows();
  rowsTo_ = start_ = lineEnd;
}

void LineReader::passRows() {
  if (rows_ != nullptr && rowsTo_ > rowsFrom_)
    rows_(context_, std::string_view(data_ + rowsFrom_, rowsTo_ - rowsFrom_));
  rowsFrom_ = rowsTo_ = start_;
}

bool LineReader::fill() {
  if (ended_ || failed_) return false;
  passRows();
  if (start_ > 0) {
    std::memmove(buffer_.get(), buffer_.get() + start_, end_ - start_);
    end_ -= start_;
    start_ = 0;
    rowsFrom_ = rowsTo_ = 0;
  }
  cr_ = kUnknown;  // the bytes to come may hold one
  if (flushFirst_ != nullptr) {
    // Only when nothing is there yet: a busy pipe keeps its output buffered.
    pollfd ready{fd_, POLLIN, 0};
    if (::poll(&ready, 1, 0) == 0) flushFirst_(context_);
  }
  const ssize_t n = readWaiting(fd_, buffer_.get() + end_, kBuffer - end_);
  if (n < 0) failed_ = true;
  if (n <= 0) {
    ended_ = true;
    return false;
  }
  end_ += static_cast<std::size_t>(n);
  return true;
}

// The line end that starts at `at`: a carriage return waits for the next
// byte, which decides whether a line feed belongs to it.
LineReader::Found LineReader::endAt(std::size_t at) const {
  if (data_[at] == '\n') return {at, 1};
  if (at + 1 < end_) return {at, data_[at + 1] == '\n' ? 2u : 1u};
  return {at, ended_ ? 1u : 0u};
}

// The first line end in [from, to), outside quoted cells when `quotes`.
LineReader::Found LineReader::lineEnd(std::size_t from, std::size_t to, bool quotes) const {
  if (!quotes) {
    // The next carriage return is looked for once for many lines: a file
    // with line feeds alone has none.
    if (cr_ < from || cr_ > end_) {
      const void* cr = std::memchr(data_ + from, '\r', end_ - from);
      cr_ = cr != nullptr ? static_cast<std::size_t>(static_cast<const char*>(cr) - data_) : end_;
    }
    const void* lf = std::memchr(data_ + from, '\n', to - from);
    const std::size_t stop =
        lf != nullptr ? static_cast<std::size_t>(static_cast<const char*>(lf) - data_) : to;
    if (cr_ < stop) return endAt(cr_);
    return {stop, lf != nullptr ? 1u : 0u};
  }
  // A quote opens a quoted cell only as the cell's first byte (41°54'10"N
  // is a plain cell); inside, two quotes stand for one and one closes it.
  bool cellStart = true, quoted = false;
  for (std::size_t i = from; i < to; ++i) {
    const char c = data_[i];
    if (quoted) {
      if (c != '"') continue;
      if (i + 1 == end_ && !ended_) return {i, 0};  // the next byte decides
      if (i + 1 < end_ && data_[i + 1] == '"') {
        ++i;
      } else {
        quoted = false;
      }
    } else if (c == '\n' || c == '\r') {
      return endAt(i);
    } else {
      quoted = cellStart && c == '"';
      cellStart = c == separator_;
    }
  }
  return {to, 0};
}

// Spreadsheets may begin a UTF-8 export with one; it does not count toward
// the first line's length.
bool LineReader::skipByteOrderMark() {
  atStart_ = false;
  // Three bytes, or a shorter first line (a terminal gives a line at a time).
  while (end_ < 3 && std::memchr(data_, '\n', end_) == nullptr &&
         std::memchr(data_, '\r', end_) == nullptr && fill()) {
  }
  if (failed_) return false;
  byteOrderMark_ = std::string_view(data_, end_).starts_with("\xEF\xBB\xBF");
  if (byteOrderMark_) start_ = 3;
  return true;
}

LineReader::Outcome LineReader::next(std::string_view& text, std::string_view& ending) {
  if (atStart_ && !skipByteOrderMark()) return failed;
  for (;;) {
    // A line end after kMaxLine bytes is too far: look no further.
    const std::size_t to = std::min(end_, start_ + kMaxLine + 1);
    const Found found = lineEnd(start_, to, separator_ != 0);
    if (found.length > 0) {
      text = std::string_view(data_ + start_, found.at - start_);
      ending = lastEnding_ = found.length == 2 ? "\r\n" : data_[found.at] == '\r' ? "\r" : "\n";
      hold(found.at + found.length);
      return line;
    }
    if (found.at == to && to - start_ == kMaxLine + 1) {
      passRows();
      start_ = to;
      const Outcome skipped = skipLongLine(ending);
      rowsFrom_ = rowsTo_ = start_;
      return skipped;
    }
    if (ended_ && !failed_) {
      if (start_ == end_) return end;
      text = std::string_view(data_ + start_, end_ - start_);  // no line end at the end
      ending = lastEnding_;
      if (text.size() > kMaxLine) {
        passRows();
        start_ = rowsFrom_ = rowsTo_ = end_;
        return tooLong;
      }
      hold(end_);
      return line;
    }
    if (!fill() && failed_) return failed;  // else scanned again: the end decides a last CR
  }
}

// Drops the line up to its end, quotes or not: a quote left open does not
// swallow the rest of the input.
LineReader::Outcome LineReader::skipLongLine(std::string_view& ending) {
  for (;;) {
    const Found found = lineEnd(start_, end_, false);
    if (found.length > 0) {
      ending = lastEnding_ = found.length == 2 ? "\r\n" : data_[found.at] == '\r' ? "\r" : "\n";
      start_ = found.at + found.length;
      return tooLong;
    }
    start_ = found.at;  // keeps a carriage return that waits for the next byte
    if (ended_ && !failed_) {
      ending = lastEnding_;
      start_ = end_;
      return tooLong;
    }
    if (!fill() && failed_) return failed;
  }
}

void Output::put(std::string_view text) {
  // An empty view may have no data at all, which memcpy must not be given.
  if (text.empty()) return;
  if (capture_ != nullptr) {
    capture_->append(text);
    return;
  }
  if (size_ + text.size() > sizeof buffer_) {
    flush();
    if (text.size() > sizeof buffer_) {
      if (!failed_) write(text);
      return;
    }
  }
  std::memcpy(buffer_ + size_, text.data(), text.size());
  size_ += text.size();
}

void Output::put(char c) {
  if (capture_ != nullptr) return capture_->push_back(c);
  if (size_ == sizeof buffer_) flush();
  buffer_[size_++] = c;
}

void Output::write(std::string_view text) {
  if (before_ != nullptr) before_(context_);
  if (writeAll(fd_, text)) return;
  if (errno == EPIPE) endByBrokenPipe();
  failed_ = true;
  error_ = errno;
}

bool Output::flush() {
  if (capture_ != nullptr) return true;
  if (size_ > 0 && !failed_) write({buffer_, size_});
  size_ = 0;
  return !failed_;
}

}  // namespace console::batch
