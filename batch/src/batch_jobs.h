// The three roles of a run: one job, which reads each line and computes it;
// with -j, the reader, which gathers the lines in blocks for the threads and
// writes their results in input order; and a worker, which computes a block.
#pragma once

#include <sys/stat.h>

#include <atomic>
#include <optional>
#include <string>
#include <string_view>

#include "batch/batch.h"
#include "batch_io.h"
#include "batch_line.h"
#include "batch_options.h"
#include "batch_parallel.h"
#include "batch_progress.h"

namespace batch {

// What reads the inputs one after the other and says the run's messages.
class Reading {
 public:
  Reading(const char* name, const CommandLine& line, Streams io, Progress* progress);
  Reading(const Reading&) = delete;
  Reading& operator=(const Reading&) = delete;

  // Reads one input to its end; false when it cannot be read.
  bool input(int fd, std::string_view fileName);
  // Writes every result so far.
  virtual bool flush() { return out_.flush(); }
  bool refused() const { return refused_; }
  // Whether more may be written: false after a write failed, or once memory
  // ran out.
  bool writable() const { return out_.ok() && !outOfMemory_; }
  // Whether a line could not be computed for want of memory: the run ends
  // after the results of the lines before it.
  bool outOfMemory() const { return outOfMemory_; }
  int writeError() const { return out_.error(); }
  // "NAME: TEXT" on standard error.
  virtual void complain(const std::string& text);

 protected:
  ~Reading() = default;
  // A line read, with its place already in file_ and lineNumber_.
  virtual void take(LineReader::Outcome outcome, std::string_view text, std::string_view ending,
                    unsigned flags, bool typed, std::size_t openField) = 0;
  virtual void startReading(LineReader&) {}
  virtual void endReading() {}
  // The line feed of a carriage return whose line was answered at once: it
  // follows that line's results.
  virtual void lineFeed() { out_.put('\n'); }
  // A message line, after the results of the lines before it where both are
  // seen together (a terminal, one file), the progress line cleared first.
  void say(const std::string& text);

  const char* name_;
  const CommandLine& line_;
  Streams io_;
  Progress* progress_;  // none unless shown
  Output out_;
  std::string_view file_;
  unsigned long lineNumber_ = 0;
  bool interactive_ = false;  // the input is a terminal
  bool refused_ = false;
  bool outOfMemory_ = false;
  bool together_ = false;  // standard output and standard error are one file

 private:
  unsigned firstLineFlags(const LineReader& reader, LineReader::Outcome outcome,
                          std::string_view text);
  std::optional<struct stat> output_;  // standard output, when it is a regular file
  bool started_ = false;               // a line was read: the output is no longer at its start
  std::optional<std::string> header_;  // the first file's header line (--header)
};

class OneJob final : public Reading, Messages {
 public:
  OneJob(const LineSetup& setup, Compute compute, const char* name, const CommandLine& line,
         Streams io, Progress* progress);

 private:
  void take(LineReader::Outcome outcome, std::string_view text, std::string_view ending,
            unsigned flags, bool typed, std::size_t openField) override;
  void say(const std::string& text) override { Reading::say(text); }
  LineWork work_;
};

class Reader final : public Reading {
 public:
  Reader(BlockPool& pool, const char* name, const CommandLine& line, Streams io,
         Progress* progress)
      : Reading(name, line, io, progress), pool_(pool) {}
  bool flush() override;
  void complain(const std::string& text) override;

 private:
  void take(LineReader::Outcome outcome, std::string_view text, std::string_view ending,
            unsigned flags, bool typed, std::size_t openField) override;
  void startReading(LineReader& reader) override;
  void endReading() override;
  void lineFeed() override;
  // The reader's lines, as they stand in the input, into the filling block.
  static void gatherRows(void* reader, std::string_view rows) {
    static_cast<Reader*>(reader)->pool_.filling().text.append(rows);
  }
  void writeBlock(const Block::Results& results);

  BlockPool& pool_;
  const BlockPool::Write writeBlocks_ = [this](const Block::Results& r) { writeBlock(r); };
  LineReader* reader_ = nullptr;        // the input it reads
  std::string_view lastEnding_ = "\n";  // the end of the last line it gathered
};

class Worker final : Messages {
 public:
  Worker(const LineSetup& setup, Compute compute, const char* name, const CommandLine& line,
         Streams io, Progress* progress);
  // The block's results, up to the line where `decided` says that another
  // thread's are written.
  void computeBlock(const Block& block, Block::Results& into, const std::atomic<int>& decided);

 private:
  void say(const std::string& text) override;
  char separator_;
  Output out_;  // only gathers into the block's results
  LineWork work_;
  Block::Results* into_ = nullptr;
};

}  // namespace batch
