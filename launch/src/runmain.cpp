// The process side of a program: on a terminal it runs full-screen; with its
// keys coming from a pipe or a file it draws nothing and writes its last
// screen as text when it ends. -h, --help and --version answer before any of it.
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "language/language.h"
#include "launch/run.h"
#include "script/scriptbackend.h"
#include "terminal/terminal.h"
#include "terminal/terminal_mode.h"
#include "io/write_all.h"

namespace launch {

using console::Flow;
using console::runFlow;
using io::writeAll;
using language::fill;
using language::tr;
using language::useUserLanguage;
using numbers::kExitNoInput;
using numbers::kExitNoOutput;
using numbers::kExitNormal;
using numbers::kExitTrouble;
using script::FdKeySource;
using script::ScriptBackend;

namespace {

void complain(const char* what) {
  std::fprintf(stderr, "%s: %s\n", program_invocation_short_name, what);
}

// The final screen is the only output of script use: a disk that is full,
// a standard output that is closed or a reader that went away loses it, and
// that must not pass for success (nor end the program by SIGPIPE).
bool writeScreen(const std::string& text) {
  signal(SIGPIPE, SIG_IGN);
  if (writeAll(STDOUT_FILENO, text) && close(STDOUT_FILENO) == 0) return true;
  const std::string why = std::strerror(errno);
  complain(fill(tr("the screen could not be written to standard output: {1}"), {why}).c_str());
  return false;
}

int runFromScript(Flow flow) {
  FdKeySource source(STDIN_FILENO);
  ScriptBackend backend(source);
  const int status = runFlow(flow, backend);
  if (!writeScreen(backend.screen().text())) return kExitNoOutput;
  if (status == kExitNoInput) complain(tr("input ended while waiting for a key"));
  return status;
}

// Why the terminal cannot show the screen, or null when it can. A terminal
// of type dumb (an editor's shell buffer) places no cursor and shows no
// colours; without TERM the type of the terminal is not known at all.
const char* unfitTerminal() {
  const char* type = std::getenv("TERM");
  if (type == nullptr || *type == '\0')
    return tr("TERM is not set: set it to the terminal's type (e.g. xterm)");
  if (std::string_view(type) == "dumb")
    return tr("TERM=dumb cannot move the cursor or show colours");
  return nullptr;
}

#ifndef GEOSUITE_VERSION
#error "GEOSUITE_VERSION: the build passes the suite's version"
#endif

// The --help text: the program's part, then the batch part when it has one.
std::string usage(const ProgramInfo& info) {
  std::string text = info.usage.inUserLanguage();
  if (info.batch != nullptr) text.append("\n").append(info.batch->usage.inUserLanguage());
  return text;
}

bool asksForHelp(std::string_view arg) { return arg == "-h" || arg == "--help"; }

// The text of an option that only prints; a disk that is full or a standard
// output that is closed loses it, and that must not pass for success.
// `failure` names what was lost, with {1} for the reason.
int writeAnswer(const std::string& text, const char* failure) {
  if (writeAll(STDOUT_FILENO, text) && close(STDOUT_FILENO) == 0) return kExitNormal;
  complain(fill(failure, {std::strerror(errno)}).c_str());
  return kExitNoOutput;
}

// "-z" of "-z1", "--grid" of "--grid=utm".
std::string optionName(std::string_view arg) {
  if (arg.starts_with("--")) return std::string(arg.substr(0, arg.find('=')));
  return std::string(arg.substr(0, 2));
}

// The command line as batch use wants it: "gaussconv -b -z 1 punti.txt".
std::string withBatch(const char* name, int argc, char** argv) {
  std::string line = std::string(name) + " -b";
  for (int i = 1; i < argc; ++i) line.append(" ").append(argv[i]);
  return line;
}

}  // namespace

int runMain(Flow flow, int argc, char** argv, const ProgramInfo& info) {
  useUserLanguage();
  if (info.batch != nullptr && batch::wanted(*info.batch, argc, argv)) {
    // Results that cannot be written are reported with a status, as the
    // final screen of script use is: a reader gone must not end it by SIGPIPE.
    signal(SIGPIPE, SIG_IGN);
    return batch::run(*info.batch, info.name, argc, argv);
  }
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (asksForHelp(arg) || arg == "--version") continue;
    if (info.batch != nullptr && batch::isOption(*info.batch, arg)) {
      std::fprintf(stderr, "%s: %s\n", info.name,
                   fill(tr("{1} is an option of batch use: {2}"),
                        {optionName(arg), withBatch(info.name, argc, argv)})
                       .c_str());
    } else {
      std::fprintf(stderr, "%s: %s\n", info.name,
                   fill(tr("unknown argument '{1}' (try --help)"), {argv[i]}).c_str());
    }
    return kExitTrouble;
  }
  if (argc < 2) return runMain(flow);
  if (asksForHelp(argv[1]))
    return writeAnswer(usage(info), tr("the help could not be written to standard output: {1}"));
  return writeAnswer(fill(tr("{1} (geosuite) {2}\n"), {info.name, GEOSUITE_VERSION}),
                     tr("the version could not be written to standard output: {1}"));
}

int runMain(Flow flow) {
  if (!isatty(STDIN_FILENO)) return runFromScript(flow);
  if (!isatty(STDOUT_FILENO)) {
    complain(tr("the keys come from a terminal but standard output is not one"));
    return kExitTrouble;
  }
  if (const char* why = unfitTerminal()) {
    complain(why);
    return kExitTrouble;
  }
  terminal::TerminalBackend backend(STDIN_FILENO, STDOUT_FILENO);
  return runFlow(flow, backend);
}

}  // namespace launch
