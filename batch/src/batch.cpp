// The batch driver: every line of every input becomes one output line, a
// result or "error: REASON"; blank lines and comments pass unchanged.
#include "batch/batch.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cfenv>
#include <cstring>
#include <memory>
#include <new>
#include <vector>

#include "batch_io.h"
#include "batch_jobs.h"
#include "batch_options.h"
#include "batch_parallel.h"
#include "batch_progress.h"
#include "language/language.h"
#include "numbers/arith.h"
#include "numbers/format.h"

namespace batch {

using io::writeAll;
using language::fill;
using language::tr;
using language::trCount;
using numbers::FaultHandler;
using numbers::FaultsAsErrors;
using numbers::Refusal;
using numbers::Result;
using numbers::SexagesimalParts;
using numbers::kExitNoOutput;
using numbers::kExitNormal;
using numbers::kExitRefused;
using numbers::kExitTrouble;
using numbers::kFreeSecondsPlaces;
using numbers::maskPlaces;
using numbers::printableParts;

namespace {

// What is wrong when -c names fewer columns than a line needs or more than
// it holds, or the empty text.
std::string columnsFit(const CommandLine& line, std::span<const Field> fields) {
  if (line.columns.empty()) return {};
  std::size_t required = 0;
  while (required < fields.size() && !fields[required].optional) ++required;
  if (line.columns.size() >= required && line.columns.size() <= fields.size()) return {};
  std::string names;
  for (const Field& f : fields) names += std::string(names.empty() ? "" : " ") + f.name;
  const std::size_t count = line.columns.size();
  return fill(trCount("-c names {1} column for the fields {2}", "-c names {1} columns for the fields {2}",
                      count),
              {std::to_string(count), names});
}

// What a thread that computes lines takes from the reader's: the
// floating-point environment (rounding, precision) and the fault handler.
class ThreadSetup {
 public:
  ThreadSetup() : handler_(numbers::detail::faultHandler) { std::fegetenv(&env_); }
  void begin() const {
    std::fesetenv(&env_);
    numbers::detail::faultHandler = handler_;
  }

 private:
  FaultHandler handler_;
  std::fenv_t env_;
};

// "NAME: TEXT" on standard error; the exit status of a run that cannot go on.
int trouble(const char* name, Streams io, const std::string& text) {
  writeAll(io.err, std::string(name) + ": " + text + "\n");
  return kExitTrouble;
}

const char* noMemory() { return tr("out of memory: the run ends here"); }

// Every file of the command line, each read to its end; whether one could
// not be opened or read.
bool readFiles(Reading& run, const CommandLine& line, Streams io) {
  bool trouble = false;
  for (const std::string_view file : line.files) {
    if (file == "-") {
      trouble |= !run.input(io.in, file);
    } else {
      const std::string path(file);
      const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
      if (fd < 0) {
        run.complain(fill(tr("{1}: cannot be opened: {2}"), {path, std::strerror(errno)}));
        trouble = true;
        continue;
      }
      trouble |= !run.input(fd, file);
      ::close(fd);
    }
    if (!run.writable()) break;  // the rest would be lost too
  }
  return trouble;
}

// The exit status once every file is read.
int finish(Reading& run, bool trouble) {
  const bool written = run.flush();
  if (run.outOfMemory()) {
    run.complain(noMemory());
    return kExitTrouble;
  }
  if (!written) {
    run.complain(fill(tr("the results cannot be written: {1}"), {std::strerror(run.writeError())}));
    return kExitNoOutput;
  }
  if (trouble) return kExitTrouble;
  return run.refused() ? kExitRefused : kExitNormal;
}

// With -j N: N Workers (N - 1 threads and the reader's thread between its
// reads), each with a compute of its own made before any thread starts,
// compute the blocks the Reader gathers.
int runJobs(const LineSetup& setup, std::size_t jobs, const char* name, const CommandLine& line,
            Streams io, Progress* progress) {
  std::vector<std::unique_ptr<Worker>> workers;
  for (std::size_t i = 0; i < jobs; ++i) {
    Result<Compute> compute = setup.computeForJob ? setup.computeForJob() : setup.compute;
    if (!compute) return trouble(name, io, std::string(compute.refusal().reason()));
    workers.push_back(
        std::make_unique<Worker>(setup, std::move(*compute), name, line, io, progress));
  }
  const ThreadSetup threadSetup;
  const Result<std::unique_ptr<BlockPool>> pool = BlockPool::start(
      jobs, [threadSetup](std::size_t) { threadSetup.begin(); },
      [&workers](const Block& b, Block::Results& into, std::size_t worker,
                 const std::atomic<int>& decided) {
        workers[worker]->computeBlock(b, into, decided);
      });
  if (!pool) return trouble(name, io, std::string(pool.refusal().reason()));
  Reader reader(**pool, name, line, io, progress);
  const bool troubled = readFiles(reader, line, io);
  return finish(reader, troubled);
}

// The setup the options make, or what is wrong with them.
Refusal setUp(const Program& program, const CommandLine& line, LineSetup& setup) {
  Refusal wrong = missingChoice(program, line.options);
  if (!wrong) wrong = program.configure(line.options, setup);
  if (!wrong) wrong = columnsFit(line, setup.fields);
  if (wrong && wrong.reason().front() == kMachineTrouble) return std::string(wrong.reason().substr(1));
  if (wrong) return fill(tr("{1} (try --help)"), {wrong.reason()});
  if (setup.fields.size() > kMaxFields || !setup.compute)
    return fill(setup.compute ? tr("the program's batch table does not fit the driver: {1} fields "
                                   "(at most {2})")
                              : tr("the program's batch table does not fit the driver: {1} fields "
                                   "(at most {2}), no computation"),
                {std::to_string(setup.fields.size()), std::to_string(kMaxFields)});
  return {};
}

int runLines(const Program& program, const char* name, CommandLine& line, Streams io) {
  LineSetup setup;
  if (const Refusal wrong = setUp(program, line, setup))
    return trouble(name, io, std::string(wrong.reason()));
  if (line.files.empty()) line.files.push_back("-");
  FaultsAsErrors faultsEndOnlyTheLine;
  const std::unique_ptr<Progress> progress = Progress::on(io, name);
  const std::size_t jobs = line.jobs == 0 ? availableProcessors() : line.jobs;
  if (jobs > 1) return runJobs(setup, jobs, name, line, io, progress.get());
  OneJob run(setup, setup.compute, name, line, io, progress.get());
  const bool troubled = readFiles(run, line, io);
  return finish(run, troubled);
}

}  // namespace

int Results::placesByKind(std::size_t at) const {
  if (at >= kinds_.size()) return -1;
  const int beyond = placesBeyond(kinds_[at]);
  return beyond < 0 ? -1 : precision_ + beyond;
}

void Results::add(double value, const char* mask) {
  values_.push_back({value, mask, false, placesOf()});
}

void Results::addSingle(float value, const char* mask) {
  values_.push_back({value, mask, true, placesOf()});
}

void Results::addParts(const SexagesimalParts& parts, const char* wholeMask,
                       const char* minutesMask, const char* secondsMask) {
  const int chosen = placesOf(2);  // the seconds' decimals under -p
  const int places = free_                  ? numbers::kShortestSecondsPlaces
                     : chosen >= 0            ? chosen
                     : secondsMask == nullptr ? kFreeSecondsPlaces
                                              : maskPlaces(secondsMask);
  const SexagesimalParts shown = printableParts(parts, places);
  add(shown.whole, wholeMask);
  add(shown.minutes, minutesMask);
  add(shown.seconds, secondsMask);
}

int run(const Program& program, const char* name, int argc, char** argv, Streams io) {
  CommandLine line;
  const std::string wrong = parseCommandLine(program, argc, argv, line);
  if (!wrong.empty()) return trouble(name, io, fill(tr("{1} (try --help)"), {wrong}));
  if (line.help) {
    Output text(io.out);
    text.put(program.usage.inUserLanguage());
    if (text.flush()) return kExitNormal;
    writeAll(io.err, std::string(name) + ": " +
                         fill(tr("the help cannot be written: {1}"), {std::strerror(text.error())}) +
                         "\n");
    return kExitNoOutput;
  }
  // Memory that runs out (ours, PROJ's or GeographicLib's) ends the run
  // with a message, never with an abort.
  try {
    return runLines(program, name, line, io);
  } catch (const std::bad_alloc&) {
    return trouble(name, io, noMemory());
  }
}

}  // namespace batch
