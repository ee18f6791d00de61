#include "ellipsoid_choice/program.h"

#include "screen/console.h"

namespace ellipsoid_choice {

using geodesy::Ellipsoid;

void startUp(const TitleScreen& title) {
  console::hideKeyLine();
  console::setColors(15, 1);
  console::clearScreen();
  int row = 2;
  for (const numbers::Text& text : title.box) {
    console::locate(row++, title.boxColumn);
    console::printText(text);
    console::newLine();
  }
  console::locate(6, title.creditColumn);
  console::printText(title.credit);
  console::newLine();
}

void runTransportProgram(const TitleScreen& title, const SelectionVariant& variant,
                         void (*computeWith)(const Ellipsoid&)) {
  for (;;) {
    startUp(title);
    const Selection selection = selectEllipsoid(variant);
    if (selection.outcome == Selection::chosen) computeWith(selection.ellipsoid);
  }
}

}  // namespace ellipsoid_choice
