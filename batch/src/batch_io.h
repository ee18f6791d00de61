// The byte side of batch use: lines read through a fixed buffer, output
// gathered in a fixed buffer. Memory does not grow with the input.
#pragma once

#include <cstddef>
#include <string_view>

#include "batch/batch.h"
#include "io/write_all.h"

namespace console::batch {

class LineReader {
 public:
  // `flushFirst` runs before every read that may wait (for a terminal: the
  // results so far must show before the next line is typed).
  LineReader(int fd, void (*flushFirst)(void*), void* context);

  enum Outcome { line, tooLong, end, failed };
  // The next line without its line feed; a line longer than kMaxLine is
  // skipped up to its line feed and reported as tooLong.
  Outcome next(std::string_view& text);

 private:
  bool fill();  // false at the end of the input or on an error
  int fd_;
  void (*flushFirst_)(void*);
  void* context_;
  bool failed_ = false, ended_ = false;
  std::size_t start_ = 0, end_ = 0;
  char buffer_[65536];
};

class Output {
 public:
  explicit Output(int fd) : fd_(fd) {}
  void put(std::string_view text);
  void put(char c);
  // Writes what is gathered; false once a write has failed.
  bool flush();
  bool ok() const { return !failed_; }

 private:
  int fd_;
  bool failed_ = false;
  std::size_t size_ = 0;
  char buffer_[65536];
};

}  // namespace console::batch
