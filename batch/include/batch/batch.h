// Batch use: a program as a line filter. `PROGRAM -b [OPTIONS] [FILE...]`
// reads one problem per line from the files (or standard input) and writes
// one result line per input line. One driver serves every program: it owns
// the reading, the options, the error lines, the exit status and the
// buffering; a program gives only a small table (Program below): its options,
// its fields with their ranges, and a function that runs its formulas and
// names the mask through which its results screen prints each value.
#pragma once

#include <array>
#include <cmath>
#include <cstddef>
#include <functional>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "language/language.h"
#include "numbers/exit_status.h"
#include "numbers/format.h"
#include "numbers/refusal.h"

namespace batch {

// A line longer than this (its end not counted) is refused and skipped.
inline constexpr std::size_t kMaxLine = 4096;

// An option of a program's own, "-LETTER" with or without an argument. A
// choice takes one of its words (upper and lower case alike) and is required
// unless it says otherwise.
// A flattening is read as users of geodesy write it: the flattening itself
// (0.0033528), or its inverse, any number above 1 (298.257 or 1/298.257);
// Options::number then gives the flattening. 1, 1/1 and 1/0 are refused.
// The same table makes the option's lines of --help and of the manual.
struct Option {
  enum Kind { flag, number, word, choice, flattening };
  char letter;
  Kind kind;
  const char* argument = nullptr;  // its name in the usage text ("KEY", "RADIUS"); none for a flag
  std::span<const char* const> choices = {};  // the words of a choice
  // Set for an option written "--NAME ARGUMENT" or "--NAME=ARGUMENT" (and only
  // so): `letter` then only names it in Options.
  const char* longName = nullptr;
  // What it does, in the lines --help shows beside its name; every option has it.
  const char* help = nullptr;
  // A choice the driver requires; one left optional the program requires
  // itself where it must.
  bool required = true;
};

// The driver's own options, which every program takes after its own: parsed
// from this table, and listed from it after the program's.
std::span<const Option> driverOptions();

// --west: longitudes positive west and azimuths from north through west, as
// the screens of coordtransport, azimuthtransport and pointdistance count
// them; without it a line counts east and clockwise, as the peers do.
inline constexpr Option kWestOption = {
    .letter = 'w',
    .kind = Option::flag,
    .longName = "west",
    .help = language::trLater("longitudes positive west, azimuths from north through west,\n"
                              "as the screens count them: the same numbers, their meaning\n"
                              "mirrored (W and O positive, E negative); the names of such\n"
                              "result columns end in W")};

// The program's options as the command line gave them (numbers already read).
class Options {
 public:
  bool has(char letter) const { return find(letter) != nullptr; }
  std::optional<double> number(char letter) const;
  std::optional<std::string_view> word(char letter) const;
  // The place of the word given among the choices.
  std::optional<std::size_t> choice(char letter) const;

  // Used by the driver.
  void set(char letter, std::string_view text, double number);

 private:
  struct Given {
    char letter;
    std::string_view text;
    double number;
  };
  const Given* find(char letter) const;
  std::vector<Given> given_;
};

inline constexpr double kNoLimit = std::numeric_limits<double>::infinity();

// What an angle field also takes beside decimal degrees: degrees, minutes
// and seconds (41°54'10.08", 41d54'10.08", 41:54:10.08), and for a latitude
// or a longitude a hemisphere letter before or after them, which gives the
// sign in the count of the line: east positive, as the peers count, or
// west positive with --west.
enum class Angle {
  none,           // not an angle: a plain number
  plain,          // an azimuth: no letter
  latitude,       // N positive, S negative
  longitude,      // E positive, W (or O, ovest) negative
  longitudeWest,  // W (or O) positive, E negative
};

// A number field of a line, with the range its prompt accepts (ends included).
// A program declares each once, for its batch table and its prompts alike.
struct Field {
  const char* name;
  double low = -kNoLimit;
  double high = kNoLimit;
  bool whole = false;     // must be a whole number
  bool optional = false;  // may be left out at the end of the line; then 0
  bool single = false;    // held in single precision: beyond it, like beyond the doubles
  Angle angle = Angle::none;

  // Whether a prompt takes `value` for this field: within the range, and
  // whole where it must be.
  bool takes(double value) const {
    return value >= low && value <= high && (!whole || std::trunc(value) == value);
  }
};

// A longitude field as --west reads it: W (or O) positive, E negative.
constexpr Field countedWest(Field f) {
  if (f.angle == Angle::longitude) f.angle = Angle::longitudeWest;
  return f;
}

// What a result measures, for -p N, which prints each with the decimals
// that resolve about a metre on the Earth's surface, or finer, when N is 0
// (placesBeyond): N for metres, N + 5 for degrees, N + 1 for seconds of
// arc. The rest (whole parts, minutes, counts, temperatures, ratios of
// lengths) keep the decimals of their masks.
enum class Kind {
  other,
  metres,
  degrees,
  gon,
  radians,
  mils,         // exact or conventional
  arcSeconds,
  timeSeconds,  // a second of time is 15 of arc: one decimal more
  ratio,        // a slope as a plain ratio: as radians, which it nears
  percent,
  perMille,
};

// The decimals of a Kind beyond N; -1 for Kind::other.
constexpr int placesBeyond(Kind kind) {
  switch (kind) {
    case Kind::metres: return 0;
    case Kind::degrees:
    case Kind::gon:
    case Kind::percent: return 5;
    case Kind::radians:
    case Kind::ratio: return 7;
    case Kind::mils:
    case Kind::perMille: return 4;
    case Kind::arcSeconds: return 1;
    case Kind::timeSeconds: return 2;
    case Kind::other: break;
  }
  return -1;
}

// The largest N of -p: at 9, metres, degrees and seconds alike resolve
// about a nanometre, as far as a double holds the Earth's coordinates.
inline constexpr int kMaxPrecision = 9;

// The values of one output line, each with the mask its results screen
// prints it through (nullptr: the free format).
class Results {
 public:
  // `free`: every value is printed in the free format (--full); `extras`:
  // the other values of the results screen are printed too (-v).
  explicit Results(bool free = false, bool extras = true) : free_(free), extras_(extras) {}

  // Whether the values after beginExtras are printed: a program computes
  // them only then.
  bool wantsExtras() const { return extras_; }

  void add(double value, const char* mask);
  // A value the program holds in single precision: with --full it is
  // printed with the digits a float needs (36.6, not 36.59999847412109).
  void addSingle(float value, const char* mask);
  // An angle or a time in three parts through three masks. Seconds that
  // would print as 60 (at the seconds mask's decimals, or in the free
  // format) print as 0 and carry into the minutes, as on the screens.
  void addParts(const numbers::SexagesimalParts& parts, const char* wholeMask,
                const char* minutesMask, const char* secondsMask);
  // The values added after this are the other values of the results screen,
  // shown only with -v; without it every value is shown.
  void beginExtras() { main_ = values_.size(); }

  struct Value {
    double value;
    const char* mask;
    bool single = false;
    int places = -1;  // under -p, its decimals; -1: those of its mask
  };
  std::span<const Value> shown() const {
    return {values_.data(), extras_ || main_ > values_.size() ? values_.size() : main_};
  }
  // Keeps the room of the values, for the next line.
  void clear() { values_.clear(), main_ = kAll; }

  // A line of many steps says how far it has come after each: step `done`
  // of `total`, which the driver may show while the line is computed.
  void stepsDone(double done, double total) const {
    if (stepHook_ != nullptr) stepHook_(stepContext_, done, total);
  }
  // Used by the driver: with -p N, value i (in the order added) prints
  // with the decimals of kinds[i]; one beyond them is Kind::other.
  void setPrecision(int precision, std::span<const Kind> kinds) {
    precision_ = precision, kinds_ = kinds;
  }
  // Used by the driver.
  using StepHook = void (*)(void* context, double done, double total);
  void onSteps(StepHook hook, void* context) { stepHook_ = hook, stepContext_ = context; }

 private:
  static constexpr std::size_t kAll = std::numeric_limits<std::size_t>::max();
  // The decimals -p gives the next value but `ahead`, or -1.
  int placesOf(std::size_t ahead = 0) const {
    return precision_ < 0 ? -1 : placesByKind(values_.size() + ahead);
  }
  int placesByKind(std::size_t at) const;

  std::vector<Value> values_;
  std::size_t main_ = kAll;
  int precision_ = -1;
  std::span<const Kind> kinds_;
  bool free_;
  bool extras_;
  StepHook stepHook_ = nullptr;
  void* stepContext_ = nullptr;
};

// How a line is computed under the options given: runs the formulas on the
// line's fields (already within their ranges) and adds the results; returns
// why the line is refused, or no refusal (nullptr). What it needs of the
// options it holds itself (a lambda's captures); a line with a fault is
// computed twice, so it changes nothing else.
using Compute = std::function<numbers::Refusal(std::span<const double> fields, Results& out)>;

// A result column: its name in the header line (--header), a short name of
// the results screen's value ("E", "N"), and what it measures.
struct Column {
  const char* name;
  Kind kind = Kind::other;
};

// Columns of Kind::other with these names.
template <std::size_t n>
constexpr std::array<Column, n> columnsNamed(const char* const (&names)[n]) {
  std::array<Column, n> columns{};
  for (std::size_t i = 0; i < n; ++i) columns[i] = {names[i]};
  return columns;
}

// A line's result columns, one for each value compute adds: first those
// every line shows, then those -v adds, then those every line shows after
// them.
struct Columns {
  std::span<const Column> shown;
  std::span<const Column> extras = {};
  std::span<const Column> last = {};
};

// What the options make of a line: the fields it holds, how it is computed
// and the names of its results.
struct LineSetup {
  std::span<const Field> fields;
  Compute compute;
  Columns columns = {};
  // With -j, each job computes its lines with a compute of its own made by
  // this before the threads start, where `compute` holds state that one
  // thread at a time may use (a PROJ context). None: every job calls
  // `compute`, which then changes nothing of its own.
  std::function<numbers::Result<Compute>()> computeForJob = {};
};

// The most fields a line may hold: a program's fields must fit.
inline constexpr std::size_t kMaxFields = 16;

// What configure returns when the trouble is the machine's rather than the
// command line's (a library or a database missing): marked in front, it is
// said as it is, without the pointer to --help.
inline constexpr char kMachineTrouble = '\x01';
inline std::string machineTrouble(const std::string& text) {
  return text.empty() ? text : kMachineTrouble + text;
}

// A refusal of the geodesy library, whose fixed reasons are English texts
// marked for the catalogue (numbers::translatable), in the user's language.
numbers::Refusal inUserLanguage(numbers::Refusal why);

struct Program {
  std::span<const Option> options;
  // Checks the options and sets up what a line holds and gives; returns what
  // is wrong with them, or no refusal.
  numbers::Refusal (*configure)(const Options& given, LineSetup& setup);
  // What -b --help prints: NAME::help::kBatchUsage, which the build writes
  // from the program's manual page in each language and the option tables
  // (NAME_help.h).
  language::Texts usage;
};

// The place of `word` among `names`, upper and lower case alike.
std::optional<std::size_t> choose(std::string_view word, std::span<const char* const> names);

// The words as a sentence lists them: "sex, dec or cent".
std::string listed(std::span<const char* const> words);

// Where a run reads and writes: standard input stands for no file named.
struct Streams {
  int in = 0, out = 1, err = 2;
};

// Whether the command line asks for batch use: -b, alone or among other
// short options ("-rb", "-bz2"), or --batch, before any wrong argument and
// before "--".
bool wanted(const Program& program, int argc, char** argv);

// Whether `arg` is an option of batch use ("-z1", "--grid=utm", "--full"),
// to point the way when it is given without -b.
bool isOption(const Program& program, std::string_view arg);

// Runs the program as a line filter with this command line; returns the exit status.
int run(const Program& program, const char* name, int argc, char** argv, Streams io = {});

}  // namespace batch
