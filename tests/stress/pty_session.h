// A built program run on a pseudo-terminal the way a job-control shell runs
// it: in a process group of its own in the terminal's foreground, below a
// session leader that waits for it, so that Ctrl+Z really stops it. The test
// side writes keys, resizes the terminal, sends signals, reads (or for a while
// does not read) what the program draws, and looks at the terminal's settings
// from the slave side.
#pragma once

#include <sys/types.h>
#include <termios.h>

#include <chrono>
#include <functional>
#include <string>
#include <string_view>

#include "console/testing_terminal.h"

namespace stress {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

class PtySession {
 public:
  explicit PtySession(const std::string& program);
  ~PtySession();  // kills the program if it still runs
  PtySession(const PtySession&) = delete;
  PtySession& operator=(const PtySession&) = delete;

  void type(std::string_view keys);
  void resize(int rows, int cols);
  void signal(int sig);

  // Reads what the program draws until `done` holds; false after `limit`.
  bool readUntil(const std::function<bool()>& done, milliseconds limit = milliseconds(5000));
  // Reads until nothing has come for `gap`.
  void readUntilQuiet(milliseconds gap = milliseconds(150));
  // Whether the terminal shows `text` (UTF-8) within one of its rows.
  bool screenHas(std::string_view text) const;

  // The kernel's state letter of the program: 'T' stopped, 'S' waiting, ...
  char state() const;
  bool waitState(char wanted, milliseconds limit = milliseconds(5000));
  // What the program is blocked in, as the kernel names it.
  std::string blockedIn() const;

  // Reads until the program has ended; its status (128 + n after signal n).
  bool waitExit(milliseconds limit = milliseconds(5000));
  int exitStatus() const { return status_; }

  // The terminal's settings now, and as they were before the program started.
  termios settings() const;
  const termios& original() const { return original_; }
  // The terminal's settings as `stty -a` shows them, now and before the start.
  std::string stty() const;
  const std::string& originalStty() const { return originalStty_; }
  const console::testing::TerminalModel& terminal() const { return terminal_; }

 private:
  bool readOnce(int timeoutMs);
  void reap(bool wait);

  int master_ = -1, slave_ = -1;
  pid_t leader_ = -1, program_ = -1;
  termios original_{};
  std::string originalStty_;
  console::testing::TerminalModel terminal_;
  int status_ = -1;
};

// The rows the terminal shows, as UTF-8 text, one line each.
std::string shownText(const console::testing::TerminalModel& terminal);

// Whether two sets of terminal settings are the same in every flag and
// control character.
bool sameSettings(const termios& a, const termios& b);

}  // namespace stress
