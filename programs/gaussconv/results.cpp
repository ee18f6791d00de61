#include "results.h"

#include "screen/console.h"
#include "screen/menus.h"

namespace gaussconv {
namespace {

using namespace console::literals;
using console::newLine;
using console::printMasked;
using console::printRow;
using console::printText;

// The decimals of the seconds' masks.
constexpr int kSecondsPlaces = 6;

// A whole part, minutes and seconds through their masks; seconds that would
// show as 60 show as 0 of the next minute.
void showThree(const console::SexagesimalParts& parts, const console::Text& wholeMask,
               const char* minutesMask, const char* secondsMask) {
  const console::SexagesimalParts shown = console::printableParts(parts, kSecondsPlaces);
  printMasked(wholeMask, shown.whole);
  printMasked(minutesMask, shown.minutes);
  printMasked(secondsMask, shown.seconds);
  newLine();
}

// Two rows: degrees, minutes and seconds of arc; hours, minutes and seconds of time.
void showParts(const LongitudeParts& p) {
  showThree({p.degrees, p.minutes, p.seconds}, " = ##°"_cp, " ##'", " ##.######''");
  showThree({p.hours, p.timeMinutes, p.timeSeconds}, " = ##h", " ##m", " ##.######s");
}

void showCentralMeridian(const Values& v) {
  printText(" Longitudine meridiano centrale del fuso");
  console::printNumber(v.fuso);
  printText("=");
  console::printNumber(v.longMC);
  printText("°"_cp);
  newLine();
}

}  // namespace

void showResults(const Values& v) {
  const console::Text degrees = "####.######°"_cp;
  console::clearScreen();
  newLine();
  printText(" Risultati:");
  newLine();
  newLine();
  printRow(" Coordinata E= ", "########.### m", v.coordE);
  printRow(" Coordinata N= ", "########.### m", v.coordN);
  showCentralMeridian(v);
  newLine();
  printRow(" Latitudine  = ", degrees, v.lat);
  printRow(" Longitudine = ", degrees, v.longRel);
  printText(" (+ ad est ; - ad ovest dal meridiano centrale del fuso)");
  newLine();
  newLine();
  printRow(" Longitudine da Greenwich = ", degrees, v.longGw);
  showParts(v.timeZone.partsGw);
  newLine();
  printText(" Longitudine dal fuso orario di 15° E da Gw ="_cp);
  printMasked(" ###.######°"_cp, v.timeZone.longFuso15);
  newLine();
  printText(" (+ anticipo ad est ; - ritardo ad ovest)");
  newLine();
  showParts(v.timeZone.partsFuso15);
  newLine();
  newLine();
  printText(" <n> nuova trasformazione         <u> uscita");
  newLine();
}

}  // namespace gaussconv
