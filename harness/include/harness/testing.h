// Running a whole program inside a test: keys come from a script, the screen
// stays in memory and is inspected cell by cell.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "screen/backend.h"
#include "screen/screen.h"

namespace harness {

struct RunOptions {
  // Keep a copy of the screen each time the program takes a key.
  bool keepFrames = false;
};

struct RunResult {
  int status = 0;                  // kExitNormal, kExitFault, kExitBreak, kExitNoInput
  console::Screen screen;                   // the last screen
  bool cursorVisible = false;      // shown at the end; with kExitNoInput, as while waiting
  int bells = 0;                   // tones sounded, by beep or code 7
  std::vector<console::Screen> frames;      // with keepFrames: the screen before each key
};

// Runs `flow` with the keys of `keys`, bytes as a terminal would send them and
// decoded the same way ("\r" or "\n" Enter, "\x1b[D" Left, "\x03" the break
// key). When the keys run out while the program waits, it ends with kExitNoInput.
RunResult run(console::Flow flow, std::string_view keys, RunOptions options = {});

// Rows `first` to `last` of `screen` as text (Screen::rowText), to compare a
// block of rows at once.
std::vector<std::string> rows(const console::Screen& screen, int first, int last);

}  // namespace harness
