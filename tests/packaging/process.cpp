#include "process.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "harness/testing_pty.h"

namespace packaging {
namespace {

// How long a program in a terminal may stay silent before it counts as
// waiting for keys.
constexpr std::chrono::seconds kTerminalWait{5};

int statusOf(pid_t pid) {
  int wstatus = 0;
  while (waitpid(pid, &wstatus, 0) < 0)
    if (errno != EINTR) return -1;
  return WIFEXITED(wstatus) ? WEXITSTATUS(wstatus) : 128 + WTERMSIG(wstatus);
}

std::string contents(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace

Outcome run(const std::vector<std::string>& argv, const std::string& input) {
  const TempDir dir;
  const auto in = dir.path() / "in", out = dir.path() / "out", err = dir.path() / "err";
  std::ofstream(in, std::ios::binary) << input;
  const pid_t pid = fork();
  if (pid < 0) throw std::runtime_error("fork failed");
  if (pid == 0) {
    const int fds[] = {open(in.c_str(), O_RDONLY),
                       open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600),
                       open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600)};
    for (int i = 0; i < 3; ++i)
      if (fds[i] < 0 || dup2(fds[i], i) < 0) _exit(127);
    harness::execute(argv);
  }
  Outcome outcome;
  outcome.status = statusOf(pid);
  outcome.out = contents(out);
  outcome.err = contents(err);
  return outcome;
}

Outcome runInTerminal(const std::vector<std::string>& argv) {
  harness::PtyOptions options;
  options.record = true;
  harness::PtyProgram program(argv, options);
  program.readUntilQuiet(kTerminalWait);  // until it has closed the terminal
  if (!program.ended()) program.signal(SIGKILL);  // it waits for keys: it has taken the terminal
  program.waitExit();
  Outcome outcome;
  outcome.status = program.exitStatus();
  outcome.out = program.output();
  std::erase(outcome.out, '\r');
  return outcome;
}

bool available(const std::string& program) {
  return run({"sh", "-c", "command -v \"$0\"", program}).status == 0;
}

bool hasItalianLocale() {
  const std::string locales = run({"locale", "-a"}).out;
  return locales.find("it_IT.utf8") != std::string::npos ||
         locales.find("it_IT.UTF-8") != std::string::npos;
}

TempDir::TempDir() {
  std::string pattern = (std::filesystem::temp_directory_path() / "geosuite-XXXXXX").string();
  if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
  path_ = pattern;
}

TempDir::~TempDir() {
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

}  // namespace packaging
