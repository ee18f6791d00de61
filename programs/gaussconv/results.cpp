#include "results.h"

#include "console/console.h"
#include "console/menus.h"

namespace gaussconv {
namespace {

using namespace console::literals;
using console::newLine;
using console::printMasked;
using console::printRow;
using console::printText;

// Two rows: degrees, minutes and seconds of arc; hours, minutes and seconds of time.
void showParts(const LongitudeParts& p) {
  printMasked(" = ##°"_cp, p.degrees);
  printMasked(" ##'", p.minutes);
  printMasked(" ##.######''", p.seconds);
  newLine();
  printMasked(" = ##h", p.hours);
  printMasked(" ##m", p.timeMinutes);
  printMasked(" ##.######s", p.timeSeconds);
  newLine();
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
