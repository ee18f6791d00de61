// Each translation of the manual (man/LL/) against its English source: the
// same pages, shared sections and help layout, each with the same outline,
// so that a translated page cannot drift from the page it translates.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "manual.h"

namespace manual {
namespace {

namespace fs = std::filesystem;

const fs::path kManual = fs::path(GEOSUITE_SOURCE_DIR) / "man";

std::string read(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The files of `dir` a translation has: the pages, the shared sections and
// the help layout, as paths relative to it.
std::vector<fs::path> sources(const fs::path& dir) {
  std::vector<fs::path> out;
  for (const fs::path& sub : {fs::path(), fs::path("shared")}) {
    if (!fs::is_directory(dir / sub)) continue;
    for (const auto& entry : fs::directory_iterator(dir / sub)) {
      const std::string ext = entry.path().extension().string();
      if (ext == ".1" || ext == ".roff" || entry.path().filename() == "help.txt")
        out.push_back(sub / entry.path().filename());
    }
  }
  return out;
}

std::vector<fs::path> translations() {
  std::vector<fs::path> out;
  for (const auto& entry : fs::directory_iterator(kManual))
    if (entry.is_directory() && entry.path().filename() != "shared") out.push_back(entry.path());
  return out;
}

TEST(Translation, EachFileKeepsTheOutlineOfItsSource) {
  ASSERT_FALSE(translations().empty());
  for (const fs::path& language : translations()) {
    for (const fs::path& file : sources(language)) {
      SCOPED_TRACE(language.filename() / file);
      ASSERT_TRUE(fs::exists(kManual / file)) << "a translation of nothing";
      EXPECT_EQ(outline(read(language / file)), outline(read(kManual / file)));
    }
  }
}

// The runs a page shows between `batch begin` and `batch end` and between
// `screen begin` and `screen end`: what the programs print, which a
// translation keeps as it is (the English page's are checked against the
// programs).
std::vector<std::string> shownRuns(const std::string& page) {
  std::vector<std::string> runs;
  std::istringstream lines(page);
  std::string line, run;
  bool inside = false;
  for (; std::getline(lines, line);) {
    if (line == ".\\\" batch begin" || line == ".\\\" screen begin") {
      inside = true;
      run.clear();
    } else if (line == ".\\\" batch end" || line == ".\\\" screen end") {
      inside = false;
      runs.push_back(run);
    } else if (inside) {
      run += line + '\n';
    }
  }
  return runs;
}

TEST(Translation, EachPageShowsTheRunsOfItsSource) {
  for (const fs::path& language : translations())
    for (const fs::path& file : sources(language))
      if (file.extension() == ".1") {
        SCOPED_TRACE(language.filename() / file);
        const auto english = shownRuns(read(kManual / file));
        EXPECT_EQ(shownRuns(read(language / file)), english);
        EXPECT_FALSE(english.empty());
      }
}

TEST(Translation, EveryFileIsTranslated) {
  for (const fs::path& language : translations())
    for (const fs::path& file : sources(kManual))
      EXPECT_TRUE(fs::exists(language / file)) << (language.filename() / file) << " is missing";
}

}  // namespace
}  // namespace manual
