// The terminal's settings and signals while a program owns the terminal: raw
// mode, the prepared reset that every way out sends, suspend and resume, and
// the notice that the whole screen must be drawn again.
#pragma once

#include <signal.h>

#include <string_view>

#include "io/write_all.h"

namespace terminal {

// The terminal's size in rows and columns (80 x 25 when it cannot be asked).
void terminalSize(int fd, int& rows, int& cols);

// Owns the terminal from construction to release(). Only one may exist at a
// time: the signal handlers work on process-wide state.
class TerminalMode {
 public:
  TerminalMode(int in, int out);
  ~TerminalMode() { release(); }
  TerminalMode(const TerminalMode&) = delete;
  TerminalMode& operator=(const TerminalMode&) = delete;

  // Where the cursor is left if a signal or a crash ends the program.
  void setExitCursor(int row, int col);
  // Gives the terminal back for a while and stops the process; once it is
  // continued, takes the terminal again and asks for a full redraw.
  void suspend();
  // Settings and signal handlers back as they were; sends the reset. Idempotent.
  void release();

  // True once after the terminal was resized or taken back after a stop:
  // what it shows is no longer known.
  static bool takeRedraw();
  // Whether takeRedraw() would be true, leaving it so.
  static bool redrawAsked();
  // The signals that ask for a redraw (a resize, a stop and its resume):
  // blocked outside a wait, they cannot slip in between the look at
  // redrawAsked() and the wait itself.
  static const sigset_t& redrawSignals();
};

}  // namespace terminal
