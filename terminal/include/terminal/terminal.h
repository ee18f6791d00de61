// The real terminal back-end: the screen model drawn on the terminal of
// standard output, keys read from the terminal of standard input.
#pragma once

#include <chrono>
#include <deque>
#include <vector>

#include "screen/backend.h"
#include "screen/keys.h"
#include "terminal/terminal_frames.h"
#include "terminal/terminal_mode.h"
#include "terminal/terminal_render.h"
#include "terminal/terminal_tones.h"

namespace terminal {

class TerminalBackend final : public console::Backend {
 public:
  // Takes the terminal (raw mode, signal handlers) and clears it.
  TerminalBackend(int in, int out);

  numbers::Text pollKey() override { return takeKey(false); }
  numbers::Text waitKey() override { return takeKey(true); }
  numbers::Text pollKeyWaiting() override { return takeKey(true); }
  void show(const console::Screen& screen, bool cursorVisible, bool now) override;
  void beforeClear(const console::Screen& screen, bool cursorVisible) override;
  bool frameDue() override;
  void frame(const console::Screen& screen, bool cursorVisible) override;
  void bell() override;
  void finish(const console::Screen& screen, int status) override;

 private:
  using Clock = std::chrono::steady_clock;

  // The next key; `untilKey`: waiting for it as long as it takes, else at
  // most a short pause (the empty text when none came).
  numbers::Text takeKey(bool untilKey);
  void readKeys(int timeoutMs);  // -1: until input or a signal
  int pollWaitMs(Clock::time_point now) const;  // how long a key poll may pause
  int keyWaitMs(Clock::time_point now) const;   // how long a wait for a key may last
  void readAvailable();
  void queueKeys(const std::vector<numbers::Text>& decoded);
  void draw(const console::Screen& screen, bool cursorVisible);
  bool startOverIfAsked();
  void startOver();  // a blank terminal of its present size, nothing known on it
  void ringDueTones(Clock::time_point now);
  void ring();

  int in_, out_;
  TerminalMode mode_;
  console::KeyDecoder decoder_;
  std::deque<numbers::Text> keys_;
  TerminalView view_;
  console::Screen shown_;  // the last screen drawn, for a redraw while waiting
  bool shownCursor_ = false;
  bool noticeShown_ = false;  // the terminal shows the notice that it is too small
  bool ending_ = false;       // finish() draws the last screen, whatever the size
  FramePacer pacer_;
  ToneQueue tones_;
};

}  // namespace terminal
