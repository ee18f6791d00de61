// The batch driver: every line of every input becomes one output line, a
// result or "error: REASON"; blank lines and comments pass unchanged.
#include "batch/batch.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cfenv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>
#include <optional>
#include <system_error>
#include <vector>

#include "batch_angles.h"
#include "batch_fields.h"
#include "batch_io.h"
#include "batch_options.h"
#include "batch_parallel.h"
#include "language/language.h"
#include "numbers/arith.h"
#include "numbers/format.h"

namespace console::batch {
namespace {

const char* faultName(int error) {
  switch (error) {
    case kDivisionByZero: return tr("arithmetic fault: division by zero (error 11)");
    case kOverflow: return tr("arithmetic fault: overflow (error 6)");
    default: return tr("arithmetic fault: a square root, logarithm or power of an unsuitable value (error 5)");
  }
}

// What is wrong when -c names fewer columns than a line needs or more than
// it holds, or the empty text.
std::string columnsFit(const CommandLine& line, std::span<const Field> fields) {
  if (line.columns.empty()) return {};
  std::size_t required = 0;
  while (required < fields.size() && !fields[required].optional) ++required;
  if (line.columns.size() >= required && line.columns.size() <= fields.size()) return {};
  std::string names;
  for (const Field& f : fields) names += std::string(names.empty() ? "" : " ") + f.name;
  const std::size_t count = line.columns.size();
  return fill(trCount("-c names {1} column for the fields {2}", "-c names {1} columns for the fields {2}",
                      count),
              {std::to_string(count), names});
}

// Seconds in the shortest form print as 60 only when they are 60: at 15
// decimals no double below 60 rounds to it.
constexpr int kShortestSecondsPlaces = 15;

// A terminal that edits lines holds 4095 bytes of one and its end (Linux):
// what is typed beyond is lost, so a line that fills it may have been cut.
constexpr std::size_t kTerminalLine = 4095;

bool editsLines(int fd) {
  termios mode{};
  return tcgetattr(fd, &mode) == 0 && (mode.c_lflag & ICANON) != 0;
}

// What a thread that computes lines takes from the reader's: the
// floating-point environment (rounding, precision) and the fault handler.
class ThreadSetup {
 public:
  ThreadSetup() : handler_(detail::faultHandler) { std::fegetenv(&env_); }
  void begin() const {
    std::fesetenv(&env_);
    detail::faultHandler = handler_;
  }

 private:
  FaultHandler handler_;
  std::fenv_t env_;
};

class Run {
 public:
  Run(const LineSetup& setup, const char* name, const CommandLine& line, Streams io)
      : compute_(setup.compute), columns_(setup.columns), fields_(setup.fields), name_(name),
        line_(line), io_(io), out_(io.out), results_(line.full, line.verbose) {
    while (required_ < fields_.size() && !fields_[required_].optional) ++required_;
    scratch_.reserve(kMaxLine + 1);  // unquoted cells point into it
    struct stat status {}, err {};
    if (fstat(io.out, &status) == 0 && S_ISREG(status.st_mode)) output_ = status;
    together_ = fstat(io.out, &status) == 0 && fstat(io.err, &err) == 0 &&
                status.st_dev == err.st_dev && status.st_ino == err.st_ino;
  }

  // Reads one input to its end; false when it cannot be read.
  bool input(int fd, std::string_view fileName);
  bool refused() const { return refused_; }
  // Writes every result so far (with -j, once its block is computed).
  bool flush() {
    if (pool_ != nullptr) {
      if (reader_ != nullptr) reader_->passRows();
      pool_->drain(writeBlocks_);
    }
    return out_.flush();
  }
  bool writable() const { return out_.ok(); }
  int writeError() const { return out_.error(); }
  void complain(const std::string& text) {
    if (computed_ != nullptr) {
      computed_->messages.push_back({computed_->out.size(), std::string(name_) + ": " + text + "\n"});
      return;
    }
    // After the messages of the lines before, and after their results where
    // both are seen together (a terminal, one file).
    if (pool_ != nullptr) {
      flush();
    } else if (interactive_ || together_) {
      out_.flush();
    }
    writeAll(io_.err, std::string(name_) + ": " + text + "\n");
  }

  // With -j: the reader's lines go in blocks to `pool`, computed by the
  // threads' own Runs (computeBlock), and written back by this one.
  void useThreads(BlockPool* pool) { pool_ = pool; }
  // A thread's Run: the block's results, up to the line where `decided`
  // says that another thread's are written.
  void computeBlock(const Block& block, Block::Results& into, const std::atomic<int>& decided);

 private:
  void take(LineReader::Outcome outcome, std::string_view text, std::string_view ending,
            unsigned flags, bool typed, std::size_t openField);
  unsigned firstLineFlags(const LineReader& reader, LineReader::Outcome outcome,
                          std::string_view text);
  void lineFeed();
  void gather(LineReader::Outcome outcome, std::string_view ending, unsigned flags, bool typed);
  // The reader's lines, as they stand in the input, into the filling block.
  static void gatherRows(void* run, std::string_view rows) {
    static_cast<Run*>(run)->pool_->filling().text.append(rows);
  }
  void writeBlock(const Block::Results& results);
  // A line as the rules of reading leave it: its text, or a refusal.
  void handleRead(LineReader::Outcome outcome, std::string_view text, std::string_view ending,
                  unsigned flags, bool typed, std::size_t openField);
  // One line's work: its output line (and its message) from its bytes, its
  // end, whether it is a file's header or first line, and a refusal of the
  // reader's; nothing passes from one line to the next.
  void handle(std::string_view text, std::string_view ending, unsigned flags,
              const std::string& refusal);
  void process(std::string_view text, std::string_view ending);
  const char* compute(std::span<const double> values);
  const char* computeOnce(std::span<const double> values);
  // Each false with the reason in wrong_.
  bool read(std::string_view text, double* values, std::size_t& count);
  bool readColumns(const Cells& split, double* values, std::size_t& count);
  bool readField(const Field& f, std::string_view cell, double& value);
  bool readSlowly(const Field& f, std::string_view cell, NumberError e, double& value);
  bool wrong(std::string reason) {
    wrong_ = std::move(reason);
    return false;
  }
  void refuse(std::string_view text, const std::string& reason, std::string_view ending);
  void write(std::string_view text, const Results& results, std::string_view ending);
  void writeHeader(std::string_view text, std::string_view ending);
  // The row itself and a separator, when the results go after it (-c).
  void keepRow(std::string_view text);

  const Compute& compute_;
  const Columns columns_;                // the names of the results
  const std::span<const Field> fields_;  // what a line holds
  std::size_t required_ = 0;             // the fields before the optional ones
  const char* name_;
  const CommandLine& line_;
  Streams io_;
  Output out_;
  std::string_view file_;
  unsigned long lineNumber_ = 0;
  bool refused_ = false;
  bool interactive_ = false;  // the input is a terminal
  bool together_ = false;     // standard output and standard error are one file
  bool started_ = false;      // a line was read: the output is no longer at its start
  std::optional<std::string> header_;  // the first file's header line (--header)
  Results results_;
  std::string text_;  // the output line, its room kept from line to line
  std::optional<struct stat> output_;  // standard output, when it is a regular file
  std::string_view cells_[kMaxColumn];
  std::string scratch_;  // the cells that had to be unquoted
  std::string wrong_;    // why the line is refused
  BlockPool* pool_ = nullptr;  // the reader's Run with -j
  const BlockPool::Write writeBlocks_ = [this](const Block::Results& r) { writeBlock(r); };
  LineReader* reader_ = nullptr;         // and the input it reads
  std::string_view lastEnding_ = "\n";  // the end of the last line it gathered
  Block::Results* computed_ = nullptr;  // a thread's Run: where its block's results go
};

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

void flushOutput(void* run) { static_cast<Run*>(run)->flush(); }

bool Run::input(int fd, std::string_view fileName) {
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
  LineReader reader(fd, mayWait ? flushOutput : nullptr, this, line_.separator);
  if (pool_ != nullptr) {
    reader.passRowsTo(gatherRows);
    reader_ = &reader;
  }
  const struct Done {
    Run& run;
    ~Done() {
      if (run.reader_ != nullptr) run.reader_->passRows();
      run.reader_ = nullptr;
    }
  } done{*this};
  for (;;) {
    std::string_view text, ending;
    const LineReader::Outcome outcome = reader.next(text, ending);
    if (outcome == LineReader::end) return true;
    if (outcome == LineReader::failed) {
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
    if (!out_.ok()) return true;
  }
}

// A byte-order mark stays at the start of the output alone, and the
// header is written once: a later file's is read, and refused when it
// differs from the first.
unsigned Run::firstLineFlags(const LineReader& reader, LineReader::Outcome outcome,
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

// The line feed of a carriage return whose line was answered at once: it
// follows that line's results.
void Run::lineFeed() {
  if (pool_ != nullptr) flush();
  out_.put('\n');
  lastEnding_ = "\r\n";
}

// Why the rules of reading refuse a line, or the empty text: one too long,
// a quote left open, or one a terminal may have cut.
std::string readingRefusal(LineReader::Outcome outcome, std::string_view text, bool typed,
                           std::size_t openField) {
  if (outcome == LineReader::tooLong)
    return fill(tr("line longer than {1} bytes"), {std::to_string(kMaxLine)});
  if (outcome == LineReader::unterminated)
    return fill(tr("unterminated quote in field {1}"), {std::to_string(openField)});
  if (typed && text.size() >= kTerminalLine)
    return fill(tr("line too long for the terminal (at most {1} bytes)"),
                {std::to_string(kTerminalLine - 1)});
  return {};
}

// A line read: computed here, or with -j gathered for the threads.
void Run::take(LineReader::Outcome outcome, std::string_view text, std::string_view ending,
               unsigned flags, bool typed, std::size_t openField) {
  if (pool_ != nullptr) return gather(outcome, ending, flags, typed);
  handleRead(outcome, text, ending, flags, typed, openField);
}

void Run::handleRead(LineReader::Outcome outcome, std::string_view text, std::string_view ending,
                     unsigned flags, bool typed, std::size_t openField) {
  handle(outcome == LineReader::tooLong ? std::string_view() : text, ending, flags,
         readingRefusal(outcome, text, typed, openField));
}

// The line is counted in the filling block; its bytes come from the reader
// many lines at a time (gatherRows), and a line too long, which the reader
// skipped, stands as its first kMaxLine + 1 bytes. The thread that computes
// the block reads its lines again by the same rules.
void Run::gather(LineReader::Outcome outcome, std::string_view ending, unsigned flags, bool typed) {
  if (pool_->filling().lines > 0 && pool_->filling().file.data() != file_.data())
    pool_->submit(writeBlocks_);
  Block& block = pool_->filling();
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
  if (outcome == LineReader::unterminated || pool_->full(reader_->rowsHeld())) {
    reader_->passRows();
    pool_->submit(writeBlocks_);
  }
}

void Run::computeBlock(const Block& block, Block::Results& into, const std::atomic<int>& decided) {
  computed_ = &into;
  file_ = block.file;
  out_.captureInto(&into.out);
  LineReader lines(block.text, block.endingBefore, line_.separator);
  for (std::size_t i = 0; i < block.lines; ++i) {
    if (i % 16 == 0 && decided.load(std::memory_order_relaxed) != 0) break;
    std::string_view text, ending;
    const LineReader::Outcome outcome = lines.next(text, ending);
    lineNumber_ = block.firstNumber + i;
    handleRead(outcome, text, ending, i == 0 ? block.firstFlags : 0, block.typed,
               lines.openField());
    into.ends.push_back(static_cast<std::uint32_t>(into.out.size()));
  }
  into.refused = refused_;
  refused_ = false;
  out_.captureInto(nullptr);
  computed_ = nullptr;
}

// Each line's results as one job puts them, then its messages; after a write
// that failed nothing more is written, as one job stops there.
void Run::writeBlock(const Block::Results& results) {
  refused_ |= results.refused;
  std::size_t at = 0;
  auto message = results.messages.begin();
  for (const std::uint32_t end : results.ends) {
    if (!out_.ok()) return;
    out_.put(std::string_view(results.out).substr(at, end - at));
    at = end;
    for (; message != results.messages.end() && message->at <= at; ++message) {
      if (interactive_ || together_) out_.flush();
      writeAll(io_.err, message->text);
    }
  }
}

void Run::handle(std::string_view text, std::string_view ending, unsigned flags,
                 const std::string& refusal) {
  if ((flags & Block::kByteOrderMark) != 0) out_.put(kByteOrderMark);
  if (!refusal.empty()) return refuse(text, refusal, ending);
  if ((flags & Block::kHeader) != 0) return writeHeader(text, ending);
  if ((flags & Block::kHeaderAgain) != 0) return;
  if ((flags & Block::kOtherHeader) != 0)
    return refuse(text, fill(tr("header unlike the first file's: {1}"), {quote(text)}), ending);
  process(text, ending);
}

void Run::keepRow(std::string_view text) {
  if (line_.columns.empty()) return;
  out_.put(text);
  out_.put(line_.outputSeparator());
}

// The header row, and after it (with -c) the names of the result columns;
// without -c the output rows hold the results alone, and so does the header.
void Run::writeHeader(std::string_view text, std::string_view ending) {
  keepRow(text);
  bool first = true;
  const std::span<const char* const> none;
  for (const auto names : {columns_.shown, line_.verbose ? columns_.extras : none, columns_.last}) {
    for (const char* name : names) {
      if (!first) out_.put(line_.outputSeparator());
      out_.put(name);
      first = false;
    }
  }
  out_.put(ending);
}

// The row keeps its place: its first result column says why it has none.
void Run::refuse(std::string_view text, const std::string& reason, std::string_view ending) {
  refused_ = true;
  keepRow(text);
  text_.clear();
  if (line_.separator != 0) {
    appendCell(text_, "error: " + reason, line_.separator);
  } else {
    text_.append("error: ").append(reason);
  }
  text_ += ending;
  out_.put(text_);
  complain(std::string(file_) + ":" + std::to_string(lineNumber_) + ": " + reason);
}

bool Run::readField(const Field& f, std::string_view cell, double& value) {
  const NumberError e = readNumber(cell, line_.commaSeparates(), value);
  if (e == NumberError::none && value >= f.low && value <= f.high && !f.whole &&
      (!f.single || std::fabs(value) < kSingleOverflow) &&
      (f.angle == Angle::none || !hasDegreeLetter(cell))) [[likely]]
    return true;
  return readSlowly(f, cell, e, value);
}

// The rest of readField: angles, and the reasons.
bool Run::readSlowly(const Field& f, std::string_view cell, NumberError e, double& value) {
  if (f.angle != Angle::none && (e == NumberError::notNumber || hasDegreeLetter(cell))) {
    switch (readAngle(cell, f.angle, !line_.commaSeparates(), value)) {
      case AngleError::none: e = NumberError::none; break;
      case AngleError::notAngle: e = NumberError::notNumber; break;
      case AngleError::letter:
        return wrong(fill(tr("{1} has a hemisphere letter that does not fit it: {2}"), {f.name, quote(cell)}));
      case AngleError::sixty:
        return wrong(fill(tr("{1} has minutes or seconds of 60 or more: {2}"), {f.name, quote(cell)}));
      case AngleError::signAndLetter:
        return wrong(fill(tr("{1} has both a sign and a hemisphere letter: {2}"), {f.name, quote(cell)}));
    }
  }
  if (e == NumberError::notNumber) return wrong(fill(tr("{1} is not a number: {2}"), {f.name, quote(cell)}));
  if (e == NumberError::outOfRange || (f.single && std::fabs(value) >= kSingleOverflow))
    return wrong(fill(tr("{1} is beyond the range of numbers: {2}"), {f.name, quote(cell)}));
  if (value < f.low || value > f.high)
    return wrong(fill(tr("{1} out of range: {2} (from {3} to {4})"),
                      {f.name, quote(cell), f.low == -kNoLimit ? tr("any") : formatFreeBare(f.low),
                       f.high == kNoLimit ? tr("any") : formatFreeBare(f.high)}));
  if (f.whole && std::trunc(value) != value)
    return wrong(fill(tr("{1} must be a whole number: {2}"), {f.name, quote(cell)}));
  return true;
}

// The line's fields as numbers within their ranges, or why not.
bool Run::read(std::string_view text, double* values, std::size_t& count) {
  const Cells split = line_.separator == 0
                          ? splitFields(text, line_.commaSeparates(), cells_)
                          : splitCells(text, line_.separator, cells_, scratch_);
  if (!line_.columns.empty()) return readColumns(split, values, count);
  // A spreadsheet pads a row with empty cells up to its longest row.
  const std::size_t given = line_.separator != 0 ? split.filled : split.count;
  if (split.empty != 0 && split.empty <= given)
    return wrong(fill(tr("field {1} is empty"), {std::to_string(split.empty)}));
  const auto expected = [&] {
    const std::string wanted = std::to_string(required_), most = std::to_string(fields_.size()),
                      got = std::to_string(given);
    if (required_ == fields_.size()) return fill(tr("{1} fields expected, {2} given"), {wanted, got});
    return fill(tr("{1} to {2} fields expected, {3} given"), {wanted, most, got});
  };
  if (given < required_)
    return wrong(fill(tr("missing field {1}: {2}"), {fields_[given].name, expected()}));
  if (given > fields_.size()) return wrong(fill(tr("extra field: {1}"), {expected()}));
  count = fields_.size();
  for (std::size_t i = 0; i < fields_.size(); ++i) {
    values[i] = 0;
    if (i < given && !readField(fields_[i], cells_[i], values[i])) return false;
  }
  return true;
}

// The fields from the columns -c names; the other cells may hold anything.
bool Run::readColumns(const Cells& split, double* values, std::size_t& count) {
  count = fields_.size();
  for (std::size_t i = 0; i < fields_.size(); ++i) {
    values[i] = 0;
    if (i >= line_.columns.size()) continue;
    const std::size_t column = line_.columns[i];
    const std::string number = std::to_string(column + 1);
    if (column >= split.count)
      return wrong(fill(tr("column {1} ({2}) is missing"), {number, fields_[i].name}));
    if (cells_[column].empty())
      return wrong(fill(tr("column {1} ({2}) is empty"), {number, fields_[i].name}));
    if (!readField(fields_[i], cells_[column], values[i])) return false;
  }
  return true;
}

void Run::process(std::string_view text, std::string_view ending) {
  if (isBlankOrComment(text, line_.separator)) {
    out_.put(text);
    out_.put(ending);
    return;
  }
  double values[kMaxFields];
  std::size_t count = 0;
  if (!read(text, values, count)) return refuse(text, wrong_, ending);
  const char* reason = compute({values, count});
  if (reason != nullptr) return refuse(text, reason, ending);
  write(text, results_, ending);
}

// Why the line is refused, or nullptr. Its flags are tested once, after the
// whole problem: they say that a fault happened, not which (an overflow's
// infinity may go on to raise "invalid"). A line with a fault is computed
// again with every stored quantity checked, as on the screen, and names the
// fault the screen reports.
const char* Run::compute(std::span<const double> values) {
  try {
    return computeOnce(values);
  } catch (const ArithmeticFault&) {
    const UseFaultHandler eachStore({throwFault, true});
    try {
      return computeOnce(values);
    } catch (const ArithmeticFault& f) {
      return faultName(f.error);
    }
  }
}

const char* Run::computeOnce(std::span<const double> values) {
  results_.clear();
  clearFaultFlags();
  const char* reason = compute_(values, results_);
  checkFaults();
  return reason;
}

void Run::write(std::string_view text, const Results& results, std::string_view ending) {
  keepRow(text);
  const char separator = line_.outputSeparator();
  text_.clear();
  for (const Results::Value& v : results.shown()) {
    if (!text_.empty()) text_ += separator;
    const std::size_t number = text_.size();
    if (line_.full) {
      if (v.single) {
        appendShortest(text_, static_cast<float>(v.value));
      } else {
        appendShortest(text_, v.value);
      }
    } else if (v.mask == nullptr) {
      appendFreeBare(text_, v.value);
    } else {
      appendMaskDigits(text_, v.mask, v.value);
    }
    if (line_.decimalComma) std::replace(text_.begin() + number, text_.end(), '.', ',');
  }
  text_ += ending;
  out_.put(text_);
}

}  // namespace

void Results::add(double value, const char* mask) {
  values_.push_back({value, mask});
}

void Results::addSingle(float value, const char* mask) {
  values_.push_back({value, mask, true});
}

void Results::addParts(const SexagesimalParts& parts, const char* wholeMask,
                       const char* minutesMask, const char* secondsMask) {
  const int places = free_                  ? kShortestSecondsPlaces
                     : secondsMask == nullptr ? kFreeSecondsPlaces
                                              : maskPlaces(secondsMask);
  const SexagesimalParts shown = printableParts(parts, places);
  add(shown.whole, wholeMask);
  add(shown.minutes, minutesMask);
  add(shown.seconds, secondsMask);
}

int run(const Program& program, const char* name, int argc, char** argv, Streams io) {
  CommandLine line;
  std::string wrong = parseCommandLine(program, argc, argv, line);
  if (wrong.empty() && line.help) {
    Output text(io.out);
    text.put(program.usage);
    if (text.flush()) return kExitNormal;
    writeAll(io.err, std::string(name) + ": " +
                         fill(tr("the help cannot be written: {1}"), {std::strerror(text.error())}) +
                         "\n");
    return kExitNoOutput;
  }
  if (wrong.empty()) wrong = missingChoice(program, line.options);
  LineSetup setup;
  if (wrong.empty()) wrong = program.configure(line.options, setup);
  if (wrong.empty()) wrong = columnsFit(line, setup.fields);
  if (!wrong.empty()) {
    writeAll(io.err, std::string(name) + ": " + fill(tr("{1} (try --help)"), {wrong}) + "\n");
    return kExitTrouble;
  }
  if (setup.fields.size() > kMaxFields || !setup.compute) {
    writeAll(io.err, std::string(name) + ": the program's batch table does not fit the driver: " +
                         std::to_string(setup.fields.size()) + " fields (at most " +
                         std::to_string(kMaxFields) + ")" + (setup.compute ? "" : ", no computation") +
                         "\n");
    return kExitTrouble;
  }
  if (line.files.empty()) line.files.push_back("-");
  FaultsAsErrors faultsEndOnlyTheLine;
  Run run(setup, name, line, io);
  // With -j N, N jobs of their own Runs (N - 1 threads and the reader's
  // thread between its reads) compute the lines the reader's gathers; a
  // program's compute keeps anything it changes per thread.
  const std::size_t jobs = line.jobs == 0 ? availableProcessors() : line.jobs;
  std::vector<std::unique_ptr<Run>> threadRuns;
  std::unique_ptr<BlockPool> pool;
  if (jobs > 1) {
    for (std::size_t i = 0; i < jobs; ++i)
      threadRuns.push_back(std::make_unique<Run>(setup, name, line, io));
    const ThreadSetup threadSetup;
    try {
      pool = std::make_unique<BlockPool>(
          jobs, [threadSetup](std::size_t) { threadSetup.begin(); },
          [&threadRuns](const Block& b, Block::Results& into, std::size_t worker,
                        const std::atomic<int>& decided) {
            threadRuns[worker]->computeBlock(b, into, decided);
          });
    } catch (const std::system_error& e) {
      writeAll(io.err, std::string(name) + ": " +
                           fill(tr("{1} threads cannot be started: {2}"),
                                {std::to_string(jobs - 1), e.what()}) +
                           "\n");
      return kExitTrouble;
    }
    run.useThreads(pool.get());
  }
  bool trouble = false;
  for (const std::string_view file : line.files) {
    if (file == "-") {
      trouble |= !run.input(io.in, file);
    } else {
      const std::string path(file);
      const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
      if (fd < 0) {
        run.complain(fill(tr("{1}: cannot be opened: {2}"), {path, std::strerror(errno)}));
        trouble = true;
        continue;
      }
      trouble |= !run.input(fd, file);
      ::close(fd);
    }
    if (!run.writable()) break;  // the rest would be lost too
  }
  if (!run.flush()) {
    run.complain(fill(tr("the results cannot be written: {1}"), {std::strerror(run.writeError())}));
    return kExitNoOutput;
  }
  if (trouble) return kExitTrouble;
  return run.refused() ? kExitRefused : kExitNormal;
}

}  // namespace console::batch
