#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cmath>
#include <string>
#include <thread>
#include <vector>

#include "numbers/arith.h"
#include "batch/batch.h"
#include "harness/testing_batch.h"

namespace batch {

using numbers::ext;
using numbers::kExitNormal;
using numbers::kExitRefused;
using numbers::store;

namespace {

using harness::MemoryFile;
using harness::runBatch;

// A program of two fields and an optional third: x within ±90 shown through
// "###.###", 1 / y in free format, and with -v x + n through "#.#"; -k takes
// a number, -q is a flag, --grid takes a word.
constexpr Option kOptions[] = {{'k', Option::number, "K"},
                               {'q', Option::flag, nullptr},
                               {'g', Option::word, "GRID", {}, "grid"}};
constexpr Field kFields[] = {{"x", -90, 90}, {"y"}, {"n", 0, 10, true, true}};

const char* compute(std::span<const double> in, Results& out) {
  if (in[0] == 13) return "thirteen";
  out.add(in[0], "###.###°");
  out.add(store(1 / ext(in[1])), nullptr);
  out.beginExtras();
  out.add(store(ext(in[0]) + in[2]), " #.#");
  return nullptr;
}
// For -p: x is in degrees, 1/y in metres, x + n other.
constexpr batch::Column kShown[] = {{"x", batch::Kind::degrees}, {"1/y", batch::Kind::metres}};
constexpr batch::Column kExtras[] = {{"x+n"}};

numbers::Refusal configure(const Options& given, LineSetup& setup) {
  setup = {kFields, compute, {kShown, kExtras}};
  if (given.number('k').value_or(0) < 0) return "-k must not be negative";
  return {};
}

const Program kProgram = {kOptions, configure, "Batch use: program -b\n"};

struct Case {
  const char* name;
  std::vector<std::string> args;
  std::string input;
  std::string out;
  int status;
};

// Runs each case and compares output, status and whether anything was said.
void runCases(const Program& program, std::span<const Case> cases) {
  for (const Case& c : cases) {
    const harness::BatchResult r = runBatch(program, c.args, c.input);
    EXPECT_EQ(r.out, c.out) << c.name;
    EXPECT_EQ(r.status, c.status) << c.name;
    EXPECT_EQ(r.err.empty(), c.status == 0) << c.name << ": " << r.err;
  }
}

TEST(BatchReading, EveryLineGivesOneLine) {
  const std::string longLine(5000, '1');
  const std::string line4096 = std::string("1").append(4094, ' ').append("2");
  const std::string line4097 = std::string("1").append(4095, ' ').append("2");
  const Case cases[] = {
      {"blanks", {"-b"}, "1 2\n", "1.000 .5\n", 0},
      {"tabs and many blanks", {"-b"}, "\t 1 \t\t 2  \n", "1.000 .5\n", 0},
      {"semicolons", {"-b"}, "1;2\n1 ; 4\n", "1.000 .5\n1.000 .25\n", 0},
      {"decimal comma", {"-b"}, "41,9;0,5\n", "41,900 2\n", 0},
      {"-d , separates", {"-b", "-d", ","}, "41.9,0.5\n41.9, 4\n", "41.900,2\n41.900,.25\n", 0},
      {"-d , leaves no decimal comma", {"-b", "-d,"}, "41,9,5,6\n", "\"error: extra field: 2 to 3 fields expected, 4 given\"\n", 4},
      {"exponents", {"-b"}, "1.5e1 2E-1\n-1D1 +4d0\n", "15.000 5\n-10.000 .25\n", 0},
      {"signs and points", {"-b"}, "+.5 -5.\n", "0.500 -.2\n", 0},
      {"a minus sign or a dash for -", {"-b"}, "\xe2\x88\x92" "1 \xe2\x80\x93" "2e\xef\xbc\x8d" "1\n\xe2\x80\x94" "1 2\n",
       "-1.000 -5\nerror: x is not a number: '\xe2\x80\x94" "1'\n", 4},
      {"more digits than a double holds", {"-b", "--full"}, "1 4.0000000000000000000000001\n1 0.250000000000000000000000001\n-0 -90071992547409930\n", "1 0.25\n1 4\n0 -1.1102230246251563e-17\n", 0},
      {"carriage return", {"-b"}, "1 2\r\n", "1.000 .5\r\n", 0},
      {"last line without line feed", {"-b"}, "1 2", "1.000 .5\n", 0},
      {"byte-order mark", {"-b"}, "\xEF\xBB\xBF" "1 2\n\xEF\xBB\xBF" "1 2\n", "1.000 .5\nerror: x is not a number: '\xEF\xBB\xBF" "1'\n", 4},
      {"byte-order mark and 4096 bytes", {"-b"}, "\xEF\xBB\xBF" + line4096 + "\n", "1.000 .5\n", 0},
      {"malformed UTF-8 quoted as ?", {"-b"}, "\xE2x 2\n\xFF\xC3 2\n", "error: x is not a number: '?x'\nerror: x is not a number: '?" "?'\n", 4},
      {"C1 controls quoted as ?", {"-b"}, "1\xC2\x9B" "2\xC2\x85\xC2\xA0 2\n", "error: x is not a number: '1?2?\xC2\xA0'\n", 4},
      {"the quote cuts no character", {"-b"}, std::string(39, '1') + "\xC3\xA9 2\n", "error: x is not a number: '" + std::string(39, '1') + "...'\n", 4},
      {"junk", {"-b"}, "1x 2\n", "error: x is not a number: '1x'\n", 4},
      {"two points", {"-b"}, "1.2.3 2\n", "error: x is not a number: '1.2.3'\n", 4},
      {"point and comma", {"-b"}, "1.2,3 2\n", "error: x is not a number: '1.2,3'\n", 4},
      {"a sign alone", {"-b"}, "- 2\n", "error: x is not a number: '-'\n", 4},
      {"exponent without digits", {"-b"}, "1e 2\n", "error: x is not a number: '1e'\n", 4},
      {"infinity is no number", {"-b"}, "inf 2\nnan 2\n", "error: x is not a number: 'inf'\nerror: x is not a number: 'nan'\n", 4},
      {"beyond the doubles", {"-b"}, "1 1e400\n", "error: y is beyond the range of numbers: '1e400'\n", 4},
      {"below the subnormals is 0", {"-b", "--full"}, "1e-400 4\n-0." + std::string(400, '0') + "1 4\n", "0 0.25\n0 0.25\n", 0},
      {"missing field", {"-b"}, "1\n", "error: missing field y: 2 to 3 fields expected, 1 given\n", 4},
      {"extra field", {"-b"}, "1 2 3 4\n", "error: extra field: 2 to 3 fields expected, 4 given\n", 4},
      {"empty field", {"-b"}, "1;;2\n1 2;\n", "error: field 2 is empty\nerror: field 3 is empty\n", 4},
      {"empty first field", {"-b"}, ";1;2\n ; 1 2\n", "error: field 1 is empty\nerror: field 1 is empty\n", 4},
      {"empty first field, -d ,", {"-b", "-d", ","}, ",1,2\n", "error: field 1 is empty\n", 4},
      {"out of range", {"-b"}, "90.5 1\n-90 1\n", "error: x out of range: '90.5' (from -90 to 90)\n-90.000 1\n", 4},
      {"whole number", {"-b"}, "1 2 2.5\n1 2 11\n", "error: n must be a whole number: '2.5'\nerror: n out of range: '11' (from 0 to 10)\n", 4},
      {"division by zero", {"-b"}, "1 0\n1 2\n", "error: arithmetic fault: division by zero (error 11)\n1.000 .5\n", 4},
      {"the program refuses", {"-b"}, "13 1\n", "error: thirteen\n", 4},
      {"long line", {"-b"}, longLine + "\n1 2\n", "error: line longer than 4096 bytes\n1.000 .5\n", 4},
      {"long last line", {"-b"}, "1 2\n" + longLine, "1.000 .5\nerror: line longer than 4096 bytes\n", 4},
      {"4096 bytes and a CR LF", {"-b"}, line4096 + "\r\n" + line4097 + "\r\n", "1.000 .5\r\nerror: line longer than 4096 bytes\r\n", 4},
      {"4096 bytes and a CR at the end", {"-b"}, line4096 + "\r", "1.000 .5\r", 0},
      {"4097 bytes at the end", {"-b"}, line4097, "error: line longer than 4096 bytes\n", 4},
      {"comments and blank lines", {"-b"}, "# x y\n\n  \t\n  # indented\n1 2\n", "# x y\n\n  \t\n  # indented\n1.000 .5\n", 0},
      {"-v adds the rest", {"-bv"}, "1 2 3\n", "1.000 .5 4.0\n", 0},
      {"--full", {"--batch", "--full"}, "1.25 3\n", "1.25 0.3333333333333333\n", 0},
      {"a flag of the driver takes no argument", {"-b", "--full=1"}, "1 2\n", "", 2},
      {"the driver's options among the program's", {"-bqv", "--header", "-k2", "--full"}, "x y\n1.25 3\n", "x 1/y x+n\n1.25 0.3333333333333333 1.25\n", 0},
      {"overflow form keeps the decimals", {"-b"}, "-90 3\n", "-90.000 .3333333333333333\n", 0},
      {"options with their arguments", {"-b", "-k", "2", "-q", "-k3"}, "", "", 2},
      {"an option of the program", {"-b", "-k", "2", "-q"}, "1 2\n", "1.000 .5\n", 0},
      {"an option the program refuses", {"-b", "-k", "-2"}, "1 2\n", "", 2},
      {"an option that needs a number", {"-b", "-k", "x"}, "1 2\n", "", 2},
      {"an unknown option", {"-b", "-z"}, "1 2\n", "", 2},
      {"a long option", {"-b", "--grid", "x", "-q"}, "1 2\n", "1.000 .5\n", 0},
      {"a long option with =", {"-b", "--grid=x"}, "1 2\n", "1.000 .5\n", 0},
      {"a long option given twice", {"-b", "--grid=x", "--grid", "y"}, "1 2\n", "", 2},
      {"a long option without its argument", {"-b", "--grid"}, "1 2\n", "", 2},
      {"a long option's letter is no option", {"-b", "-g", "x"}, "1 2\n", "", 2},
      {"a long option cut short", {"-b", "--gri", "x"}, "1 2\n", "", 2},
      {"-d with another separator", {"-b", "-d", ":"}, "1 2\n", "", 2},
      {"a file that cannot be opened", {"-b", "/nonexistent/file"}, "1 2\n", "", 2},
      {"a directory cannot be read", {"-b", "/"}, "", "", 2},
      {"- is standard input", {"-b", "-", "-"}, "1 2\n", "1.000 .5\n", 0},
  };
  runCases(kProgram, cases);
}

TEST(BatchResults, WithoutExtrasEveryValueIsShown) {
  for (const bool extras : {false, true}) {
    Results out(false, extras);
    EXPECT_EQ(out.wantsExtras(), extras);
    out.add(1, nullptr);
    out.add(2, nullptr);
    EXPECT_EQ(out.shown().size(), 2u);
    out.beginExtras();
    out.add(3, nullptr);
    EXPECT_EQ(out.shown().size(), extras ? 3u : 2u);
  }
}

// Guards against dropping a table's 25th value of a line without a word.
// A line's fields must fit the driver, which says so before reading a line;
// a line may give any number of values.
TEST(BatchTables, TheFieldsMustFitAndEveryValueIsPrinted) {
  static const std::vector<Field> tooMany(kMaxFields + 1, Field{"f"});
  const Program wide = {{}, [](const Options&, LineSetup& setup) {
                          setup = {tooMany, [](std::span<const double>, Results&) {
                                     return static_cast<const char*>(nullptr);
                                   }};
                          return numbers::Refusal();
                        }, ""};
  const harness::BatchResult refused = runBatch(wide, {"-b"}, "1\n");
  EXPECT_EQ(refused.status, 2);
  EXPECT_EQ(refused.out, "");
  EXPECT_EQ(refused.err,
            "program: the program's batch table does not fit the driver: 17 fields (at most 16)\n");

  static constexpr Field kOne[] = {{"n"}};
  const Program many = {{}, [](const Options&, LineSetup& setup) {
                          setup = {kOne, [](std::span<const double> in, Results& out) {
                                     for (int i = 0; i < 30; ++i) out.add(in[0] + i, "##");
                                     return static_cast<const char*>(nullptr);
                                   }};
                          return numbers::Refusal();
                        }, ""};
  std::string thirty;
  for (int i = 0; i < 30; ++i) thirty.append(i == 0 ? "" : " ").append(std::to_string(i));
  EXPECT_EQ(runBatch(many, {"-b"}, "0\n0\n").out, thirty + "\n" + thirty + "\n");
}

// A program whose lines are lengths in the unit -u chooses.
constexpr const char* kUnitNames[] = {"m", "ft"};
constexpr Option kUnitOption[] = {{'u', Option::choice, "UNIT", kUnitNames}};
constexpr Field kLength[] = {{"length"}};
std::size_t unitChosen = 0;  // what the last configure was given, for the test to see
numbers::Refusal configureUnit(const Options& given, LineSetup& setup) {
  const std::size_t unit = unitChosen = given.choice('u').value_or(99);
  setup = {kLength, [unit](std::span<const double> in, Results& out) {
             out.add(unit == 1 ? in[0] * 0.3048 : in[0], nullptr);
             return static_cast<const char*>(nullptr);
           }};
  return {};
}
const Program kUnitProgram = {kUnitOption, configureUnit, ""};

TEST(BatchOptions, AChoiceIsRequiredAndOneOfItsWords) {
  EXPECT_EQ(runBatch(kUnitProgram, {"-b", "-u", "FT"}, "10\n").out, "3.048\n");
  EXPECT_EQ(unitChosen, 1u);
  const harness::BatchResult none = runBatch(kUnitProgram, {"-b"}, "10\n");
  EXPECT_EQ(none.status, 2);
  EXPECT_EQ(none.err, "program: the unit is required: -u m or ft (try --help)\n");
  const harness::BatchResult wrong = runBatch(kUnitProgram, {"-b", "-u", "yd"}, "10\n");
  EXPECT_EQ(wrong.status, 2);
  EXPECT_EQ(wrong.err, "program: -u takes m or ft (try --help)\n");
  EXPECT_EQ(runBatch(kUnitProgram, {"-b", "--help"}, "").status, 0);
}

// A line of two steps, each stored: x / y, then 0 from it (its square root
// when it is negative). An overflow's infinity makes the second step 0 / 0
// or a square root of a negative number: the line names the overflow, the
// first fault, as the screen would.
constexpr Field kChainFields[] = {{"x"}, {"y"}};
const char* computeChain(std::span<const double> in, Results& out) {
  const double q = store(ext(in[0]) / in[1]);
  out.add(store(q < 0 ? numbers::sqrt(q) : q - q), nullptr);
  return nullptr;
}
numbers::Refusal configureChain(const Options&, LineSetup& setup) {
  setup = {kChainFields, computeChain};
  return {};
}
const Program kChainProgram = {{}, configureChain, ""};

TEST(BatchFaults, TheFirstFaultNamesTheLine) {
  const harness::BatchResult r =
      runBatch(kChainProgram, {"-b"}, "1e300 1e-300\n-1e300 1e-300\n0 0\n1 0\n-1 2\n1 2\n");
  EXPECT_EQ(r.out,
            "error: arithmetic fault: overflow (error 6)\n"
            "error: arithmetic fault: overflow (error 6)\n"
            "error: arithmetic fault: division by zero (error 11)\n"
            "error: arithmetic fault: division by zero (error 11)\n"
            "error: arithmetic fault: a square root, logarithm or power of an unsuitable value (error 5)\n"
            "0\n");
}

// A program whose one field is multiplied by the flattening -s gives.
constexpr Option kFlatteningOption[] = {{'s', Option::flattening, "FLATTENING"}};
double flatteningGiven = 0;  // what the last configure was given, for the test to see
numbers::Refusal configureFlattening(const Options& given, LineSetup& setup) {
  const double flattening = flatteningGiven = given.number('s').value_or(-99);
  setup = {kLength, [flattening](std::span<const double> in, Results& out) {
             out.add(store(ext(in[0]) * flattening), nullptr);
             return static_cast<const char*>(nullptr);
           }};
  return {};
}
const Program kFlatteningProgram = {kFlatteningOption, configureFlattening, ""};

TEST(BatchOptions, AFlatteningOrItsInverse) {
  const double inverse297 = static_cast<double>(1 / ext(297));
  struct Row {
    const char* given;
    double flattening;  // NaN: refused
  } rows[] = {
      {"0.003367003367", 0.003367003367},
      {"297", inverse297},  // above 1: the inverse flattening
      {"1/297", inverse297},
      {"298.257223563", static_cast<double>(1 / ext(298.257223563))},
      {"1/298,257223563", static_cast<double>(1 / ext(298.257223563))},
      {"0", 0},                  // a sphere, as the program decides
      {"-0.001", -0.001},
      {"1.5", static_cast<double>(1 / ext(1.5))},
      {"1", NAN},  // a disc, no ellipsoid
      {"1/1", NAN},
      {"1/0", NAN},
      {"1/0.5", NAN},
      {"1/-297", NAN},
      {"1/", NAN},
      {"2/297", NAN},
      {"x", NAN},
      {"", NAN},
  };
  for (const Row& row : rows) {
    const harness::BatchResult r =
        runBatch(kFlatteningProgram, {"-b", "-s", row.given, "--full"}, "1\n");
    if (std::isnan(row.flattening)) {
      EXPECT_EQ(r.status, 2) << row.given;
      EXPECT_EQ(r.out, "") << row.given;
      EXPECT_NE(r.err.find("-s takes a flattening below 1"), std::string::npos) << r.err;
    } else {
      EXPECT_EQ(r.status, 0) << row.given << ": " << r.err;
      EXPECT_EQ(flatteningGiven, row.flattening) << row.given;
    }
  }
}

TEST(BatchReading, MessagesNameTheFileAndTheLine) {
  const harness::BatchResult r = runBatch(kProgram, {"-b"}, "1 2\nx 2\n\n1 0\n");
  EXPECT_EQ(r.err,
            "program: -:2: x is not a number: 'x'\n"
            "program: -:4: arithmetic fault: division by zero (error 11)\n");
}

// The text itself is built from the manual page (tools/manual).
TEST(BatchReading, HelpPrintsTheProgramsUsage) {
  const harness::BatchResult r = runBatch(kProgram, {"-b", "--help"}, "");
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out, "Batch use: program -b\n");
  EXPECT_EQ(runBatch(kProgram, {"-b", "-h"}, "").out, r.out);
}

TEST(BatchReading, CommandLineAsksForBatchUse) {
  const auto wants = [](std::vector<std::string> args) {
    args.insert(args.begin(), "program");
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    return wanted(kProgram, static_cast<int>(argv.size()), argv.data());
  };
  EXPECT_TRUE(wants({"-b"}));
  EXPECT_TRUE(wants({"-k", "1", "--batch"}));
  EXPECT_TRUE(wants({"-vb"}));
  EXPECT_TRUE(wants({"-qb"}));
  EXPECT_TRUE(wants({"-bk2"}));
  EXPECT_TRUE(wants({"-qvbk", "2"}));
  EXPECT_TRUE(wants({"-b", "-z"}));  // then refused as batch use
  EXPECT_FALSE(wants({"-kb"}));      // b is the argument of -k
  EXPECT_FALSE(wants({"-k", "-b"}));
  EXPECT_FALSE(wants({"file", "-k"}));
  EXPECT_FALSE(wants({}));
  EXPECT_FALSE(wants({"--help"}));
  EXPECT_FALSE(wants({"--", "-b"}));
}

TEST(BatchSheets, SeparatorsInAndOut) {
  const Case cases[] = {
      {"without -d as before", {"-b"}, "1;2\n1\t2\n", "1.000 .5\n1.000 .5\n", 0},
      {"semicolons", {"-b", "-d", ";"}, "1;2\n1,5;4\n", "1.000;.5\n1,500;,25\n", 0},
      {"commas", {"-b", "-d,"}, "1.5,2\n", "1.500,.5\n", 0},
      {"tabs", {"-b", "-d", "tab"}, "1\t2\t3\n", "1.000\t.5\n", 0},
      {"-v keeps the separator", {"-bv", "-d", ";"}, "1;2;3\n", "1.000;.5;4.0\n", 0},
      {"blanks inside a cell are not separators", {"-b", "-d", ";"}, "1 2;2\n", "error: x is not a number: '1 2'\n", 4},
      {"blanks around a cell are dropped", {"-b", "-d", ";"}, " 1 ; 2 \n", "1.000;.5\n", 0},
      {"a row padded with empty cells", {"-b", "-d", ";"}, "41,9;2;\n41,9;2;;;\n", "41,900;,5\n41,900;,5\n", 0},
      {"a row padded to 70 cells", {"-b", "-d", ";"}, "1;2" + std::string(68, ';') + "\r\n", "1.000;.5\r\n", 0},
      {"a wide padded row of four cells", {"-b", "-d", ","}, "1,2,3,4" + std::string(66, ',') + "\n", "\"error: extra field: 2 to 3 fields expected, 4 given\"\n", 4},
      {"an empty cell inside", {"-b", "-d", ";"}, "1;;2\n", "error: field 2 is empty\n", 4},
      {"a row of empty cells is blank", {"-b", "-d", ";"}, ";;\n", ";;\n", 0},
      {"a comment", {"-b", "-d", ","}, "# x,y\n", "# x,y\n", 0},
      {"another separator", {"-b", "-d", ":"}, "", "", 2},
      {"-d twice", {"-b", "-d", ";", "-d,"}, "", "", 2},
  };
  runCases(kProgram, cases);
}

TEST(BatchSheets, QuotedCells) {
  const Case cases[] = {
      {"quoted numbers", {"-b", "-d", ";"}, "\"41,9\";\"2\"\n", "41,900;,5\n", 0},
      {"a line end inside a quoted cell", {"-b", "-d", ";", "-c", "2,3"},
       "\"two\nlines\";1;2\n\"x\"\"\r\ny\";1;4\r\n",
       "\"two\nlines\";1;2;1.000;.5\n\"x\"\"\r\ny\";1;4;1.000;.25\r\n", 0},
      {"the separator and quotes inside", {"-b", "-d", ",", "-c", "2,3"},
       "\"Reggio, \"\"RC\"\"\",1,2\n", "\"Reggio, \"\"RC\"\"\",1,2,1.000,.5\n", 0},
      {"a quote inside a cell opens nothing", {"-b", "-d", ";", "-c", "2,3"},
       "5\" pipe;1;2\n", "5\" pipe;1;2;1.000;.5\n", 0},
      {"the reason quoted when it holds the separator", {"-b", "-d", ","}, "x,2\n1,2,3,4\n",
       "error: x is not a number: 'x'\n\"error: extra field: 2 to 3 fields expected, 4 given\"\n", 4},
      {"a quote left open ends at the line limit", {"-b", "-d", ";"},
       "\"1;2\n" + std::string(5000, '1') + "\n1;2\n",
       "error: unterminated quote in field 1\nerror: line longer than 4096 bytes\n1.000;.5\n", 4},
      {"quotes mean nothing without -d", {"-b"}, "\"1\" 2\n", "error: x is not a number: '\"1\"'\n", 4},
  };
  runCases(kProgram, cases);
}

// A quote that is never closed refuses its own row alone; a record too long
// is dropped whole by the quoting rules: one refused row for each.
TEST(BatchSheets, QuotesThatDoNotFit) {
  const std::string rows = "1;2\n1;4\n";
  const Case cases[] = {
      {"a stray quote", {"-b", "-d", ";", "-c", "2,3"}, "x;1;2\n\"x;1;2\ny;1;2\ny;1;4\n",
       "x;1;2;1.000;.5\n\"x;1;2;error: unterminated quote in field 1\ny;1;2;1.000;.5\ny;1;4;1.000;.25\n", 4},
      {"a stray quote before a quoted cell over lines", {"-b", "-d", ";", "-c", "2,3"},
       "\"x;1;2\ny;1;2\n\"Reggio\nCalabria\";1;4\n5\" pipe;1;2\n\"z;1;2\n5\" pipe;1;4\n",
       "\"x;1;2;error: unterminated quote in field 1\ny;1;2;1.000;.5\n\"Reggio\nCalabria\";1;4;1.000;.25\n"
       "5\" pipe;1;2;1.000;.5\n\"z;1;2;error: unterminated quote in field 1\n5\" pipe;1;4;1.000;.25\n", 4},
      {"blanks after a closing quote", {"-b", "-d", ";", "-c", "2,3"}, "\"a\nb\"  ;1;2\n",
       "\"a\nb\"  ;1;2;1.000;.5\n", 0},
      {"a stray quote in a later cell, CR LF", {"-b", "-d", ";"}, "1;\"2\r\n1;4\r\n",
       "error: unterminated quote in field 2\r\n1.000;.25\r\n", 4},
      {"a stray quote on the last line", {"-b", "-d", ";"}, "1;2\r\"1;2",
       "1.000;.5\rerror: unterminated quote in field 1\r", 4},
      {"a long quoted cell, then its last line", {"-b", "-d", ";", "-c", "2,3"},
       "\"" + std::string(5000, 'a') + "\nb\";1;2\ny;1;2\n", ";error: line longer than 4096 bytes\ny;1;2;1.000;.5\n", 4},
      {"a long quoted cell over lines", {"-b", "-d", ";", "-c", "2,3"},
       "\"" + std::string(3000, 'a') + "\n" + std::string(2000, 'b') + "\";1;2\ny;1;2\n",
       ";error: line longer than 4096 bytes\ny;1;2;1.000;.5\n", 4},
      {"a quoted cell over lines after the limit", {"-b", "-d", ";"},
       std::string(5000, '1') + ";\"a\nb\";x\n" + rows,
       "error: line longer than 4096 bytes\n1.000;.5\n1.000;.25\n", 4},
      {"a quote left open after the limit", {"-b", "-d", ";"},
       std::string(5000, '1') + ";\"a\n" + rows,
       "error: line longer than 4096 bytes\n1.000;.5\n1.000;.25\n", 4},
  };
  runCases(kProgram, cases);
}

TEST(BatchSheets, ColumnsKeepTheRow) {
  const Case cases[] = {
      {"two columns", {"-b", "-d", ";", "-c", "2,3"}, "Roma;41,9;2;capitale\n", "Roma;41,9;2;capitale;41,900;,5\n", 0},
      {"in the program's order", {"-b", "-d", ";", "-c", "3,1"}, "2;x;1\n", "2;x;1;1.000;.5\n", 0},
      {"the optional field", {"-b", "-v", "-d", ";", "-c", "1,2,3"}, "1;2;3\n", "1;2;3;1.000;.5;4.0\n", 0},
      {"other cells may be empty", {"-b", "-d", ";", "-c", "2,3"}, ";1;2;;\n", ";1;2;;;1.000;.5\n", 0},
      {"an empty selected cell", {"-b", "-d", ";", "-c", "2,3"}, "Roma;;2\n", "Roma;;2;error: column 2 (x) is empty\n", 4},
      {"a missing selected cell", {"-b", "-d", ";", "-c", "2,3"}, "Roma;1\n", "Roma;1;error: column 3 (y) is missing\n", 4},
      {"a refused line keeps its row", {"-b", "-d", ";", "-c", "1,2"}, "99;2\n1;0\n",
       "99;2;error: x out of range: '99' (from -90 to 90)\n1;0;error: arithmetic fault: division by zero (error 11)\n", 4},
      {"without -d", {"-b", "-c", "3,4"}, "Reggio Calabria 1 2\na;;1 2\n", "Reggio Calabria 1 2 1.000 .5\na;;1 2 1.000 .5\n", 0},
      {"too few columns", {"-b", "-c", "2"}, "", "", 2},
      {"too many columns", {"-b", "-c", "1,2,3,4"}, "", "", 2},
      {"a column twice", {"-b", "-c", "2,2"}, "", "", 2},
      {"column 0", {"-b", "-c", "0,1"}, "", "", 2},
      {"not a list", {"-b", "-c", "2;3"}, "", "", 2},
      {"a comma at the end", {"-b", "-c", "2,3,"}, "", "", 2},
      {"beyond the highest column", {"-b", "-c", "2,65"}, "", "", 2},
  };
  runCases(kProgram, cases);
}

TEST(BatchSheets, HeaderNamesTheResults) {
  const Case cases[] = {
      {"with -c the names follow the row's", {"-b", "--header", "-d", ";", "-c", "2,3"},
       "Name;x;y\nRoma;1;2\n", "Name;x;y;x;1/y\nRoma;1;2;1.000;.5\n", 0},
      {"-v adds its names", {"-bv", "--header", "-d", ";", "-c", "2,3"}, "Name;x;y\n",
       "Name;x;y;x;1/y;x+n\n", 0},
      {"without -c the names alone", {"-b", "--header", "-d", ","}, "x,y\n1,2\n", "x,1/y\n1.000,.5\n", 0},
      {"the first line of each file", {"-b", "--header", "-", "-"}, "x y\n1 2\n", "x 1/y\n1.000 .5\n", 0},
      {"a byte-order mark stays in front", {"-b", "--header", "-d", ";", "-c", "1,2"},
       "\xEF\xBB\xBFx;y\r\n1;2\r\n", "\xEF\xBB\xBFx;y;x;1/y\r\n1;2;1.000;.5\r\n", 0},
      {"without --header the first line is a line", {"-b", "-d", ";"}, "x;y\n", "error: x is not a number: 'x'\n", 4},
  };
  runCases(kProgram, cases);
}

// Several files make one table: one header and one byte-order mark, at
// its start; a later file's header is read, and refused when it differs.
TEST(BatchSheets, SeveralFilesOneHeader) {
  const MemoryFile first("\xEF\xBB\xBFx;y\r\n1;2\r\n"), again("\xEF\xBB\xBFx;y\n1;4\n"), other("x;z\n1;2\n"),
      empty("");
  for (const int jobs : {1, 3}) {
    const harness::BatchResult r =
        runBatch(kProgram, {"-b", "--header", "-d", ";", "-c", "1,2", "-j", std::to_string(jobs),
                            empty.path(), first.path(), again.path(), other.path()}, "");
    EXPECT_EQ(r.out, "\xEF\xBB\xBFx;y;x;1/y\r\n1;2;1.000;.5\r\n1;4;1.000;.25\n"
                     "x;z;\"error: header unlike the first file's: 'x;z'\"\n1;2;1.000;.5\n") << jobs;
    EXPECT_EQ(r.err, "program: " + other.path() + ":1: header unlike the first file's: 'x;z'\n");
    EXPECT_EQ(r.status, kExitRefused);
  }
  // Without a mark in the first file none is written.
  EXPECT_EQ(runBatch(kProgram, {"-b", "-d", ";", other.path(), first.path()}, "").out,
            "error: x is not a number: 'x'\n1.000;.5\nerror: x is not a number: 'x'\r\n1.000;.5\r\n");
}

// -p N: N decimals for metres, N + 5 for degrees; the rest keep their masks.
TEST(BatchPrecision, DecimalsByWhatEachValueMeasures) {
  const Case cases[] = {
      {"none: the masks", {"-b"}, "1 4\n", "1.000 .25\n", 0},
      {"0", {"-b", "-p", "0"}, "1 4\n-1 -0.8\n", "1.00000 0\n-1.00000 -1\n", 0},
      {"4, free format or mask alike", {"-b", "-p4"}, "1 3\n", "1.000000000 0.3333\n", 0},
      {"9, the most", {"-b", "-p", "9"}, "1 3\n", "1.00000000000000 0.333333333\n", 0},
      {"-v's other value keeps its mask", {"-bvp2"}, "1 4 2\n", "1.0000000 0.25 3.0\n", 0},
      {"the decimal mark of the row", {"-b", "-p", "1"}, "1,5 4\n1.5 4\n", "1,500000 0,3\n1.500000 0.3\n", 0},
      {"--decimal-comma", {"-b", "-p", "1", "--decimal-comma", "-d", ";"}, "1;4\n", "1,000000;0,3\n", 0},
      {"the header's names stay", {"-bv", "-p", "1", "--header"}, "x y n\n1 4 2\n", "x 1/y x+n\n1.000000 0.3 3.0\n", 0},
      {"a refused line is refused", {"-b", "-p", "1"}, "13 1\n", "error: thirteen\n", 4},
  };
  runCases(kProgram, cases);
}

TEST(BatchPrecision, RefusesWhatIsNoDecimalCount) {
  const struct {
    std::vector<std::string> args;
    const char* err;
  } cases[] = {
      {{"-p", "10"}, "-p takes a number of decimals from 0 to 9, not '10'"},
      {{"-p", "-1"}, "-p takes a number of decimals from 0 to 9, not '-1'"},
      {{"-p", "1.5"}, "-p takes a number of decimals from 0 to 9, not '1.5'"},
      {{"-p", "x"}, "-p takes a number of decimals from 0 to 9, not 'x'"},
      {{"-p", ""}, "-p takes a number of decimals from 0 to 9, not ''"},
      {{"-p", "04"}, "-p takes a number of decimals from 0 to 9, not '04'"},
      {{"-p"}, "-p needs an argument"},
      {{"-p", "1", "-p2"}, "-p is given twice"},
      {{"-p", "1", "--full"}, "--full and -p: give one, every digit or N decimals"},
      {{"--full", "-p", "1"}, "--full and -p: give one, every digit or N decimals"},
  };
  for (const auto& c : cases) {
    std::vector<std::string> args = {"-b"};
    args.insert(args.end(), c.args.begin(), c.args.end());
    const harness::BatchResult r = runBatch(kProgram, args, "1 4\n");
    EXPECT_EQ(r.status, numbers::kExitTrouble) << c.err;
    EXPECT_EQ(r.out, "") << c.err;
    EXPECT_EQ(r.err, std::string("program: ") + c.err + " (try --help)\n");
  }
  // The help names the range the driver takes.
  for (const Option& o : batch::driverOptions())
    if (o.letter == 'p')
      EXPECT_NE(std::string(o.help).find("(0 to " + std::to_string(batch::kMaxPrecision) + ")"),
                std::string::npos);
}

TEST(BatchSheets, DecimalComma) {
  const Case cases[] = {
      {"semicolons", {"-b", "--decimal-comma", "-d", ";"}, "1,25;4\n", "1,250;,25\n", 0},
      {"without -d", {"-b", "--decimal-comma"}, "1.25 4\n", "1,250 ,25\n", 0},
      {"with --full", {"-b", "--decimal-comma", "--full"}, "1.25 4\n-1e-30 1048576\n", "1,25 0,25\n-1e-30 9,5367431640625e-07\n", 0},
      {"the comma cannot be both", {"-b", "--decimal-comma", "-d", ","}, "1 2\n", "", 2},
  };
  runCases(kProgram, cases);
}

// Each row's results take the decimal mark of its own numbers, unless an
// option forces one; a whole number has none, and only the fields read count.
TEST(BatchSheets, EachRowKeepsItsDecimalMark) {
  const Case cases[] = {
      {"rows of each mark", {"-b", "-d", ";"}, "1,25;4\n1.25;4\n1;4\n", "1,250;,25\n1.250;.25\n1.000;.25\n", 0},
      {"one comma makes the row's", {"-b"}, "1 0,5\n", "1,000 2\n", 0},
      {"without -d", {"-b"}, "1,25 4\n1.25 4\n", "1,250 ,25\n1.250 .25\n", 0},
      {"each thread's rows their own", {"-b", "-j", "3"}, "1,25 4\n1.25 4\n1 4,0\n", "1,250 ,25\n1.250 .25\n1,000 ,25\n", 0},
      {"--decimal-point forces points", {"-b", "--decimal-point", "-d", ";"}, "1,25;4\n", "1.250;.25\n", 0},
      {"--decimal-comma forces commas", {"-b", "--decimal-comma"}, "1.25 4\n", "1,250 ,25\n", 0},
      {"a comma in another column is not the row's", {"-b", "-d", ";", "-c", "2,3"}, "a,b;1.25;4\n", "a,b;1.25;4;1.250;.25\n", 0},
      {"-d , has no decimal comma", {"-b", "-d", ","}, "1.25,4\n", "1.250,.25\n", 0},
      {"both marks forced", {"-b", "--decimal-comma", "--decimal-point"}, "1 2\n", "", 2},
  };
  runCases(kProgram, cases);
}

TEST(BatchSheets, EachLineEndsAsItCame) {
  const Case cases[] = {
      {"CR LF", {"-b"}, "1 2\r\n# c\r\n\r\n1 4\r\n", "1.000 .5\r\n# c\r\n\r\n1.000 .25\r\n", 0},
      {"CR alone", {"-b"}, "1 2\r# c\r\r1 4\r", "1.000 .5\r# c\r\r1.000 .25\r", 0},
      {"mixed", {"-b"}, "1 2\n1 2\r\n1 2\rx 2\r\n", "1.000 .5\n1.000 .5\r\n1.000 .5\rerror: x is not a number: 'x'\r\n", 4},
      {"a last line without one takes the one before", {"-b"}, "1 2\r\n1 4", "1.000 .5\r\n1.000 .25\r\n", 0},
      {"a line too long keeps its end", {"-b"}, std::string(5000, '1') + "\r1 2\r", "error: line longer than 4096 bytes\r1.000 .5\r", 4},
      {"with -d", {"-b", "-d", ";"}, "1;2\r;;\r\n", "1.000;.5\r;;\r\n", 0},
  };
  runCases(kProgram, cases);
}

// A line's fields as they came, in the shortest form: -k chooses what the
// one field is, a latitude, a longitude counted east or west, or an azimuth.
constexpr const char* kKinds[] = {"lat", "long", "west", "az"};
constexpr Option kKindOption[] = {{'k', Option::choice, "KIND", kKinds}};
constexpr Field kAngleFields[] = {{.name = "lat", .low = -90, .high = 90, .angle = Angle::latitude},
                                  {.name = "long", .angle = Angle::longitude},
                                  {.name = "west", .angle = Angle::longitudeWest},
                                  {.name = "az", .angle = Angle::plain}};
const char* echo(std::span<const double> in, Results& out) {
  out.add(in[0], nullptr);
  return nullptr;
}
numbers::Refusal configureAngle(const Options& given, LineSetup& setup) {
  setup = {std::span(kAngleFields).subspan(given.choice('k').value_or(0), 1), echo};
  return {};
}
const Program kAngleProgram = {kKindOption, configureAngle, ""};

TEST(BatchSheets, DegreesMinutesAndSeconds) {
  struct AngleCase {
    const char* kind;
    const char* cell;
    const char* out;  // the value, or the reason after "error: "
  };
  const AngleCase cases[] = {
      {"lat", "41°54'10.08\"", "41.9028"},
      {"lat", "41d54'10.08\"", "41.9028"},
      {"lat", "41:54:10.08", "41.9028"},
      {"lat", "41°54′10.08″", "41.9028"},
      {"lat", "41°54'10,08''", "41,9028"},
      {"lat", "41°54'10.08", "41.9028"},
      {"lat", "41\xB0" "54'", "41.9"},
      {"lat", "41:54.5", "41.90833333333333"},
      {"lat", "41.5°", "41.5"},
      {"lat", "-41°54'", "-41.9"},
      {"lat", "41°54'10.08\"N", "41.9028"},
      {"lat", "S41°54'10.08\"", "-41.9028"},
      {"lat", "41.9s", "-41.9"},
      {"long", "12°30'E", "12.5"},
      {"long", "12°30'W", "-12.5"},
      {"long", "12°30'O", "-12.5"},
      {"west", "12°30'E", "-12.5"},
      {"west", "W12°30'", "12.5"},
      {"az", "30°30'", "30.5"},
      {"lat", "41", "41"},
      // A D between digits is the degree mark, before a sign an exponent.
      {"lat", "12d01", "12.016666666666667"},
      {"lat", "4d01", "4.016666666666667"},
      {"lat", "0d30", "0.5"},
      {"lat", "41d54", "41.9"},
      {"lat", "-1D1", "-1.0166666666666666"},
      {"long", "12d30E", "12.5"},
      {"az", "400d30", "400.5"},
      {"lat", "1d-3", "0.001"},
      {"lat", "2.5D+1", "25"},
      {"lat", "1e1", "10"},
      {"lat", "1.5d3", "lat is not a number: '1.5d3'"},
      {"lat", "1d60", "lat has minutes or seconds of 60 or more: '1d60'"},
      {"lat", "12E", "lat has a hemisphere letter that does not fit it: '12E'"},
      {"long", "N12", "long has a hemisphere letter that does not fit it: 'N12'"},
      {"az", "30°N", "az has a hemisphere letter that does not fit it: '30°N'"},
      {"lat", "41°60'", "lat has minutes or seconds of 60 or more: '41°60''"},
      {"lat", "41°59'60\"", "lat has minutes or seconds of 60 or more: '41°59'60\"'"},
      {"lat", "-41°N", "lat has both a sign and a hemisphere letter: '-41°N'"},
      {"lat", "91°", "lat out of range: '91°' (from -90 to 90)"},
      {"lat", "41.5°30'", "lat is not a number: '41.5°30''"},
      {"lat", "41°54'10\"x", "lat is not a number: '41°54'10\"x'"},
      {"lat", "41°54'10\"12", "lat is not a number: '41°54'10\"12'"},
      {"lat", "N41E", "lat is not a number: 'N41E'"},
      {"lat", "N", "lat is not a number: 'N'"},
  };
  for (const AngleCase& c : cases) {
    const harness::BatchResult r =
        runBatch(kAngleProgram, {"-b", "--full", "-k", c.kind}, std::string(c.cell) + "\n");
    const bool refused = std::string_view(c.out).find(' ') != std::string_view::npos;
    EXPECT_EQ(r.out, (refused ? "error: " : "") + std::string(c.out) + "\n") << c.kind << " " << c.cell;
  }
  // In a cell: blanks between the parts, and the seconds' quote doubled when quoted.
  EXPECT_EQ(runBatch(kAngleProgram, {"-b", "--full", "-k", "lat", "-d", ";"}, "41° 54' 10,08\" N\n\"41°54'10.08\"\"N\"\n").out,
            "41,9028\n41.9028\n");
}

// Writes the pieces of `lines`, one at a time, each once the result of the
// one before has come, and expects each result.
struct Streamed {
  std::string_view in, out;
};
void streamLines(bool nonBlocking, std::vector<std::string> args, std::span<const Streamed> lines,
                 int expectedStatus) {
  int in[2], out[2];
  ASSERT_EQ(pipe(in), 0);
  ASSERT_EQ(pipe(out), 0);
  if (nonBlocking) {
    ASSERT_EQ(fcntl(in[0], F_SETFL, O_NONBLOCK), 0);
  }
  const int err = memfd_create("err", 0);
  int status = -1;
  std::thread filter([&] {
    std::vector<char*> argv;
    for (std::string& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);
    status = run(kProgram, "program", static_cast<int>(args.size()), argv.data(),
                 {in[0], out[1], err});
    ::close(out[1]);
  });
  const auto resultOf = [&](std::string_view line) {
    EXPECT_EQ(::write(in[1], line.data(), line.size()), static_cast<ssize_t>(line.size()));
    pollfd ready{out[0], POLLIN, 0};
    if (::poll(&ready, 1, 10000) != 1) return std::string("(nothing within 10 s)");
    char buffer[100];
    const ssize_t n = ::read(out[0], buffer, sizeof buffer);
    return std::string(buffer, n > 0 ? static_cast<std::size_t>(n) : 0);
  };
  for (const Streamed& line : lines) EXPECT_EQ(resultOf(line.in), line.out);
  ::close(in[1]);
  filter.join();
  EXPECT_EQ(status, expectedStatus);
  for (const int fd : {in[0], out[0], err}) ::close(fd);
}

// A pipe whose writer waits for each result before it sends the next line
// (`tail -f points | program -b`): each result comes while the input is
// still open. The same when the input does not block (left so by whoever
// started the program): no input yet is no error. With threads (-j) too.
// A line ended by a carriage return is answered when that comes, and a line
// feed after it then follows the result.
TEST(BatchStreaming, EachResultComesBeforeTheNextLineIsRead) {
  const Streamed lineFeeds[] = {{"1 2\n", "1.000 .5\n"}, {"1 4\n", "1.000 .25\n"}};
  const Streamed returns[] = {{"1 2\r", "1.000 .5\r"}, {"\n", "\n"}, {"1 4\r", "1.000 .25\r"},
                              {"x 2\r", "error: x is not a number: 'x'\r"}, {"1 2\r\n", "1.000 .5\r\n"}};
  const Streamed cells[] = {{"1;2\r", "1.000;.5\r"}, {"\n", "\n"}, {"\"1\";\"4\"\r", "1.000;.25\r"}};
  for (const bool nonBlocking : {false, true}) {
    SCOPED_TRACE(nonBlocking ? "non-blocking input" : "blocking input");
    for (const char* jobs : {"1", "4"}) {
      streamLines(nonBlocking, {"program", "-b", "-j", jobs}, lineFeeds, kExitNormal);
      streamLines(nonBlocking, {"program", "-b", "-j", jobs}, returns, kExitRefused);
      streamLines(nonBlocking, {"program", "-b", "-d", ";", "-j", jobs}, cells, kExitNormal);
    }
  }
}

}  // namespace
}  // namespace batch
