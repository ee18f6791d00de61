// The byte side of batch use: lines read through a fixed buffer, output
// gathered in a fixed buffer. Memory does not grow with the input.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include "batch/batch.h"
#include "io/write_all.h"

namespace batch {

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

  enum Outcome { line, tooLong, unterminated, lineFeed, end, failed };
  // The next line without its end, and that end: a line feed, a carriage
  // return and a line feed, or a carriage return alone ("\n", "\r\n",
  // "\r"); a last line without one takes the end of the line before it (the
  // first line: "\n"). A line longer than kMaxLine is skipped up to its end
  // (with a separator, the end of its record by the quoting rules) and
  // reported as tooLong. A quoted cell still open kFollow bytes after its
  // quote or at the end of the input, or one over lines whose next quote
  // stands before neither the separator nor a line end (the quote of a
  // later cell, or one inside it), is unterminated: its row is the
  // record up to the line end after that quote (openField tells which
  // cell), and reading goes on after it; when that row is too long, or the
  // quote opened past kMaxLine, it is tooLong. A byte-order mark at the
  // start of the input is no part of the first line.
  // A carriage return that is the last byte come while the input waits
  // (a pipe, a terminal) ends its line at once; a line feed that follows
  // it is then returned alone, as lineFeed.
  Outcome next(std::string_view& text, std::string_view& ending);
  // The cell (1 on) whose quote an unterminated row left open.
  std::size_t openField() const { return openField_; }
  // Whether the input began with a byte-order mark (known after the first next).
  bool hadByteOrderMark() const { return byteOrderMark_; }

 private:
  struct Found {
    std::size_t at;      // where the line ends
    std::size_t length;  // the length of its end; 0: not in the buffer yet
  };
  // Where a record stands in its quoting: in a quoted cell (opened at
  // openAt), at a cell's first byte, in which cell (1 on); `stray`: the
  // quoted cell met a quote that does not close it and leaves it open.
  struct Quoting {
    bool quoted = false, cellStart = true, stray = false;
    std::size_t cell = 1, openAt = 0;
  };
  enum class Close { closes, waits, stray };
  Close closeAt(std::size_t at, std::size_t openAt) const;
  Found lineEnd(std::size_t from, std::size_t to) const;
  Found quotedEnd(std::size_t from, std::size_t to, Quoting& q) const;
  Found endAt(std::size_t at) const;
  void answerNow(Found& found, std::size_t to);
  std::string_view endingOf(Found found) {
    return lastEnding_ = found.length == 2 ? "\r\n" : data_[found.at] == '\r' ? "\r" : "\n";
  }
  Outcome followRecord(Quoting q, std::size_t at, std::string_view& text, std::string_view& ending);
  Outcome openRow(Quoting q, bool kept, std::string_view& text, std::string_view& ending);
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
  bool lineFeedDue_ = false;  // a line ended by a carriage return at once
  std::size_t openField_ = 0;
  std::string_view lastEnding_ = "\n";
  std::size_t start_ = 0, end_ = 0;
  void (*rows_)(void*, std::string_view) = nullptr;
  std::size_t rowsFrom_ = 0, rowsTo_ = 0;  // the lines not yet passed on
  // The first carriage return at or after the last line's start (end_:
  // none in the buffer); kUnknown after the buffer changed.
  static constexpr std::size_t kUnknown = ~std::size_t{0};
  mutable std::size_t cr_ = kUnknown;
  static constexpr std::size_t kBuffer = 65536;
 public:
  // How far a quoted cell is followed for its closing quote: the buffer
  // holds a record's first kMaxLine bytes and that much after its quote.
  static constexpr std::size_t kFollow = 48 * 1024;
  static_assert(kMaxLine + 1 + kFollow <= kBuffer);

 private:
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

}  // namespace batch
