#include "flow.h"

#include "geodesy/angle_units.h"
#include "screen/console.h"
#include "screen/menus.h"
#include "shown.h"

namespace angleconv {
namespace {

using namespace geodesy::angles;

using namespace console;
using namespace numbers;
using namespace numbers::literals;

constexpr int kExitEntry = 8;
constexpr int kHighestEntry = 10;  // 9 and 10 pass the check and convert nothing

void drawMenu() {
  clearScreen();
  newLine();
  printLine("                        ╔══════════════════════╗"_cp);
  printLine("                        ║ CONVERSIONI ANGOLARI ║"_cp);
  printLine("                        ╚══════════════════════╝"_cp);
  locate(5, 22);
  printLine("di Tarvenzi - 2001");
  newLine();
  newLine();
  printLine("     <1> dal sistema sessagesimale               agli altri sistemi");
  printLine("     <2> dal sistema sessadecimale               agli altri sistemi");
  printLine("     <3> dal sistema centesimale                 agli altri sistemi");
  printLine("     <4> dal sistema radiometrico                agli altri sistemi");
  printLine("     <5> dal sistema orario                      agli altri sistemi");
  printLine("     <6> dal sistema millesimale esatto          agli altri sistemi");
  printLine("     <7> dal sistema millesimale convenzionale   agli altri sistemi");
  newLine();
  printLine("     <8> Uscita");
  newLine();
}

double readEntry() { return inputNumber("     Quale="); }

// The prompts of the units entered as one number.
const char* singlePrompt(Unit unit) {
  switch (unit) {
    case Unit::decimal: return " Gradi sessadecimali   =";
    case Unit::centesimal: return " Gradi centesimali   =";
    case Unit::radians: return " Gradi radiometrici   =";
    case Unit::exactMils: return " Gradi millesimali esatti   =";
    default: return " Gradi millesimali convenzionali   =";
  }
}

Parts readParts(const char* first, const char* second, const char* third) {
  Parts parts{};
  parts.whole = inputNumber(first);
  parts.minutes = inputNumber(second);
  parts.seconds = inputNumber(third);
  return parts;
}

Angle readAngle(Unit unit) {
  if (unit == Unit::sexagesimal)
    return fromSexagesimal(readParts(" Gradi sessagesimali      =", " Primi sessagesimali      =",
                                     " Secondi sessagesimali    ="));
  if (unit == Unit::hours)
    return fromHours(readParts(" Ore      (h) =", " Minuti   (m) =", " Secondi  (s) ="));
  return fromValue(unit, inputNumber(singlePrompt(unit)));
}

// A label, the whole part and the minutes in free format with their signs
// after them, then the seconds through the mask or, when `freeSeconds`, in
// free format. Seconds that would show as 60 show as 0 of the next minute.
void printParts(const char* label, const Parts& parts, const Text& wholeSign,
                const char* minuteSign, const char* secondsMask, bool freeSeconds) {
  const SexagesimalParts shown = printableParts(
      {parts.whole, parts.minutes, parts.seconds},
      freeSeconds ? numbers::kFreeSecondsPlaces : maskPlaces(secondsMask));
  printText(label);
  nextZone();
  printNumber(shown.whole);
  printText(wholeSign);
  printNumber(shown.minutes);
  printText(minuteSign);
  if (freeSeconds) {
    printNumber(shown.seconds);
    printText("s");
  } else {
    printMasked(secondsMask, shown.seconds);
  }
}

void printResult(Unit unit, const Angle& a, bool freeSeconds) {
  switch (unit) {
    case Unit::sexagesimal:
      return printParts(" Gradi sessagesimali     =", a.sex, "°"_cp, "'", shown::kArcSeconds,
                        false);
    case Unit::decimal: printText(" Gradi sessadecimali     ="); break;
    case Unit::centesimal: printText(" Gradi centesimali       ="); break;
    case Unit::radians: printText(" Gradi radiometrici      ="); break;
    case Unit::hours:
      return printParts(" Gradi orari             =", a.hms, "h", "m", shown::kTimeSeconds, freeSeconds);
    case Unit::exactMils: printText(" Gradi millesimali esat. ="); break;
    case Unit::conventionalMils: printText(" Gradi millesimali conv. ="); break;
  }
  printMasked(shown::kValue, valueIn(a, unit));
}

void convertFrom(Unit from) {
  clearScreen();
  newLine();
  const Angle angle = readAngle(from);
  newLine();
  for (int u = 0; u < kUnits; ++u) {
    if (u == static_cast<int>(from)) continue;
    printResult(static_cast<Unit>(u), angle, shown::freeTimeSeconds(from));
    newLine();
  }
}

}  // namespace

void run() {
  hideKeyLine();
  setColors(15, 1);
  clearScreen();
  newLine();
  for (;;) {
    const int entry = menuEntry(drawMenu, readEntry, kHighestEntry);
    if (entry == kExitEntry) endProgram();
    if (entry < kExitEntry) convertFrom(static_cast<Unit>(entry - 1));
    awaitNextProblem("              <n> nuovo problema     <= digitare =>     <u> uscita", "n",
                     'u');
  }
}

}  // namespace angleconv
