// The queue of bell tones: one tone sounds at a time, a tone asked for while
// another sounds starts when that one ends. Time is passed in, so the queue
// itself never sleeps.
#pragma once

#include <chrono>

namespace terminal {

class ToneQueue {
 public:
  using Clock = std::chrono::steady_clock;
  // 144 ticks of 1/582.6 s.
  static constexpr Clock::duration kLength =
      std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(144 / 582.6));

  // A tone is asked for at `now`; true when it starts at once (ring the bell).
  bool ask(Clock::time_point now);
  // True when a waiting tone is due at `now` (ring the bell); call until false.
  bool startDue(Clock::time_point now);
  // When the sounding tone ends, or the next waiting one is due.
  Clock::time_point end() const { return end_; }
  // Whether a tone sounds or waits at `now`.
  bool busy(Clock::time_point now) const { return waiting_ > 0 || now < end_; }
  // Whether a tone waits for its turn (it falls due at end()).
  bool waiting() const { return waiting_ > 0; }

 private:
  Clock::time_point end_{};
  int waiting_ = 0;
};

}  // namespace terminal
