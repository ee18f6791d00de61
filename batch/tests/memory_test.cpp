// Memory that runs out ends a run with a message and status 2, whichever
// allocation fails (a line's, a job's own state, a thread's): never with an
// abort. Each run is made in a child process whose address space is limited.
#include <gtest/gtest.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "batch/batch.h"
#include "harness/testing_batch.h"

namespace console::batch {
namespace {

constexpr std::size_t kMiB = 1024 * 1024;

// A line of n asks for n MiB while it is computed.
constexpr Field kFields[] = {{"n", 0, 1e6}};
Refusal hungry(std::span<const double> in, Results& out) {
  std::vector<char> room(static_cast<std::size_t>(in[0]) * kMiB);
  asm volatile("" : : "g"(room.data()) : "memory");  // kept, not optimised away
  out.add(static_cast<double>(room.size() / kMiB), "#");
  return {};
}
Refusal configureHungry(const Options&, LineSetup& setup) {
  setup = {kFields, hungry};
  return {};
}
// Each job of -j keeps 64 GiB of its own.
Refusal configureGreedyJobs(const Options&, LineSetup& setup) {
  setup = {kFields, hungry};
  setup.computeForJob = []() -> Result<Compute> {
    const auto kept = std::make_shared<std::vector<char>>(64 * 1024 * kMiB);
    return Compute([kept](std::span<const double> in, Results& out) { return hungry(in, out); });
  };
  return {};
}
const Program kHungry = {{}, configureHungry, ""};
const Program kGreedyJobs = {{}, configureGreedyJobs, ""};

std::size_t addressSpace() {
  std::ifstream statm("/proc/self/statm");
  std::size_t pages = 0;
  statm >> pages;
  return pages * static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
}

// The run in a child whose address space may grow by `room` beyond what it
// holds at the start; `signal` is the signal that ended it, if one did.
struct LimitedRun {
  testing::BatchResult result;
  int signal = 0;
};
LimitedRun runLimited(const Program& program, const std::vector<std::string>& args,
                      const std::string& input, std::size_t room) {
  const int shared = memfd_create("result", 0);
  const pid_t child = fork();
  if (child == 0) {
    const rlimit limit{addressSpace() + room, RLIM_INFINITY};
    setrlimit(RLIMIT_AS, &limit);
    const testing::BatchResult r = testing::runBatch(program, args, input);
    const std::string said = std::to_string(r.status) + '\0' + r.out + '\0' + r.err;
    if (::write(shared, said.data(), said.size()) != static_cast<ssize_t>(said.size())) _exit(99);
    _exit(0);
  }
  int status = 0;
  waitpid(child, &status, 0);
  LimitedRun run;
  if (WIFSIGNALED(status)) run.signal = WTERMSIG(status);
  std::string said(static_cast<std::size_t>(lseek(shared, 0, SEEK_END)), '\0');
  if (pread(shared, said.data(), said.size(), 0) != static_cast<ssize_t>(said.size())) said.clear();
  ::close(shared);
  const std::size_t first = said.find('\0'), second = said.find('\0', first + 1);
  if (second == std::string::npos) return run;
  run.result = {std::stoi(said.substr(0, first)), said.substr(first + 1, second - first - 1),
                said.substr(second + 1)};
  return run;
}

TEST(BatchMemory, RunningOutEndsTheRunWithAMessage) {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
  GTEST_SKIP() << "a sanitizer's shadow memory does not fit a limited address space";
#endif
  constexpr std::size_t kRoom = 1024 * kMiB;
  const std::string kNoMemory = "program: out of memory: the run ends here\n";
  struct Case {
    const Program* program;
    std::vector<std::string> args;
    const char* input;
    const char* out;
    std::string err;
    bool prefix = false;  // with -j: the output is a beginning of `out`
  } cases[] = {
      // One job: the results of the lines before the one memory ran out on.
      {&kHungry, {"-b"}, "1\n2\n8000\n3\n", "1\n2\n", kNoMemory},
      // A thread's line: the blocks before it are written, none after.
      {&kHungry, {"-b", "-j", "4"}, "1\n2\n8000\n3\n", "1\n2\n", kNoMemory, true},
      // A job's own state, made before any thread starts.
      {&kGreedyJobs, {"-b", "-j", "4"}, "1\n", "", kNoMemory},
      // Threads that cannot have their stacks.
      {&kHungry, {"-b", "-j", "1024"}, "1\n", "",
       "program: 1023 threads cannot be started: Resource temporarily unavailable\n"},
  };
  for (const Case& c : cases) {
    const LimitedRun run = runLimited(*c.program, c.args, c.input, kRoom);
    const std::string name = c.args.back() + " on " + c.input;
    ASSERT_EQ(run.signal, 0) << name;
    EXPECT_EQ(run.result.status, kExitTrouble) << name;
    EXPECT_EQ(run.result.err, c.err) << name;
    if (c.prefix) {
      EXPECT_TRUE(std::string_view(c.out).starts_with(run.result.out))
          << name << ": " << run.result.out;
    } else {
      EXPECT_EQ(run.result.out, c.out) << name;
    }
  }
  // Without the lack, the same lines give every result.
  EXPECT_EQ(runLimited(kHungry, {"-b", "-j", "4"}, "1\n2\n3\n", kRoom).result.out, "1\n2\n3\n");
}

}  // namespace
}  // namespace console::batch
