// The screen, colour, print, key and bell operations of the programs.
#include "screen/console.h"


#include "screen/backend.h"
#include "state.h"

namespace console {

using numbers::Location;
using numbers::Text;
using numbers::checkFaults;
using numbers::fault;
using numbers::formatFree;
using numbers::formatMaskedEach;
using numbers::kBadArgument;
using numbers::kExitBreak;
using numbers::kExitNormal;

namespace {

using detail::state;

constexpr int kMaxForeground = 31;
constexpr int kMaxBackground = 15;
constexpr int kBlinkOffset = 16;
constexpr int kBackgrounds = 8;

// Every print first acts on the break key: the program ends, printing nothing.
void checkBreak() {
  if (detail::breakFlag.load()) throw ProgramExit{kExitBreak};
}

void checkRange(std::optional<int> value, int low, int high, Location where) {
  if (value && (*value < low || *value > high)) fault(kBadArgument, where);
}

// A text that fits on a row but not on the rest of this one starts on the
// next row. Right after a full bottom row the next output starts a new row
// anyway, so the text counts as starting at column 1.
void printFitted(const Text& text) {
  Screen& screen = state().screen;
  const int n = static_cast<int>(text.size());
  const int col = screen.advancePending() ? 1 : screen.col();
  if (n <= Screen::kCols && col + n - 1 > Screen::kCols) screen.newLine();
  detail::writeText(text);
}

// A key from the back-end by `take`, the display brought up to date first.
Text keyFrom(Text (Backend::*take)(), Location where) {
  checkFaults(where);
  Backend* backend = state().backend;
  if (backend == nullptr) return {};
  detail::showNow();
  return (backend->*take)();
}

}  // namespace

void clearScreen(Location where) {
  checkFaults(where);
  detail::beforeClear();
  state().screen.clear();
  detail::changed();
}

void setColors(std::optional<int> foreground, std::optional<int> background, Location where) {
  checkFaults(where);
  checkRange(foreground, 0, kMaxForeground, where);
  checkRange(background, 0, kMaxBackground, where);
  Screen& screen = state().screen;
  Attr attr = screen.colors();
  if (foreground) {
    attr.fg = static_cast<std::uint8_t>(*foreground % kBlinkOffset);
    attr.blink = *foreground >= kBlinkOffset;
  }
  if (background) attr.bg = static_cast<std::uint8_t>(*background % kBackgrounds);
  screen.setColors(attr);
}

void locate(std::optional<int> row, std::optional<int> column, Location where) {
  checkFaults(where);
  checkRange(row, 1, Screen::kRows, where);
  checkRange(column, 1, Screen::kCols, where);
  Screen& screen = state().screen;
  screen.locate(row.value_or(screen.row()), column.value_or(screen.col()));
  detail::changed();
}

void printText(const Text& text, Location where) {
  checkFaults(where);
  checkBreak();
  printFitted(text);
}

void newLine(Location where) {
  checkFaults(where);
  state().screen.newLine();
  detail::changed();
}

void nextZone(Location where) {
  checkFaults(where);
  state().screen.nextZone();
  detail::changed();
}

Text pollKey(Location where) { return keyFrom(&Backend::pollKey, where); }

Text pollKeyWaiting(Location where) { return keyFrom(&Backend::pollKeyWaiting, where); }

void beep(Location where) {
  checkFaults(where);
  if (Backend* backend = state().backend) backend->bell();
}

void hideKeyLine(Location where) { checkFaults(where); }

void endProgram(Location where) {
  checkFaults(where);
  throw ProgramExit{kExitNormal};
}

bool frameDue() {
  if (detail::breakFlag.load(std::memory_order_relaxed)) return true;
  Backend* backend = state().backend;
  return backend != nullptr && backend->frameDue();
}

void showFrame(Location where) {
  checkFaults(where);
  detail::ConsoleState& s = state();
  if (s.backend != nullptr) s.backend->frame(s.screen, s.cursorVisible);
}

void printNumber(double value, Location where) {
  checkFaults(where);
  checkBreak();
  printFitted(formatFree(value));
}

void printMasked(const Text& mask, double value, Location where) {
  printMasked(mask, {value}, where);
}

// Each value's text (prefix, field, suffix) is printed on its own, so the
// fit-on-row rule applies to it alone.
void printMasked(const Text& mask, std::initializer_list<double> values, Location where) {
  checkFaults(where);
  checkBreak();
  for (const Text& piece : formatMaskedEach(mask, values)) printFitted(piece);
}

}  // namespace console
