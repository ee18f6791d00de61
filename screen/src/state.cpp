// The console state and the few steps every operation shares.
#include "state.h"

namespace console::detail {

using numbers::Text;

static_assert(std::atomic<bool>::is_always_lock_free, "the break key sets the flag from a signal handler");
std::atomic<bool> breakFlag{false};

ConsoleState& state() {
  static ConsoleState current;
  return current;
}

void changed() {
  ConsoleState& s = state();
  const int bells = s.screen.takeBells();
  if (s.backend == nullptr) return;
  for (int i = 0; i < bells; ++i) s.backend->bell();
  s.backend->show(s.screen, s.cursorVisible, false);
}

void showNow() {
  ConsoleState& s = state();
  if (s.backend != nullptr) s.backend->show(s.screen, s.cursorVisible, true);
}

void beforeClear() {
  ConsoleState& s = state();
  if (s.backend != nullptr) s.backend->beforeClear(s.screen, s.cursorVisible);
}

void writeText(const Text& text) {
  state().screen.write(text);
  changed();
}

}  // namespace numbers::detail
