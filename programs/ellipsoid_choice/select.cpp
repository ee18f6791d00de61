#include "ellipsoid_choice/select.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <string>
#include <string_view>

#include "numbers/arith.h"
#include "numbers/flattening.h"
#include "screen/console.h"
#include "screen/menus.h"

namespace ellipsoid_choice {

using geodesy::Ellipsoid;
using geodesy::ellipsoidCatalogue;
using geodesy::formulasDefined;

using namespace numbers::literals;
using numbers::Text;

const SelectionVariant coordTransportVariant = {
    " Scelta dei parametri ellissoidici:", false, false,
    " <v> variare      <c> continuare      <u> uscita"};

const SelectionVariant azimuthTransportVariant = {
    " Scelta dei parametri ellissoidici", true, true,
    " <v> variare       <c> continuare       <u> uscita"};

namespace {

// `digits` in groups of three, from the left: "003 367 003 367".
std::string grouped(std::string_view digits) {
  std::string out;
  for (std::size_t i = 0; i < digits.size(); i += 3) {
    if (i > 0) out += ' ';
    out += digits.substr(i, 3);
  }
  return out;
}

// The radius in whole metres, its digits grouped in threes from the right
// ("6 378 388").
std::string radiusText(double a) {
  const std::string digits = std::to_string(static_cast<long long>(a));
  std::string out;
  for (std::size_t i = 0; i < digits.size(); ++i) {
    if (i > 0 && (digits.size() - i) % 3 == 0) out += ' ';
    out += digits[i];
  }
  return out;
}

// The flattening with the decimals it was given (its shortest form), grouped
// in threes and filled out with zeros to a whole group ("0.003 352 330").
std::string flatteningText(double s) {
  char text[32];
  const auto end = std::to_chars(text, text + sizeof text, s, std::chars_format::fixed).ptr;
  std::string decimals(std::find(text, end, '.') + 1, end);
  decimals.append((3 - decimals.size() % 3) % 3, '0');
  return "0." + grouped(decimals);
}

// The catalogue's menu line of entry `i`, key "a" to "h", from its data; the
// first line names the columns.
std::string menuLine(std::size_t i) {
  const Ellipsoid& e = ellipsoidCatalogue[i];
  std::string name = e.name;
  name.resize(8, ' ');
  return std::string(" <") + static_cast<char>('a' + i) + ">  " + name + (i == 0 ? "a=  " : "    ") +
         radiusText(e.a) + (i == 0 ? "   s= " : "      ") + flatteningText(e.s);
}

void showCatalogue(const SelectionVariant& variant) {
  console::locate(9, 1);
  console::printText(variant.heading);
  console::newLine();
  console::newLine();
  for (std::size_t i = 0; i < ellipsoidCatalogue.size(); ++i) {
    console::printText(menuLine(i));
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
    typed.s = numbers::typedFlattening(console::inputNumber(" schiacciamento           s>0 ="));
    if (typed.a == 0 && typed.s == 0) return {Selection::restart, {}};
    // A flattening of 1 is no ellipsoid: the formulas divide by 1 - e2 = 0.
    if (typed.s == 1 || !formulasDefined(typed.a, typed.s)) continue;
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

}  // namespace ellipsoid_choice
