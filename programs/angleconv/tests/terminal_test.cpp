// The built program in a real terminal: keys typed at it, the screen it
// draws (colours included) and the terminal as it is left.
#include <gtest/gtest.h>

#include "harness/testing_tmux.h"

namespace {

using harness::showsColours;
using harness::TmuxSession;
using harness::endedWith;

TEST(Terminal, DecimalDegreesThenExit) {
  if (!TmuxSession::available()) GTEST_SKIP() << "tmux is not available";
  TmuxSession term("angleconv");
  ASSERT_TRUE(term.waitFor("     Quale=? "));
  EXPECT_EQ(term.row(3), "                        ║ CONVERSIONI ANGOLARI ║");
  EXPECT_TRUE(showsColours(term, {"\x1b[97m", "\x1b[44m"}));

  term.answer({"2"});
  ASSERT_TRUE(term.waitFor(" Gradi sessadecimali   =? "));
  term.answer({"45.5"});
  ASSERT_TRUE(term.waitFor("<u> uscita"));
  EXPECT_EQ(term.row(4), " Gradi sessagesimali     =   45 ° 30 '   0.000 ''");
  EXPECT_EQ(term.row(7), " Gradi orari             =   3 h 2 m   0.000 s");
  EXPECT_FALSE(term.cursor().visible);

  term.type("u");
  ASSERT_TRUE(endedWith(term, 0));
  // The results stay on the white-on-blue screen.
  EXPECT_EQ(term.row(5), " Gradi centesimali       =    50.555556");
  EXPECT_TRUE(showsColours(term, {"\x1b[44m"}));
}

}  // namespace
