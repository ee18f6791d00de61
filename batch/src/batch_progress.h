// A run's progress on a terminal: when standard error is one and the run has
// lasted over a second, one line there, redrawn in place some times a
// second: the lines done, the share of a regular file read, the rate and the
// time left, and inside a line of many steps its steps. It is cleared
// before every message and at the end, and not drawn while the lines are
// typed at the terminal or the run is not in the terminal's foreground.
#pragma once

#include <sys/types.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>

#include "batch/batch.h"

namespace batch {

class Progress {
 public:
  using Clock = std::chrono::steady_clock;
  // The progress of a run of `name` on standard error, or nullptr when that
  // is not a terminal.
  static std::unique_ptr<Progress> on(Streams io, const char* name);
  // Whether the results go to a terminal too, and the line is to be cleared
  // before each write of them (`clearing` as Output::beforeWrites wants it).
  bool sharesTheTerminal() const { return sharesTheTerminal_; }
  static void clearing(void* progress) { static_cast<Progress*>(progress)->clear(); }
  Progress(int fd, const char* name, bool sharesTheTerminal)
      : fd_(fd), name_(name), sharesTheTerminal_(sharesTheTerminal), started_(Clock::now()) {}
  ~Progress() { clear(); }
  Progress(const Progress&) = delete;
  Progress& operator=(const Progress&) = delete;

  // The input read from now on: `fd` a regular file of `size` bytes, or -1;
  // nothing is drawn while it is a terminal, where the lines are typed.
  void reading(int fd, off_t size, bool typed);
  // From the reading thread: `count` more lines done.
  void linesDone(std::uint64_t count);
  // From any thread (Results::StepHook, `progress` this): step `done` of
  // `total` of the line being computed.
  static void steps(void* progress, double done, double total);
  // A message on `fd`, the progress line cleared first.
  void say(int fd, const std::string& text);
  void clear();

 private:
  void drawIfDue(Clock::time_point now);  // with mutex_ held
  std::string text(Clock::time_point now) const;

  const int fd_;
  const char* name_;
  const bool sharesTheTerminal_;
  const Clock::time_point started_;
  std::mutex mutex_;
  std::atomic<std::uint64_t> lines_ = 0;
  // Of the reading thread: how often the clock is looked at.
  std::uint64_t sinceLook_ = 0, reportsPerLook_ = 1;
  Clock::time_point lastLook_ = started_;
  // What mutex_ guards.
  Clock::time_point nextDraw_ = started_ + std::chrono::seconds(1);
  bool shown_ = false;
  bool typed_ = false;
  int input_ = -1;
  off_t inputSize_ = 0;
  Clock::time_point inputStarted_ = started_;
  double stepsFirst_ = 0, stepsDone_ = 0, stepsTotal_ = 0;
  Clock::time_point stepsStarted_ = started_, stepsSeen_ = started_;
};

}  // namespace batch
