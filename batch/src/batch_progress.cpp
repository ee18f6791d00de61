#include "batch_progress.h"

#include <sys/ioctl.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>

#include "io/write_all.h"

namespace console::batch {
namespace {

constexpr auto kRedraw = std::chrono::milliseconds(250);
// The clock is looked at once in this many lines, and a line's steps are
// looked at once in this many: either costs the run nothing to speak of.
constexpr std::uint64_t kLinesPerLook = 256;
constexpr double kStepsPerLook = 4096;
// Steps reported within this long ago mean that a long line is being computed.
constexpr auto kStepsFresh = std::chrono::seconds(1);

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
  if (isatty(io.err) == 0 || isatty(io.out) != 0) return nullptr;
  return std::make_unique<Progress>(io.err, name);
}

void Progress::reading(int fd, off_t size) {
  const std::lock_guard lock(mutex_);
  input_ = fd;
  inputSize_ = size;
  inputStarted_ = Clock::now();
}

void Progress::linesDone(std::uint64_t count) {
  lines_.fetch_add(count, std::memory_order_relaxed);
  sinceLook_ += count;
  if (sinceLook_ < kLinesPerLook) return;
  sinceLook_ = 0;
  const Clock::time_point now = Clock::now();
  const std::lock_guard lock(mutex_);
  drawIfDue(now);
}

void Progress::steps(void* progress, double done, double total) {
  if (std::fmod(done, kStepsPerLook) != 0) return;
  Progress& p = *static_cast<Progress*>(progress);
  const std::unique_lock lock(p.mutex_, std::try_to_lock);
  if (!lock.owns_lock()) return;
  const Clock::time_point now = Clock::now();
  if (done < p.stepsDone_ || now - p.stepsSeen_ > kStepsFresh) p.stepsStarted_ = now;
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
  if (now < nextDraw_) return;
  nextDraw_ = now + kRedraw;
  std::string line = text(now);
  const std::size_t room = columns(fd_) - 1;
  if (line.size() > room) line.resize(room);
  writeAll(fd_, "\r" + line + "\x1b[K");
  shown_ = true;
}

// "NAME: 120000 lines, 45% of the file, 50000 lines/s, 3 s left", or inside
// a long line "..., line 13: step 4096000 of 1000000000, 2000000 steps/s,
// 8 min 18 s left".
std::string Progress::text(Clock::time_point now) const {
  const double lines = static_cast<double>(lines_.load(std::memory_order_relaxed));
  const double elapsed = secondsBetween(started_, now);
  std::string out = std::string(name_) + ": " + number(lines) + (lines == 1 ? " line" : " lines");
  if (now - stepsSeen_ <= kStepsFresh && stepsTotal_ > 0) {
    const double rate = stepsDone_ / std::max(secondsBetween(stepsStarted_, now), 1e-3);
    return out + ", line " + number(lines + 1) + ": step " + number(stepsDone_) + " of " +
           number(stepsTotal_) + ", " + number(rate) + " steps/s, " +
           duration((stepsTotal_ - stepsDone_) / rate) + " left";
  }
  const off_t read = input_ >= 0 ? lseek(input_, 0, SEEK_CUR) : -1;
  const double share = read >= 0 && inputSize_ > 0
                           ? std::min(1.0, static_cast<double>(read) / inputSize_)
                           : -1;
  if (share >= 0) out += ", " + number(std::floor(share * 100)) + "% of the file";
  out += ", " + number(lines / std::max(elapsed, 1e-3)) + " lines/s";
  if (share > 0) {
    const double inFile = secondsBetween(inputStarted_, now);
    out += ", " + duration(inFile * (1 - share) / share) + " left";
  }
  return out;
}

}  // namespace console::batch
