// The fault report: the line that ends a program after an arithmetic fault or
// a wrong argument to a console operation.
#include <cfenv>

#include "console/arith.h"
#include "console/backend.h"
#include "console/format.h"
#include "state.h"

namespace console {

namespace detail {
bool faultsAreErrors = false;
bool storesChecked = true;
}  // namespace detail

using detail::faultsAreErrors;
using detail::storesChecked;

FaultsAsErrors::FaultsAsErrors(bool eachStore)
    : errorsBefore_(faultsAreErrors), checkedBefore_(storesChecked) {
  faultsAreErrors = true;
  storesChecked = eachStore;
}
FaultsAsErrors::~FaultsAsErrors() {
  faultsAreErrors = errorsBefore_;
  storesChecked = checkedBefore_;
}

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
