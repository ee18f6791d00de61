// Raw mode and signal handling. The handlers do only async-signal-safe work:
// write the prepared reset sequence, set the terminal's settings, flip flags.
#include "terminal/terminal_mode.h"

#include <poll.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "screen/backend.h"

namespace terminal {

using console::requestBreak;

namespace {

// Signals whose default action ends the process: each gives the terminal
// back first and then ends the process by the same signal. The real-time
// signals, SIGRTMIN to SIGRTMAX, are handled the same way.
constexpr int kEnding[] = {
    SIGHUP,  SIGQUIT, SIGILL,  SIGTRAP, SIGABRT,   SIGBUS,  SIGFPE,  SIGUSR1, SIGSEGV,
    SIGUSR2, SIGPIPE, SIGALRM, SIGTERM, SIGSTKFLT, SIGXCPU, SIGXFSZ, SIGVTALRM, SIGPROF,
    SIGIO,   SIGPWR,  SIGSYS,
};

// The program's own faults, handled even when they were ignored at start:
// the kernel ends a faulting process whatever its disposition.
bool programFault(int sig) {
  return sig == SIGILL || sig == SIGTRAP || sig == SIGABRT || sig == SIGBUS || sig == SIGFPE ||
         sig == SIGSEGV || sig == SIGSYS;
}

int gIn = -1, gOut = -1;
termios gSaved{}, gRaw{};
volatile sig_atomic_t gHeld = 0;    // the program owns the terminal
volatile sig_atomic_t gRedraw = 0;  // what the terminal shows is unknown
struct sigaction gOld[NSIG];  // dispositions before the program took the terminal
bool gTaken[NSIG];             // the signals whose handler is ours

// Two reset buffers: the one in use is never rewritten, so a handler always
// finds a complete sequence.
struct Reset {
  char bytes[48];
  int length;
};
Reset gReset[2] = {{"\x1b[0m\x1b[?25h", 10}, {"\x1b[0m\x1b[?25h", 10}};
volatile sig_atomic_t gResetInUse = 0;

void giveBack() {
  const Reset& reset = gReset[gResetInUse];
  ssize_t ignored = write(gOut, reset.bytes, static_cast<size_t>(reset.length));
  (void)ignored;
  tcsetattr(gIn, TCSAFLUSH, &gSaved);
}

// The same on the way to an ending signal, where nothing may wait for long:
// the settings first, without waiting for the output to drain, then the
// reset only if the terminal takes output soon (it may have stopped).
void giveBackAtOnce() {
  tcflush(gIn, TCIFLUSH);
  tcsetattr(gIn, TCSANOW, &gSaved);
  pollfd out{gOut, POLLOUT, 0};
  if (poll(&out, 1, 100) <= 0) return;
  const Reset& reset = gReset[gResetInUse];
  ssize_t ignored = write(gOut, reset.bytes, static_cast<size_t>(reset.length));
  (void)ignored;
}

void onEnding(int sig) {
  if (gHeld) giveBackAtOnce();
  signal(sig, SIG_DFL);
  raise(sig);
}

void onBreak(int) { requestBreak(); }

void onResize(int) { gRedraw = 1; }

void onContinue(int) {
  if (!gHeld) return;
  tcsetattr(gIn, TCSADRAIN, &gRaw);
  gRedraw = 1;
}

// Handlers run on a stack of their own, so that a crash through stack
// overflow still gives the terminal back.
alignas(16) char gHandlerStack[64 * 1024];
stack_t gOldStack{};

void handle(int sig, void (*handler)(int), struct sigaction* old) {
  struct sigaction action {};
  action.sa_handler = handler;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART | SA_ONSTACK;
  sigaction(sig, &action, old);
}

// Stops the process the way the terminal's suspend key does; the default
// action of SIGTSTP also knows when stopping is not allowed.
void stopHere() {
  if (!gHeld) return;
  giveBack();
  handle(SIGTSTP, SIG_DFL, nullptr);
  sigset_t tstp, before;
  sigemptyset(&tstp);
  sigaddset(&tstp, SIGTSTP);
  sigprocmask(SIG_UNBLOCK, &tstp, &before);
  raise(SIGTSTP);
  sigprocmask(SIG_SETMASK, &before, nullptr);
  handle(SIGTSTP, [](int) { stopHere(); }, nullptr);
  tcsetattr(gIn, TCSADRAIN, &gRaw);
  gRedraw = 1;
}

termios rawFrom(termios t) {
  t.c_iflag &= ~static_cast<tcflag_t>(BRKINT | ICRNL | INLCR | IGNCR | INPCK | ISTRIP | IXON);
  t.c_oflag &= ~static_cast<tcflag_t>(OPOST);
  t.c_cflag |= CS8;
  t.c_lflag &= ~static_cast<tcflag_t>(ECHO | ICANON | IEXTEN | ISIG);
  t.c_cc[VMIN] = 1;
  t.c_cc[VTIME] = 0;
  return t;
}

// Takes `sig` with `handler`, unless it was ignored at start and may stay so
// (nohup ignores the hang-up, a shell may ignore SIGINT and SIGQUIT).
void take(int sig, void (*handler)(int), bool mayStayIgnored) {
  handle(sig, handler, &gOld[sig]);
  gTaken[sig] = true;
  if (mayStayIgnored && gOld[sig].sa_handler == SIG_IGN) {
    sigaction(sig, &gOld[sig], nullptr);
    gTaken[sig] = false;
  }
}

void installHandlers() {
  stack_t stack{};
  stack.ss_sp = gHandlerStack;
  stack.ss_size = sizeof gHandlerStack;
  sigaltstack(&stack, &gOldStack);
  for (int sig : kEnding) take(sig, onEnding, !programFault(sig));
  for (int sig = SIGRTMIN; sig <= SIGRTMAX; ++sig) take(sig, onEnding, true);
  take(SIGINT, onBreak, true);
  take(SIGTSTP, [](int) { stopHere(); }, false);
  take(SIGCONT, onContinue, false);
  take(SIGWINCH, onResize, false);
}

}  // namespace

void terminalSize(int fd, int& rows, int& cols) {
  winsize size{};
  const bool known = ioctl(fd, TIOCGWINSZ, &size) == 0 && size.ws_row > 0 && size.ws_col > 0;
  rows = known ? size.ws_row : 25;
  cols = known ? size.ws_col : 80;
}

TerminalMode::TerminalMode(int in, int out) {
  gIn = in;
  gOut = out;
  tcgetattr(in, &gSaved);
  gRaw = rawFrom(gSaved);
  installHandlers();
  gHeld = 1;
  gRedraw = 0;
  tcsetattr(in, TCSADRAIN, &gRaw);
}

void TerminalMode::setExitCursor(int row, int col) {
  const int spare = 1 - gResetInUse;
  Reset& reset = gReset[spare];
  reset.length = std::snprintf(reset.bytes, sizeof reset.bytes, "\x1b[0m\x1b[%d;%dH\x1b[?25h",
                               row, col);
  gResetInUse = spare;
}

void TerminalMode::suspend() { stopHere(); }

void TerminalMode::release() {
  if (!gHeld) return;
  // Still held while the terminal is given back, which may wait for a
  // terminal that takes no output: an ending signal meanwhile finds the
  // terminal held and gives it back itself.
  giveBack();
  gHeld = 0;
  for (int sig = 1; sig < NSIG; ++sig)
    if (gTaken[sig]) {
      sigaction(sig, &gOld[sig], nullptr);
      gTaken[sig] = false;
    }
  sigaltstack(&gOldStack, nullptr);
}

bool TerminalMode::redrawAsked() { return gRedraw != 0; }

const sigset_t& TerminalMode::redrawSignals() {
  static const sigset_t set = [] {
    sigset_t s;
    sigemptyset(&s);
    for (int sig : {SIGWINCH, SIGTSTP, SIGCONT}) sigaddset(&s, sig);
    return s;
  }();
  return set;
}

bool TerminalMode::takeRedraw() {
  if (!gRedraw) return false;
  gRedraw = 0;
  return true;
}

}  // namespace terminal
