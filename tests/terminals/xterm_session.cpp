#include "xterm_session.h"

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>
#include <vector>

#include "harness/testing_pty.h"

namespace terminals {
namespace {

using namespace std::chrono_literals;

constexpr auto kStartWait = 10s;
constexpr auto kPrintWait = 3s;
constexpr const char* kFont = "-misc-fixed-medium-r-normal--13-120-75-75-c-80-iso10646-1";
constexpr const char* kFontFile = "/usr/share/fonts/X11/misc/8x13.pcf.gz";  // of xfonts-base
constexpr std::uint32_t kDefaultBackground = 0x808000, kDefaultForeground = 0x00ff80;

// The PC palette, and the terminal's colour numbers in PC order.
constexpr std::array<std::uint32_t, 16> kPalette = {
    0x000000, 0x0000aa, 0x00aa00, 0x00aaaa, 0xaa0000, 0xaa00aa, 0xaa5500, 0xaaaaaa,
    0x555555, 0x5555ff, 0x55ff55, 0x55ffff, 0xff5555, 0xff55ff, 0xffff55, 0xffffff};
constexpr std::array<int, 8> kPc = {0, 4, 2, 6, 1, 5, 3, 7};

// Run in the window: notes the window and the terminal, then runs the
// program ($2) with its keys from $3; the window stays open after the end.
constexpr const char* kInside = R"(echo "$WINDOWID" > "$1/window.part"
tty > "$1/tty"
mv "$1/window.part" "$1/window"
"$2" < "$3" 2> "$1/stderr"
echo $? > "$1/status"
exec sleep 600
)";

bool onPath(const char* program) {
  const std::string command = std::string("command -v ") + program + " >/dev/null 2>&1";
  return std::system(command.c_str()) == 0;
}

// Starts `argv` in a process group of its own, output to `out` (or nowhere),
// with `fd3` (when given) as its descriptor 3.
pid_t spawn(const std::vector<std::string>& argv, const std::string& out = "/dev/null", int fd3 = -1) {
  const pid_t pid = fork();
  if (pid != 0) return pid;
  setpgid(0, 0);
  const int sink = open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  const int none = open("/dev/null", O_RDWR);
  dup2(none, STDIN_FILENO);
  dup2(sink, STDOUT_FILENO);
  dup2(none, STDERR_FILENO);
  if (fd3 >= 0) dup2(fd3, 3);
  harness::execute(argv);
}

void stop(pid_t pid) {
  if (pid <= 0) return;
  kill(-pid, SIGTERM);
  kill(pid, SIGTERM);
  while (waitpid(pid, nullptr, 0) < 0 && errno == EINTR) {
  }
}

std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream content;
  content << in.rdbuf();
  return content.str();
}

// The display number Xvfb writes on `fd` once it accepts clients.
std::string displayFrom(int fd) {
  std::string number;
  const auto end = std::chrono::steady_clock::now() + kStartWait;
  while (std::chrono::steady_clock::now() < end) {
    pollfd p{fd, POLLIN, 0};
    if (poll(&p, 1, 100) <= 0) continue;
    char c;
    const ssize_t n = read(fd, &c, 1);
    if (n <= 0) break;
    if (c == '\n') return number;
    number += c;
  }
  return {};
}

std::string resource(const std::string& name, const std::string& value) {
  return "XTerm*" + name + ": " + value;
}

std::string colourText(std::uint32_t rgb) {
  char text[8];
  std::snprintf(text, sizeof text, "#%06x", rgb);
  return text;
}

}  // namespace

std::string XtermSession::missing() {
  std::string names;
  for (const char* program : {"Xvfb", "xterm", "xwd"})
    if (!onPath(program)) names += std::string(names.empty() ? "" : ", ") + program;
  if (!std::filesystem::exists(kFontFile)) names += std::string(names.empty() ? "" : ", ") + "the font " + kFontFile;
  return names;
}

std::uint32_t XtermSession::rgb(int colour) { return kPalette[static_cast<std::size_t>(colour & 15)]; }

XtermSession::XtermSession(const std::string& path) {
  char dir[] = "/tmp/geosuite-xterm-XXXXXX";
  if (mkdtemp(dir) == nullptr) throw std::runtime_error("no folder for the xterm session");
  dir_ = dir;
  std::ofstream(dir_ + "/inside") << kInside;

  int ready[2];
  if (pipe2(ready, O_CLOEXEC) != 0) throw std::runtime_error("no pipe for Xvfb");
  xvfb_ = spawn({"Xvfb", "-displayfd", "3", "-screen", "0", "800x600x24", "-nolisten", "tcp"}, "/dev/null",
                ready[1]);
  close(ready[1]);
  display_ = ":" + displayFrom(ready[0]);
  close(ready[0]);
  if (display_ == ":") throw std::runtime_error("Xvfb did not start");

  if (openpty(&keys_, &keysSlave_, nullptr, nullptr, nullptr) != 0) throw std::runtime_error("no pseudo-terminal");
  std::vector<std::string> argv = {"xterm", "-display", display_, "-geometry", "80x25+0+0", "-b", "0",
                                   "-bw", "0", "-fn", kFont, "-u8", "+sb"};
  std::vector<std::string> resources = {
      resource("background", colourText(kDefaultBackground)),
      resource("foreground", colourText(kDefaultForeground)),
      resource("printerCommand", "cat > " + dir_ + "/printout.part && mv " + dir_ + "/printout.part " + dir_ +
                                     "/printout"),
      resource("printAttributes", "2"), resource("printerAutoClose", "true")};
  for (int n = 0; n < 16; ++n)
    resources.push_back(resource("color" + std::to_string(n), colourText(rgb(kPc[n & 7] + (n & 8)))));
  for (const std::string& r : resources) {
    argv.push_back("-xrm");
    argv.push_back(r);
  }
  for (const std::string& a : {std::string("-e"), std::string("sh"), dir_ + "/inside", dir_, path,
                               std::string(ttyname(keysSlave_))})
    argv.push_back(a);
  xterm_ = spawn(argv);
  const auto end = std::chrono::steady_clock::now() + kStartWait;
  while ((window_ = file("window")).empty() && std::chrono::steady_clock::now() < end)
    std::this_thread::sleep_for(20ms);
  while (!window_.empty() && window_.back() == '\n') window_.pop_back();
  if (window_.empty()) throw std::runtime_error("xterm did not start on " + display_);
}

XtermSession::~XtermSession() {
  stop(xterm_);
  stop(xvfb_);
  if (keys_ >= 0) close(keys_);
  if (keysSlave_ >= 0) close(keysSlave_);
  std::filesystem::remove_all(dir_);
}

std::string XtermSession::file(const char* name) const { return readFile(dir_ + "/" + name); }

void XtermSession::type(std::string_view keys) {
  while (!keys.empty()) {
    const ssize_t n = write(keys_, keys.data(), keys.size());
    if (n > 0) keys.remove_prefix(static_cast<std::size_t>(n));
    if (n < 0 && errno != EINTR) return;
  }
}

std::optional<Image> XtermSession::screenshot() const {
  const std::string shot = dir_ + "/shot.xwd";
  const pid_t pid = spawn({"xwd", "-display", display_, "-id", window_, "-silent"}, shot);
  int status = 0;
  while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return std::nullopt;
  return readXwd(readFile(shot));
}

std::string XtermSession::printout() {
  std::filesystem::remove(dir_ + "/printout");
  std::string tty = file("tty");
  while (!tty.empty() && tty.back() == '\n') tty.pop_back();
  const int fd = open(tty.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return {};
  const ssize_t written = write(fd, "\x1b[i", 3);  // print the screen
  close(fd);
  if (written != 3) return {};
  const auto end = std::chrono::steady_clock::now() + kPrintWait;
  while (!std::filesystem::exists(dir_ + "/printout") && std::chrono::steady_clock::now() < end)
    std::this_thread::sleep_for(10ms);
  return file("printout");
}

}  // namespace terminals
