#include "flow.h"

#include "screen/console.h"
#include "screen/menus.h"
#include "shown.h"
#include "geodesy/slope.h"

namespace slopeconv {
namespace {

using namespace geodesy::slope;

using namespace console;
using namespace numbers;
using namespace numbers::literals;

constexpr int kHighestEntry = 3;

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

// The menu's entry; a refused one brings the menu body again over itself.
int chooseEntry() {
  clearScreen();
  locate(2, 23);
  printLine("╔════════════════════════════════════╗"_cp);
  return menuEntry(drawMenuBody, [] { return inputNumber(" Quale="); }, kHighestEntry);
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
  printCoefficient(" per ottenere quella reale =", shown::kCoefficient, r.coef);
  printText(" Pendenza =");
  printMasked(shown::kSlope, r.slope);
  newLine();
  printText(" Pendenza =");
  printMasked(shown::kSlopePercent, r.slopePct);
  newLine();
  printText(" Pendenza =");
  printMasked(shown::kSlopePerMille, r.slopePerMille);
  newLine();
}

void slopeToInclination() {
  clearScreen();
  newLine();
  const InclinationResult r = fromSlope(inputNumber(" Pendenza (in percentuale)="));
  printCoefficient(" per ottenere quella reale  =", shown::kCoefficientFromSlope, r.coef);
  printText(" Inclinazione               =");
  printMasked(fromUtf8(shown::kInclination), r.inclOut);
  newLine();
}

}  // namespace

void run() {
  hideKeyLine();
  setColors(15, 1);
  clearScreen();
  for (;;) {
    const int entry = chooseEntry();
    if (entry == kHighestEntry) endProgram();
    if (entry == 1) inclinationToSlope();
    if (entry == 2) slopeToInclination();
    awaitNextProblem("              <n> nuovo problema     <= digitare =>     <u> uscita", "n",
                     'u');
  }
}

}  // namespace slopeconv
