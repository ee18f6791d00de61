#include "entry.h"

#include <cmath>
#include <limits>

#include "screen/console.h"
#include "geodesy/ellipsoid.h"
#include "ellipsoid_choice/select.h"

namespace coordtransport {

using namespace console::literals;

namespace {

// Asks `prompt` until the answer lies within [low, high].
double askWithin(const console::Text& prompt, double low, double high) {
  for (;;) {
    const double value = console::inputNumber(prompt);
    if (value >= low && value <= high) return value;
  }
}

// A latitude within ±90 but not at a pole, where the series have no answer.
double askLatitude() {
  for (;;) {
    const double lat0 =
        askWithin(" latitudine [-90° sud < lat < +90° nord] .............. lat0 ="_cp, -90, 90);
    if (!geodesy::isPole(lat0)) return lat0;
  }
}

// The step loop counts in doubles: from 2^53 on, one more step no longer
// changes the count, so a larger count would never be reached.
constexpr double kLargestStepCount = 9007199254740992;

// Enter alone (0) means one step; a negative, fractional or too large count
// would never be reached by the step loop, so it is asked again.
double askStepCount() {
  for (;;) {
    const double value = console::inputNumber(" N iterazioni [se 0=1] =");
    if (value == 0) return 1;
    if (value > 0 && value <= kLargestStepCount && std::trunc(value) == value) return value;
  }
}

Inputs askInputs() {
  console::clearScreen();
  console::newLine();
  console::printText(" Sviluppi in serie di Legendre [archi di geodetica <= a 100000 m]");
  console::newLine();
  console::printText(" " + console::Text(64, static_cast<char>(196)));
  console::newLine();
  console::newLine();
  Inputs in;
  in.lat0 = askLatitude();
  in.long0 = askWithin(" longitudine [-180° est < long < +180° ovest da Gw] .. long0 ="_cp,
                       -180, 180);
  in.sigma = askWithin(" distanza [sigma <= 100000 m] ........................ sigma =",
                       std::numeric_limits<double>::lowest(), 100000);
  in.alfa0 = console::inputNumber(" azimut .............................................. alfa0 =");
  console::newLine();
  in.nIter = askStepCount();
  console::locate(23, 1);
  console::printText(" <v> variare      <c> continuare      <u> uscita");
  console::newLine();
  return in;
}

}  // namespace

Inputs enterData() {
  for (;;) {
    const Inputs in = askInputs();
    if (geodesy::awaitKey("vcu") == 'c') return in;
  }
}

}  // namespace coordtransport
