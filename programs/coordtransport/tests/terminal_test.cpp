// The built program in a real terminal: a transport from the catalogue to the
// results, then the way out; and the break key during a long transport.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>

#include "harness/testing_tmux.h"

namespace {

using harness::showsColours;
using harness::TmuxSession;
using harness::blankScreen;
using harness::endedWith;

TEST(Terminal, TransportThenExit) {
  if (!TmuxSession::available()) GTEST_SKIP() << "tmux is not available";
  TmuxSession term("coordtransport");
  ASSERT_TRUE(term.waitFor("<n>  nuovi parametri"));
  EXPECT_EQ(term.row(3), "                      ║ TRASPORTO COORDINATE GEOGRAFICHE ║");
  EXPECT_TRUE(showsColours(term, {"\x1b[97m", "\x1b[44m"}));

  term.type("a");
  term.answer({"100", "45", "10", "50000", "30", "2"});
  ASSERT_TRUE(term.waitFor("<c> continuare"));
  EXPECT_EQ(term.row(6), " latitudine [-90° sud < lat < +90° nord] .............. lat0 =? 45");
  EXPECT_EQ(term.row(11), " N iterazioni [se 0=1] =? 2");

  term.type("c");
  ASSERT_TRUE(term.waitFor("<e> cambio ellissoide"));
  EXPECT_EQ(term.row(1), " numero iterazioni = 2");
  EXPECT_EQ(term.row(3), " 45.77740680000975           10.64285063706917           30.45761542026073");
  EXPECT_EQ(term.row(7),
            " latitudine   lat0, lat1 e latm =  45.000000000°  45.777406800°  45.388703400°");
  EXPECT_EQ(term.row(21), "                           scarto:       2.362860651");
  EXPECT_FALSE(term.cursor().visible);

  term.type("u");
  ASSERT_TRUE(endedWith(term, 0));
  EXPECT_TRUE(blankScreen(term));
}

// A long transport shows its progress while it runs and ends at its next
// print when the break key is pressed.
// Waits until the progress row shows a step number above `step` (a frame
// may catch the screen cleared or half drawn for the next step) and returns it.
double waitForStepAbove(const TmuxSession& term, double step) {
  const std::string label = " numero iterazioni =";
  const auto end = std::chrono::steady_clock::now() + TmuxSession::kWait;
  while (std::chrono::steady_clock::now() < end) {
    const std::string row = term.row(1);
    // The row may be caught half drawn, with the label and no number yet.
    const double shown = row.rfind(label, 0) == 0 ? std::strtod(row.c_str() + label.size(), nullptr) : 0;
    if (shown > step) return shown;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return 0;
}

TEST(Terminal, BreakDuringALongTransport) {
  if (!TmuxSession::available()) GTEST_SKIP() << "tmux is not available";
  TmuxSession term("coordtransport");
  ASSERT_TRUE(term.waitFor("<n>  nuovi parametri"));
  term.type("a");
  term.answer({"45", "10", "100", "30", "100000000"});
  term.type("c");
  const double first = waitForStepAbove(term, 0);
  ASSERT_GT(first, 0) << term.screen();
  EXPECT_GT(waitForStepAbove(term, first), first) << term.screen();
  term.press("C-c");
  ASSERT_TRUE(endedWith(term, 130));
}

}  // namespace
