// Figures of the programs as a user's terminal sees them, each built program
// run on a pseudo-terminal: start-up, memory, bytes sent (beside the bytes of
// the console's renderer and of ncurses for the same screens), key-to-screen
// latency, processor time while waiting, the wakeups while waiting beside an
// ncurses program's, and a million-step transport beside the same steps as a
// plain loop.
// Each program is run as on xterm-256color, then again as on screen-256color,
// which does not erase in the background in force. Prints a table; judges nothing.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include <unistd.h>

#include "numbers/format.h"
#include "harness/testing.h"
#include "harness/testing_pty.h"
#include "plain_loop.h"
#include "replay.h"
#include "sessions.h"

namespace bench {
namespace {

using namespace std::chrono_literals;

using Clock = harness::PtyProgram::Clock;

std::string binDir = GEOSUITE_BIN_DIR;

// A built program on a pseudo-terminal of 80 x 25, as a user's terminal of
// type `type` runs it.
struct PtyProgram : harness::PtyProgram {
  explicit PtyProgram(const std::string& path, TerminalType type = kXterm)
      : harness::PtyProgram({path}, {.term = type.name, .backColourErase = type.backColourErase}) {}
};

double ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

template <class T>
T median(std::vector<T> v) {
  if (v.empty()) return T{};
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

int differingCells(const console::Screen& a, const console::Screen& b) {
  int n = 0;
  for (int r = 1; r <= console::Screen::kRows; ++r)
    for (int c = 1; c <= console::Screen::kCols; ++c) n += a.at(r, c) != b.at(r, c);
  return n;
}

struct SessionFigures {
  double startupMs = 0;
  long peakKiB = 0;
  std::uint64_t firstBytes = 0, sessionBytes = 0, echoBytes = 0;
  std::vector<std::uint64_t> replayed, ncurses;  // cumulative, per frame
  std::vector<std::size_t> echoFrames;          // frames that echo one typed key
  double latencyMs = 0, echoLatencyMs = 0, worstLatencyMs = 0;
  bool complete = true;
};

// Plays the session on a pseudo-terminal, each key once the screen before it
// is shown, and times every screen change the key brings.
SessionFigures playSession(const Session& s, TerminalType type) {
  const auto expected = harness::run(s.flow, s.keys, {.keepFrames = true});
  const std::size_t n = std::strlen(s.keys);
  SessionFigures f;
  if (expected.frames.size() != n) {
    std::fprintf(stderr, "%s: %zu frames for %zu keys\n", s.program, expected.frames.size(), n);
    f.complete = false;
    return f;
  }
  auto target = [&](std::size_t k) { return k < n ? expected.frames[k] : expected.screen; };

  PtyProgram p(binDir + "/" + s.program, type);
  f.complete = p.readUntil([&] { return p.terminal().shows(target(0)); }, 5s);
  f.startupMs = ms(Clock::now() - p.started());
  p.readUntilQuiet(30ms);
  f.firstBytes = p.bytes();
  std::vector<Frame> frames{{target(0), p.terminal().cursorShown()}};

  std::vector<double> latencies, echoLatencies;
  std::vector<std::uint64_t> echoBytes;
  for (std::size_t k = 0; k < n && f.complete; ++k) {
    const console::Screen& next = target(k + 1);
    const int changed = differingCells(target(k), next);
    const std::uint64_t before = p.bytes();
    const auto t0 = Clock::now();
    p.type(std::string(1, s.keys[k]));
    if (changed > 0) {
      f.complete = p.readUntil([&] { return p.terminal().shows(next); }, 10s);
      latencies.push_back(ms(Clock::now() - t0));
    }
    if (k + 1 == n) {
      f.complete = f.complete && p.waitExit(5s);
    } else {
      p.readUntilQuiet(30ms);
    }
    if (changed == 1) {
      echoLatencies.push_back(latencies.back());
      echoBytes.push_back(p.bytes() - before);
      f.echoFrames.push_back(frames.size());
    }
    frames.push_back({next, p.terminal().cursorShown()});
  }
  f.sessionBytes = p.bytes();
  f.peakKiB = p.peakKiB();
  f.latencyMs = median(latencies);
  f.worstLatencyMs = latencies.empty() ? 0 : *std::max_element(latencies.begin(), latencies.end());
  f.echoLatencyMs = median(echoLatencies);
  f.echoBytes = median(echoBytes);
  f.replayed = rendererBytes(frames, type);
  f.ncurses = ncursesBytes(frames, type);
  return f;
}

// Median bytes of the echo frames in a cumulative count.
std::uint64_t echoOf(const std::vector<std::uint64_t>& counts, const std::vector<std::size_t>& at) {
  std::vector<std::uint64_t> each;
  for (std::size_t i : at)
    if (i < counts.size()) each.push_back(counts[i] - counts[i - 1]);
  return median(each);
}

// Processor time while the program waits at its first screen for `span`.
double waitingCpuPercent(const Session& s, Clock::duration span) {
  const auto expected = harness::run(s.flow, "");
  PtyProgram p(binDir + "/" + s.program);
  if (!p.readUntil([&] { return p.terminal().shows(expected.screen); }, 5s)) return -1;
  p.readUntilQuiet(100ms);
  const auto before = p.cpuTime();
  const auto t0 = Clock::now();
  p.readUntil([] { return false; }, span);
  const auto used = p.cpuTime() - before;
  return 100.0 * std::chrono::duration<double>(used).count() /
         std::chrono::duration<double>(Clock::now() - t0).count();
}

// One program waiting on its pseudo-terminal, and what it has done so far.
struct Waiting {
  std::string name;
  const char* firstWait;
  std::unique_ptr<PtyProgram> p;
  bool ready = false;
  long switches = 0;
  Clock::duration cpu{};
};

// Wakeups while nothing happens: every program waiting at its first screen
// and a minimal ncurses program waiting in getch(), all at once for `span`;
// how often each was taken off a processor meanwhile (each wait that ends is
// one) and the processor time it used.
void waitingFigures(Clock::duration span) {
  std::vector<Waiting> all;
  for (const Session& s : sessions()) {
    Waiting w{s.program, s.firstWait, std::make_unique<PtyProgram>(binDir + "/" + s.program)};
    const auto first = harness::run(s.flow, "").screen;
    w.ready = w.p->readUntil([&] { return w.p->terminal().shows(first); }, 5s);
    all.push_back(std::move(w));
  }
  const std::string ncurses = binDir + "/idle_ncurses";
  if (access(ncurses.c_str(), X_OK) == 0) {
    Waiting w{"ncurses getch()", "key", std::make_unique<PtyProgram>(ncurses)};
    w.ready = w.p->readUntil([&] { return w.p->screenHas("Premi un tasto"); }, 5s);
    all.push_back(std::move(w));
  }
  for (Waiting& w : all) {
    w.p->readUntilQuiet(100ms);
    w.switches = w.p->contextSwitches();
    w.cpu = w.p->cpuTime();
  }
  std::this_thread::sleep_for(span);
  const double seconds = std::chrono::duration<double>(span).count();
  std::printf("\nWaiting at the first screen for %.0f s, all programs at once:\n\n", seconds);
  std::printf("| program | waits in | context switches | CPU ms |\n|---|---|---|---|\n");
  for (Waiting& w : all) {
    std::printf("| %s%s | %s | %ld | %.2f |\n", w.name.c_str(), w.ready ? "" : " (not ready)",
                w.firstWait, w.p->contextSwitches() - w.switches,
                std::chrono::duration<double, std::milli>(w.p->cpuTime() - w.cpu).count());
  }
  std::fflush(stdout);
}

// A million steps of 100 m from 45° N 10° E, azimuth 30°, on IRE24.
constexpr double kLat0 = 45, kLong0 = 10, kSigma = 100, kAlfa0 = 30;
constexpr long kSteps = 1000000;
const char* const kMillionData = "a45\r10\r100\r30\r1000000\r";

// The data screen filled in, then "c" and a million steps to the results.
double millionStepsMs(const console::Screen& dataScreen, const console::Screen& results) {
  PtyProgram p(binDir + "/coordtransport");
  p.type(kMillionData);
  if (!p.readUntil([&] { return p.terminal().shows(dataScreen); }, 5s)) return -1;
  p.readUntilQuiet(50ms);
  const auto t0 = Clock::now();
  p.type("c");
  if (!p.readUntil([&] { return p.terminal().shows(results); }, 120s)) return -1;
  return ms(Clock::now() - t0);
}

// The same steps as a plain loop; whether it ends where the program does.
double plainLoopMs(const console::Screen& results, bool& sameEnd) {
  const auto t0 = Clock::now();
  const PlainEnd end = plainTransport(kLat0, kLong0, kSigma, kAlfa0, kSteps);
  const double took = ms(Clock::now() - t0);
  std::string row = numbers::formatFree(end.lat1);
  row += std::string(28 - row.size(), ' ') + numbers::formatFree(end.long1);
  row += std::string(56 - row.size(), ' ') + numbers::formatFree(end.az1);
  sameEnd = results.rowText(3) == row.substr(0, row.find_last_not_of(' ') + 1);
  return took;
}

// `rounds` pairs of the pseudo-terminal run and the plain loop, one after the
// other, so that a change in the machine's speed touches both alike.
void transportFigures(int rounds) {
  const auto flow = flowOf("coordtransport");
  const auto dataScreen = harness::run(flow, kMillionData).screen;
  const auto results = harness::run(flow, std::string(kMillionData) + "c").screen;
  std::vector<double> pty, plain, ratio;
  bool sameEnd = true;
  for (int i = 0; i < rounds; ++i) {
    bool same = false;
    pty.push_back(millionStepsMs(dataScreen, results));
    plain.push_back(plainLoopMs(results, same));
    sameEnd = sameEnd && same;
    ratio.push_back(pty.back() / plain.back());
  }
  auto spread = [](const std::vector<double>& v) {
    char text[64];
    std::snprintf(text, sizeof text, "%.0f ms (%.0f to %.0f)", median(v),
                  *std::min_element(v.begin(), v.end()), *std::max_element(v.begin(), v.end()));
    return std::string(text);
  };
  std::printf("\ncoordtransport, 1,000,000 steps of 100 m, %d runs, median (least to most):\n", rounds);
  std::printf("  from \"c\" to the results screen on the pseudo-terminal: %s\n", spread(pty).c_str());
  std::printf("  the same steps as a plain loop (sinl, cosl, tanl, powl; no checks, no screen): %s%s\n",
              spread(plain).c_str(), sameEnd ? "" : " (ENDS ELSEWHERE)");
  std::printf("  ratio of the two, pair by pair: %.2f (%.2f to %.2f)\n", median(ratio),
              *std::min_element(ratio.begin(), ratio.end()),
              *std::max_element(ratio.begin(), ratio.end()));
}

std::string count(std::uint64_t n) { return std::to_string(n); }
std::string orDash(const std::vector<std::uint64_t>& v, std::uint64_t value) {
  return v.empty() ? "-" : count(value);
}

// One row of the table; a negative `cpu` was not measured.
void printRow(const Session& s, TerminalType type, const SessionFigures& f, double cpu) {
  const std::uint64_t rFirst = f.replayed.empty() ? 0 : f.replayed.front();
  const std::uint64_t rAll = f.replayed.empty() ? 0 : f.replayed.back();
  const std::uint64_t nFirst = f.ncurses.empty() ? 0 : f.ncurses.front();
  const std::uint64_t nAll = f.ncurses.empty() ? 0 : f.ncurses.back();
  const std::string label = std::string_view(type.name) == kXterm.name ? "" : std::string(", ") + type.name;
  char cpuText[16] = "-";
  if (cpu >= 0) std::snprintf(cpuText, sizeof cpuText, "%.3f", cpu);
  std::printf("| %s%s%s | %s | %.2f | %ld | %s | %.2f (%.1f) | %.2f | %s / %s / %s | %s / %s / %s | %s / %s / %s |\n",
              s.program, label.c_str(), f.complete ? "" : " (incomplete)", s.firstWait, f.startupMs,
              f.peakKiB, cpuText, f.latencyMs, f.worstLatencyMs, f.echoLatencyMs,
              count(f.firstBytes).c_str(), count(rFirst).c_str(), orDash(f.ncurses, nFirst).c_str(),
              count(f.echoBytes).c_str(), count(echoOf(f.replayed, f.echoFrames)).c_str(),
              orDash(f.ncurses, echoOf(f.ncurses, f.echoFrames)).c_str(),
              count(f.sessionBytes).c_str(), count(rAll).c_str(), orDash(f.ncurses, nAll).c_str());
  std::fflush(stdout);
}

}  // namespace
}  // namespace bench

int main(int argc, char** argv) {
  using namespace bench;
  // --transport [ROUNDS [BIN_DIR]]: only the figures of the million steps.
  if (argc > 1 && std::string(argv[1]) == "--transport") {
    if (argc > 3) binDir = argv[3];
    transportFigures(argc > 2 ? std::atoi(argv[2]) : 5);
    return 0;
  }
  // --waiting [SECONDS [BIN_DIR]]: only the wakeups while waiting.
  if (argc > 1 && std::string(argv[1]) == "--waiting") {
    if (argc > 3) binDir = argv[3];
    waitingFigures(std::chrono::seconds(argc > 2 ? std::atoi(argv[2]) : 10));
    return 0;
  }
  if (argc > 1) binDir = argv[1];
  std::printf("Programs on a pseudo-terminal of 80 x 25 (bytes: program | renderer replay | ncurses)\n\n");
  std::printf("| program | first wait | start-up ms | peak KiB | CPU %% waiting | latency ms median (max) | "
              "echo ms | first screen bytes | echo bytes | session bytes |\n");
  std::printf("|---|---|---|---|---|---|---|---|---|---|\n");
  for (const Session& s : sessions()) {
    printRow(s, kXterm, playSession(s, kXterm), waitingCpuPercent(s, 3s));
    printRow(s, kScreen, playSession(s, kScreen), -1);
  }
  if (!ncursesAvailable()) std::printf("\n(ncurses not installed: its column shows \"-\")\n");
  waitingFigures(10s);
  transportFigures(5);
  return 0;
}
