#include "entry.h"

#include "screen/console.h"
#include "geodesy/ellipsoid.h"
#include "ellipsoid_choice/select.h"
#include "shown.h"

namespace coordtransport {

using namespace numbers::literals;

namespace {

// Asks `prompt` until `field` takes the answer.
double ask(const numbers::Text& prompt, const batch::Field& field) {
  for (;;) {
    const double value = console::inputNumber(prompt);
    if (field.takes(value)) return value;
  }
}

// A latitude within ±90 but not at a pole, where the series have no answer.
double askLatitude() {
  for (;;) {
    const double lat0 =
        ask(" latitudine [-90° sud < lat < +90° nord] .............. lat0 ="_cp, shown::kLat0);
    if (!geodesy::isPole(lat0)) return lat0;
  }
}

Inputs askInputs() {
  console::clearScreen();
  console::newLine();
  console::printText(" Sviluppi in serie di Legendre [archi di geodetica <= a 100000 m]");
  console::newLine();
  console::printText(" " + numbers::Text(64, static_cast<char>(196)));
  console::newLine();
  console::newLine();
  Inputs in;
  in.lat0 = askLatitude();
  in.long0 =
      ask(" longitudine [-180° est < long < +180° ovest da Gw] .. long0 ="_cp, shown::kLong0);
  in.sigma = ask(" distanza [sigma <= 100000 m] ........................ sigma =", shown::kSigma);
  in.alfa0 = ask(" azimut .............................................. alfa0 =", shown::kAlfa0);
  console::newLine();
  // A negative, fractional or too large count would never be reached by the
  // step loop, so it is asked again.
  in.nIter = shown::steps(ask(" N iterazioni [se 0=1] =", shown::kNIter));
  console::locate(23, 1);
  console::printText(" <v> variare      <c> continuare      <u> uscita");
  console::newLine();
  return in;
}

}  // namespace

Inputs enterData() {
  for (;;) {
    const Inputs in = askInputs();
    if (ellipsoid_choice::awaitKey("vcu") == 'c') return in;
  }
}

}  // namespace coordtransport
