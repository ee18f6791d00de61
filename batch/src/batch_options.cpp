#include "batch_options.h"

#include <algorithm>

#include "batch_fields.h"
#include "numbers/arith.h"

#include <cmath>

namespace console::batch {

// "sex, dec or cent".
std::string listed(std::span<const char* const> words) {
  std::string out;
  for (std::size_t i = 0; i < words.size(); ++i) {
    if (i > 0) out += i + 1 == words.size() ? " or " : ", ";
    out += words[i];
  }
  return out;
}

namespace {

// The option written -LETTER.
const Option* findOption(const Program& program, char letter) {
  for (const Option& o : program.options)
    if (o.letter == letter && o.longName == nullptr) return &o;
  return nullptr;
}

// The option written --NAME.
const Option* findLongOption(const Program& program, std::string_view name) {
  for (const Option& o : program.options)
    if (o.longName != nullptr && o.longName == name) return &o;
  return nullptr;
}

// "-z" for the option of the letter z, "--grid" for one with a long name.
std::string dashed(const Option& option) {
  if (option.longName != nullptr) return std::string("--") + option.longName;
  return std::string{'-', option.letter};
}
std::string dashed(char letter) { return std::string{'-', letter}; }

// A flattening, its inverse above 1, or "1/" and its inverse; false when the
// text is none of them or flattens the ellipsoid into a disc (1).
bool readFlattening(std::string_view text, double& flattening) {
  const bool inverseForm = text.starts_with("1/");
  double value = 0;
  if (readNumber(inverseForm ? text.substr(2) : text, false, value) != NumberError::none)
    return false;
  if (inverseForm ? value <= 1 : value == 1) return false;
  flattening = value > 1 ? store(1 / ext(value)) : value;
  return true;
}

// One program option with its argument.
std::string takeOption(const Option& option, std::string_view argument, CommandLine& out) {
  double number = 0;
  if (option.kind == Option::number &&
      readNumber(argument, false, number) != NumberError::none)
    return dashed(option) + " needs a number, not " + quote(argument);
  if (option.kind == Option::flattening && !readFlattening(argument, number))
    return dashed(option) + " takes a flattening below 1 (0.0033528) or its inverse" +
           " above 1 (298.257 or 1/298.257), not " + quote(argument);
  if (option.kind == Option::choice) {
    const auto place = choose(argument, option.choices);
    if (!place) return dashed(option) + " takes " + listed(option.choices);
    number = static_cast<double>(*place);
  }
  if (out.options.has(option.letter))
    return dashed(option) + " is given twice";
  out.options.set(option.letter, argument, number);
  return {};
}

std::string takeSeparator(std::string_view argument, CommandLine& out) {
  if (out.separator != 0) return "-d is given twice";
  if (argument == "," || argument == ";") out.separator = argument[0];
  if (argument == "tab" || argument == "\t") out.separator = '\t';
  if (out.separator == 0) return "-d takes ',', ';' or tab, not " + quote(argument);
  return {};
}

// "2,3": the columns, counted from 1, that hold the fields.
std::string takeColumns(std::string_view argument, CommandLine& out) {
  if (!out.columns.empty()) return "-c is given twice";
  const std::string wrong = "-c takes column numbers from 1 to " + std::to_string(kMaxColumn) +
                            " separated by commas (-c 2,3), not " + quote(argument);
  for (std::size_t i = 0;; ++i) {  // i: the start of a number, then the comma after it
    std::size_t column = 0, digits = 0;
    for (; i < argument.size() && argument[i] >= '0' && argument[i] <= '9'; ++i, ++digits)
      column = std::min<std::size_t>(column * 10 + static_cast<std::size_t>(argument[i] - '0'),
                                     kMaxColumn + 1);
    if (digits == 0 || column == 0 || column > kMaxColumn) return wrong;
    for (const std::size_t taken : out.columns)
      if (taken == column - 1) return "-c names column " + std::to_string(column) + " twice";
    out.columns.push_back(column - 1);
    if (i == argument.size()) return {};
    if (argument[i] != ',') return wrong;
  }
}

// -j N: a whole number of threads, 0 for every processor.
std::string takeJobs(std::string_view argument, CommandLine& out) {
  constexpr std::size_t kMaxJobs = 1024;
  double number = 0;
  if (readNumber(argument, false, number) != NumberError::none || number < 0 ||
      number > kMaxJobs || std::trunc(number) != number)
    return "-j takes a whole number of jobs from 0 (every processor) to " +
           std::to_string(kMaxJobs) + ", not " + quote(argument);
  out.jobs = static_cast<std::size_t>(number);
  return {};
}

// A word of short options such as "-bv" or "-z2"; `next` is the argument
// after it, which an option with an argument may take (then `used` is set).
std::string shortOptions(const Program& program, std::string_view word, const char* next,
                         bool& used, CommandLine& out) {
  for (std::size_t i = 1; i < word.size(); ++i) {
    const char letter = word[i];
    const std::string_view rest = word.substr(i + 1);
    if (letter == 'b') {
      out.batch = true;
      continue;
    }
    if (letter == 'h') {  // -h is --help, as without -b
      out.help = true;
      continue;
    }
    if (letter == 'v') {
      out.verbose = true;
      continue;
    }
    const Option* option = findOption(program, letter);
    const bool driver = letter == 'd' || letter == 'c', jobs = letter == 'j';
    if (option == nullptr && !driver && !jobs) return "unknown option " + dashed(letter);
    if (option != nullptr && option->kind == Option::flag) {
      if (out.options.has(letter)) return dashed(letter) + " is given twice";
      out.options.set(letter, {}, 0);
      continue;
    }
    std::string_view argument = rest;
    if (argument.empty()) {
      if (next == nullptr) return dashed(letter) + " needs an argument";
      argument = next;
      used = true;
    }
    if (jobs) return takeJobs(argument, out);
    if (!driver) return takeOption(*option, argument, out);
    return letter == 'd' ? takeSeparator(argument, out) : takeColumns(argument, out);
  }
  return {};
}

}  // namespace

std::optional<double> Options::number(char letter) const {
  const Given* g = find(letter);
  if (g == nullptr) return std::nullopt;
  return g->number;
}

std::optional<std::string_view> Options::word(char letter) const {
  const Given* g = find(letter);
  if (g == nullptr) return std::nullopt;
  return g->text;
}

void Options::set(char letter, std::string_view text, double number) {
  given_.push_back({letter, text, number});
}

std::optional<std::size_t> Options::choice(char letter) const {
  const Given* g = find(letter);
  if (g == nullptr) return std::nullopt;
  return static_cast<std::size_t>(g->number);
}

const Options::Given* Options::find(char letter) const {
  for (const Given& g : given_)
    if (g.letter == letter) return &g;
  return nullptr;
}

std::optional<std::size_t> choose(std::string_view word, std::span<const char* const> names) {
  const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
  for (std::size_t i = 0; i < names.size(); ++i) {
    const std::string_view name = names[i];
    if (name.size() != word.size()) continue;
    std::size_t k = 0;
    while (k < name.size() && lower(name[k]) == lower(word[k])) ++k;
    if (k == name.size()) return i;
  }
  return std::nullopt;
}

std::string missingChoice(const Program& program, const Options& given) {
  for (const Option& o : program.options) {
    if (o.kind != Option::choice || given.has(o.letter)) continue;
    std::string name = o.argument;
    for (char& c : name) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    return "the " + name + " is required: " + dashed(o) + " " + listed(o.choices);
  }
  return {};
}

bool isOption(const Program& program, std::string_view arg) {
  if (arg.size() < 2 || arg[0] != '-') return false;
  std::string batch = "-b", given(arg);
  char* argv[] = {batch.data(), batch.data(), given.data()};
  CommandLine line;
  return !parseCommandLine(program, 3, argv, line).starts_with("unknown option");
}

bool wanted(const Program& program, int argc, char** argv) {
  CommandLine line;
  parseCommandLine(program, argc, argv, line);
  return line.batch;
}

std::string parseCommandLine(const Program& program, int argc, char** argv, CommandLine& out) {
  bool optionsEnd = false;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (optionsEnd || arg == "-" || arg.empty() || arg[0] != '-') {
      out.files.push_back(arg);
    } else if (arg == "--") {
      optionsEnd = true;
    } else if (arg == "--batch") {
      out.batch = true;
    } else if (arg == "--full") {
      out.full = true;
    } else if (arg == "--header") {
      out.header = true;
    } else if (arg == "--decimal-comma") {
      out.decimalComma = true;
    } else if (arg == "--decimal-point") {
      out.decimalPoint = true;
    } else if (arg == "--help") {
      out.help = true;
    } else if (arg.starts_with("--")) {
      const std::size_t equals = arg.find('=');
      const Option* option = findLongOption(program, arg.substr(2, equals - 2));
      if (option == nullptr) return "unknown option " + std::string(arg.substr(0, equals));
      if (option->kind == Option::flag) {
        if (equals != std::string_view::npos) return dashed(*option) + " takes no argument";
        if (out.options.has(option->letter)) return dashed(*option) + " is given twice";
        out.options.set(option->letter, {}, 0);
        continue;
      }
      std::string_view argument;
      if (equals != std::string_view::npos) {
        argument = arg.substr(equals + 1);
      } else if (i + 1 < argc) {
        argument = argv[++i];
      } else {
        return dashed(*option) + " needs an argument";
      }
      const std::string wrong = takeOption(*option, argument, out);
      if (!wrong.empty()) return wrong;
    } else {
      bool used = false;
      const std::string wrong =
          shortOptions(program, arg, i + 1 < argc ? argv[i + 1] : nullptr, used, out);
      if (!wrong.empty()) return wrong;
      if (used) ++i;
    }
  }
  if (out.decimalComma && out.decimalPoint)
    return "--decimal-comma and --decimal-point: give one decimal mark";
  if (out.decimalComma && out.commaSeparates())
    return "--decimal-comma and -d ,: the comma cannot both separate and be the decimal point";
  return {};
}

}  // namespace console::batch
