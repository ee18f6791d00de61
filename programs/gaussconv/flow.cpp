#include "flow.h"

#include "screen/console.h"
#include "screen/menus.h"
#include "entry.h"
#include "results.h"

namespace gaussconv {
namespace {

using namespace numbers::literals;
using console::locate;
using console::newLine;
using console::printText;

void showTitleBox() {
  locate(2, 26);
  printText("╔═══════════════════════════╗"_cp);
  newLine();
  locate(3, 26);
  printText("║ TRASFORMAZIONE COORDINATE ║"_cp);
  newLine();
  locate(4, 26);
  printText("╚═══════════════════════════╝"_cp);
  newLine();
  locate(5, 26);
  printText("di Tarvenzi - 1995");
  newLine();
}

void showMenu() {
  newLine();
  newLine();
  printText(" <a>  gaussiane => geografiche (inversa)");
  newLine();
  newLine();
  printText(" <b>  geografiche => gaussiane (diretta)");
  newLine();
  newLine();
  newLine();
  printText(" <c>  uscita");
  newLine();
}

}  // namespace

void run() {
  for (;;) {
    Values v;
    console::hideKeyLine();
    console::setColors(15, 1);
    console::clearScreen();
    newLine();
    showTitleBox();
    showMenu();
    const char choice = console::awaitKey("abc");
    if (choice == 'c') {
      console::clearScreen();
      console::endProgram();
    }
    if (choice == 'a') inverseEntry(v);
    if (choice == 'b') directEntry(v);
    showResults(v);
    if (console::awaitKey("nu") == 'u') console::leaveProgram();
  }
}

}  // namespace gaussconv
