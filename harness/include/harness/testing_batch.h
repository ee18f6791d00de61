// Batch use inside a test: a program's table run on a given input, and the
// numbers of a results screen to compare its lines with.
#pragma once

#include <random>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "batch/batch.h"
#include "harness/testing.h"
#include "screen/screen.h"

namespace harness {

struct BatchResult {
  int status = 0;
  std::string out;  // standard output
  std::string err;  // standard error
};

// A file of the test's memory that holds `text`, named by its descriptor's
// path.
struct MemoryFile {
  explicit MemoryFile(std::string_view text);
  ~MemoryFile();
  MemoryFile(const MemoryFile&) = delete;
  MemoryFile& operator=(const MemoryFile&) = delete;
  std::string path() const { return "/proc/self/fd/" + std::to_string(fd); }
  int fd;
};

// Runs `program` as "NAME ARGS..." with `input` as its standard input.
BatchResult runBatch(const batch::Program& program, const std::vector<std::string>& args,
                     std::string_view input);

// runBatch in a child process whose address space may grow by `room` bytes
// beyond what it holds at the start; `signal` is the signal that ended the
// child, if one did (then `result` is empty).
struct LimitedRun {
  BatchResult result;
  int signal = 0;
};
LimitedRun runBatchInLimitedMemory(const batch::Program& program,
                                   const std::vector<std::string>& args, std::string_view input,
                                   std::size_t room);

// What goes wrong when `args` run on `input` with the address space limited
// to `rooms` more bytes each (from `fewest` to `most` by `step`): every run
// must end by itself, with the results and the status of a run without the
// limit, or with status 2 and a message. Empty when nothing does. (With no
// room at all the C++ runtime itself cannot throw: the loader resolving the
// unwinder at the first exception may crash; start at some MiB.)
std::string faultsWithoutMemory(const batch::Program& program,
                                const std::vector<std::string>& args, std::string_view input,
                                std::size_t fewest, std::size_t most, std::size_t step);

// How the header line of `args` (with --header added) differs from the
// result line of `line` in its number of columns; empty when each value has
// its name.
std::string headerMismatch(const batch::Program& program, std::vector<std::string> args,
                           std::string_view line);

// The words of a text, split at blanks.
std::vector<std::string> words(std::string_view text);

// A batch line under some options (those after -b) and the output line it
// must give.
struct LineCase {
  std::vector<std::string> args;
  const char* line;
  const char* out;
};

// Expects each case's line to give its output, with status 0.
void expectLines(const batch::Program& program, std::span<const LineCase> cases);

// A batch problem and what a peer (GeodSolve, CartConvert) gives for it.
struct PeerCase {
  const char* line;              // the problem, with or without hemisphere letters
  std::vector<double> expected;  // the peer's values, in the order of the line's results (NaN: any)
};

// Expects each case's result line under `args` to give the peer's values:
// within `tolerance` each, and an angle at the places `angles` (counted
// from 0) within it modulo 360 (the peer reduces azimuths, a line may not).
void expectPeerValues(const batch::Program& program, const std::vector<std::string>& args,
                      std::span<const PeerCase> cases, double tolerance,
                      const std::vector<std::size_t>& angles = {});

// The numbers rows `first` to `last` show after the first "=" of each row
// (or its first ":" when it has no "="),
// as printed: "45.000000000" from " 45.000000000°", "-42" from "h-42",
// "%-145.5" for a value in the overflow form.
std::vector<std::string> screenNumbers(const console::Screen& screen, int first, int last);

// How many rows of `screen` show `prompt`: a prompt that refused the value
// typed at it shows again on the next row.
int timesAsked(const console::Screen& screen, std::string_view prompt);

// A value tried at the prompt of field `field` and in that field of a line.
struct PromptCase {
  int field;
  const char* value;
  bool taken;
};

// A program's entry screen and its batch lines, to try values on both: the
// keys before the first prompt, each field's prompt (a part of its row), and
// a value each field takes, for the fields not tried.
struct EntryScreen {
  console::Flow flow;
  std::string_view keysBefore;
  std::vector<std::string_view> prompts;
  std::vector<std::string> values;
};

// Expects the prompt and the batch line ("NAME -b LINE") to take or refuse
// each case as it says: the screen is typed up to the tried field, which is
// taken when its prompt shows once, refused when it shows again.
void expectPromptsTakeWhatLinesTake(const EntryScreen& entry, const batch::Program& program,
                                    std::span<const PromptCase> cases);

// Whether a batch number says what a screen number says: the same text, or,
// for a screen number in the overflow form, the same value to the batch
// number's decimals.
bool sameNumber(const std::string& screen, const std::string& batch);

// A number between `low` and `high` as text, with 0 to `decimals` decimals
// (the same text is typed on the screen and given to the batch line).
std::string randomNumber(std::mt19937& random, double low, double high, int decimals);

// The numbers of `screen` at `places`, in that order; -1 stands for a
// number the screen does not show (it matches anything).
std::vector<std::string> pick(const std::vector<std::string>& screen, const std::vector<int>& places);

// The fault number a screen's fault report shows ("Error 6  at pgm-ctr: ..."),
// and the one an error line names ("... (error 6)"); 0 for none.
int screenFault(const console::Screen& screen);
int lineFault(std::string_view line);

// Where the lines of `out` differ from `expected`, one list of numbers a
// line (see sameNumber; "*" matches anything); empty when they agree.
std::string disagreement(const std::string& out, const std::vector<std::vector<std::string>>& expected);

}  // namespace harness
