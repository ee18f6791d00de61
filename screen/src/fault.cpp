// The fault report: the line that ends a program after an arithmetic fault or
// a wrong argument to a console operation.
#include <cfenv>

#include "numbers/arith.h"
#include "screen/backend.h"
#include "numbers/format.h"
#include "state.h"

namespace console {

namespace detail {
bool faultsAreErrors = false;
}  // namespace detail

using detail::faultsAreErrors;

FaultsAsErrors::FaultsAsErrors() : before_(faultsAreErrors) { faultsAreErrors = true; }
FaultsAsErrors::~FaultsAsErrors() { faultsAreErrors = before_; }

// The location number is the source line of the statement where the fault
// was noticed.
void fault(int error, Location where) {
  // Cleared first: the report's own printing looks at the flags again.
  std::feclearexcept(FE_ALL_EXCEPT);
  if (faultsAreErrors) throw ArithmeticFault{error, where.line()};
  Screen& screen = detail::state().screen;
  screen.setColors(Attr{});
  screen.newLine();
  detail::writeText("Error" + formatFree(error) + " at pgm-ctr:" +
                    formatFree(static_cast<double>(where.line())));
  throw ProgramExit{kExitFault};
}

}  // namespace console
