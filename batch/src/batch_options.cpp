#include "batch_options.h"

#include <algorithm>

#include "batch_fields.h"
#include "language/language.h"
#include "numbers/arith.h"
#include "numbers/flattening.h"

#include <cmath>

namespace batch {

using language::fill;
using language::tr;

// "sex, dec or cent".
std::string listed(std::span<const char* const> words) {
  std::string out;
  for (std::size_t i = 0; i < words.size(); ++i) {
    if (i == 0) {
      out = words[i];
    } else if (i + 1 < words.size()) {
      out.append(", ").append(words[i]);
    } else {
      out = fill(tr("{1} or {2}"), {out, words[i]});
    }
  }
  return out;
}

namespace {

// The driver's options; `letter` names one written only --NAME, as in a
// program's table.
constexpr Option kDriverOptions[] = {
    {.letter = 'v',
     .kind = Option::flag,
     .help = language::trLater("also the other values of the results screen, in its order")},
    {.letter = 'F',
     .kind = Option::flag,
     .longName = "full",
     .help = language::trLater("every number as the shortest decimal that reads back to it")},
    {.letter = 'p',
     .kind = Option::word,
     .argument = "N",
     .help = language::trLater("N decimals (0 to 9) for metres, N + 5 for degrees and N + 1\n"
                               "for seconds of arc (-p 4: a degree with 9 decimals), the\n"
                               "others as below; not with --full")},
    {.letter = 'd',
     .kind = Option::word,
     .argument = "SEP",
     .help = language::trLater("cells separated by SEP, in and out: a comma, a semicolon or\n"
                               "tab; cells may be quoted as spreadsheets write them")},
    {.letter = 'c',
     .kind = Option::word,
     .argument = "COLS",
     .help = language::trLater("the columns that hold the fields, in their order (-c 2,3):\n"
                               "the row is kept and the results follow it")},
    {.letter = 'H',
     .kind = Option::flag,
     .longName = "header",
     .help = language::trLater("the first line of each file is a header: with -c the names of\n"
                               "the results follow it, without -c they replace it")},
    {.letter = 'C',
     .kind = Option::flag,
     .longName = "decimal-comma",
     .help = language::trLater("results with a decimal comma, whatever mark a row has")},
    {.letter = 'P',
     .kind = Option::flag,
     .longName = "decimal-point",
     .help = language::trLater("results with a decimal point, whatever mark a row has")},
    {.letter = 'j',
     .kind = Option::word,
     .argument = "N",
     .help = language::trLater("N threads compute the lines (0: one for each processor); the\n"
                               "results, the messages and the exit status are those of one job")},
};

// An option of the command line: its entry, and whether the driver's table
// holds it (else the program's).
struct Found {
  const Option* option = nullptr;
  bool driver = false;
};

// The option written -LETTER, the driver's before the program's.
Found findOption(const Program& program, char letter) {
  for (const bool driver : {true, false})
    for (const Option& o : driver ? std::span<const Option>(kDriverOptions) : program.options)
      if (o.letter == letter && o.longName == nullptr) return {&o, driver};
  return {};
}

// The option written --NAME, the driver's before the program's.
Found findLongOption(const Program& program, std::string_view name) {
  for (const bool driver : {true, false})
    for (const Option& o : driver ? std::span<const Option>(kDriverOptions) : program.options)
      if (o.longName != nullptr && o.longName == name) return {&o, driver};
  return {};
}

// "-z" for the option of the letter z, "--grid" for one with a long name.
std::string dashed(const Option& option) {
  if (option.longName != nullptr) return std::string("--") + option.longName;
  return std::string{'-', option.letter};
}
std::string dashed(char letter) { return std::string{'-', letter}; }

// The refusal of an option no table has; isOption knows it by its text.
std::string unknownOption(std::string_view name) { return fill(tr("unknown option {1}"), {name}); }

// A flattening, its inverse above 1, or "1/" and its inverse; false when the
// text is none of them or flattens the ellipsoid into a disc (1).
bool readFlattening(std::string_view text, double& flattening) {
  const bool inverseForm = text.starts_with("1/");
  double value = 0;
  if (readNumber(inverseForm ? text.substr(2) : text, false, value) != NumberError::none)
    return false;
  if (inverseForm ? value <= 1 : value == 1) return false;
  flattening = numbers::typedFlattening(value);
  return true;
}

// One program option with its argument.
std::string takeOption(const Option& option, std::string_view argument, CommandLine& out) {
  double number = 0;
  if (option.kind == Option::number &&
      readNumber(argument, false, number) != NumberError::none)
    return fill(tr("{1} needs a number, not {2}"), {dashed(option), quote(argument)});
  if (option.kind == Option::flattening && !readFlattening(argument, number))
    return fill(tr("{1} takes a flattening below 1 (0.0033528) or its inverse above 1 "
                   "(298.257 or 1/298.257), not {2}"),
                {dashed(option), quote(argument)});
  if (option.kind == Option::choice) {
    const auto place = choose(argument, option.choices);
    if (!place) return fill(tr("{1} takes {2}"), {dashed(option), listed(option.choices)});
    number = static_cast<double>(*place);
  }
  if (out.options.has(option.letter)) return fill(tr("{1} is given twice"), {dashed(option)});
  out.options.set(option.letter, argument, number);
  return {};
}

std::string takeSeparator(std::string_view argument, CommandLine& out) {
  if (out.separator != 0) return fill(tr("{1} is given twice"), {"-d"});
  if (argument == "," || argument == ";") out.separator = argument[0];
  if (argument == "tab" || argument == "\t") out.separator = '\t';
  if (out.separator == 0) return fill(tr("-d takes ',', ';' or tab, not {1}"), {quote(argument)});
  return {};
}

// "2,3": the columns, counted from 1, that hold the fields.
std::string takeColumns(std::string_view argument, CommandLine& out) {
  if (!out.columns.empty()) return fill(tr("{1} is given twice"), {"-c"});
  const std::string wrong =
      fill(tr("-c takes column numbers from 1 to {1} separated by commas (-c 2,3), not {2}"),
           {std::to_string(kMaxColumn), quote(argument)});
  for (std::size_t i = 0;; ++i) {  // i: the start of a number, then the comma after it
    std::size_t column = 0, digits = 0;
    for (; i < argument.size() && argument[i] >= '0' && argument[i] <= '9'; ++i, ++digits)
      column = std::min<std::size_t>(column * 10 + static_cast<std::size_t>(argument[i] - '0'),
                                     kMaxColumn + 1);
    if (digits == 0 || column == 0 || column > kMaxColumn) return wrong;
    for (const std::size_t taken : out.columns)
      if (taken == column - 1) return fill(tr("-c names column {1} twice"), {std::to_string(column)});
    out.columns.push_back(column - 1);
    if (i == argument.size()) return {};
    if (argument[i] != ',') return wrong;
  }
}

// -j N: a whole number of threads written in digits alone, 0 for every
// processor; given once, as every other option.
std::string takeJobs(std::string_view argument, CommandLine& out) {
  constexpr std::size_t kMaxJobs = 1024;
  if (out.jobsGiven) return fill(tr("{1} is given twice"), {"-j"});
  std::size_t number = 0;
  bool digits = !argument.empty();
  for (const char c : argument) {
    if (c < '0' || c > '9') digits = false;
    if (digits)
      number = std::min(number * 10 + static_cast<std::size_t>(c - '0'), kMaxJobs + 1);
  }
  if (!digits || number > kMaxJobs)
    return fill(tr("-j takes a whole number of jobs from 0 (every processor) to {1}, not {2}"),
                {std::to_string(kMaxJobs), quote(argument)});
  out.jobs = number;
  out.jobsGiven = true;
  return {};
}

// -p N: the decimals of a metre, a single digit from 0 to kMaxPrecision.
static_assert(kMaxPrecision <= 9, "-p reads one digit");
std::string takePrecision(std::string_view argument, CommandLine& out) {
  if (out.precision >= 0) return fill(tr("{1} is given twice"), {"-p"});
  if (argument.size() != 1 || argument[0] < '0' || argument[0] > '0' + kMaxPrecision)
    return fill(tr("-p takes a number of decimals from 0 to {1}, not {2}"),
                {std::to_string(kMaxPrecision), quote(argument)});
  out.precision = argument[0] - '0';
  return {};
}

// One of the driver's options with its argument (none for a flag).
std::string takeDriverOption(const Option& option, std::string_view argument, CommandLine& out) {
  switch (option.letter) {
    case 'v': out.verbose = true; return {};
    case 'F': out.full = true; return {};
    case 'H': out.header = true; return {};
    case 'C': out.decimalComma = true; return {};
    case 'P': out.decimalPoint = true; return {};
    case 'd': return takeSeparator(argument, out);
    case 'c': return takeColumns(argument, out);
    case 'p': return takePrecision(argument, out);
    default: return takeJobs(argument, out);  // -j
  }
}

// A found option with its argument (none for a flag).
std::string take(const Found& found, std::string_view argument, CommandLine& out) {
  const Option& option = *found.option;
  if (found.driver) return takeDriverOption(option, argument, out);
  if (option.kind != Option::flag) return takeOption(option, argument, out);
  if (out.options.has(option.letter)) return fill(tr("{1} is given twice"), {dashed(option)});
  out.options.set(option.letter, {}, 0);
  return {};
}

// A word of short options such as "-bv" or "-z2"; `next` is the argument
// after it, which an option with an argument may take (then `used` is set).
// -b and -h choose what the program does, before any table.
std::string shortOptions(const Program& program, std::string_view word, const char* next,
                         bool& used, CommandLine& out) {
  for (std::size_t i = 1; i < word.size(); ++i) {
    const char letter = word[i];
    if (letter == 'b' || letter == 'h') {  // -h is --help, as without -b
      (letter == 'b' ? out.batch : out.help) = true;
      continue;
    }
    const Found found = findOption(program, letter);
    if (found.option == nullptr) return unknownOption(dashed(letter));
    if (found.option->kind == Option::flag) {
      const std::string wrong = take(found, {}, out);
      if (!wrong.empty()) return wrong;
      continue;
    }
    std::string_view argument = word.substr(i + 1);
    if (argument.empty()) {
      if (next == nullptr) return fill(tr("{1} needs an argument"), {dashed(letter)});
      argument = next;
      used = true;
    }
    return take(found, argument, out);
  }
  return {};
}

// "--NAME", "--NAME ARGUMENT" or "--NAME=ARGUMENT"; `next` and `used` as above.
std::string longOption(const Program& program, std::string_view word, const char* next,
                       bool& used, CommandLine& out) {
  const std::size_t equals = word.find('=');
  const Found found = findLongOption(program, word.substr(2, equals - 2));
  if (found.option == nullptr) return unknownOption(word.substr(0, equals));
  if (found.option->kind == Option::flag) {
    if (equals != std::string_view::npos)
      return fill(tr("{1} takes no argument"), {dashed(*found.option)});
    return take(found, {}, out);
  }
  std::string_view argument;
  if (equals != std::string_view::npos) {
    argument = word.substr(equals + 1);
  } else if (next != nullptr) {
    argument = next;
    used = true;
  } else {
    return fill(tr("{1} needs an argument"), {dashed(*found.option)});
  }
  return take(found, argument, out);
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
    if (o.kind != Option::choice || !o.required || given.has(o.letter)) continue;
    std::string name = o.argument;
    for (char& c : name) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    return fill(tr("the {1} is required: {2} {3}"), {name, dashed(o), listed(o.choices)});
  }
  return {};
}

bool isOption(const Program& program, std::string_view arg) {
  if (arg.size() < 2 || arg[0] != '-') return false;
  std::string batch = "-b", given(arg);
  char* argv[] = {batch.data(), batch.data(), given.data()};
  CommandLine line;
  const std::string wrong = parseCommandLine(program, 3, argv, line);
  if (arg.starts_with("--")) return wrong != unknownOption(arg.substr(0, arg.find('=')));
  for (const char letter : arg.substr(1))
    if (wrong == unknownOption(dashed(letter))) return false;
  return true;
}

bool wanted(const Program& program, int argc, char** argv) {
  CommandLine line;
  parseCommandLine(program, argc, argv, line);
  return line.batch;
}

std::span<const Option> driverOptions() { return kDriverOptions; }

std::string parseCommandLine(const Program& program, int argc, char** argv, CommandLine& out) {
  bool optionsEnd = false;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    const char* next = i + 1 < argc ? argv[i + 1] : nullptr;
    bool used = false;
    std::string wrong;
    if (optionsEnd || arg == "-" || arg.empty() || arg[0] != '-') {
      out.files.push_back(arg);
    } else if (arg == "--") {
      optionsEnd = true;
    } else if (arg == "--batch" || arg == "--help") {
      (arg == "--batch" ? out.batch : out.help) = true;
    } else if (arg.starts_with("--")) {
      wrong = longOption(program, arg, next, used, out);
    } else {
      wrong = shortOptions(program, arg, next, used, out);
    }
    if (!wrong.empty()) return wrong;
    if (used) ++i;
  }
  if (out.full && out.precision >= 0)
    return tr("--full and -p: give one, every digit or N decimals");
  if (out.decimalComma && out.decimalPoint)
    return tr("--decimal-comma and --decimal-point: give one decimal mark");
  if (out.decimalComma && out.commaSeparates())
    return tr("--decimal-comma and -d ,: the comma cannot both separate and be the decimal point");
  return {};
}

}  // namespace batch
