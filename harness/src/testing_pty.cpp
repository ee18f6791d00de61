#include "harness/testing_pty.h"

#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <stdexcept>

#include "numbers/text.h"

namespace harness {
namespace {

[[noreturn]] void executeWith(const std::vector<std::string>& argv, const std::string& term) {
  if (!term.empty()) setenv("TERM", term.c_str(), 1);
  execute(argv);
}

// In a new session with the terminal as its controlling terminal.
void takeTerminal(int slave) {
  setsid();
  ioctl(slave, TIOCSCTTY, 0);
  for (int fd = 0; fd < 3; ++fd) dup2(slave, fd);
  if (slave > 2) close(slave);
}

int statusOf(int wstatus) {
  return WIFEXITED(wstatus) ? WEXITSTATUS(wstatus) : 128 + WTERMSIG(wstatus);
}

// The session leader of a job: the program gets a process group of its own
// and the terminal's foreground, as a shell's job does; the leader waits for
// it and ends with its status.
[[noreturn]] void leadSession(const std::vector<std::string>& argv, const std::string& term,
                              int slave, int pidPipe) {
  takeTerminal(slave);
  const pid_t child = fork();
  if (child == 0) {
    setpgid(0, 0);
    ::signal(SIGTTOU, SIG_IGN);
    tcsetpgrp(STDIN_FILENO, getpid());
    ::signal(SIGTTOU, SIG_DFL);
    executeWith(argv, term);
  }
  setpgid(child, child);
  ssize_t ignored = write(pidPipe, &child, sizeof child);
  (void)ignored;
  close(pidPipe);
  int status = 0;
  while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  _exit(statusOf(status));
}

int millisecondsOf(PtyProgram::Clock::duration d) {
  return static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(d).count());
}

}  // namespace

void execute(const std::vector<std::string>& argv) {
  std::vector<char*> args;
  for (const std::string& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
  args.push_back(nullptr);
  execvp(args[0], args.data());
  _exit(127);
}

PtyProgram::PtyProgram(const std::vector<std::string>& argv, const PtyOptions& options)
    : record_(options.record), terminal_(options.backColourErase) {
  winsize size{};
  size.ws_row = TerminalModel::kRows;
  size.ws_col = TerminalModel::kCols;
  started_ = Clock::now();
  if (openpty(&master_, &slave_, nullptr, nullptr, &size) != 0)
    throw std::runtime_error("openpty failed");
  tcgetattr(slave_, &original_);
  originalStty_ = stty();
  if (!options.asJob) {
    program_ = waited_ = fork();
    if (program_ < 0) throw std::runtime_error("fork failed");
    if (program_ == 0) {
      close(master_);
      takeTerminal(slave_);
      executeWith(argv, options.term);
    }
    close(slave_);  // the program's end then closes the terminal
    slave_ = -1;
    return;
  }
  int pidPipe[2];
  if (pipe(pidPipe) != 0) throw std::runtime_error("pipe failed");
  waited_ = fork();
  if (waited_ < 0) throw std::runtime_error("fork failed");
  if (waited_ == 0) {
    close(master_);
    close(pidPipe[0]);
    leadSession(argv, options.term, slave_, pidPipe[1]);
  }
  close(pidPipe[1]);
  if (read(pidPipe[0], &program_, sizeof program_) != sizeof program_)
    throw std::runtime_error("the program did not start");
  close(pidPipe[0]);
}

PtyProgram::~PtyProgram() {
  if (!ended()) {
    kill(program_, SIGKILL);
    reap(true);
  }
  close(master_);
  if (slave_ >= 0) close(slave_);
}

void PtyProgram::type(std::string_view keys) {
  while (!keys.empty()) {
    const ssize_t n = write(master_, keys.data(), keys.size());
    if (n > 0) keys.remove_prefix(static_cast<std::size_t>(n));
    if (n < 0 && errno != EINTR) throw std::runtime_error("cannot write to the terminal");
  }
}

void PtyProgram::resize(int rows, int cols) {
  winsize size{};
  size.ws_row = static_cast<unsigned short>(rows);
  size.ws_col = static_cast<unsigned short>(cols);
  ioctl(master_, TIOCSWINSZ, &size);
}

void PtyProgram::signal(int sig) { kill(program_, sig); }

void PtyProgram::stopOutput(bool stop) {
  if (slave_ >= 0) tcflow(slave_, stop ? TCOOFF : TCOON);
}

bool PtyProgram::readOnce(int timeoutMs) {
  if (closed_) return false;
  pollfd p{master_, POLLIN, 0};
  if (poll(&p, 1, timeoutMs) <= 0) return false;
  char buffer[16384];
  const ssize_t n = read(master_, buffer, sizeof buffer);
  if (n <= 0) {
    if (n < 0 && errno == EINTR) return true;
    closed_ = true;  // EIO: the program has closed its side
    if (!ended()) reap(true);
    return false;
  }
  const std::string_view bytes(buffer, static_cast<std::size_t>(n));
  bytes_ += bytes.size();
  if (record_) output_ += bytes;
  terminal_.feed(bytes);
  return true;
}

bool PtyProgram::readUntil(const std::function<bool()>& done, Clock::duration limit) {
  const auto deadline = Clock::now() + limit;
  while (!done()) {
    const auto now = Clock::now();
    if (now >= deadline || closed_) return false;
    readOnce(std::min(millisecondsOf(deadline - now) + 1, 10));
  }
  return true;
}

void PtyProgram::readUntilQuiet(Clock::duration gap) {
  while (readOnce(millisecondsOf(gap))) {
  }
}

bool PtyProgram::waitExit(Clock::duration limit) {
  const auto deadline = Clock::now() + limit;
  while (!ended()) {
    if (Clock::now() >= deadline) return false;
    readOnce(5);
    if (!ended()) reap(false);
  }
  readUntilQuiet(std::chrono::milliseconds(20));  // what it sent on its way out
  return true;
}

void PtyProgram::reap(bool wait) {
  int wstatus = 0;
  pid_t done;
  while ((done = wait4(waited_, &wstatus, wait ? 0 : WNOHANG, &usage_)) < 0 && errno == EINTR) {
  }
  if (done == waited_) status_ = statusOf(wstatus);
}

std::chrono::nanoseconds PtyProgram::cpuTime() const {
  // The first figure of schedstat is the time spent on a processor, in ns.
  std::ifstream in("/proc/" + std::to_string(program_) + "/schedstat");
  long long ns = 0;
  in >> ns;
  return std::chrono::nanoseconds(ns);
}

long PtyProgram::contextSwitches() const {
  std::ifstream in("/proc/" + std::to_string(program_) + "/status");
  long total = 0;
  for (std::string line; std::getline(in, line);)
    if (line.find("ctxt_switches:") != std::string::npos)
      total += std::atol(line.c_str() + line.find(':') + 1);
  return total;
}

bool PtyProgram::screenHas(std::string_view text) const {
  return shownText(terminal_).find(text) != std::string::npos;
}

char PtyProgram::state() const {
  std::ifstream in("/proc/" + std::to_string(program_) + "/stat");
  std::string line;
  std::getline(in, line);
  const auto close = line.rfind(')');  // the name may hold blanks
  return close == std::string::npos || close + 2 >= line.size() ? '?' : line[close + 2];
}

bool PtyProgram::waitState(char wanted, Clock::duration limit) {
  const auto deadline = Clock::now() + limit;
  while (state() != wanted) {
    if (Clock::now() >= deadline) return false;
    readOnce(5);
  }
  return true;
}

std::string PtyProgram::blockedIn() const {
  std::ifstream in("/proc/" + std::to_string(program_) + "/wchan");
  std::string name;
  in >> name;
  return name;
}

termios PtyProgram::settings() const {
  termios now{};
  tcgetattr(slave_, &now);
  return now;
}

std::string PtyProgram::stty() const {
  int out[2];
  if (slave_ < 0 || pipe(out) != 0) return {};
  const pid_t child = fork();
  if (child == 0) {
    dup2(slave_, STDIN_FILENO);
    dup2(out[1], STDOUT_FILENO);
    close(out[0]);
    close(out[1]);
    execute({"stty", "-a"});
  }
  close(out[1]);
  std::string text;
  char buffer[4096];
  for (ssize_t n; (n = read(out[0], buffer, sizeof buffer)) != 0;) {
    if (n > 0) text.append(buffer, static_cast<std::size_t>(n));
    if (n < 0 && errno != EINTR) break;
  }
  close(out[0]);
  while (child > 0 && waitpid(child, nullptr, 0) < 0 && errno == EINTR) {
  }
  return text;
}

std::string shownText(const TerminalModel& terminal) {
  std::string text;
  for (int row = 1; row <= TerminalModel::kRows; ++row) {
    std::string codes;
    for (int col = 1; col <= TerminalModel::kCols; ++col)
      codes += static_cast<char>(terminal.at(row, col).code);
    text += numbers::toUtf8(codes) + "\n";
  }
  return text;
}

bool sameSettings(const termios& a, const termios& b) {
  return a.c_iflag == b.c_iflag && a.c_oflag == b.c_oflag && a.c_cflag == b.c_cflag &&
         a.c_lflag == b.c_lflag && std::memcmp(a.c_cc, b.c_cc, sizeof a.c_cc) == 0;
}

}  // namespace harness
