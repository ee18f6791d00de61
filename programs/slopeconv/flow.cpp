#include "flow.h"

#include <cmath>

#include "console/console.h"
#include "slope.h"

namespace slopeconv {
namespace {

using namespace console;
using namespace console::literals;

constexpr int kHighestEntry = 3;

void printLine(const Text& text) {
  printText(text);
  newLine();
}

// Everything of the menu below its top border; printed again over itself
// after a refused entry.
void drawMenuBody() {
  locate(3, 23);
  printLine("║ Correlazione inclinazione-pendenza ║"_cp);
  locate(4, 23);
  printLine("╚════════════════════════════════════╝"_cp);
  locate(5, 27);
  printLine("di Tarvenzi - 2001");
  newLine();
  printLine(" <1> Inclinazione - Pendenza");
  newLine();
  printLine(" <2> Pendenza     - Inclinazione");
  newLine();
  printLine(" <3> uscita");
  newLine();
  newLine();
}

// Shows the menu until an entry within the bounds is typed, and returns it
// rounded to a whole number, halves to even.
int menuEntry() {
  clearScreen();
  locate(2, 23);
  printLine("╔════════════════════════════════════╗"_cp);
  for (;;) {
    drawMenuBody();
    const double choice = inputNumber(" Quale=");
    if (choice >= 1 && choice <= kHighestEntry) return static_cast<int>(std::nearbyint(choice));
    beep();
  }
}

void printCoefficient(const char* label, const char* mask, double coef) {
  newLine();
  printLine(" Coefficiente per moltiplicare la distanza topografica");
  printText(label);
  printMasked(mask, coef);
  newLine();
  newLine();
}

void inclinationToSlope() {
  clearScreen();
  newLine();
  const SlopeResult r = fromInclination(inputNumber(" Inclinazione (x.xx°)="_cp));
  printCoefficient(" per ottenere quella reale =", " ###.######", r.coef);
  printText(" Pendenza =");
  printMasked(" ####.### valore assoluto", r.slope);
  newLine();
  printText(" Pendenza =");
  printMasked(" ####.### valore percentuale", r.slopePct);
  newLine();
  printText(" Pendenza =");
  printMasked(" ####.### valore millesimale", r.slopePerMille);
  newLine();
}

void slopeToInclination() {
  clearScreen();
  newLine();
  const InclinationResult r = fromSlope(inputNumber(" Pendenza (in percentuale)="));
  printCoefficient(" per ottenere quella reale  =", " ###.###### ", r.coef);
  printText(" Inclinazione               =");
  printMasked(" ###.######°"_cp, r.inclOut);
  newLine();
}

// The key line, then "n" for the menu and "u" for the end.
void awaitNextProblem() {
  locate(23);
  printLine("              <n> nuovo problema     <= digitare =>     <u> uscita");
  for (;;) {
    const Text key = pollKey();
    if (key == "n") return;
    if (key == "u") endProgram();
  }
}

}  // namespace

void run() {
  hideKeyLine();
  setColors(15, 1);
  clearScreen();
  for (;;) {
    const int entry = menuEntry();
    if (entry == kHighestEntry) endProgram();
    if (entry == 1) inclinationToSlope();
    if (entry == 2) slopeToInclination();
    awaitNextProblem();
  }
}

}  // namespace slopeconv
