#include "flow.h"

#include "screen/console.h"
#include "entry.h"
#include "ellipsoid_choice/program.h"
#include "ellipsoid_choice/select.h"
#include "geodesy/legendre.h"
#include "results.h"

namespace coordtransport {

using namespace numbers::literals;

namespace {

const ellipsoid_choice::TitleScreen& title() {
  static const ellipsoid_choice::TitleScreen screen = {
      {
          "╔══════════════════════════════════╗"_cp,
          "║ TRASPORTO COORDINATE GEOGRAFICHE ║"_cp,
          "║    Sviluppi di A.M. Legendre     ║"_cp,
          "╚══════════════════════════════════╝"_cp,
      },
      23,
      "di Tarvenzi - 1999",
      26,
  };
  return screen;
}

// Data entry, computation and results with one ellipsoid, until the user
// asks for another one with "e".
void computeWith(const geodesy::Ellipsoid& ellipsoid) {
  for (;;) {
    const Inputs in = enterData();
    console::clearScreen();
    Progress progress(in.nIter);
    const geodesy::TransportResult r = geodesy::transportCoordinates(
        ellipsoid, in.lat0, in.long0, in.sigma, in.alfa0, in.nIter,
        [&](double n, double lat1, double long1, double az1) { progress.step(n, lat1, long1, az1); },
        [&] { progress.showLatest(); });
    if (r.outside != geodesy::Outside::no) {  // the steps leave the series' domain: asked again
      console::beep();
      continue;
    }
    showResults(ellipsoid, in, r);
    if (ellipsoid_choice::awaitKey("neu") == 'e') return;
  }
}

}  // namespace

void run() {
  ellipsoid_choice::runTransportProgram(title(), ellipsoid_choice::coordTransportVariant,
                                        computeWith);
}

}  // namespace coordtransport
