// The screens of the geographic/cartesian program: the menu, the entry of
// three values with the chance to change them, and the results.
#include "flow.h"

#include <array>

#include "geodesy/cartesian.h"
#include "screen/console.h"
#include "screen/menus.h"
#include "shown.h"

namespace cartconv {
namespace {

using namespace console;
using namespace numbers;
using namespace numbers::literals;

using Three = std::array<double, 3>;

void showMenu() {
  locate(2, 23);
  printLine("╔══════════════════════════════╗"_cp);
  locate(3, 23);
  printLine("║ TRASFORMAZIONE DI COORDINATE ║"_cp);
  locate(4, 23);
  printLine("╚══════════════════════════════╝"_cp);
  locate(5, 23);
  printLine(" di Tarvenzi - 2001");
  locate(8);
  printLine(" <a>  geografiche => cartesiane (diretta)");
  locate(10);
  printLine(" <b>  cartesiane  => geografiche (inversa)");
  locate(13);
  printLine(" <c>  uscita");
}

// True when the user asks to change the values: "s"; "n" keeps them; any
// other answer is asked for again, two rows lower.
bool wantsChange() { return console::wantsChange(" Vuoi cambiare (s/n)=", "s", "n"); }

// The entry screen of one direction: three values, asked for again on a
// cleared screen for as long as the user wants to change them.
Three enterThree(const char* title, const std::array<Text, 3>& prompts) {
  Three values{};
  do {
    clearScreen();
    newLine();
    printLine(title);
    newLine();
    newLine();
    for (std::size_t i = 0; i < 3; ++i) {
      if (i > 0) newLine();
      values[i] = inputNumber(prompts[i]);
    }
  } while (wantsChange());
  return values;
}

// Geographic to cartesian, for every point: latitude, longitude and height 0
// are a point on the equator at Greenwich, not the absence of data.
void direct(geodesy::Geographic& g, geodesy::Cartesian& c) {
  const Three v = enterThree(" geografiche => cartesiane",
                             {" - latitudine  (x.xx°)="_cp, " - longitudine (x.xx°)="_cp,
                              " - altitudine      (m)="});
  g = {v[0], v[1], v[2]};
  c = geodesy::geoToCartesian(g.lat, g.lon, g.alt);
}

// Cartesian to geographic; zeros stand for no data and are not converted:
// the centre of the ellipsoid has no latitude.
void inverse(geodesy::Geographic& g, geodesy::Cartesian& c) {
  const Three v = enterThree(" cartesiane => geografiche",
                             {" - coordinata X (m)=", " - coordinata Y (m)=", " - coordinata Z (m)="});
  c = {v[0], v[1], v[2]};
  if (!geodesy::isCentre(c.X, c.Y, c.Z)) g = geodesy::cartesianToGeo(c.X, c.Y, c.Z);
}

void showResults(const geodesy::Geographic& g, const geodesy::Cartesian& c) {
  const Text degrees = fromUtf8(shown::kDegrees);
  const Text metres = shown::kMetres;
  clearScreen();
  newLine();
  printLine(" Risultati:");
  newLine();
  printRow(" latitudine   =", degrees, g.lat);
  printRow(" longitudine  =", degrees, g.lon);
  printRow(" altitudine   =", metres, g.alt);
  newLine();
  printRow(" coordinata X =", metres, c.X);
  printRow(" coordinata Y =", metres, c.Y);
  printRow(" coordinata Z =", metres, c.Z);
  locate(23);
  printLine(" <n> nuova trasformazione     <u> uscita");
}

}  // namespace

void run() {
  for (;;) {
    // Every value starts at 0 again, so what is not computed shows as zero.
    geodesy::Geographic g{};
    geodesy::Cartesian c{};
    hideKeyLine();
    setColors(15, 1);
    clearScreen();
    newLine();
    showMenu();
    const char choice = awaitKey("abc");
    if (choice == 'c') {
      clearScreen();
      endProgram();
    }
    if (choice == 'a') direct(g, c);
    else inverse(g, c);
    showResults(g, c);
    if (awaitKey("nu") == 'u') leaveProgram();
  }
}

}  // namespace cartconv
