// Script use as a user meets it: the final screen is the only output, so a
// screen that cannot be written is reported; Esc from a script is Esc; and a
// terminal that cannot draw the screen is refused while script use goes on.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>
#include <vector>

#include "harness/testing_pty.h"
#include "process.h"
#include "suite.h"

namespace packaging {
namespace {

// Where standard output goes.
enum class Output { fullDisk, closed, readerGone };

// Runs `program` with `keys` on standard input and standard output as
// `output` says, SIGPIPE at its default action (or ignored); the status and what it wrote
// on standard error.
Outcome runLosingOutput(const std::string& program, const std::string& keys, Output output,
                        const std::vector<std::string>& args = {}, bool pipeIgnored = false) {
  const TempDir dir;
  const auto in = dir.path() / "in", err = dir.path() / "err";
  std::ofstream(in, std::ios::binary) << keys;
  const pid_t pid = fork();
  if (pid < 0) throw std::runtime_error("fork failed");
  if (pid == 0) {
    signal(SIGPIPE, pipeIgnored ? SIG_IGN : SIG_DFL);
    dup2(open(in.c_str(), O_RDONLY), STDIN_FILENO);
    dup2(open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600), STDERR_FILENO);
    int pipeEnds[2];
    switch (output) {
      case Output::fullDisk: dup2(open("/dev/full", O_WRONLY), STDOUT_FILENO); break;
      case Output::closed: close(STDOUT_FILENO); break;
      case Output::readerGone:
        if (pipe(pipeEnds) != 0) _exit(127);
        close(pipeEnds[0]);
        dup2(pipeEnds[1], STDOUT_FILENO);
        break;
    }
    std::vector<char*> argv = {const_cast<char*>(program.c_str())};
    for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    execv(program.c_str(), argv.data());
    _exit(127);
  }
  Outcome outcome;
  int wstatus = 0;
  while (waitpid(pid, &wstatus, 0) < 0 && errno == EINTR) {
  }
  outcome.status = WIFEXITED(wstatus) ? WEXITSTATUS(wstatus) : 128 + WTERMSIG(wstatus);
  std::ifstream errors(err, std::ios::binary);
  std::ostringstream text;
  text << errors.rdbuf();
  outcome.err = text.str();
  return outcome;
}

TEST(ScriptUse, AScreenThatCannotBeWrittenIsReportedWithStatus5) {
  struct Case {
    Output output;
    const char* why;
  };
  const Case cases[] = {{Output::fullDisk, "No space left on device"},
                        {Output::closed, "Bad file descriptor"},
                        {Output::readerGone, "Broken pipe"}};
  // A normal end, and keys that run out: either way the screen is lost.
  for (const char* keys : {"1\n100\nu", "1\n100\n"}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(keys) + " / " + c.why);
      const Outcome lost = runLosingOutput(builtProgram("tempconv"), keys, c.output);
      EXPECT_EQ(lost.status, 5);
      EXPECT_EQ(lost.err,
                std::string("tempconv: the screen could not be written to standard output: ") +
                    c.why + "\n");
    }
  }
}

// Batch use loses its results the same ways, with the same status, but for
// a reader that went away: like any line filter it then ends by SIGPIPE,
// silently, whether the parent left SIGPIPE at its default or ignored it.
TEST(BatchUse, ResultsThatCannotBeWrittenAreReportedWithStatus5) {
  const std::pair<Output, const char*> cases[] = {{Output::fullDisk, "No space left on device"},
                                                  {Output::closed, "Bad file descriptor"}};
  for (const std::vector<std::string>& args : {std::vector<std::string>{"-b"}, {"-b", "-j", "4"}}) {
    SCOPED_TRACE(args.size());
    for (const auto& [output, why] : cases) {
      SCOPED_TRACE(why);
      const Outcome lost = runLosingOutput(builtProgram("cartconv"), "45 9 100\n", output, args);
      EXPECT_EQ(lost.status, 5);
      EXPECT_EQ(lost.err, std::string("cartconv: the results cannot be written: ") + why + "\n");
    }
    for (const bool ignored : {false, true}) {
      const Outcome gone = runLosingOutput(builtProgram("cartconv"), "45 9 100\n# x\n",
                                           Output::readerGone, args, ignored);
      EXPECT_EQ(gone.status, 128 + SIGPIPE) << ignored;
      EXPECT_EQ(gone.err, "") << ignored;
    }
  }
}

// The options that only print lose their text the same ways.
TEST(CommandLineUse, TextThatCannotBeWrittenIsReportedWithStatus5) {
  const std::pair<std::vector<std::string>, const char*> options[] = {
      {{"--help"}, "the help could not be written to standard output: "},
      {{"--version"}, "the version could not be written to standard output: "},
      {{"-b", "--help"}, "the help cannot be written: "}};
  const std::pair<Output, const char*> cases[] = {{Output::fullDisk, "No space left on device"},
                                                  {Output::closed, "Bad file descriptor"}};
  for (const auto& [args, message] : options)
    for (const auto& [output, why] : cases) {
      SCOPED_TRACE(args.back() + std::string(" / ") + why);
      const Outcome lost = runLosingOutput(builtProgram("slopeconv"), "", output, args);
      EXPECT_EQ(lost.status, 5);
      EXPECT_EQ(lost.err, std::string("slopeconv: ") + message + why + "\n");
    }
}

// A pipe into head: the first result, and the program gone at once, quietly.
TEST(BatchUse, AReaderThatLeavesEndsTheRunQuietly) {
  const TempDir dir;
  const auto points = dir.path() / "points";
  std::ofstream file(points);
  for (int i = 0; i < 200000; ++i) file << "45 12\n";
  file.close();
  for (const std::string jobs : {"", " -j 4"}) {
    const Outcome head = run({"bash", "-c",
                              builtProgram("gaussconv") + " -b -z 2" + jobs + " " + points.string() +
                                  " | head -1; echo \"${PIPESTATUS[0]}\""});
    EXPECT_EQ(head.out, "263542.991 4987422.440\n" + std::to_string(128 + SIGPIPE) + "\n") << jobs;
    EXPECT_EQ(head.err, "") << jobs;
  }
}

// Guards against PROGRAM -b FILE >> FILE reading its own results back without end.
// That input is refused, the others read (the size limit stops a run that
// does not).
TEST(BatchUse, AnInputThatIsTheOutputFileIsRefused) {
  const TempDir dir;
  const std::string file = (dir.path() / "points").string(), other = (dir.path() / "other").string();
  std::ofstream(file) << "x\n";
  std::ofstream(other) << "20\n";
  const std::string program = builtProgram("slopeconv") + " -b ";
  const Outcome appended = run({"bash", "-c", "ulimit -f 100; " + program + other + " " + file +
                                                  " >> " + file + "; echo $?; " + program +
                                                  "< " + file + " >> " + file + "; echo $?"});
  EXPECT_EQ(appended.out, "2\n2\n");
  EXPECT_EQ(appended.err,
            "slopeconv: " + file + ": not read: it is the output file\n"
            "slopeconv: -: not read: it is the output file\n");
  std::ifstream written(file);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(written), {}),
            "x\n0.364 36.397 363.970\n");
}

// A terminal keeps 4095 bytes of a typed line: a longer one arrives cut
// ("25", 4200 blanks and "7" would be 25). It is refused; a short one after
// it is read.
TEST(BatchUse, ALineTheTerminalCutIsRefused) {
  harness::PtyOptions options;
  options.record = true;
  harness::PtyProgram program({builtProgram("slopeconv"), "-b"}, options);
  const std::string typed = "25" + std::string(4200, ' ') + "7\n";
  for (std::size_t i = 0; i < typed.size(); i += 512) program.type(typed.substr(i, 512));
  program.type("20\n\x04");
  ASSERT_TRUE(program.waitExit());
  EXPECT_EQ(program.exitStatus(), 4);
  const std::string& out = program.output();
  EXPECT_NE(out.find("\nerror: line too long for the terminal (at most 4094 bytes)\r\n"),
            std::string::npos) << out.substr(out.size() > 300 ? out.size() - 300 : 0);
  EXPECT_EQ(out.find("0.466"), std::string::npos);  // 25 is not converted
  EXPECT_NE(out.find("0.364 36.397 363.970"), std::string::npos);
}

// Esc followed by a letter is Esc and that letter, never Alt with it.
TEST(ScriptUse, EscIsAlwaysEsc) {
  const Outcome name = run({builtProgram("coordtransport")}, "nabc\x1bxyz\r6378000\r.0034\r");
  EXPECT_TRUE(contains(name.out, " nome o sigla dell'ellissoide =? xyz\n"));
  const Outcome number = run({builtProgram("tempconv")}, "1\r12\x1b" "5\r");
  EXPECT_TRUE(contains(number.out, " Gradi Celsius  =? 5\n"));
  EXPECT_TRUE(contains(number.out, " Gradi Kelvin     =  278.150\n"));
}

// A terminal of type dumb, or one whose type is not set, is refused with one
// line and status 2; the terminal gets nothing else. Script use is unaffected.
TEST(ScriptUse, TerminalThatCannotDrawIsRefused) {
  const std::string program = builtProgram("gaussconv");
  struct Case {
    std::vector<std::string> env;
    const char* said;
  };
  const Case cases[] = {
      {{"TERM=dumb"}, "TERM=dumb cannot move the cursor or show colours"},
      {{"TERM="}, "TERM is not set: set it to the terminal's type (e.g. xterm)"},
      {{"-u", "TERM"}, "TERM is not set: set it to the terminal's type (e.g. xterm)"},
  };
  for (const Case& c : cases) {
    std::vector<std::string> argv = {"env"};
    argv.insert(argv.end(), c.env.begin(), c.env.end());
    argv.push_back(program);
    SCOPED_TRACE(c.env.back());
    const Outcome refused = runInTerminal(argv);
    EXPECT_EQ(refused.status, 2);
    EXPECT_EQ(refused.out, std::string("gaussconv: ") + c.said + "\n");
    argv.back() = builtProgram("tempconv");
    const Outcome scripted = run(argv, "1\n100\nu");
    EXPECT_EQ(scripted.status, 0);
    EXPECT_TRUE(contains(scripted.out, " Gradi Kelvin     =  373.150\n"));
  }
}

// Runs `program` with `args` reading a pipe that does not block (as a parent
// may leave its standard input), the input written in `pieces` with a pause
// before each: whenever the program reads, nothing is there yet.
Outcome runOnNonBlockingPipe(const std::string& program, const std::vector<std::string>& args,
                             const std::vector<std::string>& pieces) {
  const TempDir dir;
  const auto out = dir.path() / "out", err = dir.path() / "err";
  int keys[2];
  if (pipe(keys) != 0) throw std::runtime_error("pipe failed");
  fcntl(keys[0], F_SETFL, O_NONBLOCK);
  const pid_t pid = fork();
  if (pid < 0) throw std::runtime_error("fork failed");
  if (pid == 0) {
    dup2(keys[0], STDIN_FILENO);
    close(keys[1]);
    dup2(open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600), STDOUT_FILENO);
    dup2(open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600), STDERR_FILENO);
    std::vector<char*> argv = {const_cast<char*>(program.c_str())};
    for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    execv(program.c_str(), argv.data());
    _exit(127);
  }
  close(keys[0]);
  for (const std::string& piece : pieces) {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    if (write(keys[1], piece.data(), piece.size()) != static_cast<ssize_t>(piece.size())) break;
  }
  close(keys[1]);
  Outcome outcome;
  int wstatus = 0;
  while (waitpid(pid, &wstatus, 0) < 0 && errno == EINTR) {
  }
  outcome.status = WIFEXITED(wstatus) ? WEXITSTATUS(wstatus) : 128 + WTERMSIG(wstatus);
  const auto slurp = [](const std::filesystem::path& p) {
    std::ostringstream text;
    text << std::ifstream(p, std::ios::binary).rdbuf();
    return text.str();
  };
  outcome.out = slurp(out);
  outcome.err = slurp(err);
  return outcome;
}

// Guards against taking a non-blocking standard input for the end of the keys (status 3) or a read error.
// It is waited for, in script use and in batch use.
TEST(ScriptUse, ANonBlockingInputIsWaitedFor) {
  const Outcome scripted = runOnNonBlockingPipe(builtProgram("tempconv"), {}, {"1\n", "100\nu"});
  EXPECT_EQ(scripted.status, 0) << scripted.err;
  EXPECT_TRUE(contains(scripted.out, " Gradi Kelvin     =  373.150\n")) << scripted.out;
  const Outcome batch =
      runOnNonBlockingPipe(builtProgram("tempconv"), {"-b", "-u", "C"}, {"100\n", "0\n"});
  EXPECT_EQ(batch.status, 0) << batch.err;
  EXPECT_EQ(batch.out, "100.000 80.000 373.150 671.670 212.000\n"
                       "0.000 0.000 273.150 491.670 32.000\n");
}

}  // namespace
}  // namespace packaging
