#include "results.h"

#include "screen/console.h"
#include "screen/menus.h"
#include "shown.h"

namespace gaussconv {
namespace {

using namespace numbers::literals;
using console::newLine;
using console::printMasked;
using console::printRow;
using console::printText;

using numbers::fromUtf8;

// A whole part, minutes and seconds through their masks; seconds that would
// show as 60 (at the seconds' decimals) show as 0 of the next minute.
void showThree(const numbers::SexagesimalParts& parts, const shown::PartMasks& masks) {
  const numbers::SexagesimalParts printed =
      numbers::printableParts(parts, numbers::maskPlaces(masks.seconds));
  printMasked(fromUtf8(masks.whole), printed.whole);
  printMasked(fromUtf8(masks.minutes), printed.minutes);
  printMasked(fromUtf8(masks.seconds), printed.seconds);
  newLine();
}

// Two rows: degrees, minutes and seconds of arc; hours, minutes and seconds of time.
void showParts(const geodesy::LongitudeParts& p) {
  showThree({p.degrees, p.minutes, p.seconds}, shown::kArcParts);
  showThree({p.hours, p.timeMinutes, p.timeSeconds}, shown::kTimeParts);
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
  const numbers::Text degrees = fromUtf8(shown::kDegrees);
  console::clearScreen();
  newLine();
  printText(" Risultati:");
  newLine();
  newLine();
  printRow(" Coordinata E= ", shown::kMetres, v.coordE);
  printRow(" Coordinata N= ", shown::kMetres, v.coordN);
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
  printMasked(fromUtf8(shown::kFromTimeZone), v.timeZone.longFuso15);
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
