#include "replay.h"

#include <string_view>

#include "terminal/terminal_render.h"

namespace bench {

std::vector<std::uint64_t> rendererBytes(const std::vector<Frame>& frames, TerminalType type) {
  // The terminal back-end starts with default colours and a cleared terminal.
  constexpr std::string_view kClear = "\x1b[0m\x1b[H\x1b[2J";
  terminal::TerminalView view;
  view.backColourErase = type.backColourErase;
  std::uint64_t total = kClear.size();
  std::vector<std::uint64_t> out;
  for (const Frame& f : frames) {
    total += terminal::renderFrame(f.screen, f.cursorShown, view).size();
    out.push_back(total);
  }
  return out;
}

}  // namespace bench
