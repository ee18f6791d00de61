#include "harness/testing_batch.h"

#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>

namespace harness {

using console::Screen;
using numbers::kExitTrouble;

namespace {

int memoryFile(std::string_view content) {
  const int fd = memfd_create("batch", 0);
  if (fd >= 0 && !content.empty()) {
    if (::write(fd, content.data(), content.size()) != static_cast<ssize_t>(content.size()))
      return -1;
    ::lseek(fd, 0, SEEK_SET);
  }
  return fd;
}

std::string contents(int fd) {
  std::string text;
  ::lseek(fd, 0, SEEK_SET);
  char buffer[65536];
  for (ssize_t n; (n = ::read(fd, buffer, sizeof buffer)) > 0;)
    text.append(buffer, static_cast<std::size_t>(n));
  ::close(fd);
  return text;
}

bool isNumberChar(char c) { return (c >= '0' && c <= '9') || c == '.' || c == '-' || c == '%'; }

// The numbers inside a word: "45.0°" gives "45.0", "h-42" gives "-42",
// "-100.250000°-20.500000°" gives both, "''" none.
std::vector<std::string> numbersIn(const std::string& word) {
  std::vector<std::string> numbers;
  std::size_t i = 0;
  while (i < word.size()) {
    while (i < word.size() && !isNumberChar(word[i])) ++i;
    std::size_t end = i;
    while (end < word.size() &&
           (isNumberChar(word[end]) || word[end] == 'E' ||
            ((word[end] == '+' || word[end] == '-') && end > i && word[end - 1] == 'E')))
      ++end;
    // A sign or a "%" after the first character starts the next number.
    std::size_t cut = i + 1;
    while (cut < end && !(word[cut] == '%' ||
                          (word[cut] == '-' && word[cut - 1] != 'E' && word[cut - 1] != '%')))
      ++cut;
    end = cut;
    const std::string number = word.substr(i, end - i);
    if (number.find_first_of("0123456789") != std::string::npos) numbers.push_back(number);
    i = end;
  }
  return numbers;
}

}  // namespace

MemoryFile::MemoryFile(std::string_view text) : fd(memoryFile(text)) { EXPECT_GE(fd, 0); }
MemoryFile::~MemoryFile() { ::close(fd); }

BatchResult runBatch(const batch::Program& program, const std::vector<std::string>& args,
                     std::string_view input) {
  std::vector<std::string> words = {"program"};
  words.insert(words.end(), args.begin(), args.end());
  std::vector<char*> argv;
  for (std::string& w : words) argv.push_back(w.data());
  argv.push_back(nullptr);
  const batch::Streams io{memoryFile(input), memoryFile({}), memoryFile({})};
  BatchResult result;
  result.status = batch::run(program, "program", static_cast<int>(words.size()), argv.data(), io);
  ::close(io.in);
  result.out = contents(io.out);
  result.err = contents(io.err);
  return result;
}

namespace {

std::size_t addressSpace() {
  std::ifstream statm("/proc/self/statm");
  std::size_t pages = 0;
  statm >> pages;
  return pages * static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
}

}  // namespace

LimitedRun runBatchInLimitedMemory(const batch::Program& program,
                                   const std::vector<std::string>& args, std::string_view input,
                                   std::size_t room) {
  const int shared = memoryFile({});
  const pid_t child = fork();
  if (child == 0) {
    const rlimit limit{addressSpace() + room, RLIM_INFINITY};
    setrlimit(RLIMIT_AS, &limit);
    const BatchResult r = runBatch(program, args, input);
    const std::string said = std::to_string(r.status) + '\0' + r.out + '\0' + r.err;
    if (::write(shared, said.data(), said.size()) != static_cast<ssize_t>(said.size())) _exit(99);
    _exit(0);
  }
  int status = 0;
  waitpid(child, &status, 0);
  LimitedRun run;
  if (WIFSIGNALED(status)) run.signal = WTERMSIG(status);
  const std::string said = contents(shared);
  const std::size_t first = said.find('\0'), second = said.find('\0', first + 1);
  if (second == std::string::npos) return run;
  run.result = {std::stoi(said.substr(0, first)), said.substr(first + 1, second - first - 1),
                said.substr(second + 1)};
  return run;
}

std::string faultsWithoutMemory(const batch::Program& program,
                                const std::vector<std::string>& args, std::string_view input,
                                std::size_t fewest, std::size_t most, std::size_t step) {
  const BatchResult unlimited = runBatch(program, args, input);
  std::string faults;
  for (std::size_t room = fewest; room <= most; room += step) {
    const LimitedRun run = runBatchInLimitedMemory(program, args, input, room);
    const std::string where = "with " + std::to_string(room >> 20) + " MiB more: ";
    if (run.signal != 0) {
      faults += where + "ended by signal " + std::to_string(run.signal) + "\n";
    } else if (run.result.status == kExitTrouble) {
      if (run.result.err.empty() || run.result.err.back() != '\n')
        faults += where + "status 2 without a message\n";
    } else if (run.result.status != unlimited.status || run.result.out != unlimited.out) {
      faults += where + "status " + std::to_string(run.result.status) + " and other results\n";
    }
  }
  return faults;
}

std::string headerMismatch(const batch::Program& program, std::vector<std::string> args,
                           std::string_view line) {
  args.push_back("--header");
  const BatchResult r = runBatch(program, args, "header\n" + std::string(line) + "\n");
  const std::size_t end = r.out.find('\n');
  if (r.status != 0 || end == std::string::npos) return "the run failed: " + r.err;
  const std::size_t names = words(r.out.substr(0, end)).size();
  const std::size_t values = words(r.out.substr(end + 1)).size();
  if (names == values) return {};
  return std::to_string(names) + " names for " + std::to_string(values) + " values: " + r.out;
}

std::vector<std::string> words(std::string_view text) {
  std::vector<std::string> out;
  std::size_t i = 0;
  while (i < text.size()) {
    while (i < text.size() && text[i] == ' ') ++i;
    const std::size_t start = i;
    while (i < text.size() && text[i] != ' ') ++i;
    if (i > start) out.emplace_back(text.substr(start, i - start));
  }
  return out;
}

void expectLines(const batch::Program& program, std::span<const LineCase> cases) {
  for (const LineCase& c : cases) {
    std::vector<std::string> args = {"-b"};
    args.insert(args.end(), c.args.begin(), c.args.end());
    const BatchResult b = runBatch(program, args, std::string(c.line) + "\n");
    std::string shown;
    for (const std::string& a : args) shown += a + " ";
    EXPECT_EQ(b.out, std::string(c.out) + "\n") << shown << c.line << ": " << b.err;
    EXPECT_EQ(b.status, 0) << shown << c.line;
  }
}

void expectPeerValues(const batch::Program& program, const std::vector<std::string>& args,
                      std::span<const PeerCase> cases, double tolerance,
                      const std::vector<std::size_t>& angles) {
  for (const PeerCase& c : cases) {
    const BatchResult b = runBatch(program, args, std::string(c.line) + "\n");
    EXPECT_EQ(b.status, 0) << c.line << ": " << b.err;
    const std::vector<std::string> got = words(b.out);
    ASSERT_GE(got.size(), c.expected.size()) << c.line << ": " << b.out;
    for (std::size_t i = 0; i < c.expected.size(); ++i) {
      if (std::isnan(c.expected[i])) continue;
      double apart = std::stod(got[i]) - c.expected[i];
      if (std::find(angles.begin(), angles.end(), i) != angles.end())
        apart = std::remainder(apart, 360.0);
      EXPECT_LE(std::fabs(apart), tolerance) << c.line << ", value " << i << ": " << b.out;
    }
  }
}

std::vector<std::string> screenNumbers(const Screen& screen, int first, int last) {
  std::vector<std::string> numbers;
  for (int row = first; row <= last; ++row) {
    const std::string text = screen.rowText(row);
    std::size_t equals = text.find('=');
    if (equals == std::string::npos) equals = text.find(':');
    // A row without a label that starts with a number holds the values that
    // did not fit on the row above.
    const std::size_t start = text.find_first_not_of(' ');
    if (equals == std::string::npos) {
      if (start == std::string::npos || !isNumberChar(text[start])) continue;
      equals = start - 1;
    }
    for (const std::string& word : words(text.substr(equals + 1)))
      for (const std::string& number : numbersIn(word)) numbers.push_back(number);
  }
  return numbers;
}

int timesAsked(const Screen& screen, std::string_view prompt) {
  int times = 0;
  for (int row = 1; row <= Screen::kRows; ++row)
    times += screen.rowText(row).find(prompt) != std::string::npos;
  return times;
}

void expectPromptsTakeWhatLinesTake(const EntryScreen& entry, const batch::Program& program,
                                    std::span<const PromptCase> cases) {
  for (const PromptCase& c : cases) {
    std::vector<std::string> values = entry.values;
    values.at(c.field) = c.value;
    std::string keys(entry.keysBefore), line;
    for (int i = 0; i <= c.field; ++i) keys += values[i] + "\r";
    for (const std::string& v : values) line += v + " ";
    const RunResult screen = run(entry.flow, keys);
    EXPECT_EQ(timesAsked(screen.screen, entry.prompts.at(c.field)), c.taken ? 1 : 2)
        << "at the prompt " << entry.prompts[c.field] << ": " << c.value;
    const BatchResult b = runBatch(program, {"-b"}, line + "\n");
    EXPECT_EQ(b.out.starts_with("error:"), !c.taken) << "the line " << line << ": " << b.out;
  }
}

bool sameNumber(const std::string& screen, const std::string& batch) {
  if (screen.empty() || screen[0] != '%') return screen == batch;
  const std::size_t point = batch.find('.');
  const int decimals = point == std::string::npos ? 0 : static_cast<int>(batch.size() - point - 1);
  const double shown = std::strtod(screen.c_str() + 1, nullptr);
  const double given = std::strtod(batch.c_str(), nullptr);
  return std::fabs(shown - given) <= 0.5000001 * std::pow(10.0, -decimals) + std::fabs(shown) * 1e-15;
}

std::string randomNumber(std::mt19937& random, double low, double high, int decimals) {
  const double value = std::uniform_real_distribution<double>(low, high)(random);
  const int places = std::uniform_int_distribution<int>(0, decimals)(random);
  char text[64];
  std::snprintf(text, sizeof text, "%.*f", places, value);
  return text;
}

std::vector<std::string> pick(const std::vector<std::string>& screen, const std::vector<int>& places) {
  std::vector<std::string> out;
  for (const int i : places)
    out.push_back(i < 0 ? "*" : i < static_cast<int>(screen.size()) ? screen[static_cast<std::size_t>(i)] : "(none)");
  return out;
}

int screenFault(const Screen& screen) {
  const std::string text = screen.text();
  const std::size_t at = text.find("\nError");
  return at == std::string::npos ? 0 : std::stoi(text.substr(at + 6));
}

int lineFault(std::string_view line) {
  const std::size_t at = line.find("(error ");
  return at == std::string_view::npos ? 0 : std::stoi(std::string(line.substr(at + 7)));
}

std::string disagreement(const std::string& out, const std::vector<std::vector<std::string>>& expected) {
  std::string report;
  int differing = 0;
  std::size_t start = 0;
  for (std::size_t line = 0; line < expected.size(); ++line) {
    const std::size_t end = out.find('\n', start);
    if (end == std::string::npos) return report + "output ends before line " + std::to_string(line + 1);
    const std::string text = out.substr(start, end - start);
    start = end + 1;
    const std::vector<std::string> got = words(text);
    bool same = got.size() == expected[line].size();
    for (std::size_t i = 0; same && i < got.size(); ++i)
      same = expected[line][i] == "*" || sameNumber(expected[line][i], got[i]);
    if (same || ++differing > 5) continue;
    report += "line " + std::to_string(line + 1) + ": " + text + "\n  screen:";
    for (const std::string& e : expected[line]) report += " " + e;
    report += "\n";
  }
  if (start != out.size()) report += "more output than lines";
  return report;
}

}  // namespace harness
