#include "batch_io.h"

#include <poll.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "io/read_waiting.h"

namespace console::batch {

namespace {

// Whether a line is too long, its end (a carriage return before the line
// feed) not counted.
LineReader::Outcome judged(std::string_view text) {
  const std::size_t length = text.size() - (text.ends_with('\r') ? 1 : 0);
  return length > kMaxLine ? LineReader::tooLong : LineReader::line;
}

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

LineReader::LineReader(int fd, void (*flushFirst)(void*), void* context)
    : fd_(fd), flushFirst_(flushFirst), context_(context) {}

bool LineReader::fill() {
  if (ended_ || failed_) return false;
  if (start_ > 0) {
    std::memmove(buffer_, buffer_ + start_, end_ - start_);
    end_ -= start_;
    start_ = 0;
  }
  if (flushFirst_ != nullptr) {
    // Only when nothing is there yet: a busy pipe keeps its output buffered.
    pollfd ready{fd_, POLLIN, 0};
    if (::poll(&ready, 1, 0) == 0) flushFirst_(context_);
  }
  const ssize_t n = readWaiting(fd_, buffer_ + end_, sizeof buffer_ - end_);
  if (n < 0) failed_ = true;
  if (n <= 0) {
    ended_ = true;
    return false;
  }
  end_ += static_cast<std::size_t>(n);
  return true;
}

// Spreadsheets may begin a UTF-8 export with one; it does not count toward
// the first line's length.
bool LineReader::skipByteOrderMark() {
  atStart_ = false;
  // Three bytes, or a shorter first line (a terminal gives a line at a time).
  while (end_ < 3 && std::memchr(buffer_, '\n', end_) == nullptr && fill()) {
  }
  if (failed_) return false;
  if (std::string_view(buffer_, end_).starts_with("\xEF\xBB\xBF")) start_ = 3;
  return true;
}

LineReader::Outcome LineReader::next(std::string_view& text) {
  if (atStart_ && !skipByteOrderMark()) return failed;
  std::size_t scanned = start_;
  for (;;) {
    const void* lf = std::memchr(buffer_ + scanned, '\n', end_ - scanned);
    if (lf != nullptr) {
      const std::size_t at = static_cast<std::size_t>(static_cast<const char*>(lf) - buffer_);
      text = std::string_view(buffer_ + start_, at - start_);
      start_ = at + 1;
      return judged(text);
    }
    if (end_ - start_ > kMaxLine + 1) {  // room for a carriage return
      // Too long already: drop what is here and the rest up to the line feed.
      start_ = end_ = 0;
      for (;;) {
        if (!fill()) return failed_ ? failed : tooLong;
        lf = std::memchr(buffer_, '\n', end_);
        if (lf != nullptr) {
          start_ = static_cast<std::size_t>(static_cast<const char*>(lf) - buffer_) + 1;
          return tooLong;
        }
        end_ = 0;
      }
    }
    scanned = end_ - start_;  // offset from start_, kept across the move in fill()
    if (!fill()) {
      if (failed_) return failed;
      if (start_ == end_) return end;
      text = std::string_view(buffer_ + start_, end_ - start_);  // no line feed at the end
      start_ = end_;
      return judged(text);
    }
    scanned += start_;
  }
}

void Output::put(std::string_view text) {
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
