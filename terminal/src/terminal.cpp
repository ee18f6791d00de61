// The real terminal back-end. Keys are read only when the program asks for
// one or draws during long work; the screen is drawn whenever the program is
// about to wait and otherwise at most about 60 times a second, at the moments
// FramePacer chooses.
#include "terminal/terminal.h"

#include <poll.h>
#include <pthread.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <thread>

#include "terminal_notice.h"
#include "terminfo.h"

namespace terminal {

using console::ProgramExit;
using console::Screen;
using console::kBreakCode;
using console::kSuspendCode;
using console::requestBreak;
using io::writeAll;
using numbers::Text;
using numbers::kExitNoInput;

namespace {

constexpr int kPollWaitMs = 50;  // a key poll with nothing waiting pauses up to this long
constexpr int kEscWaitMs = 40;   // an Esc with nothing after it this long is the Esc key

// Waits up to `timeoutMs` (-1: no limit) for input; false on timeout or an
// interrupting signal. The signals that ask for a redraw are let in only
// during the wait itself, and a redraw already asked for ends it at once, so
// that a wait without end never sleeps through one.
bool waitReadable(int fd, int timeoutMs) {
  pollfd p{fd, POLLIN, 0};
  if (timeoutMs == 0) return poll(&p, 1, 0) > 0;
  sigset_t before;
  pthread_sigmask(SIG_BLOCK, &TerminalMode::redrawSignals(), &before);
  bool ready = false;
  if (!TerminalMode::redrawAsked()) {
    const timespec limit{timeoutMs / 1000, (timeoutMs % 1000) * 1000000L};
    ready = ppoll(&p, 1, timeoutMs < 0 ? nullptr : &limit, &before) > 0;
  }
  pthread_sigmask(SIG_SETMASK, &before, nullptr);
  return ready;
}

// The same, waiting out the whole time through interrupting signals: the rest
// of a key's sequence may still come after a resize or a resume.
bool waitReadableThroughSignals(int fd, int timeoutMs) {
  using std::chrono::steady_clock;
  const auto end = steady_clock::now() + std::chrono::milliseconds(timeoutMs);
  for (;;) {
    pollfd p{fd, POLLIN, 0};
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(end - steady_clock::now());
    const int ready = poll(&p, 1, static_cast<int>(std::max<long long>(left.count(), 0)));
    if (ready > 0) return true;
    if (ready == 0 || errno != EINTR || left.count() <= 0) return false;
  }
}

// The terminal's default colours, then a blank terminal with the cursor home.
constexpr std::string_view kClear = "\x1b[0m\x1b[H\x1b[2J";

}  // namespace

TerminalBackend::TerminalBackend(int in, int out) : in_(in), out_(out), mode_(in, out) {
  terminalSize(out_, view_.rows, view_.cols);
  view_.backColourErase = erasesInBackground(std::getenv("TERM"));
  writeAll(out_, kClear);
}

Text TerminalBackend::takeKey(bool untilKey) {
  for (;;) {
    const Clock::time_point now = Clock::now();
    ringDueTones(now);
    if (startOverIfAsked()) draw(shown_, shownCursor_);
    if (keys_.empty()) readKeys(untilKey ? keyWaitMs(now) : pollWaitMs(now));
    if (!keys_.empty()) {
      Text key = std::move(keys_.front());
      keys_.pop_front();
      return key;
    }
    if (!untilKey) return {};
  }
}

void TerminalBackend::show(const Screen& screen, bool cursorVisible, bool now) {
  // One clock reading serves the tones and the pacing: during long work
  // this runs at every change of the screen.
  const Clock::time_point t = Clock::now();
  ringDueTones(t);
  const bool fresh = startOverIfAsked();
  if (!now && !fresh && !pacer_.atChange(t)) return;
  draw(screen, cursorVisible);
  // Keys typed during long work are taken now, so that the break key is
  // noticed before the program next waits.
  if (!now) readKeys(0);
}

void TerminalBackend::beforeClear(const Screen& screen, bool cursorVisible) {
  if (!pacer_.beforeClear(Clock::now())) return;
  draw(screen, cursorVisible);
  readKeys(0);
}

bool TerminalBackend::frameDue() {
  const Clock::time_point t = Clock::now();
  ringDueTones(t);
  const bool fresh = startOverIfAsked();
  return pacer_.claim(t) || fresh;
}

void TerminalBackend::frame(const Screen& screen, bool cursorVisible) {
  draw(screen, cursorVisible);
  readKeys(0);
}

void TerminalBackend::bell() {
  if (tones_.ask(Clock::now())) ring();
}

void TerminalBackend::finish(const Screen& screen, int) {
  ending_ = true;
  draw(screen, true);  // the last screen shows while the tone sounds
  // The tone that sounds is heard to its end; tones still waiting are dropped.
  ringDueTones(Clock::now());
  std::this_thread::sleep_until(tones_.end());
  mode_.release();  // colours, cursor and settings back as they were
}

// A wait for a key lasts until a key or a signal (a resize, a resume, the
// break key), or until the next waiting tone falls due: nothing else wakes a
// program that waits.
int TerminalBackend::keyWaitMs(Clock::time_point now) const {
  if (!tones_.waiting()) return -1;
  const auto left = std::chrono::ceil<std::chrono::milliseconds>(tones_.end() - now).count();
  return static_cast<int>(std::max<long long>(left, 0));
}

// A key, a signal (resize, resume, break) or a tone that falls due ends the
// pause early; otherwise a polling program wakes only 20 times a second.
int TerminalBackend::pollWaitMs(Clock::time_point now) const {
  if (!tones_.busy(now)) return kPollWaitMs;
  const auto left = std::chrono::ceil<std::chrono::milliseconds>(tones_.end() - now).count();
  return static_cast<int>(std::clamp<long long>(left, 0, kPollWaitMs));
}

void TerminalBackend::readKeys(int timeoutMs) {
  if (!waitReadable(in_, timeoutMs)) return;
  readAvailable();
  std::vector<Text> decoded;
  while (decoder_.pending()) {
    if (waitReadableThroughSignals(in_, kEscWaitMs)) {
      readAvailable();
    } else {
      decoder_.flush(decoded);
    }
  }
  queueKeys(decoded);
}

void TerminalBackend::readAvailable() {
  char bytes[256];
  const ssize_t n = read(in_, bytes, sizeof bytes);
  if (n == 0 || (n < 0 && errno != EINTR && errno != EAGAIN)) throw ProgramExit{kExitNoInput};
  if (n < 0) return;
  std::vector<Text> decoded;
  decoder_.feed(std::string_view(bytes, static_cast<std::size_t>(n)), decoded);
  queueKeys(decoded);
}

void TerminalBackend::queueKeys(const std::vector<Text>& decoded) {
  for (const Text& key : decoded) {
    if (key == Text(1, kBreakCode)) {
      requestBreak();
    } else if (key == Text(1, kSuspendCode)) {
      mode_.suspend();
    } else {
      keys_.push_back(key);
    }
  }
}

// While the terminal is too small for the screen it shows a notice instead;
// the program goes on underneath. Its last screen is drawn as far as it fits.
void TerminalBackend::draw(const Screen& screen, bool cursorVisible) {
  if (fitsScreen(view_.rows, view_.cols) || ending_) {
    if (noticeShown_) startOver();
    noticeShown_ = false;
    writeAll(out_, renderFrame(screen, cursorVisible, view_));
    const Place place = cursorPlace(screen, view_);
    mode_.setExitCursor(place.row, place.col);
  } else if (!noticeShown_) {
    writeAll(out_, sizeNotice(view_.rows, view_.cols));
    noticeShown_ = true;
    mode_.setExitCursor(view_.rows, 1);
  }
  if (&screen != &shown_) shown_ = screen;
  shownCursor_ = cursorVisible;
  pacer_.drawn(Clock::now());
}

bool TerminalBackend::startOverIfAsked() {
  if (!TerminalMode::takeRedraw()) return false;
  startOver();  // after a resize or a stop the terminal's content is unknown
  noticeShown_ = false;
  return true;
}

void TerminalBackend::startOver() {
  writeAll(out_, kClear);
  terminalSize(out_, view_.rows, view_.cols);
  view_.forget();
}

void TerminalBackend::ringDueTones(Clock::time_point now) {
  while (tones_.startDue(now)) ring();
}

void TerminalBackend::ring() { writeAll(out_, "\a"); }

}  // namespace terminal
