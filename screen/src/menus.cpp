#include "screen/menus.h"

#include <cmath>
#include <string>

#include "screen/console.h"

namespace console {

using numbers::Text;

void printLine(const Text& text) {
  printText(text);
  newLine();
}

void printRow(const Text& label, const Text& mask, double value) {
  printRow(label, mask, {value});
}

void printRow(const Text& label, const Text& mask, std::initializer_list<double> values) {
  printText(label);
  printMasked(mask, values);
  newLine();
}

char awaitKey(std::string_view keys) {
  for (;;) {
    const Text key = pollKeyWaiting();
    if (key.size() == 1 && keys.find(key[0]) != std::string_view::npos) return key[0];
  }
}

int menuEntry(const std::function<void()>& draw, const std::function<double()>& read,
              int highest) {
  for (;;) {
    draw();
    const double choice = read();
    if (choice >= 1 && choice <= highest) return static_cast<int>(std::nearbyint(choice));
    beep();
  }
}

bool wantsChange(const Text& question, const Text& yes, const Text& no) {
  for (;;) {
    newLine();
    newLine();
    const Text answer = inputText(question);
    if (answer == yes) return true;
    if (answer == no) return false;
  }
}

void awaitNextProblem(const Text& keyLine, std::string_view again, char quit) {
  locate(23);
  printLine(keyLine);
  std::string keys(again);
  keys += quit;
  if (awaitKey(keys) == quit) endProgram();
}

void leaveProgram() {
  setColors(7, 0);
  clearScreen();
  endProgram();
}

}  // namespace console
