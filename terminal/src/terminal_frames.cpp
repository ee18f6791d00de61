#include "terminal/terminal_frames.h"

namespace terminal {

bool FramePacer::atChange(Clock::time_point now) const {
  return due(now) && (!lastClear_ || now - *lastClear_ >= kClearWindow);
}

bool FramePacer::beforeClear(Clock::time_point now) {
  lastClear_ = now;
  return due(now);
}

bool FramePacer::claim(Clock::time_point now) {
  if (!due(now)) return false;
  lastDraw_ = now;
  return true;
}

}  // namespace terminal
