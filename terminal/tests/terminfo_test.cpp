// Reading the terminal's compiled description: the search through the
// folders, both number formats, and descriptions that are damaged or absent.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "../src/terminfo.h"

namespace terminal {
namespace {

namespace fs = std::filesystem;

constexpr int kLegacy = 0432, kExtendedNumbers = 01036;

void addShort(std::string& out, int n) {
  out += static_cast<char>(n & 0xff);
  out += static_cast<char>((n >> 8) & 0xff);
}

// A compiled description with the names `names`, the flags `flags` (1 true,
// 0 absent, -2 cancelled) and one number, columns 80, in the format `magic`.
std::string compiled(const std::string& names, const std::vector<int>& flags, int magic = kLegacy) {
  std::string out;
  for (int n : {magic, static_cast<int>(names.size() + 1), static_cast<int>(flags.size()), 1, 0, 0})
    addShort(out, n);
  out += names;
  out += '\0';
  for (int f : flags) out += static_cast<char>(f);
  if (out.size() % 2 != 0) out += '\0';
  addShort(out, 80);
  if (magic == kExtendedNumbers) addShort(out, 0);  // numbers take four bytes
  return out;
}

std::vector<int> withBackColourErase(int value) {
  std::vector<int> flags(kBackColourErase + 3, 0);
  flags[1] = 1;  // automatic margins, to show that only the right flag counts
  flags[kBackColourErase] = value;
  return flags;
}

// A temporary root for folders of descriptions; the search's environment
// variables are put back afterwards.
class Folders : public ::testing::Test {
 protected:
  void SetUp() override {
    char dir[] = "/tmp/geosuite-terminfo-XXXXXX";
    ASSERT_NE(mkdtemp(dir), nullptr);
    root = dir;
    for (const char* name : kVariables) {
      const char* value = std::getenv(name);
      saved.emplace_back(value ? std::optional<std::string>(value) : std::nullopt);
    }
  }
  void TearDown() override {
    fs::remove_all(root);
    for (std::size_t i = 0; i < saved.size(); ++i) {
      if (saved[i]) setenv(kVariables[i], saved[i]->c_str(), 1);
      else unsetenv(kVariables[i]);
    }
  }

  // Writes `entry` as folder/sub/name, the folder under the temporary root.
  std::string put(const std::string& folder, const std::string& sub, const std::string& name,
                  const std::string& entry) {
    fs::create_directories(root / folder / sub);
    std::ofstream(root / folder / sub / name, std::ios::binary) << entry;
    return (root / folder).string();
  }

  static constexpr const char* kVariables[] = {"TERMINFO", "TERMINFO_DIRS", "HOME"};
  fs::path root;
  std::vector<std::optional<std::string>> saved;
};

TEST(TerminfoFlag, BackColourEraseInBothFormats) {
  const struct {
    int magic, value;
    bool expected;
  } cases[] = {{kLegacy, 1, true},  {kLegacy, 0, false},  {kLegacy, -2, false},
               {kExtendedNumbers, 1, true}, {kExtendedNumbers, 0, false}};
  for (const auto& c : cases) {
    const std::string entry = compiled("xyz|a test terminal", withBackColourErase(c.value), c.magic);
    EXPECT_EQ(terminfoFlag(entry, kBackColourErase), c.expected) << c.magic << " " << c.value;
  }
}

TEST(TerminfoFlag, FlagsBeyondTheEntryAreAbsentAndDamagedEntriesAreNone) {
  EXPECT_EQ(terminfoFlag(compiled("short", {0, 1}), kBackColourErase), false);
  const std::string good = compiled("xyz", withBackColourErase(1));
  EXPECT_EQ(terminfoFlag(good.substr(0, 20), kBackColourErase), std::nullopt);  // cut short
  EXPECT_EQ(terminfoFlag(good.substr(0, 5), kBackColourErase), std::nullopt);
  EXPECT_EQ(terminfoFlag("", kBackColourErase), std::nullopt);
  std::string wrongMagic = good;
  wrongMagic[0] = 0x1b;
  EXPECT_EQ(terminfoFlag(wrongMagic, kBackColourErase), std::nullopt);
  std::string negativeNames = good;
  negativeNames[3] = static_cast<char>(0x80);
  EXPECT_EQ(terminfoFlag(negativeNames, kBackColourErase), std::nullopt);
}

TEST_F(Folders, FirstLetterAndHexadecimalLayoutsInOrder) {
  const std::string a = put("a", "t", "term-one", compiled("term-one", withBackColourErase(1)));
  const std::string b = put("b", "74", "term-one", compiled("term-one", withBackColourErase(0)));
  put("b", "74", "term-two", compiled("term-two", withBackColourErase(1)));
  const auto one = readTerminfo("term-one", {a, b});
  ASSERT_TRUE(one);
  EXPECT_EQ(terminfoFlag(*one, kBackColourErase), true);  // the first folder wins
  EXPECT_EQ(terminfoFlag(*readTerminfo("term-one", {b, a}), kBackColourErase), false);
  EXPECT_TRUE(readTerminfo("term-two", {a, b}));
  EXPECT_FALSE(readTerminfo("term-three", {a, b}));
}

TEST_F(Folders, NamesThatLeaveTheFolderAndFilesThatAreNoEntriesAreRefused) {
  const std::string a = put("a", "t", "t", compiled("t", withBackColourErase(1)));
  ASSERT_TRUE(readTerminfo("t", {a}));
  for (const char* name : {"", ".", "..", "../a/t/t", "t/../t"}) EXPECT_FALSE(readTerminfo(name, {a})) << name;
  fs::create_directories(root / "a" / "d" / "dir");
  EXPECT_FALSE(readTerminfo("dir", {a}));
  fs::create_directories(root / "a" / "p");
  ASSERT_EQ(mkfifo((root / "a" / "p" / "pipe").c_str(), 0600), 0);
  EXPECT_FALSE(readTerminfo("pipe", {a}));  // returns at once instead of waiting for a writer
  put("a", "h", "huge", std::string(40000, '\x1a'));
  EXPECT_FALSE(readTerminfo("huge", {a}));
}

TEST_F(Folders, EnvironmentGivesTheSearchOrder) {
  setenv("TERMINFO", "/first", 1);
  setenv("HOME", "/home/user", 1);
  setenv("TERMINFO_DIRS", "/third::/fourth", 1);
  const std::vector<std::string> expected = {"/first",         "/home/user/.terminfo", "/third",
                                             "/fourth",        "/etc/terminfo",        "/lib/terminfo",
                                             "/usr/share/terminfo"};
  EXPECT_EQ(terminfoFolders(), expected);
  unsetenv("TERMINFO");
  unsetenv("TERMINFO_DIRS");
  EXPECT_EQ(terminfoFolders().front(), "/home/user/.terminfo");
  EXPECT_EQ(terminfoFolders().size(), 4u);
}

TEST_F(Folders, TerminalNameFromTheEnvironmentDecides) {
  setenv("TERMINFO", put("db", "g", "geo-bce", compiled("geo-bce", withBackColourErase(1))).c_str(), 1);
  put("db", "g", "geo-plain", compiled("geo-plain", withBackColourErase(0)));
  EXPECT_TRUE(erasesInBackground("geo-bce"));
  EXPECT_FALSE(erasesInBackground("geo-plain"));
  EXPECT_FALSE(erasesInBackground("geo-unknown"));
  EXPECT_FALSE(erasesInBackground(nullptr));
}

// Descriptions compiled by the system's own compiler, where it is installed,
// and the system's descriptions of a few common terminals.
TEST_F(Folders, DescriptionsCompiledByTic) {
  if (std::system("command -v tic >/dev/null 2>&1") != 0) GTEST_SKIP() << "tic is not installed";
  const fs::path source = root / "src";
  std::ofstream(source) << "geo-bce|with back colour erase,\n\tam, bce, cols#80,\n"
                           "geo-plain|without,\n\tam, xenl, cols#80,\n"
                           "geo-big|extended numbers,\n\tbce, colors#70000,\n";
  const std::string db = (root / "db").string();
  const std::string command = "tic -o " + db + " " + source.string() + " 2>/dev/null";
  ASSERT_EQ(std::system(command.c_str()), 0);
  for (const auto& [name, expected] : {std::pair{"geo-bce", true}, {"geo-plain", false}, {"geo-big", true}}) {
    const auto entry = readTerminfo(name, {db});
    ASSERT_TRUE(entry) << name;
    EXPECT_EQ(terminfoFlag(*entry, kBackColourErase), expected) << name;
  }
  EXPECT_EQ(terminfoFlag(*readTerminfo("geo-big", {db}), 0), false);
}

TEST(SystemDescriptions, CommonTerminals) {
  const std::vector<std::string> folders = {"/etc/terminfo", "/lib/terminfo", "/usr/share/terminfo"};
  if (!readTerminfo("xterm-256color", folders)) GTEST_SKIP() << "no terminal descriptions installed";
  const struct {
    const char* name;
    bool bce;
  } cases[] = {{"xterm-256color", true}, {"xterm", true},           {"linux", true},
               {"screen", false},        {"screen-256color", false}, {"tmux-256color", false}};
  for (const auto& c : cases) {
    const auto entry = readTerminfo(c.name, folders);
    if (!entry) continue;  // not every system has them all
    EXPECT_EQ(terminfoFlag(*entry, kBackColourErase), c.bce) << c.name;
  }
}

}  // namespace
}  // namespace terminal
