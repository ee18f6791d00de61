// The terminal renderer over pairs of screens, and the queue of bell tones.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>
#include <string>

#include "terminal/terminal_render.h"
#include "terminal/terminal_tones.h"
#include "harness/testing_terminal.h"
#include "numbers/text.h"

namespace terminal {

using console::Attr;
using console::Screen;
using numbers::Text;

namespace {

using namespace numbers::literals;

void print(Screen& screen, int row, int col, const Text& text, Attr attr = {}) {
  screen.setColors(attr);
  screen.locate(row, col);
  for (char c : text) screen.put(static_cast<std::uint8_t>(c), false);
}

// A view that already shows `screen`, with the cursor hidden.
TerminalView synced(const Screen& screen, int rows = 25, int cols = 80) {
  TerminalView view;
  view.rows = rows;
  view.cols = cols;
  renderFrame(screen, false, view);
  return view;
}

TEST(Sgr, PcColoursBecomeTerminalColours) {
  const struct {
    Attr attr;
    const char* bytes;
  } cases[] = {
      {{7, 0, false}, "\x1b[0;37;40m"},  {{15, 1, false}, "\x1b[0;97;44m"},
      {{14, 4, true}, "\x1b[0;93;41;5m"}, {{6, 6, false}, "\x1b[0;33;43m"},
      {{1, 3, false}, "\x1b[0;34;46m"},  {{8, 2, false}, "\x1b[0;90;42m"},
      {{12, 5, false}, "\x1b[0;91;45m"}, {{0, 7, false}, "\x1b[0;30;47m"},
  };
  for (const auto& c : cases) EXPECT_EQ(sgr(c.attr), c.bytes) << int(c.attr.fg) << "/" << int(c.attr.bg);
}

TEST(RenderFrame, SendsOnlyWhatChanged) {
  const Attr white{15, 1, false};
  const struct {
    const char* what;
    std::function<void(Screen&)> change;
    bool cursorVisible;
    std::string bytes;
  } cases[] = {
      {"nothing", [](Screen&) {}, false, ""},
      {"one cell", [](Screen& s) { print(s, 3, 5, "A"); }, false, "\x1b[3;5HA"},
      {"a run needs one move", [](Screen& s) { print(s, 3, 5, "AB"); }, false, "\x1b[3;5HAB"},
      {"a short gap is written again", [](Screen& s) { print(s, 3, 5, "A B"); }, false,
       "\x1b[3;5HA B"},
      {"a long gap is jumped",
       [](Screen& s) {
         print(s, 3, 5, "A");
         print(s, 3, 20, "B");
       },
       false, "\x1b[3;5HA\x1b[20GB"},
      {"colours sent once for a run", [&](Screen& s) { print(s, 1, 1, "ab", white); }, false,
       "\x1b[H\x1b[97;44mab"},
      {"colours back for the next cell",
       [&](Screen& s) {
         print(s, 1, 1, "a", white);
         print(s, 1, 2, "b");
       },
       false, "\x1b[H\x1b[97;44ma\x1b[37;40mb"},
      {"a blank needs only its background",
       [&](Screen& s) {
         print(s, 1, 1, "a", white);
         print(s, 1, 2, " ", Attr{14, 1, false});
       },
       false, "\x1b[H\x1b[97;44ma "},
      {"blanks to the end of the row are erased",
       [&](Screen& s) {
         print(s, 4, 1, "x");
         print(s, 4, 2, std::string(79, ' '), white);
       },
       false, "\x1b[4Hx\x1b[44m\x1b[K"},  // the foreground does not show
      {"a long run of blanks is erased",
       [&](Screen& s) { print(s, 4, 11, std::string(20, ' '), white); }, false,
       "\x1b[4;11H\x1b[44m\x1b[20X"},
      {"the cursor is placed again after column 80",
       [](Screen& s) {
         print(s, 1, 80, "A");
         print(s, 2, 1, "B");
       },
       false, "\x1b[1;80HA\r\nB"},
      {"glyphs in UTF-8", [](Screen& s) { print(s, 2, 1, "╔═°"_cp); }, false,
       "\x1b[2H╔═°"},
      {"control-code glyphs", [](Screen& s) { print(s, 2, 1, std::string("\x01\x7f", 2)); }, false,
       "\x1b[2H☺⌂"},
      {"visible cursor at the print position",
       [](Screen& s) {
         print(s, 5, 1, "ab");
       },
       true, "\x1b[5Hab\x1b[?25h"},
      {"visible cursor elsewhere", [](Screen& s) { s.locate(10, 20); }, true,
       "\x1b[10;20H\x1b[?25h"},
  };
  for (const auto& c : cases) {
    Screen before;
    TerminalView view = synced(before);
    Screen after = before;
    c.change(after);
    EXPECT_EQ(renderFrame(after, c.cursorVisible, view), c.bytes) << c.what;
    EXPECT_EQ(renderFrame(after, c.cursorVisible, view), "") << c.what << ": sent twice";
  }
}

TEST(RenderFrame, FirstFrameErasesTheTerminalThenDrawsWhatIsNotBlank) {
  Screen screen;
  screen.setColors(Attr{15, 1, false});
  screen.clear();
  print(screen, 25, 80, "Z", Attr{15, 1, false});
  TerminalView view;
  EXPECT_EQ(renderFrame(screen, false, view), "\x1b[?25l\x1b[0;97;44m\x1b[2J\x1b[25;80HZ");
}

TEST(RenderFrame, HidesTheCursorBeforeDrawing) {
  Screen screen;
  TerminalView view = synced(screen);
  screen.locate(10, 10);
  renderFrame(screen, true, view);
  print(screen, 1, 1, "x");
  EXPECT_EQ(renderFrame(screen, false, view), "\x1b[?25l\x1b[Hx");
}

TEST(RenderFrame, SmallTerminalShowsWhatFitsAndTheRestLater) {
  Screen screen;
  print(screen, 3, 40, "AB");  // B falls beyond a 40-column terminal
  print(screen, 22, 1, "C");   // beyond 20 rows
  TerminalView view = synced(Screen{}, 20, 40);
  EXPECT_EQ(renderFrame(screen, false, view), "\x1b[3;40HA");
  screen.locate(22, 41);
  EXPECT_EQ(renderFrame(screen, true, view), "\x1b[20;40H\x1b[?25h");

  view.rows = 25;
  view.cols = 80;
  view.forget();
  const std::string bytes = renderFrame(screen, true, view);
  EXPECT_NE(bytes.find("AB"), std::string::npos);
  EXPECT_NE(bytes.find("\x1b[22HC"), std::string::npos);
}

// One random change: a text of glyphs and blanks somewhere, a long run of
// blanks, a clear in new colours, or a scroll.
void changeAtRandom(Screen& screen, std::mt19937& random) {
  auto pick = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
  const Attr attr{static_cast<std::uint8_t>(pick(16)), static_cast<std::uint8_t>(pick(8)),
                  pick(8) == 0};
  const int kind = pick(10);
  if (kind == 0) {
    screen.setColors(attr);
    screen.clear();
    return;
  }
  if (kind == 1) {
    screen.locate(24, 1);
    screen.newLine();
    return;
  }
  Text text;
  const std::string glyphs = " ab=.0" + "═║°"_cp;
  const int length = kind == 2 ? 30 + pick(50) : 1 + pick(12);
  for (int i = 0; i < length; ++i) text += kind == 2 ? ' ' : glyphs[pick(static_cast<int>(glyphs.size()))];
  print(screen, 1 + pick(25), 1 + pick(80), text.substr(0, 80), attr);
}

// Whatever the renderer chooses to send, the terminal shows every frame's
// screen, and its cursor where the program's is; on terminals that erase in
// the background in force and on those that erase in the default one.
TEST(RenderFrame, EveryFrameShowsItsScreen) {
  for (const bool backColourErase : {true, false}) {
    std::mt19937 random(2024);
    Screen screen;
    TerminalView view;
    view.backColourErase = backColourErase;
    harness::TerminalModel terminal(backColourErase);
    terminal.feed("\x1b[0m\x1b[H\x1b[2J");  // as the back-end starts
    for (int frame = 0; frame < 3000; ++frame) {
      for (int k = random() % 4; k >= 0; --k) changeAtRandom(screen, random);
      const bool cursorVisible = random() % 3 == 0;
      terminal.feed(renderFrame(screen, cursorVisible, view));
      ASSERT_TRUE(terminal.shows(screen)) << "frame " << frame << ", erase " << backColourErase;
      ASSERT_EQ(terminal.cursorShown(), cursorVisible) << "frame " << frame;
    }
    EXPECT_EQ(terminal.unknownSequences(), 0);
  }
}

// Without back colour erase, blanks of any background but black are written,
// and black ones are still erased; a forgotten view keeps knowing it.
TEST(RenderFrame, TerminalWithoutBackColourEraseGetsColouredBlanksWritten) {
  const struct {
    Attr colours;
    bool erases;
  } cases[] = {{{15, 1, false}, false}, {{15, 6, false}, false}, {{7, 0, false}, true}};
  for (const auto& c : cases) {
    Screen screen;
    screen.setColors(c.colours);
    screen.clear();
    print(screen, 10, 5, "Gradi", c.colours);
    print(screen, 12, 1, "x", c.colours);  // then a run of 79 blanks up to the row's end
    TerminalView view;
    view.backColourErase = false;
    view.forget();
    const std::string bytes = renderFrame(screen, false, view);
    const bool erased = bytes.find_first_of("JKX") != std::string::npos;
    EXPECT_EQ(erased, c.erases) << int(c.colours.bg);
    if (!c.erases) {
      EXPECT_GE(std::count(bytes.begin(), bytes.end(), ' '), 25 * 80 - 6);
    }
    harness::TerminalModel terminal(false);
    terminal.feed(bytes);
    EXPECT_TRUE(terminal.shows(screen)) << int(c.colours.bg);
  }
}

TEST(CursorPlace, PostponedAdvanceStaysOnColumn80) {
  Screen screen;
  screen.locate(24, 1);
  for (int i = 0; i < 80; ++i) screen.put('x', i == 79);
  ASSERT_TRUE(screen.advancePending());
  const Place place = cursorPlace(screen, TerminalView{});
  EXPECT_EQ(place.row, 24);
  EXPECT_EQ(place.col, 80);
}

TEST(ToneQueue, TonesFollowEachOther) {
  using namespace std::chrono;
  const ToneQueue::Clock::time_point t0{seconds(100)};
  const auto length = ToneQueue::kLength;
  EXPECT_NEAR(duration<double>(length).count(), 0.2472, 0.0001);

  ToneQueue tones;
  EXPECT_TRUE(tones.ask(t0));                       // rings at once
  EXPECT_FALSE(tones.ask(t0 + milliseconds(10)));   // waits its turn
  EXPECT_FALSE(tones.ask(t0 + milliseconds(20)));
  EXPECT_FALSE(tones.startDue(t0 + length - milliseconds(1)));
  EXPECT_TRUE(tones.startDue(t0 + length));
  EXPECT_FALSE(tones.startDue(t0 + length));        // the third waits for the second
  EXPECT_TRUE(tones.startDue(t0 + 2 * length));
  EXPECT_TRUE(tones.busy(t0 + 3 * length - milliseconds(1)));
  EXPECT_FALSE(tones.busy(t0 + 3 * length));
  EXPECT_TRUE(tones.ask(t0 + 3 * length));
}

}  // namespace
}  // namespace terminal
