#include "flow.h"

#include "screen/console.h"
#include "geodesy/ellipsoid.h"
#include "ellipsoid_choice/program.h"
#include "ellipsoid_choice/select.h"
#include "geodesy/jadanza.h"
#include "shown.h"

namespace azimuthtransport {

using namespace numbers::literals;
using console::newLine;
using console::printMasked;
using console::printText;

namespace {

const ellipsoid_choice::TitleScreen& title() {
  static const ellipsoid_choice::TitleScreen screen = {
      {
          "╔══════════════════════════════════════════════════╗"_cp,
          "║ TRASPORTO DELL'AZIMUT LUNGO UN ARCO DI GEODETICA ║"_cp,
          "║            Formula di N. Jadanza 1891            ║"_cp,
          "╚══════════════════════════════════════════════════╝"_cp,
      },
      15,
      "           di Tarvenzi - 1999",
      15,
  };
  return screen;
}

struct Inputs {
  double lat = 0, sigma = 0, alfa1 = 0;
};

// Asks the three inputs; a latitude beyond ±90, or a pole, where the series
// have no answer, brings two empty rows and the latitude prompt again, an
// arc that may reach a pole the arc's prompt on the next row.
Inputs askInputs(const geodesy::Ellipsoid& ellipsoid) {
  console::clearScreen();
  newLine();
  printText(" Trasporto dell'azimut lungo un arco di geodetica");
  newLine();
  Inputs in;
  do {
    newLine();
    newLine();
    in.lat = console::inputNumber(" latitudine        (x.xx°) ="_cp);
  } while (!shown::takesLatitude(in.lat));
  do {
    in.sigma = console::inputNumber(" arco di geodetica     (m) =");  // shown::kSigma
  } while (!shown::takesArc(ellipsoid, in.lat, in.sigma));
  in.alfa1 = console::inputNumber(" azimut            (x.xx°) ="_cp);  // shown::kAlfa1
  console::locate(23, 1);
  printText(" <v> variare       <c> continuare       <u> uscita");
  newLine();
  return in;
}

Inputs enterData(const geodesy::Ellipsoid& ellipsoid) {
  for (;;) {
    const Inputs in = askInputs(ellipsoid);
    if (ellipsoid_choice::awaitKey("vcu") == 'c') return in;
  }
}

void showResults(const geodesy::Ellipsoid& ellipsoid, const Inputs& in, double alfa2) {
  console::clearScreen();
  newLine();
  printText(" Risultati:");
  newLine();
  newLine();
  newLine();
  printText(" ellissoide = ");
  printText(ellipsoid.name);
  newLine();
  printText("  raggio equatoriale  a =");
  printMasked(" #########.### m", ellipsoid.a);
  newLine();
  printText("  schiacciamento      s =");
  printMasked(" ###.#########", ellipsoid.s);
  newLine();
  newLine();
  printText(" latitudine             =");
  printMasked(" ###.#########°"_cp, in.lat);
  newLine();
  printText(" arco di geodetica      =");
  printMasked(" #########.### m", in.sigma);
  newLine();
  newLine();
  printText(" azimut   alfa1 e alfa2 =");
  printMasked(numbers::fromUtf8(shown::kAzimuth), {in.alfa1, alfa2});
  newLine();
  console::locate(23, 1);
  printText(" <n> nuovi dati     <e> cambio ellissoide     <u> uscita");
  newLine();
}

// Data entry and results with one ellipsoid, until "e" asks for another.
void computeWith(const geodesy::Ellipsoid& ellipsoid) {
  for (;;) {
    const Inputs in = enterData(ellipsoid);
    const double alfa2 = geodesy::transportAzimuth(ellipsoid, in.lat, in.sigma, in.alfa1).alfa2;
    showResults(ellipsoid, in, alfa2);
    if (ellipsoid_choice::awaitKey("neu") == 'e') return;
  }
}

}  // namespace

void run() {
  ellipsoid_choice::runTransportProgram(title(), ellipsoid_choice::azimuthTransportVariant,
                                        computeWith);
}

}  // namespace azimuthtransport
