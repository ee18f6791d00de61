// A built program run on a pseudo-terminal of 80 x 25, as a user's terminal
// runs it: keys are written to the master side, everything the program sends
// is read back, counted and fed to a terminal model.
#pragma once

#include <sys/resource.h>
#include <sys/types.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "console/testing_terminal.h"

namespace bench {

using console::testing::TerminalModel;

using Clock = std::chrono::steady_clock;

// The terminal the program is told it runs on, and whether it erases in the
// background in force (as its description says).
struct TerminalType {
  const char* name;
  bool backColourErase;
};
constexpr TerminalType kXterm{"xterm-256color", true};
constexpr TerminalType kScreen{"screen-256color", false};

class PtyProgram {
 public:
  explicit PtyProgram(const std::string& path, TerminalType type = kXterm);
  ~PtyProgram();
  PtyProgram(const PtyProgram&) = delete;
  PtyProgram& operator=(const PtyProgram&) = delete;

  Clock::time_point started() const { return started_; }
  const TerminalModel& terminal() const { return terminal_; }
  std::uint64_t bytes() const { return bytes_; }
  bool ended() const { return ended_; }

  void type(std::string_view keys);
  // Reads output until `done` holds or `limit` passes; false on timeout.
  bool readUntil(const std::function<bool()>& done, Clock::duration limit);
  // Reads output until nothing arrives for `gap`.
  void readUntilQuiet(Clock::duration gap);
  // Reads until the program closes the terminal, then collects its status.
  bool waitExit(Clock::duration limit);

  // Processor time the program has used so far.
  std::chrono::nanoseconds cpuTime() const;
  // After waitExit: the exit status and the peak resident memory in KiB.
  int exitStatus() const { return status_; }
  long peakKiB() const { return usage_.ru_maxrss; }

 private:
  bool readOnce(int timeoutMs);  // false when nothing came in time or the program ended
  void reap();

  int master_ = -1;
  pid_t pid_ = -1;
  Clock::time_point started_;
  TerminalModel terminal_;
  std::uint64_t bytes_ = 0;
  bool ended_ = false;
  int status_ = -1;
  rusage usage_{};
};

}  // namespace bench
