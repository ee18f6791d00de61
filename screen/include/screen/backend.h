// What the console operations need from the outside world: keys, a display
// of the screen model and a bell. Two back-ends exist: the real terminal and
// an in-memory one with a scripted key queue (tests and use from a script).
#pragma once

#include <functional>

#include "numbers/exit_status.h"
#include "screen/screen.h"
#include "numbers/text.h"

namespace console {

// Thrown to end a program's flow; the runner turns it into the exit status.
struct ProgramExit {
  int status;
};

class Backend {
 public:
  virtual ~Backend() = default;

  // The next key if one is waiting, else the empty text; may pause briefly so
  // that a program polling in a loop does not spin. The break key is not a
  // key: the back-end calls requestBreak() instead.
  // Throws ProgramExit{kExitNoInput} when scripted keys have run out.
  virtual numbers::Text pollKey() = 0;

  // Waits for the next key (line input). Same rules as pollKey.
  virtual numbers::Text waitKey() = 0;

  // pollKey for a program that polls until a key comes (a key menu): it may
  // wait as long as it takes for the key instead of pausing briefly, so that
  // nothing wakes the program while nothing happens. Same rules as pollKey.
  virtual numbers::Text pollKeyWaiting() { return pollKey(); }

  // The screen model changed; `cursorVisible` tells whether the cursor shows
  // (at the print position). With `now` false the back-end may postpone the
  // update (long work: at most about 60 updates a second); with `now` true
  // the display must be brought up to date (the program is about to wait).
  virtual void show(const Screen& screen, bool cursorVisible, bool now) = 0;

  // The program is about to clear the screen, so `screen` is complete as it
  // stands: the moment for an update postponed during long work.
  virtual void beforeClear(const Screen& screen, bool cursorVisible) {
    static_cast<void>(screen);
    static_cast<void>(cursorVisible);
  }

  // Long work asks whether to build a screen for the display now (see
  // console::frameDue); a true answer is followed by frame() once the screen
  // is complete, and the changes in between need not be drawn.
  virtual bool frameDue() { return false; }
  // Draws `screen` during long work and takes the keys typed meanwhile.
  virtual void frame(const Screen& screen, bool cursorVisible) {
    show(screen, cursorVisible, true);
  }

  // Starts a bell tone; tones that are asked for while one sounds follow it.
  virtual void bell() = 0;

  // The program ends with `screen` as its last screen: wait for the sounding
  // tone, show the screen, the cursor at the print position, and give back
  // the terminal.
  virtual void finish(const Screen& screen, int status) = 0;
};

// Sets the break flag; async-signal-safe.
void requestBreak() noexcept;

// Runs a program's flow on `backend` from a fresh start (screen blank in
// light grey on black, cursor hidden, no fault, break flag clear) and returns
// its exit status. Nothing but the back-end is touched.
using Flow = std::function<void()>;
int runFlow(const Flow& flow, Backend& backend);

}  // namespace console
