// When the terminal is drawn during long work. A program that clears and
// reprints its screen would often be caught just cleared or half drawn by a
// frame taken at any change; so while it keeps clearing, a due frame is drawn
// just before the next clear, when the screen is complete. A program that has
// not cleared for a few frame periods gets its due frames at any change.
// Either way there is at most one frame per gap. Time is passed in.
#pragma once

#include <chrono>
#include <optional>

namespace terminal {

class FramePacer {
 public:
  using Clock = std::chrono::steady_clock;
  static constexpr Clock::duration kGap = std::chrono::milliseconds(16);  // ~60 a second
  static constexpr Clock::duration kClearWindow = 4 * kGap;

  // The screen changed at `now`: whether to draw it.
  bool atChange(Clock::time_point now) const;
  // The screen is about to be cleared at `now`: whether to draw it as it is.
  bool beforeClear(Clock::time_point now);
  // Long work asks at `now` whether to build a frame: when one is due, it
  // counts as drawn now, so that the changes made while the frame is built
  // draw nothing; the frame itself is drawn once it is complete.
  bool claim(Clock::time_point now);
  // A frame was drawn at `now`, whatever the reason.
  void drawn(Clock::time_point now) { lastDraw_ = now; }

 private:
  bool due(Clock::time_point now) const { return !lastDraw_ || now - *lastDraw_ >= kGap; }

  std::optional<Clock::time_point> lastDraw_, lastClear_;
};

}  // namespace terminal
