// -j N: the lines computed by N threads give what one job gives, byte for
// byte on both streams, with the same status, across many blocks and files.
#include <gtest/gtest.h>
#include <sys/mman.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "batch/batch.h"
#include "harness/testing_batch.h"
#include "numbers/arith.h"

namespace batch {

using numbers::Refusal;
using numbers::Result;
using numbers::ext;
using numbers::kExitTrouble;
using numbers::store;

namespace {

using harness::MemoryFile;
using harness::runBatch;

// x within ±90 through "###.###", then x / y stored (an overflow or a
// division by zero refuses the line), with -v y through "#.#"; for -p, x
// is in degrees and x / y in metres.
constexpr Field kFields[] = {{"x", -90, 90}, {"y"}};
constexpr batch::Column kShown[] = {{"x", batch::Kind::degrees}, {"x/y", batch::Kind::metres}};
constexpr batch::Column kExtras[] = {{"y"}};
const char* compute(std::span<const double> in, Results& out) {
  if (in[0] == 13) return "thirteen";
  out.add(in[0], "###.###");
  out.add(store(ext(in[1]) / in[0]), nullptr);
  out.beginExtras();
  out.add(in[1], "#.#");
  return nullptr;
}
numbers::Refusal configure(const Options&, LineSetup& setup) {
  setup = {kFields, compute, {kShown, kExtras}};
  return {};
}
const Program kProgram = {{}, configure, ""};

// Lines of every kind, `count` of them: results, refusals by the reader and
// by the program, faults, comments, blank and long lines, line ends of both
// kinds, quotes left open and long quoted cells.
std::string mixedLines(int count, unsigned seed) {
  const std::string kinds[] = {"1 2\n",      "45.5;-3\r\n", "x 1\n",       "91 1\n",
                               "# note\n",   "\n",          "0 1\n",       "1e-300 1e300\n",
                               "13 1\n",     "1 2 3\n",     std::string(5000, '7') + "\n",
                               "-90 0,25\n", "2\n",         "\xEF\xBB\xBF" "1 2\n",
                               "1;2;\"a\r\nquoted; cell\"\r",     "\"3\";\"\"\r\n",
                               "\"7;1\n",  // a quote left open
                               "\"" + std::string(5000, 'a') + "\nb\";1\r\n"};
  std::string text;
  for (int i = 0; i < count; ++i) {
    seed = seed * 1103515245 + 12345;
    text += kinds[(seed >> 16) % std::size(kinds)];
  }
  return text;
}

TEST(BatchParallel, AsOneJobWhateverTheThreads) {
  const MemoryFile big(mixedLines(20000, 1)), small(mixedLines(7, 2)), last(mixedLines(3000, 3) + "1 2");
  const std::string stdinLines = mixedLines(2500, 4);
  struct Case {
    const char* name;
    std::vector<std::string> args;
  } cases[] = {
      {"standard input", {}},
      {"-v", {"-v"}},
      {"--full", {"--full"}},
      {"-p with -v", {"-p", "2", "-v"}},
      {"files, one missing, standard input between", {big.path(), "/nonexistent", small.path(), "-", last.path()}},
      {"only lines that are right", {"-v", small.path()}},
      {"a spreadsheet's columns, header and line ends", {"-d", ";", "-c", "1,2", "--header", "--decimal-comma", big.path(), last.path()}},
  };
  for (const Case& c : cases) {
    std::vector<std::string> one = {"-b"};
    one.insert(one.end(), c.args.begin(), c.args.end());
    const harness::BatchResult expected = runBatch(kProgram, one, stdinLines);
    ASSERT_FALSE(expected.out.empty()) << c.name;
    for (const char* jobs : {"2", "3", "8", "0"}) {
      std::vector<std::string> parallel = {"-b", "-j", jobs};
      parallel.insert(parallel.end(), c.args.begin(), c.args.end());
      const harness::BatchResult r = runBatch(kProgram, parallel, stdinLines);
      EXPECT_EQ(r.out, expected.out) << c.name << ", -j " << jobs;
      EXPECT_EQ(r.err, expected.err) << c.name << ", -j " << jobs;
      EXPECT_EQ(r.status, expected.status) << c.name << ", -j " << jobs;
    }
  }
}

// Lines of 77 take a long while on every thread but the reader's, as if the
// system had put the thread aside: the reader computes such a block again,
// and what is written is one job's, whichever copy came first.
const std::thread::id readerThread = std::this_thread::get_id();
const char* computeHeldUp(std::span<const double> in, Results& out) {
  if (in[0] == 77 && std::this_thread::get_id() != readerThread)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  return compute(in, out);
}
numbers::Refusal configureHeldUp(const Options&, LineSetup& setup) {
  setup = {kFields, computeHeldUp};
  return {};
}

TEST(BatchParallel, AThreadHeldUpChangesNothing) {
  const Program heldUp = {{}, configureHeldUp, ""};
  std::string lines;
  for (int i = 0; i < 40; ++i) lines += mixedLines(150, static_cast<unsigned>(i)) + "77 1\n";
  const harness::BatchResult expected = runBatch(heldUp, {"-b", "-v"}, lines);
  for (const char* jobs : {"2", "4"}) {
    const harness::BatchResult r = runBatch(heldUp, {"-b", "-v", "-j", jobs}, lines);
    EXPECT_EQ(r.out, expected.out) << "-j " << jobs;
    EXPECT_EQ(r.err, expected.err) << "-j " << jobs;
    EXPECT_EQ(r.status, expected.status) << "-j " << jobs;
  }
}

// A job's own state (a PROJ context in gaussconv) is made for each job before
// any thread starts, and each is used by one thread alone; a factory that
// refuses ends the run with its reason before a line is read.
struct JobState {
  std::thread::id user;  // the one thread that computes with it
  bool shared = false;   // another thread computed with it too
};
std::vector<std::shared_ptr<JobState>> statesMade;
std::atomic<int> linesComputed = 0;
bool refuseJobs = false;
Refusal configureWithJobState(const Options&, LineSetup& setup) {
  setup = {kFields, compute, {kShown, kExtras}};
  setup.computeForJob = []() -> Result<Compute> {
    if (refuseJobs) return "no state for this job";
    EXPECT_EQ(linesComputed.load(), 0) << "made after lines were computed";
    auto state = std::make_shared<JobState>();
    statesMade.push_back(state);
    return Compute([state](std::span<const double> in, Results& out) {
      ++linesComputed;
      if (state->user == std::thread::id()) state->user = std::this_thread::get_id();
      state->shared |= state->user != std::this_thread::get_id();
      return compute(in, out);
    });
  };
  return {};
}

TEST(BatchParallel, EachJobComputesWithStateOfItsOwn) {
  const Program withState = {{}, configureWithJobState, ""};
  const std::string lines = mixedLines(20000, 5);
  const harness::BatchResult expected = runBatch(kProgram, {"-b"}, lines);
  const harness::BatchResult r = runBatch(withState, {"-b", "-j", "4"}, lines);
  EXPECT_EQ(r.out, expected.out);
  EXPECT_EQ(r.err, expected.err);
  ASSERT_EQ(statesMade.size(), 4u);
  for (const auto& state : statesMade) EXPECT_FALSE(state->shared);
  refuseJobs = true;
  const harness::BatchResult refused = runBatch(withState, {"-b", "-j", "4"}, lines);
  EXPECT_EQ(refused.status, kExitTrouble);
  EXPECT_EQ(refused.out, "");
  EXPECT_EQ(refused.err, "program: no state for this job\n");
}

// Both streams into one file, as `2>&1` leaves them.
std::string runTogether(std::vector<std::string> args) {
  args.insert(args.begin(), "program");
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  const MemoryFile none(""), both("");
  run(kProgram, "program", static_cast<int>(args.size()), argv.data(), {none.fd, both.fd, both.fd});
  std::string text(static_cast<std::size_t>(lseek(both.fd, 0, SEEK_END)), '\0');
  EXPECT_EQ(pread(both.fd, text.data(), text.size(), 0), static_cast<ssize_t>(text.size()));
  return text;
}

// With standard output and standard error in one file, each message stands
// right after the results of the lines before it: a refused line's after
// its error line, a file's that cannot be opened after the file before.
TEST(BatchParallel, MessagesFollowTheirResultsInOneFile) {
  std::string lines;
  for (int i = 0; i < 3000; ++i) lines += i % 7 == 3 ? "x 1\n" : "1 2\n";
  const MemoryFile first(lines), second("13 1\n1 4\n");
  const std::vector<std::string> args = {"-b", first.path(), "/nonexistent", second.path()};
  std::string expected;
  for (int i = 0; i < 3000; ++i)
    expected += i % 7 == 3 ? "error: x is not a number: 'x'\nprogram: " + first.path() + ":" +
                                 std::to_string(i + 1) + ": x is not a number: 'x'\n"
                           : "1.000 2\n";
  expected += "program: /nonexistent: cannot be opened: No such file or directory\n"
              "error: thirteen\nprogram: " + second.path() + ":1: thirteen\n1.000 4\n";
  EXPECT_EQ(runTogether(args), expected);
  for (const char* jobs : {"2", "4"}) {
    std::vector<std::string> parallel = args;
    parallel.insert(parallel.begin() + 1, {"-j", jobs});
    EXPECT_EQ(runTogether(parallel), expected) << "-j " << jobs;
  }
}

TEST(BatchParallel, TheNumberOfJobsIsAWholeNumber) {
  for (const char* wrong : {"-1", "1.5", "x", "1025", "", "2,0", "1e3", "+2", " 2", "2 ",
                            "0x2", "99999999999999999999999"}) {
    const harness::BatchResult r = runBatch(kProgram, {"-b", "-j", wrong}, "1 2\n");
    EXPECT_EQ(r.status, kExitTrouble) << wrong;
    EXPECT_NE(r.err.find("-j takes a whole number of jobs"), std::string::npos) << r.err;
  }
  const std::vector<std::string> givenTwice[] = {
      {"-b", "-j", "4", "-j", "1"}, {"-bj2", "-j2"}, {"-j", "0", "-bj0"}};
  for (const std::vector<std::string>& twice : givenTwice) {
    const harness::BatchResult r = runBatch(kProgram, twice, "1 2\n");
    EXPECT_EQ(r.status, kExitTrouble) << twice[1];
    EXPECT_NE(r.err.find("-j is given twice"), std::string::npos) << r.err;
  }
  EXPECT_EQ(runBatch(kProgram, {"-b", "-j", "0015"}, "1 2\n").out, "1.000 2\n");
  EXPECT_EQ(runBatch(kProgram, {"-bj1"}, "1 2\n").out, "1.000 2\n");
  EXPECT_EQ(runBatch(kProgram, {"-j0", "-b"}, "1 2\n").out, "1.000 2\n");
}

}  // namespace
}  // namespace batch
