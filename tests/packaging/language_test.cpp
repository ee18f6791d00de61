// The texts outside the screens in the user's language: Italian under an
// Italian locale (LC_ALL, LC_MESSAGES, LANG, or LANGUAGE beside a locale of
// another language), English under C or a locale the machine lacks; the
// results, the header names and the screens the same in both.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "process.h"
#include "suite.h"

namespace packaging {
namespace {

// The program run under the environment `setting` (e.g. "LC_ALL=C") with
// the other locale variables cleared.
Outcome runIn(const std::string& setting, std::vector<std::string> argv,
              const std::string& input = {}) {
  std::vector<std::string> command = {"env", "-u", "LC_ALL", "-u", "LC_MESSAGES", "-u", "LANG",
                                      "-u", "LANGUAGE"};
  std::istringstream settings(setting);
  for (std::string word; settings >> word;) command.push_back(word);
  command.insert(command.end(), argv.begin(), argv.end());
  return run(command, input);
}

class Language : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!hasItalianLocale())
      GTEST_SKIP() << "no Italian locale on this machine (Debian's locales-all has it)";
  }
  const std::string gauss = builtProgram("gaussconv");
};

// One message of each kind, in English and in Italian.
TEST_F(Language, MessagesFollowTheLocale) {
  struct Case {
    std::vector<std::string> argv;
    std::string input;
    std::string english, italian;  // standard error
  };
  const Case cases[] = {
      {{"-b", "-z", "1"}, "45 abc\n",
       "gaussconv: -:1: long is not a number: 'abc'\n",
       "gaussconv: -:1: long non è un numero: 'abc'\n"},
      {{"-b", "-z", "1"}, "45\n",
       "gaussconv: -:1: missing field long: 2 fields expected, 1 given\n",
       "gaussconv: -:1: manca il campo long: attesi 2 campi, dati 1\n"},
      {{"-b", "-q"}, "", "gaussconv: unknown option -q (try --help)\n",
       "gaussconv: opzione sconosciuta -q (vedi --help)\n"},
      {{"-b"}, "", "gaussconv: the zone is required: -z 1, 2 or auto (try --help)\n",
       "gaussconv: l'opzione -z è obbligatoria: -z 1, 2 o auto (vedi --help)\n"},
      {{"-b", "-z", "1", "/nonexistent/points.txt"}, "",
       "gaussconv: /nonexistent/points.txt: cannot be opened: No such file or directory\n",
       "gaussconv: /nonexistent/points.txt: non si può aprire: "},
      {{"--wrong"}, "", "gaussconv: unknown argument '--wrong' (try --help)\n",
       "gaussconv: argomento sconosciuto '--wrong' (vedi --help)\n"},
      // An option no table has is told from one of batch use in each language.
      {{"-q"}, "", "gaussconv: unknown argument '-q' (try --help)\n",
       "gaussconv: argomento sconosciuto '-q' (vedi --help)\n"},
      {{"-z", "1"}, "", "gaussconv: -z is an option of batch use: gaussconv -b -z 1\n",
       "gaussconv: -z è un'opzione dell'elaborazione a righe: gaussconv -b -z 1\n"},
  };
  for (const Case& c : cases) {
    std::vector<std::string> argv = {gauss};
    argv.insert(argv.end(), c.argv.begin(), c.argv.end());
    EXPECT_EQ(runIn("LC_ALL=C", argv, c.input).err, c.english);
    const Outcome italian = runIn("LC_ALL=it_IT.UTF-8", argv, c.input);
    // strerror's own words come from the C library's catalogue, if installed.
    EXPECT_TRUE(italian.err.starts_with(c.italian)) << italian.err;
  }
}

// Every way of naming the language, as gettext reads them; a locale that is
// not installed, or none, leaves English and no complaint.
TEST_F(Language, TheLanguageComesFromTheEnvironmentAsGettextReadsIt) {
  const std::string italian = "gaussconv: opzione sconosciuta -q (vedi --help)\n";
  const std::string english = "gaussconv: unknown option -q (try --help)\n";
  const struct {
    const char* setting;
    const std::string& expected;
  } cases[] = {
      {"LANG=it_IT.UTF-8", italian},
      {"LC_MESSAGES=it_IT.UTF-8", italian},
      {"LANG=it_IT.UTF-8 LC_ALL=C", english},
      {"LANG=C.UTF-8 LC_MESSAGES=it_IT.UTF-8", italian},
      {"LANG=en_US.UTF-8 LANGUAGE=it", italian},
      {"LANG=C LANGUAGE=it", english},  // gettext keeps the C locale's own texts
      {"LANG=xx_YY.UTF-8", english},    // a locale the machine lacks
      {"", english},
  };
  for (const auto& c : cases) {
    const Outcome outcome = runIn(c.setting, {gauss, "-b", "-q"});
    EXPECT_EQ(outcome.err, c.expected) << c.setting;
    EXPECT_EQ(outcome.status, 2) << c.setting;
  }
}

// The results, the refusal's place in them, the header names and the final
// screen are data that scripts read: only the reason is in the language.
TEST_F(Language, ResultsAndScreensDoNotChange) {
  const std::string rows = "lat,long\n45.5,9.25\n44.1234,8.5\n";
  const std::vector<std::string> batch = {gauss, "-b", "-z", "1", "-d", ",", "-H", "-v"};
  const Outcome english = runIn("LC_ALL=C", batch, rows);
  const Outcome italian = runIn("LC_ALL=it_IT.UTF-8", batch, rows);
  EXPECT_EQ(italian.out, english.out);
  EXPECT_EQ(italian.status, english.status);
  const std::string decimals = builtProgram("angleconv");
  const std::vector<std::string> comma = {decimals, "-b", "-f", "sex", "-t", "dec", "-C"};
  EXPECT_EQ(runIn("LC_ALL=it_IT.UTF-8", comma, "12,5\n").out, runIn("LC_ALL=C", comma, "12,5\n").out);
  const Outcome refused = runIn("LC_ALL=it_IT.UTF-8", {gauss, "-b", "-z", "1"}, "45 x\n");
  EXPECT_EQ(refused.out, "error: long non è un numero: 'x'\n");
  for (const std::string& name : kPrograms) {
    const Outcome screenC = runIn("LC_ALL=C", {builtProgram(name)}, "\x1b");
    const Outcome screenIt = runIn("LC_ALL=it_IT.UTF-8", {builtProgram(name)}, "\x1b");
    EXPECT_EQ(screenIt.out, screenC.out) << name;
  }
}

// The options --help lists, in order: the first word of each line that
// starts with one ("  -b, --batch  ...", "  --exact adds ...").
std::vector<std::string> optionsListed(const std::string& help) {
  std::vector<std::string> options;
  std::istringstream lines(help);
  for (std::string line; std::getline(lines, line);)
    if (line.starts_with("  -")) options.push_back(line.substr(2, line.find(' ', 2) - 2));
  return options;
}

// The example at the end of --help, after its title.
std::string example(const std::string& help, const std::string& title) {
  const std::size_t at = help.rfind("\n" + title + "\n");
  return at == std::string::npos ? "" : help.substr(at + title.size() + 2);
}

// Columns of a line of UTF-8: its characters, not its bytes.
std::size_t columns(const std::string& line) {
  return static_cast<std::size_t>(
      std::count_if(line.begin(), line.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

// --help made from the page of the locale's language: the same options, the
// same example, within 80 columns; -b --help its batch part alone.
TEST_F(Language, HelpFollowsTheLocale) {
  for (const std::string& name : kPrograms) {
    SCOPED_TRACE(name);
    const std::string program = builtProgram(name);
    const Outcome english = runIn("LC_ALL=C", {program, "--help"});
    const Outcome italian = runIn("LC_ALL=it_IT.UTF-8", {program, "--help"});
    EXPECT_EQ(italian.status, 0);
    EXPECT_EQ(italian.err, "");
    EXPECT_TRUE(english.out.starts_with("Usage: " + name + " [-h | --help | --version]\n"));
    EXPECT_TRUE(italian.out.starts_with("Uso: " + name + " [-h | --help | --version]\n     " +
                                        name + " -b [OPZIONI] [FILE...]\n\n"))
        << italian.out;
    EXPECT_TRUE(contains(italian.out, "printf 'TASTI' | " + name + " > schermata.txt\n"));
    EXPECT_TRUE(contains(italian.out, "man " + name + "\n"));
    EXPECT_TRUE(contains(italian.out, "\nElaborazione a righe: " + name + " -b [OPZIONI]"));
    EXPECT_EQ(optionsListed(italian.out), optionsListed(english.out));
    EXPECT_NE(example(english.out, "Example:"), "");
    EXPECT_EQ(example(italian.out, "Esempio:"), example(english.out, "Example:"));
    std::istringstream lines(italian.out);
    for (std::string line; std::getline(lines, line);) EXPECT_LE(columns(line), 80u) << line;
    const Outcome batch = runIn("LC_ALL=it_IT.UTF-8", {program, "-b", "--help"});
    EXPECT_TRUE(batch.out.starts_with("Elaborazione a righe: ")) << batch.out;
    EXPECT_TRUE(italian.out.ends_with("\n" + batch.out));
  }
}

// --help is chosen as the messages are, however the language is named.
TEST_F(Language, HelpTakesTheLanguageAsTheMessagesDo) {
  const struct {
    const char* setting;
    const char* start;
  } cases[] = {
      {"LANG=it_IT.UTF-8", "Uso: "},
      {"LANG=en_US.UTF-8 LANGUAGE=it", "Uso: "},
      {"LANG=it_IT.UTF-8 LC_ALL=C", "Usage: "},
      {"LANG=C LANGUAGE=it", "Usage: "},
      {"LANG=xx_YY.UTF-8", "Usage: "},
  };
  for (const auto& c : cases)
    EXPECT_TRUE(runIn(c.setting, {gauss, "--help"}).out.starts_with(c.start)) << c.setting;
}

TEST_F(Language, VersionFollowsTheLocale) {
  EXPECT_EQ(runIn("LC_ALL=C", {gauss, "--version"}).out, versionLine("gaussconv"));
  EXPECT_EQ(runIn("LC_ALL=it_IT.UTF-8", {gauss, "--version"}).out,
            "gaussconv (geosuite) versione " + kVersion + "\n");
}

}  // namespace
}  // namespace packaging
