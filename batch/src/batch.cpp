// The batch driver: every line of every input becomes one output line, a
// result or "error: REASON"; blank lines and comments pass unchanged.
#include "batch/batch.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstring>
#include <optional>

#include "batch_fields.h"
#include "batch_io.h"
#include "batch_options.h"
#include "numbers/arith.h"
#include "numbers/format.h"

namespace console::batch {
namespace {

const char* faultName(int error) {
  switch (error) {
    case kDivisionByZero: return "arithmetic fault: division by zero (error 11)";
    case kOverflow: return "arithmetic fault: overflow (error 6)";
    default: return "arithmetic fault: a square root, logarithm or power of an unsuitable value (error 5)";
  }
}

std::string shortest(double value) { return formatFreeBare(value); }

// A terminal that edits lines holds 4095 bytes of one and its end (Linux):
// what is typed beyond is lost, so a line that fills it may have been cut.
constexpr std::size_t kTerminalLine = 4095;

bool editsLines(int fd) {
  termios mode{};
  return tcgetattr(fd, &mode) == 0 && (mode.c_lflag & ICANON) != 0;
}

class Run {
 public:
  Run(const LineSetup& setup, const char* name, const CommandLine& line, Streams io)
      : compute_(setup.compute), fields_(setup.fields), name_(name), line_(line), io_(io),
        out_(io.out),
        results_(line.full, line.verbose) {
    while (required_ < fields_.size() && !fields_[required_].optional) ++required_;
    struct stat status {};
    if (fstat(io.out, &status) == 0 && S_ISREG(status.st_mode)) output_ = status;
  }

  // Reads one input to its end; false when it cannot be read.
  bool input(int fd, std::string_view fileName);
  bool refused() const { return refused_; }
  bool flush() { return out_.flush(); }
  bool writable() const { return out_.ok(); }
  int writeError() const { return out_.error(); }
  void complain(const std::string& text) {
    writeAll(io_.err, std::string(name_) + ": " + text + "\n");
  }

 private:
  void process(std::string_view text);
  const char* compute(std::span<const double> values);
  const char* computeOnce(std::span<const double> values);
  std::string read(std::string_view text, double* values, std::size_t& count);
  void refuse(const std::string& reason);
  void write(const Results& results);

  const Compute& compute_;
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
  Results results_;
  std::string text_;  // the output line, its room kept from line to line
  std::optional<struct stat> output_;  // standard output, when it is a regular file
};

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
    complain(std::string(fileName) + ": not read: it is the output file");
    return false;
  }
  LineReader reader(fd, mayWait ? flushOutput : nullptr, this);
  for (;;) {
    std::string_view text;
    const LineReader::Outcome outcome = reader.next(text);
    if (outcome == LineReader::end) return true;
    if (outcome == LineReader::failed) {
      complain(std::string(fileName) + ": cannot be read: " + std::strerror(errno));
      return false;
    }
    ++lineNumber_;
    if (outcome == LineReader::tooLong) {
      refuse("line longer than " + std::to_string(kMaxLine) + " bytes");
    } else if (typed && text.size() >= kTerminalLine) {
      refuse("line too long for the terminal (at most " + std::to_string(kTerminalLine - 1) +
             " bytes)");
    } else {
      process(text);
    }
    if (!out_.ok()) return true;
  }
}

void Run::refuse(const std::string& reason) {
  refused_ = true;
  out_.put("error: ");
  out_.put(reason);
  out_.put('\n');
  if (interactive_) out_.flush();  // the error line before the message, on a terminal
  complain(std::string(file_) + ":" + std::to_string(lineNumber_) + ": " + reason);
}

// The line's fields as numbers within their ranges, or why not.
std::string Run::read(std::string_view text, double* values, std::size_t& count) {
  const SplitLine split = splitFields(text, line_.commaSeparates);
  if (split.empty != 0) return "field " + std::to_string(split.empty) + " is empty";
  const auto expected = [&] {
    return std::to_string(required_) +
           (required_ == fields_.size() ? "" : " to " + std::to_string(fields_.size())) +
           " fields expected, " + std::to_string(split.count) + " given";
  };
  if (split.count < required_)
    return std::string("missing field ") + fields_[split.count].name + ": " + expected();
  if (split.count > fields_.size()) return "extra field: " + expected();
  count = fields_.size();
  for (std::size_t i = 0; i < fields_.size(); ++i) {
    const Field& f = fields_[i];
    values[i] = 0;
    if (i >= split.count) continue;
    const NumberError e = readNumber(split.field[i], line_.commaSeparates, values[i]);
    if (e == NumberError::notNumber)
      return std::string(f.name) + " is not a number: " + quote(split.field[i]);
    if (e == NumberError::outOfRange || (f.single && std::fabs(values[i]) >= kSingleOverflow))
      return std::string(f.name) + " is beyond the range of numbers: " + quote(split.field[i]);
    if (values[i] < f.low || values[i] > f.high)
      return std::string(f.name) + " out of range: " + quote(split.field[i]) + " (from " +
             (f.low == -kNoLimit ? "any" : shortest(f.low)) + " to " +
             (f.high == kNoLimit ? "any" : shortest(f.high)) + ")";
    if (f.whole && std::trunc(values[i]) != values[i])
      return std::string(f.name) + " must be a whole number: " + quote(split.field[i]);
  }
  return {};
}

void Run::process(std::string_view text) {
  if (isBlankOrComment(text)) {
    out_.put(text);
    out_.put('\n');
    return;
  }
  double values[kMaxFields];
  std::size_t count = 0;
  std::string wrong = read(text, values, count);
  if (!wrong.empty()) return refuse(wrong);
  const char* reason = compute({values, count});
  if (reason != nullptr) return refuse(reason);
  write(results_);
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

void Run::write(const Results& results) {
  const char separator = line_.commaSeparates ? ',' : ' ';
  text_.clear();
  for (const Results::Value& v : results.shown()) {
    if (!text_.empty()) text_ += separator;
    if (line_.full || v.mask == nullptr) {
      appendFreeBare(text_, v.value);
    } else {
      appendMaskDigits(text_, v.mask, v.value);
    }
  }
  text_ += '\n';
  out_.put(text_);
}

}  // namespace

void Results::add(double value, const char* mask) {
  values_.push_back({value, mask});
}

void Results::addParts(const SexagesimalParts& parts, const char* wholeMask,
                       const char* minutesMask, const char* secondsMask) {
  const bool freeSeconds = free_ || secondsMask == nullptr;
  const SexagesimalParts shown =
      printableParts(parts, freeSeconds ? kFreeSecondsPlaces : maskPlaces(secondsMask));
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
    writeAll(io.err, std::string(name) + ": the help cannot be written: " +
                         std::strerror(text.error()) + "\n");
    return kExitNoOutput;
  }
  if (wrong.empty()) wrong = missingChoice(program, line.options);
  LineSetup setup;
  if (wrong.empty()) wrong = program.configure(line.options, setup);
  if (!wrong.empty()) {
    writeAll(io.err, std::string(name) + ": " + wrong + " (try --help)\n");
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
  bool trouble = false;
  for (const std::string_view file : line.files) {
    if (file == "-") {
      trouble |= !run.input(io.in, file);
    } else {
      const std::string path(file);
      const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
      if (fd < 0) {
        run.complain(path + ": cannot be opened: " + std::strerror(errno));
        trouble = true;
        continue;
      }
      trouble |= !run.input(fd, file);
      ::close(fd);
    }
    if (!run.writable()) break;  // the rest would be lost too
  }
  if (!run.flush()) {
    run.complain(std::string("the results cannot be written: ") + std::strerror(run.writeError()));
    return kExitNoOutput;
  }
  if (trouble) return kExitTrouble;
  return run.refused() ? kExitRefused : kExitNormal;
}

}  // namespace console::batch
