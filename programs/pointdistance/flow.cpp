// The screens of the distance program: the sphere and the ellipsoid, the two
// points, the choice to vary, continue or leave, and the results.
#include "flow.h"

#include "screen/console.h"
#include "screen/menus.h"
#include "geodesy/distance.h"
#include "shown.h"

namespace pointdistance {
namespace {

using namespace console;
using namespace numbers;
using namespace numbers::literals;

struct Parameters {
  double R, a, s;
};

struct Points {
  double lat1, long1, lat2, long2;
};

void printTitle() {
  locate(2, 18);
  printText("╔════════════════════════════════════════════╗"_cp);
  newLine();
  locate(3, 18);
  printText("║ DISTANZA FRA DUE PUNTI SUL GLOBO TERRESTRE ║"_cp);
  newLine();
  locate(4, 18);
  printText("╚════════════════════════════════════════════╝"_cp);
  newLine();
  locate(5, 18);
  printText("        di Tarvenzi - 1999");
  newLine();
}

using shown::orDefault;

// The sphere and the ellipsoid; a negative value, or a flattening of 1 or
// more, is asked for again.
Parameters enterParameters() {
  Parameters p{};
  do {
    printTitle();
    locate(8);
    p.R = inputNumber(" raggio sfera         R>=0 (se 0 R=6371000)        =");
  } while (p.R < 0);
  p.R = orDefault(p.R, shown::kDefaultRadius);
  do {
    newLine();
    p.a = inputNumber(" raggio equatoriale   a>=0 (se 0 a=6378388)        =");
  } while (p.a < 0);
  p.a = orDefault(p.a, shown::kDefaultEquatorialRadius);
  do {
    p.s = inputNumber(" schiacciamento       s>=0 (se 0 s=0.003367003367) =");
  } while (p.s < 0 || p.s >= 1);  // 1 or more flattens it into no ellipsoid
  p.s = orDefault(p.s, shown::kDefaultFlattening);
  return p;
}

// Asks for a value until `field` takes it, after an empty row when `spaced`.
double enterWithin(const char* prompt, const batch::Field& field, bool spaced) {
  for (;;) {
    if (spaced) newLine();
    const double value = inputNumber(prompt);
    if (field.takes(value)) return value;
  }
}

Points enterPoints() {
  newLine();
  printText("  -90 sud <= latitudine  <= +90 nord");
  newLine();
  printText(" -180 est <= longitudine <= +180 ovest da Gw");
  newLine();
  Points p{};
  p.lat1 = enterWithin(" latitudine  1=", shown::kLat1, true);
  p.long1 = enterWithin(" longitudine 1=", shown::kLong1, false);
  p.lat2 = enterWithin(" latitudine  2=", shown::kLat2, true);
  p.long2 = enterWithin(" longitudine 2=", shown::kLong2, false);
  return p;
}

void showResults(const Parameters& par, const Points& pts, double dSphere, double dEllipsoid) {
  clearScreen();
  locate(2);
  printLine(" Risultati:");
  newLine();
  printRow(" raggio della sfera  R =", " #########.### m", {par.R});
  newLine();
  printRow(" raggio equatoriale  a =", " #########.### m", {par.a});
  printRow(" schiacciamento      s =", " ###.#########", {par.s});
  printRow(" latitudine   punto1 e punto2 =", "####.######°"_cp, {pts.lat1, pts.lat2});
  printRow(" longitudine  punto1 e punto2 =", "####.######°"_cp, {pts.long1, pts.long2});
  newLine();
  printLine(" Formula della trigonometria sferica con l'uso del semisenoverso");
  printRow(" - distanza 12 sulla sfera       =", shown::kDistance, {dSphere});
  newLine();
  printLine(" Formule di M.H. Andoyer, 1932");
  printRow(" - distanza 12 sull'ellissoide   =", shown::kDistance, {dEllipsoid});
  locate(23, 1);
  printLine(" <n> nuove coordinate     <d> nuovi dati     <u> uscita");
}

bool allZero(const Points& p) { return shown::noPoints(p.lat1, p.long1, p.lat2, p.long2); }

// Points and results with one sphere and ellipsoid, until the user asks for
// new parameters ("v" or "d").
void measure(const Parameters& par) {
  for (;;) {
    const Points pts = enterPoints();
    double dSphere = 0;
    double dEllipsoid = 0;
    if (!allZero(pts)) {
      locate(23);
      printLine(" <v> variare       <c> continuare       <u>= uscita");
      const char key = awaitKey("vcu");
      if (key == 'v') return;
      if (key == 'u') leaveProgram();
      const geodesy::Distances d =
          geodesy::distances(pts.lat1, pts.long1, pts.lat2, pts.long2, par.R, par.a, par.s);
      dSphere = d.sphere, dEllipsoid = d.ellipsoid;
    }
    showResults(par, pts, dSphere, dEllipsoid);
    const char key = awaitKey("ndu");
    if (key == 'd') return;
    if (key == 'u') leaveProgram();
    clearScreen();
  }
}

}  // namespace

void run() {
  for (;;) {
    hideKeyLine();
    setColors(15, 1);
    clearScreen();
    measure(enterParameters());
  }
}

}  // namespace pointdistance
