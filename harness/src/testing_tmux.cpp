// The tmux harness: every tmux command runs as a child process whose output
// is read back through a pipe.
#include "harness/testing_tmux.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>
#include <vector>

extern char** environ;

namespace harness {
namespace {

constexpr auto kPollGap = std::chrono::milliseconds(20);

// The script run in the pane: $1 the folder for its files, $2 the program.
// Messages of the shell and the program go to a file, not over the screen;
// a crash leaves no core file behind; a session left behind by a test that
// died ends by itself after ten minutes.
constexpr const char* kScript = R"(exec 2> "$1/stderr"
ulimit -c 0
stty -g > "$1/before"
sh -c 'echo $$ > "$1/pid"; exec "$2"' sh "$1" "$2"
echo $? > "$1/status.part"
stty -g > "$1/after"
mv "$1/status.part" "$1/status"
exec sleep 600
)";

// Runs a command; its standard output, or nullopt if it could not run or
// failed. Without `capture` the output is dropped: a tmux server started by
// the command must not hold the pipe open.
std::optional<std::string> runCommand(const std::vector<std::string>& args, bool capture = true) {
  int out[2];
  if (pipe2(out, O_CLOEXEC) != 0) return std::nullopt;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  if (capture) {
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
  } else {
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  }
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  std::vector<char*> argv;
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  pid_t pid = -1;
  const int spawned = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  close(out[1]);
  std::string output;
  char buffer[4096];
  for (ssize_t n; spawned == 0 && (n = read(out[0], buffer, sizeof buffer)) != 0;) {
    if (n > 0) output.append(buffer, static_cast<std::size_t>(n));
    else if (errno != EINTR) break;
  }
  close(out[0]);
  int status = 0;
  if (spawned != 0 || waitpid(pid, &status, 0) != pid) return std::nullopt;
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return std::nullopt;
  return output;
}

std::string programPath(const std::string& program) {
  if (program.find('/') != std::string::npos) return program;
  // The programs are built into the same folder as the test executables.
  const char* bin = std::getenv("GEOSUITE_BIN");
  if (bin != nullptr) return std::string(bin) + "/" + program;
  return (std::filesystem::read_symlink("/proc/self/exe").parent_path() / program).string();
}

std::string readFile(const std::string& path) {
  std::ifstream in(path);
  std::stringstream content;
  content << in.rdbuf();
  return content.str();
}

// Whether `screen` (rows without their trailing blanks) shows `text`: blanks
// that end a row of `text` may be the blanks that end a row of the screen.
bool shows(const std::string& screen, std::string_view text) {
  if (screen.find(text) != std::string::npos) return true;
  std::string rows;  // `text` with the blanks that end its rows removed
  bool blankEnd = false;
  for (char c : text) {
    if (c == '\n') {
      while (!rows.empty() && rows.back() == ' ') rows.pop_back();
    }
    rows += c;
  }
  while (!rows.empty() && rows.back() == ' ') {
    rows.pop_back();
    blankEnd = true;
  }
  if (!blankEnd) return screen.find(rows) != std::string::npos;
  return screen.find(rows + '\n') != std::string::npos || screen.ends_with(rows);
}

template <class Check>
bool waitUntil(Check check, TmuxSession::Timeout timeout) {
  const auto end = std::chrono::steady_clock::now() + timeout;
  for (;;) {
    if (check()) return true;
    if (std::chrono::steady_clock::now() >= end) return false;
    std::this_thread::sleep_for(kPollGap);
  }
}

}  // namespace

bool TmuxSession::available() { return runCommand({"tmux", "-V"}).has_value(); }

TmuxSession::TmuxSession(const std::string& program, int cols, int rows) {
  static std::atomic<int> count{0};
  socket_ = "geosuite-" + std::to_string(getpid()) + "-" + std::to_string(count++);
  char dir[] = "/tmp/geosuite-tmux-XXXXXX";
  if (mkdtemp(dir) == nullptr) throw std::runtime_error("no folder for the tmux session");
  dir_ = dir;
  std::ofstream(dir_ + "/run") << kScript;
  const std::vector<std::string> start = {
      "tmux", "-L", socket_, "-f", "/dev/null", "new-session", "-d", "-s", "main",
      "-x", std::to_string(cols), "-y", std::to_string(rows),
      "sh", dir_ + "/run", dir_, programPath(program)};
  if (!runCommand(start, false)) {
    std::filesystem::remove_all(dir_);
    throw std::runtime_error("tmux could not start " + program);
  }
}

TmuxSession::~TmuxSession() {
  runCommand({"tmux", "-L", socket_, "kill-server"});
  // The pane's script may still write its last files while it is ended:
  // removal fails on a folder that is no longer empty, so it is tried again.
  std::error_code failed;
  for (int tries = 0; tries < 100; ++tries) {
    std::filesystem::remove_all(dir_, failed);
    if (!failed) return;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
}

std::string TmuxSession::tmux(std::initializer_list<std::string_view> args) const {
  std::vector<std::string> command = {"tmux", "-L", socket_};
  for (std::string_view a : args) command.emplace_back(a);
  return runCommand(command).value_or("");
}

std::string TmuxSession::file(const char* name) const { return readFile(dir_ + "/" + name); }

void TmuxSession::type(std::string_view text) { tmux({"send-keys", "-t", "main", "-l", text}); }

void TmuxSession::press(std::string_view keys) { tmux({"send-keys", "-t", "main", keys}); }

void TmuxSession::answer(std::initializer_list<std::string_view> entries) {
  for (std::string_view entry : entries) {
    type(entry);
    press("Enter");
  }
}

void TmuxSession::signal(int sig) {
  std::string pid;
  waitUntil([&] { return !(pid = file("pid")).empty(); }, kWait);
  if (!pid.empty()) kill(std::stoi(pid), sig);
}

void TmuxSession::resize(int cols, int rows) {
  tmux({"resize-window", "-t", "main", "-x", std::to_string(cols), "-y", std::to_string(rows)});
}

bool TmuxSession::waitFor(std::string_view text, Timeout timeout) {
  return waitUntil([&] { return shows(screen(), text); }, timeout);
}

std::string TmuxSession::screen() const { return tmux({"capture-pane", "-p", "-t", "main"}); }

std::string TmuxSession::screenWithColors() const {
  return tmux({"capture-pane", "-p", "-e", "-N", "-t", "main"});
}

std::string TmuxSession::row(int row) const {
  std::istringstream lines(screen());
  std::string line;
  for (int r = 1; std::getline(lines, line); ++r)
    if (r == row) return line;
  return {};
}

TmuxSession::Cursor TmuxSession::cursor() const {
  std::istringstream fields(
      tmux({"display-message", "-p", "-t", "main", "#{cursor_x} #{cursor_y} #{cursor_flag}"}));
  int x = -1, y = -1, visible = 0;
  fields >> x >> y >> visible;
  return {y + 1, x + 1, visible == 1};
}

bool TmuxSession::waitExit(Timeout timeout) {
  return waitUntil([&] { return exitStatus().has_value(); }, timeout);
}

std::optional<int> TmuxSession::exitStatus() const {
  const std::string status = file("status");
  if (status.empty()) return std::nullopt;
  return std::stoi(status);
}

bool TmuxSession::settingsRestored() const {
  const std::string before = file("before");
  return !before.empty() && before == file("after");
}

}  // namespace harness
