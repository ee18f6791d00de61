// Line input: the prompt, the line editor that reads one entry key by key,
// and the item the entry gives.
#include <cmath>
#include <vector>

#include "screen/console.h"
#include "numbers/items.h"
#include "screen/keys.h"
#include "state.h"

namespace console {

using numbers::Location;
using numbers::Text;
using numbers::checkFaults;
using numbers::kSingleOverflow;
using numbers::numberItem;
using numbers::textItem;

namespace {

using detail::state;

constexpr std::size_t kMaxEntry = 255;
constexpr char kEnter = 13;
constexpr char kBackspace = 8;
constexpr char kEsc = 27;

bool isErase(const Text& key) {
  return key == Text(1, kBackspace) || key == Text{'\0', scan::kLeft};
}

// Where the echo of one typed code went: the print position before it and,
// for a drawn code, its cell. A code that acts may have moved the position
// by any amount (Tab) or not at all (the bell), so erasing puts back the
// position kept, not one column. Each place comes with the screen's scroll
// count at that time, since scrolling moves rows 1-24 up.
struct Echo {
  Screen::Position before;
  long scrollsBefore = 0;
  bool drawn = false;
  int row = 0, col = 0;
  long scrollsAfter = 0;
};

// The codes of the entry and the echo of each.
struct Entry {
  Text codes;
  std::vector<Echo> echoes;
};

// Row `row` as it stands after `scrolled` more scrolls; row 25 never
// scrolls. 0 when it has left the top of the screen.
int shifted(int row, long scrolled) {
  if (row > Screen::kScrollRows) return row;
  return row - scrolled >= 1 ? static_cast<int>(row - scrolled) : 0;
}

// The cell of a code just drawn, from the position it left: one column on,
// the start of the next row when it filled a row, or its own cell with the
// advance postponed.
void drawnCell(const Screen::Position& after, Echo& echo) {
  echo.row = after.row;
  echo.col = after.col;
  if (after.pending) return;
  if (after.col > 1) {
    --echo.col;
  } else {
    --echo.row;
    echo.col = Screen::kCols;
  }
}

void type(Entry& entry, char code) {
  Screen& screen = state().screen;
  Echo echo{screen.position(), screen.scrolls()};
  detail::writeText(Text(1, code));
  echo.drawn = !Screen::acts(static_cast<std::uint8_t>(code));
  echo.scrollsAfter = screen.scrolls();
  drawnCell(screen.position(), echo);
  entry.codes.push_back(code);
  entry.echoes.push_back(echo);
}

// Removes the last code of the entry, blanks the cell it was drawn in and
// puts the print position back where it was before the code was typed.
void eraseLast(Entry& entry) {
  const Echo echo = entry.echoes.back();
  entry.codes.pop_back();
  entry.echoes.pop_back();
  Screen& screen = state().screen;
  const long now = screen.scrolls();
  if (const int row = shifted(echo.row, now - echo.scrollsAfter); echo.drawn && row > 0) {
    screen.locate(row, echo.col);
    screen.put(' ');
  }
  Screen::Position before = echo.before;
  before.row = shifted(before.row, now - echo.scrollsBefore);
  screen.moveTo(before.row > 0 ? before : Screen::Position{});
  detail::changed();
}

// Applies one key to the entry; false when the key ends it.
bool edit(Entry& entry, const Text& key) {
  if (key == Text(1, kEnter)) return false;
  if (isErase(key)) {
    if (!entry.codes.empty()) eraseLast(entry);
  } else if (key == Text(1, kEsc)) {
    while (!entry.codes.empty()) eraseLast(entry);
  } else if (key == kNoGlyphKey) {
    // A character the screen cannot show is not typed: the bell says so.
    if (Backend* backend = state().backend) backend->bell();
  } else if (entry.codes.size() < kMaxEntry) {
    // A key without a character code is entered as code 0.
    type(entry, key.size() == 1 ? key[0] : '\0');
  }
  return true;
}

Text readEntry() {
  detail::ConsoleState& s = state();
  Entry entry;
  s.cursorVisible = true;
  do {
    detail::showNow();
  } while (s.backend != nullptr && edit(entry, s.backend->waitKey()));
  s.cursorVisible = false;
  return entry.codes;
}

// Shows the prompt, reads the entry and moves to the row below it.
Text readLine(const Text& prompt, bool questionMark, Location where) {
  checkFaults(where);
  detail::writeText(prompt);
  if (questionMark) detail::writeText("? ");
  const Text entry = readEntry();
  state().screen.newLine();
  detail::changed();
  return entry;
}

// Asks until the number typed has a magnitude below `limit`; a larger one
// cannot be meant, so the prompt comes again on the next row.
double inputBelow(double limit, const Text& prompt, bool questionMark, Location where) {
  for (;;) {
    const double value = numberItem(readLine(prompt, questionMark, where));
    if (std::fabs(value) < limit) return value;
  }
}

}  // namespace

double inputNumber(const Text& prompt, bool questionMark, Location where) {
  return inputBelow(HUGE_VAL, prompt, questionMark, where);
}

float inputSingle(const Text& prompt, bool questionMark, Location where) {
  return static_cast<float>(inputBelow(kSingleOverflow, prompt, questionMark, where));
}

Text inputText(const Text& prompt, bool questionMark, Location where) {
  return textItem(readLine(prompt, questionMark, where));
}

}  // namespace console
