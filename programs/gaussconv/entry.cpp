#include "entry.h"

#include "screen/console.h"
#include "screen/menus.h"
#include "geodesy/gauss_inverse.h"
#include "shown.h"
#include "values.h"

namespace gaussconv {
namespace {

using namespace numbers::literals;
using console::inputNumber;
using console::newLine;
using console::printText;

// Reads the zone number; false (after a beep) when it is not exactly 1 or 2,
// since only those two zones exist.
bool askZone(Values& v) {
  v.fuso = inputNumber(" Fuso 1 o 32 UTM (1) oppure Fuso 2 o 33 UTM + parte 34 UTM (2)=");
  if (v.fuso != 1 && v.fuso != 2) {
    console::beep();
    return false;
  }
  v.longMC = geodesy::findZone(geodesy::kScreenGrid, static_cast<int>(v.fuso))->centralMeridian;
  return true;
}

// A zero easting stands for a point on the central meridian; an easting too far
// from it for the inverse to stay finite is asked again on the next row.
double askEasting() {
  for (;;) {
    const double coordE = shown::easting(
        inputNumber(" - Coordinata E (est) [+ valore falsa origine 500 000] (m)="),
        kScreenEasting);
    if (geodesy::eastingUsable(coordE)) return coordE;
  }
}

// "s" to enter the data again, "n" to go on; anything else asks again lower down.
bool wantsChange() { return console::wantsChange(" Vuoi cambiare (s/n)=", "s", "n"); }

void showTitle(const char* title) {
  console::clearScreen();
  newLine();
  printText(title);
  newLine();
  newLine();
}

void showLongitudeNote(double fuso) {
  if (fuso == 1) printText(" N.B. longitudine compresa tra i 6° e i 12° E Gw"_cp);
  else printText(" N.B. longitudine compresa tra i 12° e i 18° 30' E Gw"_cp);
  newLine();
}

}  // namespace

void inverseEntry(Values& v) {
  for (;;) {
    showTitle(" gaussiane => geografiche");
    if (!askZone(v)) continue;
    newLine();
    v.coordE = askEasting();
    newLine();
    v.coordN = inputNumber(" - Coordinata N (nord) (m)=");
    if (!wantsChange()) break;
  }
  convertInverse(v);
}

void directEntry(Values& v) {
  for (;;) {
    console::setColors(14, 1);
    showTitle(" geografiche => gaussiane");
    if (!askZone(v)) continue;
    newLine();
    v.lat = inputNumber(" - Latitudine  (x.xx°)="_cp);
    newLine();
    showLongitudeNote(v.fuso);
    newLine();
    v.longGw = inputNumber(" - Longitudine (x.xx°)="_cp);
    if (!wantsChange()) break;
  }
  convertDirect(v);
}

}  // namespace gaussconv
