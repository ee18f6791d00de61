// The process side of a program: on a terminal it runs full-screen; with its
// keys coming from a pipe or a file it draws nothing and writes its last
// screen as text when it ends. -h, --help and --version answer before any of it.
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "launch/run.h"
#include "script/scriptbackend.h"
#include "terminal/terminal.h"
#include "terminal/terminal_mode.h"
#include "io/write_all.h"

namespace console {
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
  complain(("the screen could not be written to standard output: " + why).c_str());
  return false;
}

int runFromScript(Flow flow) {
  FdKeySource source(STDIN_FILENO);
  ScriptBackend backend(source);
  const int status = runFlow(flow, backend);
  if (!writeScreen(backend.screen().text())) return kExitNoOutput;
  if (status == kExitNoInput) complain("input ended while waiting for a key");
  return status;
}

// Why the terminal cannot show the screen, or null when it can. A terminal
// of type dumb (an editor's shell buffer) places no cursor and shows no
// colours; without TERM the type of the terminal is not known at all.
const char* unfitTerminal() {
  const char* type = std::getenv("TERM");
  if (type == nullptr || *type == '\0')
    return "TERM is not set: set it to the terminal's type (e.g. xterm)";
  if (std::string_view(type) == "dumb")
    return "TERM=dumb cannot move the cursor or show colours";
  return nullptr;
}

#ifndef GEOSUITE_VERSION
#error "GEOSUITE_VERSION: the build passes the suite's version"
#endif

// `text` broken into lines of at most `width` characters at its blanks.
std::string wrap(std::string_view text, std::size_t width) {
  std::string out, line;
  std::size_t end = 0;
  for (std::size_t start = 0; start < text.size(); start = end + 1) {
    end = std::min(text.find(' ', start), text.size());
    const std::string_view word = text.substr(start, end - start);
    if (word.empty()) continue;
    if (!line.empty() && line.size() + 1 + word.size() > width) {
      out.append(line).append("\n");
      line.clear();
    }
    if (!line.empty()) line += ' ';
    line += word;
  }
  if (!line.empty()) out.append(line).append("\n");
  return out;
}

std::string usage(const ProgramInfo& info) {
  const std::string name = info.name;
  std::string text = "Usage: " + name + " [-h | --help | --version]\n" +
         (info.batch != nullptr ? "       " + name + " -b [OPTIONS] [FILE...]\n" : "") + "\n" +
         wrap(info.description, 76) +
         "\n" +
         wrap("An interactive program with an Italian user interface: on a terminal of 80 "
              "columns by 25 rows it draws its screens in colour, asks for its data on "
              "prompted lines and answers the keys shown between < and >.",
              76) +
         "\n" +
         wrap("From a script: when standard input is not a terminal, " + name +
                  " reads its keys from it (a line end is Enter), draws nothing, and when it "
                  "ends writes its last screen to standard output as 25 lines of text:",
              76) +
         "    printf 'KEYS' | " + name + " > screen.txt\n\n" +
         wrap("Exit status: 0 normal end, 1 arithmetic fault, 2 wrong argument or no "
              "terminal for the screen, 3 the scripted keys ran out, 5 the screen could not "
              "be written, 130 the break key.",
              76) +
         "\n"
         "Options:\n"
         "  -h, --help  print this text and exit\n"
         "  --version   print the version and exit\n\n"
         "Every screen, key and range is described in the manual: man " + name + "\n";
  if (info.batch != nullptr) text.append("\n").append(batch::usage(*info.batch, info.name));
  return text;
}

bool asksForHelp(std::string_view arg) { return arg == "-h" || arg == "--help"; }

// The text of an option that only prints; a disk that is full or a standard
// output that is closed loses it, and that must not pass for success.
int writeAnswer(const std::string& text, const char* what) {
  if (writeAll(STDOUT_FILENO, text) && close(STDOUT_FILENO) == 0) return kExitNormal;
  const std::string why = std::strerror(errno);
  complain((std::string(what) + " could not be written to standard output: " + why).c_str());
  return kExitNoOutput;
}

}  // namespace

int runMain(Flow flow, int argc, char** argv, const ProgramInfo& info) {
  if (info.batch != nullptr && batch::wanted(*info.batch, argc, argv)) {
    // Results that cannot be written are reported with a status, as the
    // final screen of script use is: a reader gone must not end it by SIGPIPE.
    signal(SIGPIPE, SIG_IGN);
    return batch::run(*info.batch, info.name, argc, argv);
  }
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (!asksForHelp(arg) && arg != "--version") {
      std::fprintf(stderr, "%s: unknown argument '%s' (try --help)\n", info.name, argv[i]);
      return kExitTrouble;
    }
  }
  if (argc < 2) return runMain(flow);
  if (asksForHelp(argv[1])) return writeAnswer(usage(info), "the help");
  return writeAnswer(std::string(info.name) + " (geosuite) " GEOSUITE_VERSION "\n", "the version");
}

int runMain(Flow flow) {
  if (!isatty(STDIN_FILENO)) return runFromScript(flow);
  if (!isatty(STDOUT_FILENO)) {
    complain("the keys come from a terminal but standard output is not one");
    return kExitTrouble;
  }
  if (const char* why = unfitTerminal()) {
    complain(why);
    return kExitTrouble;
  }
  terminal::TerminalBackend backend(STDIN_FILENO, STDOUT_FILENO);
  return runFlow(flow, backend);
}

}  // namespace console
