// The bytes that two screen drawers send for one sequence of screens: the
// console's renderer and, where the library is at hand, ncurses, on a
// terminal of 80 x 25 of the given type. Nothing is shown: the bytes are counted.
#pragma once

#include <cstdint>
#include <vector>

#include "screen/screen.h"

namespace bench {

// The terminal the program is told it runs on, and whether it erases in the
// background in force (as its description says).
struct TerminalType {
  const char* name;
  bool backColourErase;
};
constexpr TerminalType kXterm{"xterm-256color", true};
constexpr TerminalType kScreen{"screen-256color", false};

struct Frame {
  console::Screen screen;
  bool cursorShown = false;
};

// Bytes sent after each frame, counted from the start (the start-up included).
std::vector<std::uint64_t> rendererBytes(const std::vector<Frame>& frames, TerminalType type);

bool ncursesAvailable();
// Empty when ncurses is not available.
std::vector<std::uint64_t> ncursesBytes(const std::vector<Frame>& frames, TerminalType type);

}  // namespace bench
