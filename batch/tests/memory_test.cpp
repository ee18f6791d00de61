// Memory that runs out ends a run with a message and status 2, whichever
// allocation fails (a line's, a job's own state, a thread's): never with an
// abort. Each run is made in a child process whose address space is limited.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "batch/batch.h"
#include "harness/testing_batch.h"

namespace batch {

using numbers::Refusal;
using numbers::Result;
using numbers::kExitTrouble;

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
    const harness::LimitedRun run =
        harness::runBatchInLimitedMemory(*c.program, c.args, c.input, kRoom);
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
  const harness::LimitedRun enough =
      harness::runBatchInLimitedMemory(kHungry, {"-b", "-j", "4"}, "1\n2\n3\n", kRoom);
  EXPECT_EQ(enough.result.out, "1\n2\n3\n");
}

}  // namespace
}  // namespace batch
