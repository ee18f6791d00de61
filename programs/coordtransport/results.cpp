#include "results.h"

#include "screen/console.h"
#include "shown.h"

namespace coordtransport {

using namespace numbers::literals;
using numbers::fromUtf8;
using console::newLine;
using console::printMasked;
using console::printNumber;
using console::printText;

void showProgress(double iterCount, double lat1, double long1, double az1) {
  console::clearScreen();
  printText(" numero iterazioni =");
  printNumber(iterCount);
  newLine();
  printText(" lat1                        long1                       az1");
  newLine();
  printNumber(lat1);
  console::nextZone();
  printNumber(long1);
  console::nextZone();
  printNumber(az1);
  newLine();
}

void Progress::step(double iterCount, double lat1, double long1, double az1) {
  iterCount_ = iterCount;
  lat1_ = lat1;
  long1_ = long1;
  az1_ = az1;
  // The last step's rows stay under the results, shown when the program waits.
  const bool last = iterCount == nIter_;
  shown_ = last || console::frameDue();
  if (!shown_) return;
  showProgress(iterCount, lat1, long1, az1);
  if (!last) console::showFrame();
}

void Progress::showLatest() {
  if (shown_) return;
  showProgress(iterCount_, lat1_, long1_, az1_);
  shown_ = true;
}

namespace {

void showAngles(const Inputs& in, const geodesy::TransportResult& r) {
  printText(" latitudine   lat0, lat1 e latm =");
  printMasked(fromUtf8(shown::kAngle), {in.lat0, r.lat1, r.latm});
  newLine();
  printText(" longitudine  long0 e long1     =");
  printMasked(fromUtf8(shown::kLongitude), {in.long0, r.long1});
  newLine();
  printText(" azimut       alfa0 e alfa1     =");
  printMasked(fromUtf8(shown::kAngle), {in.alfa0, r.alfa1});
  newLine();
}

void showDistances(const Inputs& in, const geodesy::TransportResult& r) {
  printText(" sigma01          =");
  printMasked(shown::kArc, r.sigma01);
  newLine();
  printText(" sigma parziale   =");
  printMasked("    ######.### m", in.sigma);
  newLine();
  printText(" N iterazioni     =");
  printNumber(in.nIter);
  newLine();
}

void showRadii(const geodesy::Ellipsoid& ellipsoid, const geodesy::TransportResult& r) {
  const numbers::Text radii = shown::kRadius;
  printText(" N0 e RO0 =");
  printMasked(radii, {r.N0, r.RO0});
  printText("    ellissoide = ");
  printText(ellipsoid.name);
  newLine();
  printText(" Nm e ROm =");
  printMasked(radii, {r.Nm, r.ROm});
  printText("    a =");
  printMasked(" #########.### m", ellipsoid.a);
  newLine();
  printText(" N1 e RO1 =");
  printMasked(radii, {r.N1, r.RO1});
  printText("    s =");
  printMasked(" ###.#########", ellipsoid.s);
  newLine();
}

void showClairaut(const geodesy::TransportResult& r) {
  printText(" costante di Clairaut nel punto 0:");
  printNumber(r.C0);
  newLine();
  printText(" costante di Clairaut nel punto 1:");
  printNumber(r.C1);
  newLine();
  printText("                           scarto:");
  printMasked(shown::kScarto, r.scarto);
  newLine();
}

}  // namespace

void showResults(const geodesy::Ellipsoid& ellipsoid, const Inputs& in,
                 const geodesy::TransportResult& r) {
  newLine();
  printText(" Sviluppi in serie di Legendre:");
  newLine();
  newLine();
  showAngles(in, r);
  newLine();
  showDistances(in, r);
  newLine();
  showRadii(ellipsoid, r);
  newLine();
  showClairaut(r);
  console::locate(23, 1);
  printText(" <n> nuovi dati     <e> cambio ellissoide     <u> uscita");
  newLine();
}

}  // namespace coordtransport
