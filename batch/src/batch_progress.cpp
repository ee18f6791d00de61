#include "batch_progress.h"

#include <sys/ioctl.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>

#include "io/write_all.h"
#include "language/language.h"
#include "numbers/arith.h"
#include "numbers/foreign_arithmetic.h"

namespace batch {

using io::writeAll;
using language::fill;
using language::tr;
using language::trCount;
using numbers::ForeignArithmetic;

namespace {

constexpr auto kRedraw = std::chrono::milliseconds(250);
// The clock is looked at some hundred times a second whatever a line takes:
// once in so many reports of lines done, a number doubled or halved after
// each look. A line's steps are looked at once in this many.
constexpr auto kLookEvery = std::chrono::milliseconds(10);
constexpr std::uint64_t kMostReportsPerLook = 4096;
constexpr double kStepsPerLook = 4096;
// Steps reported within this long ago mean that a long line is being computed.
constexpr auto kStepsFresh = std::chrono::seconds(1);
// A rate is told once measured over this long (seconds).
constexpr double kLeastForRate = 0.2;

constexpr const char* kClear = "\r\x1b[K";

std::string number(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.0f", value);
  return text;
}

std::string duration(double seconds) {
  if (!std::isfinite(seconds) || seconds < 0) return "?";
  const auto whole = static_cast<unsigned long long>(std::llround(seconds));
  if (whole < 60) return std::to_string(whole) + " s";
  if (whole < 3600) return std::to_string(whole / 60) + " min " + std::to_string(whole % 60) + " s";
  return std::to_string(whole / 3600) + " h " + std::to_string(whole / 60 % 60) + " min";
}

double secondsBetween(Progress::Clock::time_point from, Progress::Clock::time_point to) {
  return std::chrono::duration<double>(to - from).count();
}

std::size_t columns(int fd) {
  winsize size{};
  if (ioctl(fd, TIOCGWINSZ, &size) == 0 && size.ws_col > 1) return size.ws_col;
  return 80;
}

}  // namespace

std::unique_ptr<Progress> Progress::on(Streams io, const char* name) {
  if (isatty(io.err) == 0) return nullptr;
  return std::make_unique<Progress>(io.err, name, isatty(io.out) != 0);
}

void Progress::reading(int fd, off_t size, bool typed) {
  const std::lock_guard lock(mutex_);
  if (typed && shown_) writeAll(fd_, kClear);
  shown_ = shown_ && !typed;
  typed_ = typed;
  input_ = fd;
  inputSize_ = size;
  inputStarted_ = Clock::now();
}

void Progress::linesDone(std::uint64_t count) {
  lines_.fetch_add(count, std::memory_order_relaxed);
  if (++sinceLook_ < reportsPerLook_) return;
  sinceLook_ = 0;
  const Clock::time_point now = Clock::now();
  if (now - lastLook_ < kLookEvery / 2 && reportsPerLook_ < kMostReportsPerLook)
    reportsPerLook_ *= 2;
  if (now - lastLook_ > kLookEvery * 2 && reportsPerLook_ > 1) reportsPerLook_ /= 2;
  lastLook_ = now;
  const ForeignArithmetic aside;
  const std::lock_guard lock(mutex_);
  drawIfDue(now);
}

void Progress::steps(void* progress, double done, double total) {
  if (std::fmod(done, kStepsPerLook) != 0) return;
  Progress& p = *static_cast<Progress*>(progress);
  const std::unique_lock lock(p.mutex_, std::try_to_lock);
  if (!lock.owns_lock()) return;
  // Told in the middle of a line: the line's fault flags stay its own.
  const ForeignArithmetic aside;
  const Clock::time_point now = Clock::now();
  if (done < p.stepsDone_ || now - p.stepsSeen_ > kStepsFresh) {
    p.stepsStarted_ = now;
    p.stepsFirst_ = done;
  }
  p.stepsDone_ = done;
  p.stepsTotal_ = total;
  p.stepsSeen_ = now;
  p.drawIfDue(now);
}

void Progress::say(int fd, const std::string& text) {
  const std::lock_guard lock(mutex_);
  if (shown_) writeAll(fd_, kClear);
  shown_ = false;
  writeAll(fd, text);
}

void Progress::clear() {
  const std::lock_guard lock(mutex_);
  if (shown_) writeAll(fd_, kClear);
  shown_ = false;
}

void Progress::drawIfDue(Clock::time_point now) {
  if (now < nextDraw_ || typed_) return;
  nextDraw_ = now + kRedraw;
  if (tcgetpgrp(fd_) != getpgrp()) return;  // a job in the background
  std::string line = text(now);
  const std::size_t room = columns(fd_) - 1;
  if (line.size() > room) line.resize(room);
  writeAll(fd_, "\r" + line + "\x1b[K");
  shown_ = true;
}

// "NAME: 120000 lines, 45% of the file, 3 s left, 50000 lines/s", or inside
// a long line "NAME: 12 lines, step 4096000 of 1000000000, 8 min 18 s
// left, 2000000 steps/s": cut to the terminal's width, the time left stays.
std::string Progress::text(Clock::time_point now) const {
  const double lines = static_cast<double>(lines_.load(std::memory_order_relaxed));
  std::string out = std::string(name_) + ": " +
                    fill(trCount("{1} line", "{1} lines", lines == 1 ? 1 : 2), {number(lines)});
  if (now - stepsSeen_ <= kStepsFresh && stepsTotal_ > 0) {
    out += ", " + fill(tr("step {1} of {2}"), {number(stepsDone_), number(stepsTotal_)});
    const double seconds = secondsBetween(stepsStarted_, stepsSeen_);
    if (seconds < kLeastForRate) return out;
    const double rate = (stepsDone_ - stepsFirst_) / seconds;
    return out + ", " + fill(tr("{1} left"), {duration((stepsTotal_ - stepsDone_) / rate)}) + ", " +
           fill(tr("{1} steps/s"), {number(rate)});
  }
  const off_t read = input_ >= 0 ? lseek(input_, 0, SEEK_CUR) : -1;
  const double share =
      read >= 0 && inputSize_ > 0
          ? std::min(1.0, static_cast<double>(read) / static_cast<double>(inputSize_))
          : -1;
  if (share >= 0) out += ", " + fill(tr("{1} of the file"), {number(std::floor(share * 100)) + "%"});
  if (share > 0)
    out += ", " + fill(tr("{1} left"), {duration(secondsBetween(inputStarted_, now) * (1 - share) / share)});
  return out + ", " + fill(tr("{1} lines/s"), {number(lines / secondsBetween(started_, now))});
}

}  // namespace batch
