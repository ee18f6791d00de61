#include "flow.h"

#include "screen/console.h"
#include "screen/menus.h"
#include "geodesy/temperature.h"
#include "shown.h"

namespace tempconv {
namespace {

using namespace geodesy::temperature;

using namespace console;
using namespace numbers;
using namespace numbers::literals;

constexpr int kWhite = 15;
constexpr int kBlue = 1;
constexpr int kExitEntry = 6;
constexpr int kHighestEntry = 8;  // 7 and 8 pass the check and convert nothing

// What each scale shows: its prompt, its label on a result row and the
// background of its conversion screen.
struct ScaleScreen {
  const char* prompt;
  const char* label;
  int background;
};

constexpr ScaleScreen kScreens[kScales] = {
    {" Gradi Celsius  =", " Gradi Celsius    =", 2},
    {" Gradi Reaumur  =", " Gradi Reaumur    =", 3},
    {" Gradi Kelvin  =", " Gradi Kelvin     =", 4},
    {" Gradi Rankine  =", " Gradi Rankine    =", 5},
    {" Gradi Fahrenheit  =", " Gradi Fahrenheit =", 6},
};

void drawMenu() {
  setColors(kWhite, kBlue);
  hideKeyLine();
  clearScreen();
  newLine();
  printLine("                         ╔═══════════════════════════╗"_cp);
  printLine("                         ║ CONVERSIONI TERMOMETRICHE ║"_cp);
  printLine("                         ╚═══════════════════════════╝"_cp);
  printLine("                         di Tarvenzi - 2001");
  newLine();
  printLine(" <1> dai gradi Celsius ................... agli altri gradi");
  printLine("     (Celsius, Anders 1701-1744, svedese)");
  printLine(" <2> dai gradi Reaumur ................... agli altri gradi");
  printLine("     (Reaumur, Rene Antoine Ferchault de 1683-1757, francese)");
  printLine(" <3> dai gradi Kelvin .................... agli altri gradi");
  printLine("     (Kelvin, William Thomson Lord 1824-1907, inglese)");
  printLine(" <4> dai gradi Rankine ................... agli altri gradi");
  printLine("     (Rankine, William John Macquorn 1820-1872, scozzese)");
  printLine(" <5> dai gradi Fahrenheit ................ agli altri gradi");
  printLine("     (Fahrenheit, Gabriel Daniel 1686-1736, tedesco)");
  newLine();
  printLine(" <6> Uscita");
  newLine();
}

// The menu's entry, held in single precision like every value here.
double readEntry() { return inputSingle(" Quale=? ", false); }

void convertFrom(Scale from) {
  const ScaleScreen& screen = kScreens[static_cast<int>(from)];
  setColors(kWhite, screen.background);
  clearScreen();
  newLine();
  const float value = inputSingle(screen.prompt);
  const Temperatures t = convert(from, value);
  newLine();
  for (int s = 0; s < kScales; ++s) {
    if (s == static_cast<int>(from)) continue;
    printText(kScreens[s].label);
    printMasked(shown::kTemperature, t[s]);
    newLine();
  }
}

}  // namespace

void run() {
  for (;;) {
    const int entry = menuEntry(drawMenu, readEntry, kHighestEntry);
    if (entry == kExitEntry) endProgram();
    if (entry < kExitEntry) convertFrom(static_cast<Scale>(entry - 1));
    // "n" or "s" for the menu.
    awaitNextProblem("           <n> nuovo problema     <= digitare =>     <u> uscita", "ns", 'u');
  }
}

}  // namespace tempconv
