// The screen model under any mix of prints, control codes, locates, new
// lines, print zones, clears and colours: the print position always stays on
// the screen, row 25 is reached only by locate and changes only by what is
// written on it, tab stops and print zones land where they should, a text
// written at once equals its codes put one by one, and every bell is counted.
#include <array>

#include "screen/screen.h"
#include "fuzz_input.h"

namespace {

using console::Screen;

std::array<console::Cell, Screen::kCols> bottomRow(const Screen& screen) {
  std::array<console::Cell, Screen::kCols> row;
  for (int col = 1; col <= Screen::kCols; ++col) row[col - 1] = screen.at(Screen::kRows, col);
  return row;
}

void checkPosition(const Screen& screen) {
  FUZZ_CHECK(screen.row() >= 1 && screen.row() <= Screen::kRows);
  FUZZ_CHECK(screen.col() >= 1 && screen.col() <= Screen::kCols);
  if (screen.advancePending()) FUZZ_CHECK(screen.row() >= 24 && screen.col() == Screen::kCols);
}

struct Effect {
  bool clears = false;   // the screen may have been cleared
  bool locates = false;  // the position was set directly
};

// Applies one operation and counts the bells it asks for.
Effect apply(fuzz::Input& in, Screen& screen, int& bells) {
  switch (in.below(7)) {
    case 0: {
      const std::uint8_t code = in.byte();
      screen.put(code, in.below(2) == 1);
      if (code == 9 && !screen.advancePending()) FUZZ_CHECK((screen.col() - 1) % 8 == 0);
      bells += code == 7;
      return {code == 12};
    }
    case 1: {
      // A whole text at once does what its codes do one by one.
      const std::string_view text = in.bytes(in.below(200));
      Screen oneByOne = screen;
      for (std::size_t i = 0; i < text.size(); ++i) {
        oneByOne.put(static_cast<std::uint8_t>(text[i]), i + 1 == text.size());
        bells += text[i] == 7;
      }
      screen.write(text);
      FUZZ_CHECK(screen == oneByOne);
      return {text.find('\f') != std::string_view::npos};
    }
    case 2: {
      const int row = in.below(Screen::kRows) + 1;
      screen.locate(row, in.below(Screen::kCols) + 1);
      return {false, true};
    }
    case 3:
      screen.newLine();
      FUZZ_CHECK(screen.col() == 1 && screen.row() <= 24);
      return {};
    case 4:
      screen.nextZone();
      FUZZ_CHECK((screen.col() - 1) % 14 == 0 && screen.col() <= 57);
      return {};
    case 5:
      screen.clear();
      return {true};
    default:
      screen.setColors({static_cast<std::uint8_t>(in.below(16)),
                        static_cast<std::uint8_t>(in.below(8)), in.below(2) == 1});
      return {};
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::Input in(data, size);
  Screen screen;
  int bells = 0;
  while (!in.empty()) {
    const bool offBottom = screen.row() != Screen::kRows;
    const auto before = bottomRow(screen);
    const Effect effect = apply(in, screen, bells);
    checkPosition(screen);
    if (offBottom && !effect.locates) FUZZ_CHECK(screen.row() != Screen::kRows);
    if (offBottom && !effect.clears) FUZZ_CHECK(bottomRow(screen) == before);
  }
  FUZZ_CHECK(screen.takeBells() == bells);
  return 0;
}
