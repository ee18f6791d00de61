// Built programs on a pseudo-terminal under the disturbances of a real
// terminal: rapid resizes while the screen changes, Ctrl+Z and resume again
// and again, SIGHUP while a line is typed, SIGTERM in every state, and a
// terminal that stops reading for a while. Every key typed must count, the
// terminal must end up showing exactly the screen the program means, and the
// terminal's settings must be back as they were whenever the program stops
// or ends.
#include <gtest/gtest.h>
#include <signal.h>
#include <string.h>
#include <sys/resource.h>

#include <functional>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

#include "harness/testing.h"
#include "harness/testing_pty.h"
#include "coordtransport/flow.h"
#include "tempconv/flow.h"

namespace stress {
namespace {

using namespace std::chrono_literals;
using harness::sameSettings;
using harness::shownText;

// A built program run as a job-control shell runs it, so that Ctrl+Z really
// stops it and the terminal's settings can be looked at.
struct PtySession : harness::PtyProgram {
  explicit PtySession(const std::string& path) : PtyProgram({path}, {"xterm", true}) {}
};

std::string program(const char* name) { return std::string(STRESS_BIN_DIR) + "/" + name; }

// The terminal comes to show what the program shows after the same keys when
// nothing disturbs it: every cell with its colours, and the cursor.
void expectShowsAfter(PtySession& pty, console::Flow flow, std::string_view keys) {
  const harness::RunResult want = harness::run(flow, keys);
  const bool same = pty.readUntil([&] {
    return pty.terminal().shows(want.screen) && pty.terminal().cursorShown() == want.cursorVisible;
  });
  EXPECT_TRUE(same) << "shown:\n" << shownText(pty.terminal()) << "meant:\n" << want.screen.text();
}

bool raw(const termios& t) { return (t.c_lflag & (ICANON | ECHO | ISIG)) == 0; }

void expectGivenBack(PtySession& pty) {
  EXPECT_TRUE(sameSettings(pty.settings(), pty.original()));
  EXPECT_TRUE(pty.terminal().cursorShown());
}

// A transport long enough to be still drawing its progress while the test acts.
constexpr std::string_view kLongTransport = "a45\r10\r50000\r30\r200000\rc";

// Resizes come while the transport draws its progress, and go on while the
// next data are typed: keys typed meanwhile are taken during the transport
// and after it, and the last resize back to 80 x 25 brings every cell back.
TEST(PtyStress, RapidResizesDuringOutputLoseNoKeyNorCell) {
  PtySession pty(program("coordtransport"));
  const std::string first = "a45\r10\r50000\r30\r20000\rc";
  pty.type(first);
  ASSERT_TRUE(pty.readUntil([&] { return pty.screenHas("numero iterazioni"); }));
  const int sizes[][2] = {{40, 120}, {10, 30}, {24, 80}, {60, 200}, {25, 79}, {1, 1}, {0, 0}};
  const std::string later = "n44\r11\r50000\r-30\r2\r";
  std::string typed = first;
  for (std::size_t i = 0; i < 300; ++i) {
    pty.resize(sizes[i % 7][0], sizes[i % 7][1]);
    if (i % 10 == 9 && typed.size() < first.size() + later.size()) {
      typed += later[typed.size() - first.size()];
      pty.type(typed.substr(typed.size() - 1));
    }
    pty.readUntilQuiet(1ms);
  }
  pty.resize(25, 80);
  expectShowsAfter(pty, coordtransport::run, typed);
}

TEST(PtyStress, SuspendAndResumeGiveTheTerminalBackEachTime) {
  PtySession pty(program("tempconv"));
  const std::string keys = "1\r12.5\rn4\r-40\rs2\r80\rn5\r0\rs3\r1e3\rn";
  std::string typed;
  for (std::size_t round = 0; round < keys.size(); ++round) {
    pty.type(keys.substr(round, 1));
    typed += keys[round];
    expectShowsAfter(pty, tempconv::run, typed);
    // The suspend key, or the signal a shell's job control sends.
    if (round % 2 == 0) {
      pty.type("\x1a");
    } else {
      pty.signal(SIGTSTP);
    }
    ASSERT_TRUE(pty.waitState('T')) << "round " << round;
    EXPECT_TRUE(sameSettings(pty.settings(), pty.original())) << "round " << round;
    pty.signal(SIGCONT);
    ASSERT_TRUE(pty.readUntil([&] { return raw(pty.settings()) && pty.state() != 'T'; }));
  }
  expectShowsAfter(pty, tempconv::run, typed);
  pty.type("6\r");  // the menu's way out
  ASSERT_TRUE(pty.waitExit());
  EXPECT_EQ(pty.exitStatus(), 0);
  expectGivenBack(pty);
}

TEST(PtyStress, HangUpWhileTypingGivesTheTerminalBack) {
  PtySession pty(program("tempconv"));
  pty.type("1\r12");
  expectShowsAfter(pty, tempconv::run, "1\r12");
  pty.signal(SIGHUP);
  ASSERT_TRUE(pty.waitExit());
  EXPECT_EQ(pty.exitStatus(), 128 + SIGHUP);
  expectGivenBack(pty);
}

// A key's escape sequence that arrives in two pieces, with a resize between
// them, is still one key.
TEST(PtyStress, ResizeWithinAKeySequenceKeepsTheKey) {
  PtySession pty(program("tempconv"));
  pty.type("1\r12");
  expectShowsAfter(pty, tempconv::run, "1\r12");
  // Well within the wait for the rest of the sequence.
  pty.type("\x1b[");
  std::this_thread::sleep_for(3ms);
  pty.resize(24, 80);
  std::this_thread::sleep_for(3ms);
  pty.resize(25, 80);
  std::this_thread::sleep_for(3ms);
  pty.type("D");
  expectShowsAfter(pty, tempconv::run, "1\r12\x1b[D");
}

struct TermCase {
  const char* state;
  const char* program;
  std::function<void(PtySession&)> reach;  // brings the program into the state
  bool resumeAfter = false;                // the signal waits for a SIGCONT
};

void atMenu(PtySession& pty) {
  ASSERT_TRUE(pty.readUntil([&] { return pty.screenHas("Quale="); }));
}

void typingALine(PtySession& pty) {
  pty.type("1\r12");
  ASSERT_TRUE(pty.readUntil([&] { return pty.screenHas("Celsius  =? 12"); }));
}

void drawingProgress(PtySession& pty) {
  pty.type(kLongTransport);
  ASSERT_TRUE(pty.readUntil([&] { return pty.screenHas("numero iterazioni"); }));
}

void stopped(PtySession& pty) {
  atMenu(pty);
  pty.type("\x1a");
  ASSERT_TRUE(pty.waitState('T'));
}

// The terminal is not read while resizes make the program redraw everything:
// its writes fill the terminal's buffer and block.
void blockedWriting(PtySession& pty) {
  atMenu(pty);
  for (int i = 0; i < 40; ++i) {
    pty.resize(i % 2 ? 25 : 24, 80);
    std::this_thread::sleep_for(5ms);
  }
  std::cout << "blocked in: " << pty.blockedIn() << "\n";
}

// The program is on its way out, waiting for a tone to end, when the terminal
// stops taking output: giving the terminal back blocks in the middle.
void exitingWithOutputStopped(PtySession& pty) {
  atMenu(pty);
  pty.type("9\r6\r");  // a refused entry beeps, then the way out waits for the tone
  pty.readUntilQuiet(50ms);
  pty.stopOutput(true);
  // Past the tone's wait: blocked writing to the terminal.
  ASSERT_TRUE(pty.readUntil([&] { return pty.blockedIn() == "wait_woken"; }, 2s))
      << "blocked in: " << pty.blockedIn();
}

const TermCase kTermCases[] = {
    {"AtMenu", "tempconv", atMenu},
    {"TypingALine", "tempconv", typingALine},
    {"DrawingProgress", "coordtransport", drawingProgress},
    {"Stopped", "tempconv", stopped, true},
    {"BlockedWriting", "tempconv", blockedWriting},
    {"ExitingWithOutputStopped", "tempconv", exitingWithOutputStopped},
};

// Every signal whose default action ends a process, but SIGKILL, which
// cannot be caught.
std::vector<int> endingSignals() {
  std::vector<int> sigs = {SIGHUP,  SIGQUIT, SIGILL,    SIGTRAP, SIGABRT, SIGBUS,    SIGFPE,
                           SIGUSR1, SIGSEGV, SIGUSR2,   SIGPIPE, SIGALRM, SIGTERM,   SIGSTKFLT,
                           SIGXCPU, SIGXFSZ, SIGVTALRM, SIGPROF, SIGIO,   SIGPWR,    SIGSYS};
  for (int sig = SIGRTMIN; sig <= SIGRTMAX; ++sig) sigs.push_back(sig);
  return sigs;
}

std::string signalName(int sig) {
  if (sig >= SIGRTMIN && sig <= SIGRTMAX) return "SIGRTMIN" + std::to_string(sig - SIGRTMIN);
  return std::string("SIG") + sigabbrev_np(sig);
}

class PtyEnding : public ::testing::TestWithParam<std::tuple<TermCase, int>> {
 protected:
  // Signals of faults end with a core dump; none is written.
  void SetUp() override {
    const rlimit none{0, 0};
    setrlimit(RLIMIT_CORE, &none);
  }
};

// The signal ends the program by that same signal, and the terminal is left
// with the settings it had before the start, as `stty -a` shows them.
TEST_P(PtyEnding, GivesTheTerminalBackThenEndsBySignal) {
  const auto& [state, sig] = GetParam();
  PtySession pty(program(state.program));
  state.reach(pty);
  pty.signal(sig);
  if (state.resumeAfter) pty.signal(SIGCONT);
  ASSERT_TRUE(pty.waitExit());
  EXPECT_EQ(pty.exitStatus(), 128 + sig);
  EXPECT_EQ(pty.stty(), pty.originalStty());
  expectGivenBack(pty);
}

INSTANTIATE_TEST_SUITE_P(EachStateEachSignal, PtyEnding,
                         ::testing::Combine(::testing::ValuesIn(kTermCases),
                                            ::testing::ValuesIn(endingSignals())),
                         [](const auto& c) {
                           return std::string(std::get<0>(c.param).state) + "_" +
                                  signalName(std::get<1>(c.param));
                         });

// A signal ignored by whoever started the program stays ignored: nohup's
// hang-up, or any other, does not end it, and the program goes on.
TEST(PtyStress, SignalIgnoredAtStartStaysIgnored) {
  for (int sig : {SIGHUP, SIGUSR1, SIGTERM, SIGRTMIN + 2}) {
    SCOPED_TRACE(signalName(sig));
    ::signal(sig, SIG_IGN);  // inherited through fork and exec
    PtySession pty(program("tempconv"));
    ::signal(sig, SIG_DFL);
    typingALine(pty);
    pty.signal(sig);
    pty.type("\r");
    ASSERT_TRUE(pty.readUntil([&] { return pty.screenHas("Kelvin     =  285.150"); }))
        << shownText(pty.terminal());
  }
}

TEST(PtyStress, TerminalThatStopsReadingLosesNoKey) {
  PtySession pty(program("tempconv"));
  atMenu(pty);
  const std::string keys = "1\r25\rn3\r300\rs2\r-7.5\r";
  for (int i = 0; i < 40; ++i) {
    pty.resize(i % 2 ? 25 : 24, 80);
    if (i % 4 == 0) pty.type(keys.substr(i / 4 * 2, 2));
    std::this_thread::sleep_for(5ms);
  }
  pty.resize(25, 80);
  expectShowsAfter(pty, tempconv::run, keys);
}

}  // namespace
}  // namespace stress
