// Line input: the prompt, the line editor that reads one entry key by key,
// and the item the entry gives.
#include <cmath>

#include "console/console.h"
#include "console/keys.h"
#include "console/lineinput.h"
#include "state.h"

namespace console {
namespace {

using detail::state;

constexpr std::size_t kMaxEntry = 255;
constexpr char kEnter = 13;
constexpr char kBackspace = 8;
constexpr char kEsc = 27;
constexpr char kCursorLeft = 29;

bool isErase(const Text& key) {
  return key == Text(1, kBackspace) || key == Text{'\0', scan::kLeft};
}

// Removes the last character of the entry and its echo: cursor left, a
// blank over the character, cursor left again. Right after the last column
// of row 24 or 25 the character is under the print position, its advance
// still postponed: it is blanked where it stands and the position stays,
// so that erasing it scrolls nothing, as typing it did not.
void eraseLast(Text& entry) {
  entry.pop_back();
  Screen& screen = state().screen;
  if (!screen.advancePending()) {
    detail::writeText(Text{kCursorLeft, ' ', kCursorLeft});
    return;
  }
  const int row = screen.row(), col = screen.col();
  screen.locate(row, col);
  screen.put(' ');
  screen.locate(row, col);
  detail::changed();
}

// Applies one key to the entry; false when the key ends it.
bool edit(Text& entry, const Text& key) {
  if (key == Text(1, kEnter)) return false;
  if (isErase(key)) {
    if (!entry.empty()) eraseLast(entry);
  } else if (key == Text(1, kEsc)) {
    while (!entry.empty()) eraseLast(entry);
  } else if (entry.size() < kMaxEntry) {
    // A key without a character code is entered as code 0.
    const char code = key.size() == 1 ? key[0] : '\0';
    entry.push_back(code);
    detail::writeText(Text(1, code));
  }
  return true;
}

Text readEntry() {
  detail::ConsoleState& s = state();
  Text entry;
  s.cursorVisible = true;
  do {
    detail::showNow();
  } while (s.backend != nullptr && edit(entry, s.backend->waitKey()));
  s.cursorVisible = false;
  return entry;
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

// The least magnitude that rounds to an infinity in single precision: halfway
// between the largest single and 2^128.
constexpr double kSingleOverflow = 0x1.ffffffp127;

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
