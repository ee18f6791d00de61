#include "batch_line.h"

#include <algorithm>
#include <cmath>

#include "batch_angles.h"
#include "language/language.h"
#include "numbers/arith.h"
#include "numbers/format.h"

namespace batch {

using language::fill;
using language::tr;
using numbers::ArithmeticFault;
using numbers::Refusal;
using numbers::UseFaultHandler;
using numbers::appendFreeBare;
using numbers::appendMaskDigits;
using numbers::appendPlaces;
using numbers::appendShortest;
using numbers::checkFaults;
using numbers::clearFaultFlags;
using numbers::formatFreeBare;
using numbers::kDivisionByZero;
using numbers::kOverflow;
using numbers::kSingleOverflow;
using numbers::throwFault;

namespace {

const char* faultName(int error) {
  switch (error) {
    case kDivisionByZero: return tr("arithmetic fault: division by zero (error 11)");
    case kOverflow: return tr("arithmetic fault: overflow (error 6)");
    default: return tr("arithmetic fault: a square root, logarithm or power of an unsuitable value (error 5)");
  }
}

// A terminal that edits lines holds 4095 bytes of one and its end (Linux):
// what is typed beyond is lost, so a line that fills it may have been cut.
constexpr std::size_t kTerminalLine = 4095;

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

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

// Each result column a line has, in its order: with -v the extras too.
template <typename Each>
void forEachColumn(const Columns& columns, bool verbose, Each each) {
  const std::span<const Column> none;
  for (const auto part : {columns.shown, verbose ? columns.extras : none, columns.last})
    for (const Column& c : part) each(c);
}

}  // namespace

LineWork::LineWork(const LineSetup& setup, Compute compute, const char* name,
                   const CommandLine& line, Output& out, Messages& messages)
    : compute_(std::move(compute)), columns_(setup.columns), fields_(setup.fields), name_(name),
      line_(line), out_(out), messages_(messages), results_(line.full, line.verbose) {
  while (required_ < fields_.size() && !fields_[required_].optional) ++required_;
  scratch_.reserve(kMaxLine + 1);  // unquoted cells point into it
  if (line.precision < 0) return;
  forEachColumn(columns_, line.verbose, [this](const Column& c) { kinds_.push_back(c.kind); });
  results_.setPrecision(line.precision, kinds_);
}

void LineWork::handleRead(LineReader::Outcome outcome, std::string_view text,
                          std::string_view ending, unsigned flags, bool typed,
                          std::size_t openField) {
  handle(outcome == LineReader::tooLong ? std::string_view() : text, ending, flags,
         readingRefusal(outcome, text, typed, openField));
}

void LineWork::handle(std::string_view text, std::string_view ending, unsigned flags,
                      const std::string& refusal) {
  if ((flags & Block::kByteOrderMark) != 0) out_.put(kByteOrderMark);
  if (!refusal.empty()) return refuse(text, refusal, ending);
  if ((flags & Block::kHeader) != 0) return writeHeader(text, ending);
  if ((flags & Block::kHeaderAgain) != 0) return;
  if ((flags & Block::kOtherHeader) != 0)
    return refuse(text, fill(tr("header unlike the first file's: {1}"), {quote(text)}), ending);
  process(text, ending);
}

void LineWork::keepRow(std::string_view text) {
  if (line_.columns.empty()) return;
  out_.put(text);
  out_.put(line_.outputSeparator());
}

// The header row, and after it (with -c) the names of the result columns;
// without -c the output rows hold the results alone, and so does the header.
void LineWork::writeHeader(std::string_view text, std::string_view ending) {
  keepRow(text);
  bool first = true;
  forEachColumn(columns_, line_.verbose, [&](const Column& c) {
    if (!first) out_.put(line_.outputSeparator());
    out_.put(c.name);
    first = false;
  });
  out_.put(ending);
}

// The row keeps its place: its first result column says why it has none.
void LineWork::refuse(std::string_view text, std::string_view reason, std::string_view ending) {
  refused_ = true;
  keepRow(text);
  text_.clear();
  if (line_.separator != 0) {
    appendCell(text_, std::string("error: ").append(reason), line_.separator);
  } else {
    text_.append("error: ").append(reason);
  }
  text_ += ending;
  out_.put(text_);
  messages_.say(std::string(name_) + ": " + std::string(file_) + ":" +
                std::to_string(lineNumber_) + ": " + std::string(reason) + "\n");
}

bool LineWork::readField(const Field& f, std::string_view cell, double& value) {
  const NumberError e = readNumber(cell, line_.commaSeparates(), value);
  if (e == NumberError::none && value >= f.low && value <= f.high && !f.whole &&
      (!f.single || std::fabs(value) < kSingleOverflow) &&
      (f.angle == Angle::none || !hasDegreeLetter(cell))) [[likely]]
    return true;
  return readSlowly(f, cell, e, value);
}

// The rest of readField: angles, and the reasons.
bool LineWork::readSlowly(const Field& f, std::string_view cell, NumberError e, double& value) {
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
bool LineWork::read(std::string_view text, double* values, std::size_t& count) {
  const Cells split = line_.separator == 0
                          ? splitFields(text, line_.commaSeparates(), cells_)
                          : splitCells(text, line_.separator, cells_, scratch_);
  if (!line_.columns.empty()) {
    if (!readColumns(split, values, count)) return false;
    rowComma_ = fieldsHaveComma(text, 0);
    return true;
  }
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
  rowComma_ = fieldsHaveComma(text, std::min(given, fields_.size()));
  return true;
}

// The fields are the first `given` cells, or with -c the cells of its columns.
bool LineWork::fieldsHaveComma(std::string_view text, std::size_t given) const {
  if (line_.commaSeparates() || text.find(',') == std::string_view::npos) return false;
  const auto comma = [](std::string_view cell) { return cell.find(',') != std::string_view::npos; };
  if (line_.columns.empty()) return std::any_of(cells_, cells_ + given, comma);
  for (std::size_t i = 0; i < line_.columns.size() && i < fields_.size(); ++i)
    if (comma(cells_[line_.columns[i]])) return true;
  return false;
}

// The fields from the columns -c names; the other cells may hold anything.
bool LineWork::readColumns(const Cells& split, double* values, std::size_t& count) {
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

void LineWork::process(std::string_view text, std::string_view ending) {
  if (isBlankOrComment(text, line_.separator)) {
    out_.put(text);
    out_.put(ending);
    return;
  }
  double values[kMaxFields];
  std::size_t count = 0;
  if (!read(text, values, count)) return refuse(text, wrong_, ending);
  const Refusal reason = compute({values, count});
  if (reason) return refuse(text, reason.reason(), ending);
  write(text, results_, ending);
}

// Why the line is refused, or no refusal. Its flags are tested once, after the
// whole problem: they say that a fault happened, not which (an overflow's
// infinity may go on to raise "invalid"). A line with a fault is computed
// again with every stored quantity checked, as on the screen, and names the
// fault the screen reports.
Refusal LineWork::compute(std::span<const double> values) {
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

Refusal LineWork::computeOnce(std::span<const double> values) {
  results_.clear();
  clearFaultFlags();
  Refusal reason = compute_(values, results_);
  checkFaults();
  return reason;
}

void LineWork::write(std::string_view text, const Results& results, std::string_view ending) {
  keepRow(text);
  const char separator = line_.outputSeparator();
  const bool comma = line_.decimalComma || (rowComma_ && !line_.decimalPoint);
  text_.clear();
  for (const Results::Value& v : results.shown()) {
    if (!text_.empty()) text_ += separator;
    const std::size_t number = text_.size();
    if (v.places >= 0) {
      appendPlaces(text_, v.value, v.places);
    } else if (line_.full) {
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
    if (comma) std::replace(text_.begin() + number, text_.end(), '.', ',');
  }
  text_ += ending;
  out_.put(text_);
}

numbers::Refusal inUserLanguage(numbers::Refusal why) {
  if (!why) return why;
  const char* reason = why.reason().data();  // a fixed text or a whole string: ends in NUL
  const char* shown = tr(reason);
  return shown == reason ? why : numbers::Refusal(shown);
}

}  // namespace batch
