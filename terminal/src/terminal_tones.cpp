#include "terminal/terminal_tones.h"

namespace terminal {

bool ToneQueue::ask(Clock::time_point now) {
  if (waiting_ == 0 && now >= end_) {
    end_ = now + kLength;
    return true;
  }
  ++waiting_;
  return false;
}

bool ToneQueue::startDue(Clock::time_point now) {
  if (waiting_ == 0 || now < end_) return false;
  --waiting_;
  end_ = now + kLength;
  return true;
}

}  // namespace terminal
