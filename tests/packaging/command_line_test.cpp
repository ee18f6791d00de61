// The command line of every built program: --help, --version, a wrong
// argument, and no argument at all.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

#include "process.h"
#include "suite.h"

namespace packaging {
namespace {

namespace fs = std::filesystem;


class CommandLine : public ::testing::TestWithParam<std::string> {
 protected:
  const std::string name = GetParam();
  const std::string program = builtProgram(name);
};

TEST_P(CommandLine, HelpTellsWhatTheProgramIsAndWhereTheManualIs) {
  const Outcome help = run({program, "--help"});
  EXPECT_EQ(help.status, 0);
  EXPECT_EQ(help.err, "");
  EXPECT_TRUE(help.out.starts_with("Usage: " + name + " [-h | --help | --version]\n       " + name +
                                   " -b [OPTIONS] [FILE...]\n\n"))
      << help.out;
  EXPECT_TRUE(contains(help.out, "interactive"));
  EXPECT_TRUE(contains(help.out, "printf 'KEYS' | " + name + " > screen.txt\n"));
  EXPECT_TRUE(contains(help.out, "man " + name + "\n"));
  std::istringstream lines(help.out);
  for (std::string line; std::getline(lines, line);) EXPECT_LE(line.size(), 80u) << line;
  EXPECT_EQ(run({program, "-h"}).out, help.out);
}

// The batch part of --help ends with an example command and its output;
// the built program, run on that input, prints that output.
TEST_P(CommandLine, HelpsBatchExampleIsTrue) {
  const std::string help = run({program, "--help"}).out;
  EXPECT_TRUE(contains(help, "Batch use: " + name + " -b [OPTIONS] [FILE...]"));
  EXPECT_TRUE(contains(help, "Exit status: 0 every line read, 4 some lines refused"));
  const std::size_t example = help.find("Example:\n  $ echo ");
  ASSERT_NE(example, std::string::npos) << help;
  std::istringstream lines(help.substr(example));
  std::string title, command, output;
  std::getline(lines, title);
  std::getline(lines, command);
  std::getline(lines, output);
  // "  $ echo 'INPUT' | NAME OPTION..." or "  $ echo INPUT | NAME OPTION..."
  const std::size_t bar = command.find(" | " + name + " ");
  ASSERT_NE(bar, std::string::npos) << command;
  std::string input = command.substr(9, bar - 9);
  if (input.front() == '\'') input = input.substr(1, input.size() - 2);
  std::vector<std::string> argv = {program};
  std::istringstream options(command.substr(bar + 3 + name.size()));
  for (std::string word; options >> word;) argv.push_back(word);
  const Outcome b = run(argv, input + "\n");
  EXPECT_EQ(b.status, 0) << b.err;
  EXPECT_EQ("  " + b.out, output + "\n");
}

// Whether --help lists `option` at the start of a line ("  -z ZONE  ...") or
// after its short form ("  -b, --batch  ...").
bool listed(const std::string& help, const std::string& option) {
  for (const std::string& end : {" ", ",", "\n"})
    if (help.find("\n  " + option + end) != std::string::npos) return true;
  return help.find(", " + option + " ") != std::string::npos;
}

// Every "--NAME" the sources and documents write (roff's "\-\-" read as
// "--"): the long options a program might take.
std::set<std::string> longOptionsWritten() {
  std::set<std::string> names;
  const std::regex option("--[a-z][a-z0-9-]*[a-z0-9]");
  for (const char* dir : {"man", "doc", "batch", "launch", "programs"}) {
    for (const auto& entry : fs::recursive_directory_iterator(kSourceDir / dir)) {
      if (!entry.is_regular_file()) continue;
      std::ifstream in(entry.path(), std::ios::binary);
      std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
      for (std::size_t at; (at = text.find("\\-")) != std::string::npos;) text.replace(at, 2, "-");
      for (std::sregex_iterator i(text.begin(), text.end(), option), end; i != end; ++i)
        names.insert(i->str());
    }
  }
  return names;
}

// --help's list of options is made from the tables the command line is read
// by: an option the program takes, short or long, must have its line there.
TEST_P(CommandLine, HelpListsEveryOptionTheProgramTakes) {
  const std::string help = run({program, "--help"}).out;
  std::vector<std::string> tried;
  for (char letter = 'A'; letter <= 'z'; ++letter)
    if (std::isalpha(static_cast<unsigned char>(letter))) tried.push_back(std::string("-") + letter);
  const std::set<std::string> written = longOptionsWritten();
  EXPECT_TRUE(written.contains("--decimal-comma") && written.contains("--exact"));
  tried.insert(tried.end(), written.begin(), written.end());
  for (const std::string& option : tried) {
    const Outcome taken = run({program, "-b", option, "1"}, "");
    if (contains(taken.err, "unknown option " + option)) continue;
    EXPECT_TRUE(listed(help, option)) << option << " is taken but not in --help";
  }
}

TEST_P(CommandLine, VersionIsTheSuites) {
  const Outcome version = run({program, "--version"});
  EXPECT_EQ(version.status, 0);
  EXPECT_EQ(version.out, versionLine(name));
  EXPECT_EQ(version.err, "");
}

// On a terminal the options print their text and nothing else: no screen is
// drawn and no key is awaited.
TEST_P(CommandLine, OptionsLeaveTheTerminalAlone) {
  for (const char* option : {"-h", "--help", "--version"}) {
    SCOPED_TRACE(option);
    const Outcome inTerminal = runInTerminal({program, option});
    EXPECT_EQ(inTerminal.status, 0);
    EXPECT_EQ(inTerminal.out, run({program, option}).out);
  }
}

TEST_P(CommandLine, AnyOtherArgumentIsNamedAndRefused) {
  struct Case {
    std::vector<std::string> args;
    std::string named;
  };
  const Case cases[] = {{{"-H"}, "-H"},          {{"--HELP"}, "--HELP"},
                        {{"--versions"}, "--versions"}, {{"-Q"}, "-Q"},
                        {{"x"}, "x"},            {{"--help", "x"}, "x"},
                        {{"-h", "x"}, "x"},      {{""}, ""}};
  for (const Case& c : cases) {
    std::vector<std::string> argv = {program};
    argv.insert(argv.end(), c.args.begin(), c.args.end());
    const Outcome refused = run(argv);
    EXPECT_EQ(refused.status, 2) << c.named;
    EXPECT_EQ(refused.out, "") << c.named;
    EXPECT_EQ(refused.err, name + ": unknown argument '" + c.named + "' (try --help)\n");
  }
}

// An option of batch use given without -b is named with the command line
// that would take it.
TEST_P(CommandLine, BatchOptionsWithoutBatchPointTheWay) {
  const std::pair<std::vector<std::string>, std::string> cases[] = {
      {{"-v", "punti.txt"}, "-v"}, {{"--full"}, "--full"}, {{"-d;", "--header"}, "-d"}};
  for (const auto& [args, named] : cases) {
    std::vector<std::string> argv = {program};
    argv.insert(argv.end(), args.begin(), args.end());
    const Outcome refused = run(argv);
    std::string line = name + " -b";
    for (const std::string& arg : args) line += " " + arg;
    EXPECT_EQ(refused.status, 2) << line;
    EXPECT_EQ(refused.err, name + ": " + named + " is an option of batch use: " + line + "\n");
  }
}

TEST_P(CommandLine, WithoutArgumentsTheProgramRuns) {
  const Outcome ran = run({program});  // no keys at all
  EXPECT_EQ(ran.status, 3);
  EXPECT_EQ(std::count(ran.out.begin(), ran.out.end(), '\n'), 25);
  EXPECT_EQ(ran.err, name + ": input ended while waiting for a key\n");
}

// The four programs with an ellipsoid to choose take every catalogue
// entry by key and by name, each the same as its radius and flattening;
// WGS84 when none is named.
TEST(EllipsoidOfBatchUse, EveryCatalogueEntryInEveryProgram) {
  const struct {
    const char *key, *name, *a, *s;
  } catalogue[] = {
      {"a", "IRE24", "6378388", "0.003367003367"},   {"b", "WGS60", "6378165", "0.00335233"},
      {"c", "WGS66", "6378145", "0.003352892"},      {"d", "IUGG67", "6378160", "0.003352923713"},
      {"e", "WGS72", "6378135", "0.003352779"},      {"f", "IAU76", "6378140", "0.003352813"},
      {"g", "GRS80", "6378137", "0.003352810681"},   {"h", "WGS84", "6378137", "0.003352810665"},
  };
  const std::pair<std::string, std::string> programs[] = {
      {"coordtransport", "45 7 100000 30 3\n"}, {"azimuthtransport", "45 100000 30\n"},
      {"pointdistance", "45 7 41 12\n"},        {"cartconv", "45 7 100\n"}};
  for (const auto& [name, line] : programs) {
    const std::string program = builtProgram(name);
    const auto with = [&](std::vector<std::string> options) {
      options.insert(options.begin(), {program, "-b", "--full"});
      return run(options, line);
    };
    for (const auto& e : catalogue) {
      SCOPED_TRACE(name + " " + e.name);
      const Outcome byName = with({"-e", e.name});
      EXPECT_EQ(byName.status, 0) << byName.err;
      EXPECT_EQ(with({"-e", e.key}).out, byName.out);
      // cartconv keeps its own constants of the 1924 ellipsoid, a few digits apart.
      if (!(name == "cartconv" && e.key[0] == 'a')) EXPECT_EQ(with({"-a", e.a, "-s", e.s}).out, byName.out);
      if (e.key[0] == 'h') EXPECT_EQ(with({}).out, byName.out);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(EveryProgram, CommandLine, ::testing::ValuesIn(kPrograms),
                         testName);

}  // namespace
}  // namespace packaging
