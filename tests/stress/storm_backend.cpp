#include "storm_backend.h"

#include <cctype>
#include <optional>
#include <string>

#include "screen/screen.h"

namespace stress {
namespace {

using console::Screen;
using numbers::Text;

bool onScreen(const Screen& screen) {
  return screen.row() >= 1 && screen.row() <= Screen::kRows && screen.col() >= 1 &&
         screen.col() <= Screen::kCols;
}

// The error number of a line that starts "Error N  at pgm-ctr: L ".
std::optional<int> reportedError(const std::string& line) {
  const auto digitsEnd = [&](std::size_t from) {
    while (from < line.size() && std::isdigit(static_cast<unsigned char>(line[from]))) ++from;
    return from;
  };
  const std::string head = "Error ", middle = "  at pgm-ctr: ";
  if (line.rfind(head, 0) != 0) return std::nullopt;
  const std::size_t numberEnd = digitsEnd(head.size());
  if (numberEnd == head.size() || line.compare(numberEnd, middle.size(), middle) != 0)
    return std::nullopt;
  const std::size_t locationStart = numberEnd + middle.size();
  const std::size_t locationEnd = digitsEnd(locationStart);
  if (locationEnd == locationStart || locationEnd >= line.size() || line[locationEnd] != ' ')
    return std::nullopt;
  return std::stoi(line.substr(head.size(), numberEnd - head.size()));
}

}  // namespace

void StormBackend::spend() {
  if (keysLeft_ <= 0) throw console::ProgramExit{numbers::kExitNoInput};
  --keysLeft_;
  // Now and then the break key: the program must end at its next print.
  if (!breakAsked_ && std::bernoulli_distribution(1.0 / 20000)(random_)) {
    breakAsked_ = true;
    console::requestBreak();
  }
}

Text StormBackend::pollKey() {
  if (cursorShown_) problem("the cursor shows while the program polls a key");
  if (!upToDate_) problem("the screen is not brought up to date before a key poll");
  spend();
  return menuKey(random_, profile_.letters);
}

Text StormBackend::waitKey() {
  if (!cursorShown_) problem("the cursor is hidden while a line is typed");
  if (!upToDate_) problem("the screen is not brought up to date before a typed key");
  if (entry_.empty()) {
    // The prompt may have wrapped from the row above.
    const int row = screen_ != nullptr ? screen_->row() : 1;
    const std::string prompt =
        screen_ != nullptr ? (row > 1 ? screen_->rowText(row - 1) : "") + screen_->rowText(row) : "";
    const Entry entry = lineEntry(random_, profile_.range, prompt);
    entry_.assign(entry.keys.begin(), entry.keys.end());
    outcome_.wildTyped = outcome_.wildTyped || entry.wild;
  }
  spend();
  Text key = entry_.front();
  entry_.pop_front();
  outcome_.entries += key == "\r" ? "\n" : key;
  return key;
}

void StormBackend::show(const Screen& screen, bool cursorVisible, bool now) {
  screen_ = &screen;
  cursorShown_ = cursorVisible;
  upToDate_ = now;
  if (!onScreen(screen)) problem("the print position left the screen");
}

void StormBackend::problem(const std::string& what) {
  if (outcome_.problem.empty()) outcome_.problem = what;
}

void StormBackend::finish(const Screen& screen, int status) {
  screen_ = nullptr;
  outcome_.status = status;
  checkEnd(screen);
}

// The end is normal, the break key, the keys running out or a fault report
// of the right form in light grey on black.
void StormBackend::checkEnd(const Screen& screen) {
  if (!onScreen(screen)) problem("the print position left the screen");
  for (int row = 1; row <= Screen::kRows; ++row)
    for (int col = 1; col <= Screen::kCols; ++col) {
      const console::Attr& attr = screen.at(row, col).attr;
      if (attr.fg > 15 || attr.bg > 7) problem("a cell has a colour beyond the palette");
    }
  switch (outcome_.status) {
    case numbers::kExitNormal:
    case numbers::kExitNoInput: return;
    case numbers::kExitBreak:
      if (!breakAsked_) problem("ended as by the break key, which was not pressed");
      return;
    case numbers::kExitFault: break;
    default: problem("an unknown exit status"); return;
  }
  // The report starts at column 1 and may leave older text to its right.
  const std::string line = screen.rowText(screen.row()) + " ";
  const std::optional<int> error = reportedError(line);
  if (!error || screen.at(screen.row(), 1).attr != console::Attr{7, 0, false}) {
    problem("a fault report of the wrong form: " + line);
    return;
  }
  outcome_.error = *error;
}

}  // namespace stress
