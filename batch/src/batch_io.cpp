#include "batch_io.h"

#include <poll.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "io/read_waiting.h"

namespace batch {

using io::readWaiting;
using io::writeAll;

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

// The first line end in [from, to).
LineReader::Found LineReader::lineEnd(std::size_t from, std::size_t to) const {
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

// The first line end in [from, to) outside quoted cells, `q` telling where
// the record stands at `from` and then where the scan stopped (none: `at`
// is that place). A quoted cell is followed kFollow bytes from its quote.
LineReader::Found LineReader::quotedEnd(std::size_t from, std::size_t to, Quoting& q) const {
  // A quote opens a quoted cell only as the cell's first byte (41°54'10"N
  // is a plain cell); inside, two quotes stand for one and one closes it.
  std::size_t i = from;
  std::size_t stop = q.quoted ? std::min(to, q.openAt + kFollow) : to;
  for (; i < stop; ++i) {
    const char c = data_[i];
    if (q.quoted) {
      if (c != '"') continue;
      if (i + 1 == end_ && !ended_) return {i, 0};  // the next byte decides
      if (i + 1 < end_ && data_[i + 1] == '"') {
        ++i;
        continue;
      }
      const Close close =
          i + 1 < end_ && data_[i + 1] == separator_ ? Close::closes : closeAt(i, q.openAt);
      if (close == Close::waits) return {i, 0};
      if (close == Close::stray) {
        q.stray = true;
        return {i, 0};
      }
      q.quoted = false;
      stop = to;
    } else if (c == '\n' || c == '\r') {
      return endAt(i);
    } else {
      q.quoted = q.cellStart && c == '"';
      if (q.quoted) {
        q.openAt = i;
        stop = std::min(to, i + kFollow);
      }
      q.cellStart = c == separator_;
      if (q.cellStart) ++q.cell;
    }
  }
  return {i, 0};  // past `stop` when two quotes stand across it
}

// Whether the quote at `at` closes the quoted cell opened at `openAt`. A
// cell over lines closes only before the separator or a line end (blanks
// between, up to kFollow bytes from the cell's quote): a quote left open
// does not take in the rows after it up to the next quote, which opens a
// later cell or stands in one.
LineReader::Close LineReader::closeAt(std::size_t at, std::size_t openAt) const {
  const std::size_t last = std::min(end_, openAt + kFollow);
  std::size_t i = at + 1;
  while (i < last && (data_[i] == ' ' || data_[i] == '\t') && data_[i] != separator_) ++i;
  if (i >= openAt + kFollow) return Close::stray;
  if (i == end_) return ended_ ? Close::closes : Close::waits;
  const char c = data_[i];
  if (c == separator_ || c == '\n' || c == '\r') return Close::closes;
  const std::string_view inside(data_ + openAt, at - openAt);
  return inside.find_first_of("\r\n") == std::string_view::npos ? Close::closes : Close::stray;
}

// A carriage return that waits for the next byte ends its line now when
// that byte has not come: the line's result is not held back for it.
void LineReader::answerNow(Found& found, std::size_t to) {
  if (found.length != 0 || found.at >= to || data_[found.at] != '\r' || flushFirst_ == nullptr)
    return;
  pollfd ready{fd_, POLLIN, 0};
  if (::poll(&ready, 1, 0) != 0) return;
  found.length = 1;
  lineFeedDue_ = true;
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
  if (lineFeedDue_) {
    lineFeedDue_ = false;
    if (start_ == end_ && !fill() && failed_) return failed;
    if (start_ < end_ && data_[start_] == '\n') {
      ++start_;  // no part of the lines passed on
      lastEnding_ = "\r\n";
      return lineFeed;
    }
  }
  for (;;) {
    // A line end after kMaxLine bytes is too far: look no further.
    const std::size_t to = std::min(end_, start_ + kMaxLine + 1);
    Quoting q;
    Found found = separator_ != 0 ? quotedEnd(start_, to, q) : lineEnd(start_, to);
    if (found.length == 0) answerNow(found, to);
    if (found.length > 0) [[likely]] {
      text = std::string_view(data_ + start_, found.at - start_);
      ending = endingOf(found);
      hold(found.at + found.length);
      return line;
    }
    if (q.stray) {
      passRows();
      return openRow(q, true, text, ending);
    }
    const bool limit = found.at >= to && to - start_ == kMaxLine + 1;
    if (separator_ != 0 && (limit || (q.quoted && ended_ && !failed_))) {
      passRows();
      return followRecord(q, found.at, text, ending);
    }
    if (limit) {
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
      hold(end_);
      return line;
    }
    if (!fill() && failed_) return failed;  // else scanned again: the end decides a last CR
  }
}

// A record that does not end within kMaxLine bytes, or that a quote left
// open at the end of the input, followed by the quoting rules from `q` at
// `at`: to its end (too long: one refused row), or to a quote still open
// kFollow bytes on, at the end of the input, or stray. The record's bytes are kept
// while the quote open in its first kMaxLine bytes is, for the row it ends.
LineReader::Outcome LineReader::followRecord(Quoting q, std::size_t at, std::string_view& text,
                                             std::string_view& ending) {
  std::size_t first = q.quoted ? q.openAt : kUnknown;  // that quote, while it is open
  for (;;) {
    const Found found = quotedEnd(at, end_, q);
    Found answered = found;
    answerNow(answered, end_);
    if (answered.length > 0) {
      ending = endingOf(answered);
      start_ = rowsFrom_ = rowsTo_ = answered.at + answered.length;
      return tooLong;
    }
    if (!q.quoted || q.openAt != first) first = kUnknown;
    if (q.quoted && (q.stray || found.at - q.openAt >= kFollow || (ended_ && !failed_)))
      return openRow(q, first != kUnknown, text, ending);
    if (ended_ && !failed_) {
      ending = lastEnding_;
      start_ = rowsFrom_ = rowsTo_ = end_;
      return tooLong;
    }
    // Else kept: an open quote, or the byte that waits.
    at = found.at;
    if (first == kUnknown) start_ = q.quoted ? q.openAt : std::min(at, end_);
    const std::size_t before = start_;
    if (!fill() && failed_) return failed;
    const std::size_t moved = before - start_;
    at -= moved;
    if (q.quoted) q.openAt -= moved;
    if (first != kUnknown) first -= moved;
  }
}

// The row of a quote left open: the record up to the line end after the
// quote, refused alone (unterminated) when it fits and is `kept`, else as
// a line too long.
LineReader::Outcome LineReader::openRow(Quoting q, bool kept, std::string_view& text,
                                        std::string_view& ending) {
  while (kept) {
    const std::size_t to = std::min(end_, start_ + kMaxLine + 1);
    Found row = lineEnd(q.openAt, to);
    answerNow(row, to);
    const bool rest = row.length == 0 && row.at >= to && ended_ && !failed_;
    if (row.length > 0 || (rest && end_ - start_ <= kMaxLine)) {
      openField_ = q.cell;
      text = std::string_view(data_ + start_, row.at - start_);
      ending = row.length > 0 ? endingOf(row) : lastEnding_;
      hold(row.at + row.length);
      return unterminated;
    }
    if (row.at >= to) break;
    const std::size_t before = start_;  // a carriage return waits for the next byte
    if (!fill() && failed_) return failed;
    q.openAt -= before - start_;
  }
  start_ = q.openAt;
  const Outcome skipped = skipLongLine(ending);
  rowsFrom_ = rowsTo_ = start_;
  return skipped;
}
// Drops the line up to its end, quotes or not.
LineReader::Outcome LineReader::skipLongLine(std::string_view& ending) {
  for (;;) {
    Found found = lineEnd(start_, end_);
    answerNow(found, end_);
    if (found.length > 0) {
      ending = endingOf(found);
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

}  // namespace batch
