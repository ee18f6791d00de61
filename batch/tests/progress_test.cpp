// A run's progress on a terminal: shown on standard error when it is a
// terminal and the run has lasted over a second, redrawn in place, cleared
// before each message and at the end; never shown otherwise. The runs on a
// pseudo-terminal are this test program started again as a slow batch
// program (BatchProgress.SlowRun, which does nothing when run as a test).
#include <gtest/gtest.h>
#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <climits>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "batch/batch.h"
#include "harness/testing_batch.h"
#include "harness/testing_pty.h"

namespace batch {

using numbers::Refusal;
using numbers::kExitNormal;
using numbers::kExitRefused;

namespace {

using namespace std::chrono_literals;

// "n": n ms; "steps n": a line of n steps, 1 ms every 4096 of them.
constexpr Field kFields[] = {{"n", 0, 1e9}};
Refusal slow(std::span<const double> in, Results& out) {
  if (in[0] < 1000) std::this_thread::sleep_for(std::chrono::milliseconds(static_cast<int>(in[0])));
  for (double step = 1; in[0] >= 1000 && step <= in[0]; ++step) {
    out.stepsDone(step, in[0]);
    if (static_cast<long>(step) % 4096 == 0) std::this_thread::sleep_for(1ms);
  }
  out.add(in[0], "#");
  return {};
}
Refusal configureSlow(const Options&, LineSetup& setup) {
  setup = {kFields, slow};
  return {};
}
const Program kSlow = {{}, configureSlow, ""};

// `count` lines of `ms` each, the tenth from the end refused, then a line of
// 2,000,000 steps.
std::string slowLines(int count, int ms) {
  std::string lines;
  for (int i = 0; i < count; ++i) lines += i == count - 10 ? "x\n" : std::to_string(ms) + "\n";
  return lines + "2000000\n1\n";
}

constexpr const char* kArgsVariable = "BATCH_PROGRESS_ARGS";
constexpr const char* kResultsVariable = "BATCH_PROGRESS_RESULTS_SHOWN";

// The child: runs kSlow with the arguments of kArgsVariable (blank
// separated), the results to /dev/null (to the terminal with
// kResultsVariable), standard error the terminal.
TEST(BatchProgress, SlowRun) {
  const char* given = std::getenv(kArgsVariable);
  if (given == nullptr) GTEST_SKIP() << "started only by ShownOnATerminalAlone";
  std::vector<std::string> words = {"program"};
  for (const std::string& w : harness::words(given)) words.push_back(w);
  std::vector<char*> argv;
  for (std::string& w : words) argv.push_back(w.data());
  const int out = std::getenv(kResultsVariable) != nullptr ? 1 : ::open("/dev/null", O_WRONLY);
  std::_Exit(run(kSlow, "program", static_cast<int>(argv.size()), argv.data(), {0, out, 2}));
}

std::string self() {
  char path[PATH_MAX];
  const ssize_t n = readlink("/proc/self/exe", path, sizeof path - 1);
  return n > 0 ? std::string(path, static_cast<std::size_t>(n)) : "";
}

// What the terminal was sent by a slow run of `args` on `file`.
std::string onTerminal(const std::string& args, const std::string& file,
                       bool resultsShown = false) {
  setenv(kArgsVariable, (args + " " + file).c_str(), 1);
  if (resultsShown) setenv(kResultsVariable, "1", 1);
  harness::PtyProgram pty({self(), "--gtest_filter=BatchProgress.SlowRun"}, {"xterm", false, true});
  unsetenv(kArgsVariable);
  unsetenv(kResultsVariable);
  EXPECT_TRUE(pty.waitExit(std::chrono::seconds(30))) << args;
  EXPECT_EQ(pty.exitStatus(), kExitRefused) << args;
  return pty.output();
}

std::string written(const std::string& text) {
  char name[] = "/tmp/progress_test_XXXXXX";
  const int fd = mkstemp(name);
  EXPECT_EQ(::write(fd, text.data(), text.size()), static_cast<ssize_t>(text.size()));
  ::close(fd);
  return name;
}

TEST(BatchProgress, ShownOnATerminalAlone) {
  constexpr std::string_view kClear = "\r\x1b[K";
  // With -j the lines done are counted as each block of them is written.
  // The results on the same terminal are written after the line is cleared.
  const struct {
    const char* args;
    int count;
    int ms;
    bool resultsShown;
  } runs[] = {{"-b", 180, 10, false}, {"-b -j 3", 6000, 1, false}, {"-b", 180, 10, true}};
  for (const auto& [args, count, ms, resultsShown] : runs) {
    const std::string file = written(slowLines(count, ms));
    const std::string sent = onTerminal(args, file, resultsShown);
    unlink(file.c_str());
    // gtest's own lines aside, the run's bytes begin with its first progress line.
    const std::size_t start = sent.find("\rprogram: ");
    ASSERT_NE(start, std::string::npos) << args << ": " << sent;
    const std::string run = sent.substr(start);
    for (const char* part : {" lines, ", "% of the file, ", " left, ", " lines/s", ", step ",
                             " of 2000000, ", " steps/s"})
      EXPECT_NE(run.find(part), std::string::npos) << args << ": no '" << part << "' in " << run;
    // Drawn in the middle of the long line, it leaves the line's fault flags alone.
    EXPECT_EQ(run.find("arithmetic fault"), std::string::npos) << args << ": " << run;
    // The message stands on a line of its own, after the progress line is
    // cleared (and with the results on the terminal too, after theirs).
    const std::size_t said = run.find("program: " + file + ":" + std::to_string(count - 9) +
                                      ": n is not a number: 'x'\r\n");
    ASSERT_NE(said, std::string::npos) << args << ": " << run;
    const std::size_t drawn = run.rfind("\rprogram: ", said);
    ASSERT_NE(drawn, std::string::npos) << args << ": " << run;
    const std::size_t cleared = run.find(kClear, drawn);
    EXPECT_LT(cleared, said) << args << ": " << run;
    if (!resultsShown) {
      EXPECT_EQ(cleared + kClear.size(), said) << args << ": " << run;
    }
    // Every line fits the terminal's 80 columns, and the last is cleared.
    for (std::size_t at = 0; (at = run.find("\rprogram: ", at)) != std::string::npos; ++at)
      EXPECT_LT(run.find("\x1b[K", at) - at, 81u) << args;
    EXPECT_NE(run.find(kClear, run.rfind("\rprogram: ")), std::string::npos) << args << ": " << run;
    if (!resultsShown) continue;
    const std::size_t results = run.find("10\r\n10\r\n");
    ASSERT_NE(results, std::string::npos) << run;
    EXPECT_EQ(run.substr(results - kClear.size(), kClear.size()), kClear);
  }
  // A run over within a second shows nothing.
  const std::string quick = written("1\nx\n");
  const std::string sent = onTerminal("-b", quick);
  EXPECT_EQ(sent.find("\rprogram: "), std::string::npos) << sent;
  EXPECT_NE(sent.find("program: " + quick + ":2: n is not a number: 'x'\r\n"), std::string::npos);
  // Nor does a run whose lines are typed at the terminal, however long.
  setenv(kArgsVariable, "-b", 1);
  harness::PtyProgram typed({self(), "--gtest_filter=BatchProgress.SlowRun"},
                            {"xterm", false, true});
  unsetenv(kArgsVariable);
  for (int i = 0; i < 8; ++i) {
    typed.type("300\n");
    typed.readUntilQuiet(std::chrono::milliseconds(200));
  }
  typed.type("\x04");
  EXPECT_TRUE(typed.waitExit());
  EXPECT_EQ(typed.exitStatus(), kExitNormal);
  EXPECT_EQ(typed.output().find("\rprogram: "), std::string::npos) << typed.output();
  // Nor does a run whose standard error is not a terminal.
  const harness::BatchResult r = harness::runBatch(kSlow, {"-b"}, slowLines(180, 10));
  EXPECT_EQ(r.err, "program: -:171: n is not a number: 'x'\n");
  unlink(quick.c_str());
}

}  // namespace
}  // namespace batch
