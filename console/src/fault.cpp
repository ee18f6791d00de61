// Placeholder until the console operations print the fault report.
#include <cfenv>

#include "console/arith.h"
#include "console/backend.h"

namespace console {

void fault(int, Location) {
  std::feclearexcept(FE_ALL_EXCEPT);
  throw ProgramExit{kExitFault};
}

}  // namespace console
