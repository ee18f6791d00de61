#include "ellipsoid_choice/select.h"

#include <array>

#include "screen/console.h"
#include "screen/menus.h"

namespace geodesy {

using namespace console::literals;
using console::Text;

const SelectionVariant coordTransportVariant = {
    " Scelta dei parametri ellissoidici:", false, false,
    " <v> variare      <c> continuare      <u> uscita"};

const SelectionVariant azimuthTransportVariant = {
    " Scelta dei parametri ellissoidici", true, true,
    " <v> variare       <c> continuare       <u> uscita"};

namespace {

const std::array<const char*, 8> menuLines = {
    " <a>  IRE24   a=  6 378 388   s= 0.003 367 003 367",
    " <b>  WGS60       6 378 165      0.003 352 330",
    " <c>  WGS66       6 378 145      0.003 352 892",
    " <d>  IUGG67      6 378 160      0.003 352 923 713",
    " <e>  WGS72       6 378 135      0.003 352 779",
    " <f>  IAU76       6 378 140      0.003 352 813",
    " <g>  GRS80       6 378 137      0.003 352 810 681",
    " <h>  WGS84       6 378 137      0.003 352 810 665",
};

void showCatalogue(const SelectionVariant& variant) {
  console::locate(9, 1);
  console::printText(variant.heading);
  console::newLine();
  console::newLine();
  for (const char* line : menuLines) {
    console::printText(line);
    console::newLine();
  }
  console::locate(23, 1);
  console::printText(" <n>  nuovi parametri       <u> uscita");
  console::newLine();
}

// The new-parameter screen, asked again until the user keeps the values
// with "c". A radius and a flattening both zero mean "start over"; an
// ellipsoid the formulas cannot work on is refused by asking again.
Selection typeEllipsoid(const SelectionVariant& variant) {
  for (;;) {
    console::clearScreen();
    console::newLine();
    console::printText(" Nuovi parametri ellissoidici:");
    console::newLine();
    console::newLine();
    Ellipsoid typed;
    typed.name = console::inputText(" nome o sigla dell'ellissoide =");
    if (variant.blankBeforeRadius) console::newLine();
    typed.a = console::inputNumber(" raggio equatoriale       a>0 =");
    typed.s = console::inputNumber(" schiacciamento           s>0 =");
    if (typed.a == 0 && typed.s == 0) return {Selection::restart, {}};
    // A flattening of 1 or more is no ellipsoid (297 meant as 1/297 among them).
    if (typed.s >= 1 || !formulasDefined(typed.a, typed.s)) continue;
    if (variant.confirmationOnRow23) {
      console::locate(23, 1);
    } else {
      console::newLine();
    }
    console::printText(variant.confirmation);
    console::newLine();
    if (awaitKey("vcu") == 'c') return {Selection::chosen, typed};
  }
}

}  // namespace

Selection selectEllipsoid(const SelectionVariant& variant) {
  showCatalogue(variant);
  const char key = awaitKey("abcdefghnu");
  if (key == 'n') return typeEllipsoid(variant);
  return {Selection::chosen, ellipsoidCatalogue[static_cast<std::size_t>(key - 'a')]};
}

char awaitKey(std::string_view keys) {
  const char key = console::awaitKey(keys);
  if (key == 'u') console::leaveProgram();
  return key;
}

}  // namespace geodesy
