// Running a whole program inside a test on the in-memory back-end.
#include "harness/testing.h"

#include "script/scriptbackend.h"

namespace harness {

using console::Flow;
using console::Screen;
using console::runFlow;
using script::ScriptBackend;
using script::StringKeySource;

RunResult run(Flow flow, std::string_view keys, RunOptions options) {
  StringKeySource source(keys);
  ScriptBackend backend(source, options.keepFrames);
  RunResult result;
  result.status = runFlow(flow, backend);
  result.screen = backend.screen();
  result.cursorVisible = backend.cursorVisible();
  result.bells = backend.bells();
  result.frames = std::move(backend.frames());
  return result;
}

std::vector<std::string> rows(const Screen& screen, int first, int last) {
  std::vector<std::string> texts;
  for (int row = first; row <= last; ++row) texts.push_back(screen.rowText(row));
  return texts;
}

}  // namespace harness
