// The byte side of batch use: lines read through a fixed buffer, output
// gathered in a fixed buffer. Memory does not grow with the input.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include "batch/batch.h"
#include "io/write_all.h"

namespace console::batch {

class LineReader {
 public:
  // `flushFirst` runs before a read that would wait for more input (a
  // terminal, a pipe, `tail -f`): the results so far show at once, while a
  // pipe that keeps up still fills whole buffers. With a `separator`, cells
  // may be quoted and a line end inside a quoted cell belongs to the cell.
  LineReader(int fd, void (*flushFirst)(void*), void* context, char separator = 0);
  // The lines held in `bytes`, which end where the input ends; `lastEnding`
  // is the end of the line before them, which an unended last line takes.
  LineReader(std::string_view bytes, std::string_view lastEnding, char separator);

  // With -j the lines read are passed on as they stand in the input, many
  // at a time: `rows` is given the bytes of the lines returned since it was
  // last called (a line too long is never among them), before the buffer
  // moves, before a line too long, and when passRows is called.
  void passRowsTo(void (*rows)(void*, std::string_view)) { rows_ = rows; }
  void passRows();
  std::size_t rowsHeld() const { return rowsTo_ - rowsFrom_; }

  enum Outcome { line, tooLong, end, failed };
  // The next line without its end, and that end: a line feed, a carriage
  // return and a line feed, or a carriage return alone ("\n", "\r\n",
  // "\r"); a last line without one takes the end of the line before it (the
  // first line: "\n"). A line longer than kMaxLine is skipped up to its end
  // and reported as tooLong. A byte-order mark at the start of the input is
  // no part of the first line.
  Outcome next(std::string_view& text, std::string_view& ending);
  // Whether the input began with a byte-order mark (known after the first next).
  bool hadByteOrderMark() const { return byteOrderMark_; }

 private:
  struct Found {
    std::size_t at;      // where the line ends
    std::size_t length;  // the length of its end; 0: not in the buffer yet
  };
  Found lineEnd(std::size_t from, std::size_t to, bool quotes) const;
  Found endAt(std::size_t at) const;
  Outcome skipLongLine(std::string_view& ending);
  void hold(std::size_t lineEnd);
  bool fill();  // false at the end of the input or on an error
  bool skipByteOrderMark();  // false on an error
  bool atStart_ = true, byteOrderMark_ = false;
  int fd_;
  void (*flushFirst_)(void*);
  void* context_;
  char separator_;
  bool failed_ = false, ended_ = false;
  std::string_view lastEnding_ = "\n";
  std::size_t start_ = 0, end_ = 0;
  void (*rows_)(void*, std::string_view) = nullptr;
  std::size_t rowsFrom_ = 0, rowsTo_ = 0;  // the lines not yet passed on
  // The first carriage return at or after the last line's start (end_:
  // none in the buffer); kUnknown after the buffer changed.
  static constexpr std::size_t kUnknown = ~std::size_t{0};
  mutable std::size_t cr_ = kUnknown;
  static constexpr std::size_t kBuffer = 65536;
  std::unique_ptr<char[]> buffer_;  // reading a file
  const char* data_;                // the buffer, or the bytes given
};

class Output {
 public:
  explicit Output(int fd) : fd_(fd) {}
  // From now on what is put goes to the end of `text` (nullptr: to the file
  // again); flush then writes nothing.
  void captureInto(std::string* text) { capture_ = text; }
  // `before` runs before each write to the file (a progress line on the same
  // terminal is cleared).
  void beforeWrites(void (*before)(void*), void* context) { before_ = before, context_ = context; }
  void put(std::string_view text);
  void put(char c);
  // Writes what is gathered; false once a write has failed. A reader gone
  // (a pipe into head) ends the program by SIGPIPE instead.
  bool flush();
  bool ok() const { return !failed_; }
  int error() const { return error_; }  // the errno of the failed write

 private:
  void write(std::string_view text);
  int fd_;
  std::string* capture_ = nullptr;
  void (*before_)(void*) = nullptr;
  void* context_ = nullptr;
  bool failed_ = false;
  int error_ = 0;
  std::size_t size_ = 0;
  char buffer_[65536];
};

}  // namespace console::batch
