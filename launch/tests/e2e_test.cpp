// The demo program in a real terminal (tmux), and from a script.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include "harness/testing_tmux.h"

namespace {

using harness::TmuxSession;
constexpr auto npos = std::string::npos;

class DemoInTerminal : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!TmuxSession::available()) GTEST_SKIP() << "tmux is not installed";
    term = std::make_unique<TmuxSession>(CONSOLE_DEMO);
    ASSERT_TRUE(term->waitFor("Premi un tasto")) << term->screen();
  }

  // The program has ended with `status`, the cursor shown and the settings back.
  void expectEnded(int status) {
    ASSERT_TRUE(harness::endedWith(*term, status));
    EXPECT_TRUE(term->cursor().visible);
  }

  std::unique_ptr<TmuxSession> term;
};

TEST_F(DemoInTerminal, DrawsGlyphsAndColoursReadsALineAndEnds) {
  EXPECT_EQ(term->row(2), "         ╔═╗");
  EXPECT_EQ(term->row(3), "         ║°║");
  const std::string colours = term->screenWithColors();
  EXPECT_NE(colours.find("\x1b[97m"), npos) << "white on blue";
  EXPECT_NE(colours.find("\x1b[44m"), npos) << "white on blue";
  EXPECT_NE(colours.find("\x1b[5m\x1b[93m\x1b[41m╚═╝"), npos) << "blinking yellow on red";
  EXPECT_FALSE(term->cursor().visible);

  term->press("x");
  ASSERT_TRUE(term->waitFor(" Nome=? "));
  const TmuxSession::Cursor typing = term->cursor();
  EXPECT_TRUE(typing.visible);
  EXPECT_EQ(typing.row, 9);
  EXPECT_EQ(typing.col, 9);

  term->type("Mario");
  term->press("Escape");  // a lone Esc clears the entry
  term->type("Anna");
  term->press("Enter");
  expectEnded(0);
  EXPECT_EQ(term->row(9), " Nome=? Anna");
  EXPECT_EQ(term->row(10), " Ciao Anna");
  EXPECT_EQ(term->cursor().row, 10);
  EXPECT_EQ(term->cursor().col, 11);
}

TEST_F(DemoInTerminal, BreakKeyWhileWaitingEndsAtTheNextPrint) {
  term->press("C-c");
  EXPECT_FALSE(term->waitExit(TmuxSession::Timeout(300)));
  term->press("y");
  expectEnded(130);
  EXPECT_EQ(term->row(2), "         ╔═╗");
  EXPECT_EQ(term->screen().find("Come ti chiami"), npos);
}

TEST_F(DemoInTerminal, InterruptSignalActsAsTheBreakKey) {
  term->signal(SIGINT);
  EXPECT_FALSE(term->waitExit(TmuxSession::Timeout(300)));
  term->press("y");
  expectEnded(130);
}

TEST_F(DemoInTerminal, ShowsANoticeInASmallTerminalAndAllOnceLargeAgain) {
  term->resize(12, 4);
  ASSERT_TRUE(term->waitFor("Finestra di\n   12×4:\n  servono\nalmeno 80×25")) << term->screen();
  term->press("x");  // the program goes on while small
  term->resize(80, 25);
  ASSERT_TRUE(term->waitFor(" Nome=? ")) << term->screen();
  EXPECT_EQ(term->row(6), " Premi un tasto");
  EXPECT_EQ(term->row(3), "         ║°║");
}

TEST(DemoEndedBySignal, RestoresTheTerminal) {
  if (!TmuxSession::available()) GTEST_SKIP() << "tmux is not installed";
  for (int sig : {SIGTERM, SIGHUP, SIGQUIT, SIGSEGV}) {
    TmuxSession term(CONSOLE_DEMO);
    ASSERT_TRUE(term.waitFor("Premi un tasto"));
    term.signal(sig);
    ASSERT_TRUE(harness::endedWith(term, 128 + sig)) << sig;
    EXPECT_TRUE(term.cursor().visible) << sig;
    EXPECT_EQ(term.row(2), "         ╔═╗") << sig;
  }
}

// The demo run through the shell with its standard streams redirected.
struct Outcome {
  int status;
  std::string out, err;
};

Outcome runRedirected(const std::string& input, const std::string& stdinFrom = "") {
  const std::filesystem::path dir = std::filesystem::temp_directory_path() /
                                    ("geosuite-script-" + std::to_string(getpid()));
  std::filesystem::create_directories(dir);
  std::ofstream(dir / "in") << input;
  const std::string in = stdinFrom.empty() ? (dir / "in").string() : stdinFrom;
  const std::string command = std::string(CONSOLE_DEMO) + " < " + in + " > " +
                              (dir / "out").string() + " 2> " + (dir / "err").string();
  const int raw = std::system(command.c_str());
  auto slurp = [](const std::filesystem::path& p) {
    std::stringstream s;
    s << std::ifstream(p).rdbuf();
    return s.str();
  };
  Outcome outcome{WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, slurp(dir / "out"), slurp(dir / "err")};
  std::filesystem::remove_all(dir);
  return outcome;
}

TEST(DemoFromScript, WritesTheLastScreenAsText) {
  const Outcome outcome = runRedirected("xAnna\n");
  EXPECT_EQ(outcome.status, 0);
  EXPECT_EQ(outcome.out,
            "\n         ╔═╗\n         ║°║\n         ╚═╝\n\n Premi un tasto\n\n"
            " Come ti chiami?\n Nome=? Anna\n Ciao Anna\n" +
                std::string(15, '\n'));
  EXPECT_EQ(outcome.err, "");
}

TEST(DemoFromScript, InputRunningOutEndsWithStatus3) {
  const Outcome outcome = runRedirected("x");
  EXPECT_EQ(outcome.status, 3);
  EXPECT_NE(outcome.out.find("\n Nome=?\n"), npos);
  EXPECT_EQ(outcome.err, "console_demo: input ended while waiting for a key\n");
}

TEST(DemoFromTerminalToFile, RefusesWithStatus2) {
  // A terminal device as standard input, a file as standard output.
  const Outcome outcome = runRedirected("", "/dev/ptmx");
  EXPECT_EQ(outcome.status, 2);
  EXPECT_EQ(outcome.out, "");
  EXPECT_NE(outcome.err.find("console_demo: "), npos);
}

}  // namespace
