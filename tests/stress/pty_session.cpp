#include "pty_session.h"

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <stdexcept>

#include "console/screen.h"
#include "console/text.h"

namespace stress {
namespace {

// In the new session: the program gets a process group of its own and the
// terminal's foreground, as a shell's job does; the leader waits for it and
// ends with its status.
[[noreturn]] void leadSession(const std::string& program, int slave, int pidPipe) {
  setsid();
  ioctl(slave, TIOCSCTTY, 0);
  for (int fd = 0; fd < 3; ++fd) dup2(slave, fd);
  if (slave > 2) close(slave);
  const pid_t child = fork();
  if (child == 0) {
    setpgid(0, 0);
    ::signal(SIGTTOU, SIG_IGN);
    tcsetpgrp(STDIN_FILENO, getpid());
    ::signal(SIGTTOU, SIG_DFL);
    setenv("TERM", "xterm", 1);
    execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  setpgid(child, child);
  ssize_t ignored = write(pidPipe, &child, sizeof child);
  (void)ignored;
  close(pidPipe);
  int status = 0;
  while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  _exit(WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status));
}

}  // namespace

PtySession::PtySession(const std::string& program) {
  winsize size{};
  size.ws_row = console::Screen::kRows;
  size.ws_col = console::Screen::kCols;
  if (openpty(&master_, &slave_, nullptr, nullptr, &size) != 0)
    throw std::runtime_error("openpty failed");
  tcgetattr(slave_, &original_);
  originalStty_ = stty();
  int pidPipe[2];
  if (pipe(pidPipe) != 0) throw std::runtime_error("pipe failed");
  leader_ = fork();
  if (leader_ < 0) throw std::runtime_error("fork failed");
  if (leader_ == 0) {
    close(master_);
    close(pidPipe[0]);
    leadSession(program, slave_, pidPipe[1]);
  }
  close(pidPipe[1]);
  if (read(pidPipe[0], &program_, sizeof program_) != sizeof program_)
    throw std::runtime_error("the program did not start");
  close(pidPipe[0]);
}

PtySession::~PtySession() {
  if (status_ < 0) {
    kill(program_, SIGKILL);
    reap(true);
  }
  close(master_);
  close(slave_);
}

void PtySession::type(std::string_view keys) {
  while (!keys.empty()) {
    const ssize_t n = write(master_, keys.data(), keys.size());
    if (n > 0) keys.remove_prefix(static_cast<std::size_t>(n));
    if (n < 0 && errno != EINTR) throw std::runtime_error("cannot write to the terminal");
  }
}

void PtySession::resize(int rows, int cols) {
  winsize size{};
  size.ws_row = static_cast<unsigned short>(rows);
  size.ws_col = static_cast<unsigned short>(cols);
  ioctl(master_, TIOCSWINSZ, &size);  // the foreground group gets SIGWINCH
}

void PtySession::signal(int sig) { kill(program_, sig); }

bool PtySession::readOnce(int timeoutMs) {
  pollfd p{master_, POLLIN, 0};
  if (poll(&p, 1, timeoutMs) <= 0) return false;
  char buffer[16384];
  const ssize_t n = read(master_, buffer, sizeof buffer);
  if (n <= 0) return false;
  terminal_.feed(std::string_view(buffer, static_cast<std::size_t>(n)));
  return true;
}

bool PtySession::readUntil(const std::function<bool()>& done, milliseconds limit) {
  const auto deadline = Clock::now() + limit;
  while (!done()) {
    if (Clock::now() >= deadline) return false;
    readOnce(10);
  }
  return true;
}

void PtySession::readUntilQuiet(milliseconds gap) {
  while (readOnce(static_cast<int>(gap.count()))) {
  }
}

bool PtySession::screenHas(std::string_view text) const {
  return shownText(terminal_).find(text) != std::string::npos;
}

std::string shownText(const console::testing::TerminalModel& terminal) {
  std::string text;
  for (int row = 1; row <= console::Screen::kRows; ++row) {
    std::string codes;
    for (int col = 1; col <= console::Screen::kCols; ++col)
      codes += static_cast<char>(terminal.at(row, col).code);
    text += console::toUtf8(codes) + "\n";
  }
  return text;
}

char PtySession::state() const {
  std::ifstream in("/proc/" + std::to_string(program_) + "/stat");
  std::string line;
  std::getline(in, line);
  const auto close = line.rfind(')');  // the name may hold blanks
  return close == std::string::npos || close + 2 >= line.size() ? '?' : line[close + 2];
}

bool PtySession::waitState(char wanted, milliseconds limit) {
  const auto deadline = Clock::now() + limit;
  while (state() != wanted) {
    if (Clock::now() >= deadline) return false;
    readOnce(5);
  }
  return true;
}

std::string PtySession::blockedIn() const {
  std::ifstream in("/proc/" + std::to_string(program_) + "/wchan");
  std::string name;
  in >> name;
  return name;
}

bool PtySession::waitExit(milliseconds limit) {
  const auto deadline = Clock::now() + limit;
  while (status_ < 0) {
    if (Clock::now() >= deadline) return false;
    readOnce(5);
    reap(false);
  }
  readUntilQuiet(milliseconds(20));  // what it sent on its way out
  return true;
}

void PtySession::reap(bool wait) {
  int status = 0;
  const pid_t done = waitpid(leader_, &status, wait ? 0 : WNOHANG);
  if (done == leader_) status_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

termios PtySession::settings() const {
  termios now{};
  tcgetattr(slave_, &now);
  return now;
}

std::string PtySession::stty() const {
  int out[2];
  if (pipe(out) != 0) throw std::runtime_error("pipe failed");
  const pid_t child = fork();
  if (child == 0) {
    dup2(slave_, STDIN_FILENO);
    dup2(out[1], STDOUT_FILENO);
    close(out[0]);
    close(out[1]);
    execlp("stty", "stty", "-a", static_cast<char*>(nullptr));
    _exit(127);
  }
  close(out[1]);
  std::string text;
  char buffer[4096];
  for (ssize_t n; (n = read(out[0], buffer, sizeof buffer)) != 0;) {
    if (n > 0) text.append(buffer, static_cast<std::size_t>(n));
    if (n < 0 && errno != EINTR) break;
  }
  close(out[0]);
  while (waitpid(child, nullptr, 0) < 0 && errno == EINTR) {
  }
  return text;
}

bool sameSettings(const termios& a, const termios& b) {
  return a.c_iflag == b.c_iflag && a.c_oflag == b.c_oflag && a.c_cflag == b.c_cflag &&
         a.c_lflag == b.c_lflag && std::memcmp(a.c_cc, b.c_cc, sizeof a.c_cc) == 0;
}

}  // namespace stress
