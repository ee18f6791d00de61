// The texts outside the screens in the user's language: Italian under an
// Italian locale (LC_ALL, LC_MESSAGES, LANG, or LANGUAGE beside a locale of
// another language), English under C or a locale the machine lacks; the
// results, the header names and the screens the same in both.
#include <gtest/gtest.h>

#include <sstream>

#include "process.h"
#include "suite.h"

namespace packaging {
namespace {

bool hasItalianLocale() {
  const Outcome locales = run({"locale", "-a"});
  return contains(locales.out, "it_IT.utf8") || contains(locales.out, "it_IT.UTF-8");
}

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

TEST_F(Language, VersionFollowsTheLocale) {
  EXPECT_EQ(runIn("LC_ALL=C", {gauss, "--version"}).out, versionLine("gaussconv"));
  EXPECT_EQ(runIn("LC_ALL=it_IT.UTF-8", {gauss, "--version"}).out,
            "gaussconv (geosuite) versione " + kVersion + "\n");
}

}  // namespace
}  // namespace packaging
