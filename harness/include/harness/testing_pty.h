// A built program run on a pseudo-terminal of 80 x 25, as a user's terminal
// runs it: keys are written to the master side; everything the program sends
// is read back, counted, kept when asked and fed to a terminal model. As a
// job, the program runs as a job-control shell runs it: in a process group of
// its own in the terminal's foreground, below a session leader that waits for
// it, so that Ctrl+Z really stops it; the terminal's settings can then be
// looked at from the slave side.
#pragma once

#include <sys/resource.h>
#include <sys/types.h>
#include <termios.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "harness/testing_terminal.h"

namespace harness {

struct PtyOptions {
  std::string term;     // TERM for the program; empty: the caller's own
  bool asJob = false;   // below a session leader, in a process group of its own
  bool record = false;  // keep every byte the program sends, for output()
  bool backColourErase = true;  // whether the terminal erases in the background in force
};

class PtyProgram {
 public:
  using Clock = std::chrono::steady_clock;
  static constexpr Clock::duration kWait = std::chrono::seconds(5);

  // Runs `argv` (the program looked up on PATH when it has no slash).
  explicit PtyProgram(const std::vector<std::string>& argv, const PtyOptions& options = {});
  ~PtyProgram();  // kills the program if it still runs
  PtyProgram(const PtyProgram&) = delete;
  PtyProgram& operator=(const PtyProgram&) = delete;

  void type(std::string_view keys);
  void resize(int rows, int cols);  // the foreground group gets SIGWINCH
  void signal(int sig);
  // As a job: the terminal stops taking the program's output (as Ctrl+S
  // does), or takes it again.
  void stopOutput(bool stop);

  // Reads what the program sends until `done` holds; false after `limit` or
  // when the program has ended first.
  bool readUntil(const std::function<bool()>& done, Clock::duration limit = kWait);
  // Reads until nothing has come for `gap`, or the program has closed the terminal.
  void readUntilQuiet(Clock::duration gap = std::chrono::milliseconds(150));
  // Reads until the program has ended, then what it sent on its way out.
  bool waitExit(Clock::duration limit = kWait);
  // Whether the terminal shows `text` (UTF-8) within one of its rows.
  bool screenHas(std::string_view text) const;

  bool ended() const { return status_ >= 0; }
  int exitStatus() const { return status_; }  // 128 + n after signal n
  Clock::time_point started() const { return started_; }
  const TerminalModel& terminal() const { return terminal_; }
  std::uint64_t bytes() const { return bytes_; }
  const std::string& output() const { return output_; }  // with `record`

  // Processor time the program has used so far.
  std::chrono::nanoseconds cpuTime() const;
  // How often the program has been taken off a processor so far, by waiting
  // (a wakeup follows each) or by being preempted.
  long contextSwitches() const;
  // Once ended, and not as a job: the peak resident memory in KiB.
  long peakKiB() const { return usage_.ru_maxrss; }
  // The kernel's state letter of the program: 'T' stopped, 'S' waiting, ...
  char state() const;
  bool waitState(char wanted, Clock::duration limit = kWait);
  // What the program is blocked in, as the kernel names it.
  std::string blockedIn() const;

  // As a job: the terminal's settings now, and before the program started.
  termios settings() const;
  const termios& original() const { return original_; }
  // The same as `stty -a` shows them (before the start: for any program).
  std::string stty() const;
  const std::string& originalStty() const { return originalStty_; }

 private:
  bool readOnce(int timeoutMs);  // false when nothing came in time or the terminal closed
  void reap(bool wait);

  int master_ = -1, slave_ = -1;
  pid_t waited_ = -1, program_ = -1;  // the same process unless it runs as a job
  bool record_ = false, closed_ = false;
  Clock::time_point started_;
  termios original_{};
  std::string originalStty_;
  TerminalModel terminal_;
  std::uint64_t bytes_ = 0;
  std::string output_;
  int status_ = -1;
  rusage usage_{};
};

// In a child process: becomes `argv` (the program looked up on PATH when it
// has no slash), or ends with status 127 when it cannot.
[[noreturn]] void execute(const std::vector<std::string>& argv);

// The rows the terminal shows, as UTF-8 text, one line each.
std::string shownText(const TerminalModel& terminal);

// Whether two sets of terminal settings are the same in every flag and
// control character.
bool sameSettings(const termios& a, const termios& b);

}  // namespace harness
