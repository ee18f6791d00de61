// One line's work, whoever reads it: its fields read within their ranges,
// computed, and its output line (a result, "error: REASON", the header, or
// the line itself when blank or a comment) put to an Output; a refusal's
// message goes to the job's Messages. Nothing passes from one line to the next.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "batch/batch.h"
#include "batch_fields.h"
#include "batch_io.h"
#include "batch_options.h"
#include "batch_parallel.h"

namespace batch {

// Where the messages of a job's lines go.
class Messages {
 public:
  virtual void say(const std::string& text) = 0;

 protected:
  ~Messages() = default;
};

class LineWork {
 public:
  LineWork(const LineSetup& setup, Compute compute, const char* name, const CommandLine& line,
           Output& out, Messages& messages);
  LineWork(const LineWork&) = delete;
  LineWork& operator=(const LineWork&) = delete;

  // Where the next line comes from, for its message.
  void at(std::string_view file, unsigned long number) { file_ = file, lineNumber_ = number; }
  // A line as the rules of reading leave it (`typed`: from a terminal that
  // edits lines; `openField`: the cell an unterminated row left open): its
  // text, or a refusal. `flags` (Block::kHeader, ...) say what else a file's
  // first line is.
  void handleRead(LineReader::Outcome outcome, std::string_view text, std::string_view ending,
                  unsigned flags, bool typed, std::size_t openField);
  // Whether a line was refused since the last call.
  bool takeRefused() {
    const bool was = refused_;
    refused_ = false;
    return was;
  }
  // The steps of a long line go to `hook` (see Results::onSteps).
  void reportSteps(Results::StepHook hook, void* context) { results_.onSteps(hook, context); }

 private:
  void handle(std::string_view text, std::string_view ending, unsigned flags,
              const std::string& refusal);
  void process(std::string_view text, std::string_view ending);
  numbers::Refusal compute(std::span<const double> values);
  numbers::Refusal computeOnce(std::span<const double> values);
  // Each false with the reason in wrong_.
  bool read(std::string_view text, double* values, std::size_t& count);
  bool readColumns(const Cells& split, double* values, std::size_t& count);
  bool readField(const Field& f, std::string_view cell, double& value);
  bool readSlowly(const Field& f, std::string_view cell, NumberError e, double& value);
  // Whether a field just read has a decimal comma (most lines hold no comma).
  bool fieldsHaveComma(std::string_view text, std::size_t given) const;
  bool wrong(std::string reason) {
    wrong_ = std::move(reason);
    return false;
  }
  void refuse(std::string_view text, std::string_view reason, std::string_view ending);
  void write(std::string_view text, const Results& results, std::string_view ending);
  void writeHeader(std::string_view text, std::string_view ending);
  // The row itself and a separator, when the results go after it (-c).
  void keepRow(std::string_view text);

  const Compute compute_;
  const Columns columns_;                // the names of the results
  const std::span<const Field> fields_;  // what a line holds
  std::size_t required_ = 0;             // the fields before the optional ones
  const char* name_;
  const CommandLine& line_;
  Output& out_;
  Messages& messages_;
  std::string_view file_;
  unsigned long lineNumber_ = 0;
  bool refused_ = false;
  std::vector<Kind> kinds_;  // with -p, what each value measures
  Results results_;
  std::string text_;  // the output line, its room kept from line to line
  std::string_view cells_[kMaxColumn];
  std::string scratch_;  // the cells that had to be unquoted
  std::string wrong_;    // why the line is refused
  bool rowComma_ = false;  // the row's numbers have decimal commas: so have its results
};

}  // namespace batch
