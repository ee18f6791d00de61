// A tiny program for the real-terminal tests: a coloured box, a key, a line.
#include "screen/console.h"
#include "launch/run.h"

using console::clearScreen;
using console::endProgram;
using console::hideKeyLine;
using console::inputText;
using console::locate;
using console::newLine;
using console::pollKey;
using console::printText;
using console::setColors;
using numbers::Text;

namespace {

using namespace console;
using namespace numbers;
using namespace numbers::literals;

void demo() {
  hideKeyLine();
  setColors(15, 1);
  clearScreen();
  locate(2, 10);
  printText("╔═╗"_cp);
  locate(3, 10);
  printText("║°║"_cp);
  setColors(30, 4);  // yellow on red, blinking
  locate(4, 10);
  printText("╚═╝"_cp);
  setColors(15, 1);
  locate(6, 1);
  printText(" Premi un tasto");
  Text key;
  while ((key = pollKey()).empty()) {
  }
  locate(8, 1);
  printText(" Come ti chiami?");
  newLine();
  const Text name = inputText(" Nome=");
  printText(" Ciao " + name);
  endProgram();
}

}  // namespace

int main() { return launch::runMain(demo); }
