// The fault report: the line that ends a program after an arithmetic fault or
// a wrong argument to a console operation.
#include "numbers/arith.h"
#include "screen/backend.h"
#include "numbers/format.h"
#include "state.h"

namespace console::detail {

using numbers::Location;
using numbers::formatFree;
using numbers::kExitFault;

// The location number is the source line of the statement where the fault
// was noticed. The flags are clear: the report's own printing looks at them.
void reportFault(int error, Location where) {
  Screen& screen = state().screen;
  screen.setColors(Attr{});
  screen.newLine();
  writeText("Error" + formatFree(error) + " at pgm-ctr:" +
            formatFree(static_cast<double>(where.line())));
  throw ProgramExit{kExitFault};
}

}  // namespace numbers::detail
