// Frames during long work: when the terminal is drawn, and the notice of a
// coming clear that the console gives the back-end.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "terminal/terminal_frames.h"
#include "screen/backend.h"
#include "screen/console.h"

namespace console {

using console::Backend;
using console::Screen;
using console::clearScreen;
using console::frameDue;
using console::printText;
using console::requestBreak;
using console::runFlow;
using numbers::Text;

namespace {

using namespace std::chrono_literals;
using terminal::FramePacer;
using Time = FramePacer::Clock::time_point;

const Time kStart = Time{} + 1h;

// A program that clears its screen and prints `prints` lines every `step`,
// for `length`: the times of the frames drawn and whether any caught the
// screen anywhere but just before a clear.
struct Frames {
  std::vector<Time> times;
  bool halfDrawn = false;
};

Frames clearAndReprint(FramePacer::Clock::duration step, int prints,
                       FramePacer::Clock::duration length) {
  FramePacer pacer;
  Frames frames;
  for (Time t = kStart; t < kStart + length; t += step) {
    if (pacer.beforeClear(t)) {
      pacer.drawn(t);
      frames.times.push_back(t);
    }
    for (int i = 1; i <= prints; ++i) {
      const Time at = t + i * step / (prints + 1);
      if (pacer.atChange(at)) {
        pacer.drawn(at);
        frames.times.push_back(at);
        frames.halfDrawn = true;
      }
    }
  }
  return frames;
}

void expectPaced(const std::vector<Time>& times) {
  for (std::size_t i = 1; i < times.size(); ++i)
    EXPECT_GE(times[i] - times[i - 1], FramePacer::kGap) << "frame " << i;
}

TEST(FramePacer, ScreensClearedAndReprintedAreDrawnOnlyWhole) {
  for (auto step : {std::chrono::nanoseconds(100us), std::chrono::nanoseconds(5ms),
                    std::chrono::nanoseconds(40ms)}) {
    SCOPED_TRACE(step.count());
    const Frames frames = clearAndReprint(step, 3, 1s);
    EXPECT_FALSE(frames.halfDrawn);
    expectPaced(frames.times);
    // About 60 a second while the steps are short, one a step when they are long.
    EXPECT_GE(frames.times.size(), 24u);
  }
}

TEST(FramePacer, ProgramThatNeverClearsIsDrawnAtChanges) {
  FramePacer pacer;
  std::vector<Time> times;
  for (Time t = kStart; t < kStart + 100ms; t += 1ms) {
    if (!pacer.atChange(t)) continue;
    pacer.drawn(t);
    times.push_back(t);
  }
  expectPaced(times);
  EXPECT_EQ(times.size(), 7u);  // 0, 16, ... 96 ms
}

TEST(FramePacer, ChangesAreDrawnAgainSomeFramesAfterTheLastClear) {
  FramePacer pacer;
  pacer.beforeClear(kStart);
  pacer.drawn(kStart);
  EXPECT_FALSE(pacer.atChange(kStart + FramePacer::kClearWindow - 1ms));
  EXPECT_TRUE(pacer.atChange(kStart + FramePacer::kClearWindow));
}

TEST(FramePacer, AFrameDrawnWhileWaitingCounts) {
  FramePacer pacer;
  pacer.drawn(kStart);
  EXPECT_FALSE(pacer.atChange(kStart + 10ms));
  EXPECT_FALSE(pacer.beforeClear(kStart + 10ms));
  EXPECT_TRUE(pacer.beforeClear(kStart + FramePacer::kGap));
}

// Long work that builds its screen only for a frame: a claimed frame makes the
// changes and the clear while it is built draw nothing until the next gap.
TEST(FramePacer, AClaimedFrameHoldsOffTheChangesThatBuildIt) {
  FramePacer pacer;
  EXPECT_TRUE(pacer.claim(kStart));
  EXPECT_FALSE(pacer.beforeClear(kStart + 1us));
  EXPECT_FALSE(pacer.atChange(kStart + 2us));
  EXPECT_FALSE(pacer.claim(kStart + 10ms));
  EXPECT_TRUE(pacer.claim(kStart + FramePacer::kGap));
}

// Records row 1 of each screen that the console announces as about to be cleared.
class ClearWatcher : public Backend {
 public:
  Text pollKey() override { return {}; }
  Text waitKey() override { return "\r"; }
  void show(const Screen&, bool, bool) override {}
  void bell() override {}
  void finish(const Screen&, int) override {}
  void beforeClear(const Screen& screen, bool) override { rows.push_back(screen.rowText(1)); }
  std::vector<std::string> rows;
};

TEST(FramePacer, ConsoleAnnouncesEachClearWithTheScreenBeforeIt) {
  ClearWatcher watcher;
  runFlow([] {
    printText("one");
    clearScreen();
    printText("two");
    clearScreen();
  }, watcher);
  EXPECT_EQ(watcher.rows, (std::vector<std::string>{"one", "two"}));
}

// Frames asked for by long work: on a back-end that shows only the last screen
// never, once the break key is pressed always (the next print ends the program).
TEST(FramePacer, FrameDueOnlyWhenTheBackendWantsOneOrOnTheBreakKey) {
  ClearWatcher watcher;
  static bool due[2];
  runFlow([] {
    due[0] = frameDue();
    requestBreak();
    due[1] = frameDue();
  }, watcher);
  EXPECT_FALSE(due[0]);
  EXPECT_TRUE(due[1]);
}

}  // namespace
}  // namespace console
