// Running a program's flow: a fresh console for every run, and the way every
// end of the program (normal, fault, break, no more keys) becomes a status.
#include <cfenv>

#include "screen/backend.h"
#include "state.h"

namespace console {

using numbers::UseFaultHandler;
using numbers::kExitNormal;

void requestBreak() noexcept { detail::breakFlag.store(true); }

int runFlow(const Flow& flow, Backend& backend) {
  detail::ConsoleState& s = detail::state();
  s = detail::ConsoleState{};
  s.backend = &backend;
  detail::breakFlag.store(false);
  std::feclearexcept(FE_ALL_EXCEPT);
  const UseFaultHandler report({detail::reportFault});
  int status = kExitNormal;
  try {
    flow();
  } catch (const ProgramExit& exit) {
    status = exit.status;
  }
  s.backend = nullptr;
  backend.finish(s.screen, status);
  return status;
}

}  // namespace console
