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

namespace console::terminal {

class TerminalBackend final : public Backend {
 public:
  // Takes the terminal (raw mode, signal handlers) and clears it.
  TerminalBackend(int in, int out);

  Text pollKey() override { return takeKey(false); }
  Text waitKey() override { return takeKey(true); }
  Text pollKeyWaiting() override { return takeKey(true); }
  void show(const Screen& screen, bool cursorVisible, bool now) override;
  void beforeClear(const Screen& screen, bool cursorVisible) override;
  bool frameDue() override;
  void frame(const Screen& screen, bool cursorVisible) override;
  void bell() override;
  void finish(const Screen& screen, int status) override;

 private:
  using Clock = std::chrono::steady_clock;

  // The next key; `untilKey`: waiting for it as long as it takes, else at
  // most a short pause (the empty text when none came).
  Text takeKey(bool untilKey);
  void readKeys(int timeoutMs);  // -1: until input or a signal
  int pollWaitMs(Clock::time_point now) const;  // how long a key poll may pause
  int keyWaitMs(Clock::time_point now) const;   // how long a wait for a key may last
  void readAvailable();
  void queueKeys(const std::vector<Text>& decoded);
  void draw(const Screen& screen, bool cursorVisible);
  bool startOverIfAsked();
  void startOver();  // a blank terminal of its present size, nothing known on it
  void ringDueTones(Clock::time_point now);
  void ring();

  int in_, out_;
  TerminalMode mode_;
  KeyDecoder decoder_;
  std::deque<Text> keys_;
  TerminalView view_;
  Screen shown_;  // the last screen drawn, for a redraw while waiting
  bool shownCursor_ = false;
  bool noticeShown_ = false;  // the terminal shows the notice that it is too small
  bool ending_ = false;       // finish() draws the last screen, whatever the size
  FramePacer pacer_;
  ToneQueue tones_;
};

}  // namespace console::terminal
