// The process side of a program: on a terminal it runs full-screen; with its
// keys coming from a pipe or a file it draws nothing and writes its last
// screen as text when it ends.
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <string>

#include "console/run.h"
#include "scriptbackend.h"
#include "terminal.h"
#include "terminal_mode.h"

namespace console {
namespace {

void complain(const char* what) {
  std::fprintf(stderr, "%s: %s\n", program_invocation_short_name, what);
}

int runFromScript(Flow flow) {
  FdKeySource source(STDIN_FILENO);
  ScriptBackend backend(source);
  const int status = runFlow(flow, backend);
  terminal::writeAll(STDOUT_FILENO, backend.screen().text());
  if (status == kExitNoInput) complain("input ended while waiting for a key");
  return status;
}

}  // namespace

int runMain(Flow flow) {
  if (!isatty(STDIN_FILENO)) return runFromScript(flow);
  if (!isatty(STDOUT_FILENO)) {
    complain("the keys come from a terminal but standard output is not one");
    return kExitNoTerminal;
  }
  terminal::TerminalBackend backend(STDIN_FILENO, STDOUT_FILENO);
  return runFlow(flow, backend);
}

}  // namespace console
