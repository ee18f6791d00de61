// Three programs in every terminal at hand: tmux (as tmux-256color, which
// does not claim to erase in the background in force; what tmux erases in
// the background its capture does not report), GNU screen inside a tmux pane
// (which does not erase in the background) and xterm on a virtual X display
// (which does). After each step of a walk through a program
// the whole screen the terminal shows is compared, cell by cell and colours
// included, with the screen the same keys give in-process.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "geosuite/flows.h"
#include "harness/testing.h"
#include "harness/testing_tmux.h"
#include "readback.h"
#include "xterm_session.h"

namespace terminals {
namespace {

using namespace std::chrono_literals;
using harness::TmuxSession;

constexpr auto kShowWait = 5s;

// The keys of each step of a walk through a program of the suite's list,
// from its first screen to the plain screen it leaves at the end: every colour
// it shows, each once. Three programs show every kind of screen there is.
struct Walk {
  const char* program;
  std::vector<std::string> steps;
};

const Walk kWalks[] = {
    {"tempconv", {"", "1\r", "100\r", "n", "2\r80\r", "n", "3\r300\r", "s", "4\r500\r", "n", "5\r212\r", "u"}},
    {"gaussconv", {"", "b", "1\r45\r12\r", "n\r", "n", "a", "1\r1500000\r5000000\r", "n\r", "u"}},
    {"coordtransport", {"", "a", "45\r10\r50000\r30\r2\r", "c", "e", "u"}},
};

// The walk's program in the suite's list; none when the list lacks it.
console::Flow flowOf(std::string_view program) {
  for (const geosuite::ProgramFlow& p : geosuite::kFlows)
    if (p.name == program) return p.run;
  return nullptr;
}

std::string binary(const char* program) { return std::string(MATRIX_BIN_DIR) + "/" + program; }

// A terminal running one program: keys in, and what it shows against a screen.
class Terminal {
 public:
  virtual ~Terminal() = default;
  virtual void type(std::string_view keys) = 0;
  // How the terminal differs from `want`; empty when it shows it.
  virtual std::string differences(const harness::RunResult& want) = 0;
};

// tmux, with the program started by a small script in a folder of its own.
class InTmux : public Terminal {
 public:
  // `launch` is the script's command line for the program; `rows` of the pane.
  InTmux(const std::string& launch, int rows, const std::string& extraFile = {},
         const std::string& extraText = {}) {
    char dir[] = "/tmp/geosuite-matrix-XXXXXX";
    if (mkdtemp(dir) == nullptr) throw std::runtime_error("no folder");
    dir_ = dir;
    if (!extraFile.empty()) std::ofstream(dir_ + "/" + extraFile) << extraText;
    const std::string script = dir_ + "/launch";
    std::ofstream(script) << "#!/bin/sh\ncd " << dir_ << "\n" << launch << "\n";
    chmod(script.c_str(), 0700);
    session_ = std::make_unique<TmuxSession>(script, 80, rows);
  }
  ~InTmux() override {
    session_.reset();
    std::filesystem::remove_all(dir_);
  }
  void type(std::string_view keys) override { session_->type(keys); }
  std::string differences(const harness::RunResult& want) override {
    const TerminalModel shown = cellsOf(tmuxRows(session_->screenWithColors()));
    return terminals::differences(want.screen, shown);
  }

 private:
  std::string dir_;
  std::unique_ptr<TmuxSession> session_;
};

class InXterm : public Terminal {
 public:
  explicit InXterm(const std::string& program) : session_(program) {}
  void type(std::string_view keys) override { session_.type(keys); }
  std::string differences(const harness::RunResult& want) override {
    const std::optional<Image> shot = session_.screenshot();
    if (!shot) return "no screenshot";
    std::optional<Position> cursor;
    if (want.cursorVisible) cursor = Position{std::min(want.screen.row(), 25), std::min(want.screen.col(), 80)};
    std::string picture = pictureDifferences(want.screen, *shot, XtermSession::rgb, cursor);
    if (!picture.empty()) {
      std::ofstream(lastShot(), std::ios::binary) << toPpm(*shot);
      return "screenshot (" + lastShot() + "): " + picture;
    }
    const std::string text = terminals::differences(want.screen, cellsOf(printedRows(session_.printout())), true);
    return text.empty() ? "" : "text that xterm prints: " + text;
  }
  static std::string lastShot() { return "/tmp/geosuite-matrix-last-shot.ppm"; }

 private:
  XtermSession session_;
};

enum class Kind { tmux, screen, xterm };

std::string kindName(Kind kind) {
  switch (kind) {
    case Kind::tmux: return "Tmux";
    case Kind::screen: return "ScreenInTmux";
    case Kind::xterm: return "Xterm";
  }
  return "";
}

// What the terminal needs that is not installed, or empty.
std::string missingFor(Kind kind) {
  if (kind == Kind::xterm) return XtermSession::missing();
  std::string missing = TmuxSession::available() ? "" : "tmux";
  if (kind == Kind::screen && std::system("command -v screen >/dev/null 2>&1") != 0)
    missing += missing.empty() ? "screen" : ", screen";
  return missing;
}

std::unique_ptr<Terminal> start(Kind kind, const char* program) {
  // GNU screen and xterm decode the programs' UTF-8 only in a UTF-8 locale,
  // whichever locale the tests were started in (`env -i` or a bare root sets none);
  // tmux hands its environment to the panes, so screen gets it too.
  setenv("LC_ALL", "C.UTF-8", 1);
  std::string path = "'";
  path += binary(program);
  path += '\'';
  switch (kind) {
    case Kind::tmux: return std::make_unique<InTmux>("exec " + path, 25);
    case Kind::screen:
      // Screen's defaults, but it ends with the pane instead of waiting
      // detached; its window stays open once the program ends.
      return std::make_unique<InTmux>("exec screen -c screenrc sh -c \"" + path + "; exec sleep 600\"", 26,
                                      "screenrc", "autodetach off\nstartup_message off\n");
    case Kind::xterm: return std::make_unique<InXterm>(binary(program));
  }
  return nullptr;
}

// Waits until `term` shows `want`; the last difference seen otherwise.
std::string waitShows(Terminal& term, const harness::RunResult& want) {
  const auto end = std::chrono::steady_clock::now() + kShowWait;
  for (;;) {
    std::string difference = term.differences(want);
    if (difference.empty() || std::chrono::steady_clock::now() >= end) return difference;
    std::this_thread::sleep_for(30ms);
  }
}

struct Case {
  Kind kind;
  const Walk* walk;
};

class Matrix : public ::testing::TestWithParam<Case> {};

TEST_P(Matrix, EveryScreenOfTheWalkShowsCellForCell) {
  const Case c = GetParam();
  const std::string missing = missingFor(c.kind);
  if (!missing.empty()) GTEST_SKIP() << "not installed: " << missing;
  const console::Flow flow = flowOf(c.walk->program);
  ASSERT_TRUE(flow) << c.walk->program << " is not in the suite's list of programs";
  std::unique_ptr<Terminal> term = start(c.kind, c.walk->program);
  std::string keys;
  for (const std::string& step : c.walk->steps) {
    keys += step;
    term->type(step);
    const harness::RunResult want = harness::run(flow, keys);
    const std::string difference = waitShows(*term, want);
    ASSERT_EQ(difference, "") << "after the keys \"" << keys << "\"";
  }
}

std::vector<Case> cases() {
  std::vector<Case> all;
  for (Kind kind : {Kind::tmux, Kind::screen, Kind::xterm})
    for (const Walk& walk : kWalks) all.push_back({kind, &walk});
  return all;
}

INSTANTIATE_TEST_SUITE_P(Terminals, Matrix, ::testing::ValuesIn(cases()),
                         [](const ::testing::TestParamInfo<Case>& param) {
                           return kindName(param.param.kind) + "_" + param.param.walk->program;
                         });

}  // namespace
}  // namespace terminals
