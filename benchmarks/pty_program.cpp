#include "pty_program.h"

#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <stdexcept>

namespace bench {

PtyProgram::PtyProgram(const std::string& path, TerminalType type)
    : terminal_(type.backColourErase) {
  winsize size{};
  size.ws_row = TerminalModel::kRows;
  size.ws_col = TerminalModel::kCols;
  started_ = Clock::now();
  pid_ = forkpty(&master_, nullptr, nullptr, &size);
  if (pid_ < 0) throw std::runtime_error("forkpty failed");
  if (pid_ == 0) {
    setenv("TERM", type.name, 1);
    execl(path.c_str(), path.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
}

PtyProgram::~PtyProgram() {
  if (!ended_ && pid_ > 0) {
    kill(pid_, SIGKILL);
    reap();
  }
  if (master_ >= 0) close(master_);
}

void PtyProgram::type(std::string_view keys) {
  while (!keys.empty()) {
    const ssize_t n = write(master_, keys.data(), keys.size());
    if (n > 0) keys.remove_prefix(static_cast<std::size_t>(n));
    if (n < 0 && errno != EINTR) throw std::runtime_error("write to the terminal failed");
  }
}

bool PtyProgram::readOnce(int timeoutMs) {
  if (ended_) return false;
  pollfd p{master_, POLLIN, 0};
  if (poll(&p, 1, timeoutMs) <= 0) return false;
  char buffer[16384];
  const ssize_t n = read(master_, buffer, sizeof buffer);
  if (n <= 0) {
    if (n < 0 && errno == EINTR) return true;
    reap();  // EIO: the program has closed its side
    return false;
  }
  bytes_ += static_cast<std::uint64_t>(n);
  terminal_.feed(std::string_view(buffer, static_cast<std::size_t>(n)));
  return true;
}

bool PtyProgram::readUntil(const std::function<bool()>& done, Clock::duration limit) {
  const auto deadline = Clock::now() + limit;
  while (!done()) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
    if (left.count() < 0 || ended_) return false;
    readOnce(static_cast<int>(left.count()) + 1);
  }
  return true;
}

void PtyProgram::readUntilQuiet(Clock::duration gap) {
  const int ms = static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(gap).count());
  while (readOnce(ms)) {
  }
}

bool PtyProgram::waitExit(Clock::duration limit) {
  const auto deadline = Clock::now() + limit;
  while (!ended_ && Clock::now() < deadline) readOnce(50);
  return ended_;
}

std::chrono::nanoseconds PtyProgram::cpuTime() const {
  // The first figure of schedstat is the time spent on a processor, in ns.
  std::ifstream in("/proc/" + std::to_string(pid_) + "/schedstat");
  long long ns = 0;
  in >> ns;
  return std::chrono::nanoseconds(ns);
}

void PtyProgram::reap() {
  int status = 0;
  while (wait4(pid_, &status, 0, &usage_) < 0 && errno == EINTR) {
  }
  status_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  ended_ = true;
}

}  // namespace bench
