// The built program in a real terminal: keys typed at it, the screen it
// draws (colours included) and the terminal as it is left.
#include <gtest/gtest.h>

#include "harness/testing_tmux.h"

namespace {

using harness::showsColours;
using harness::TmuxSession;
using harness::endedWith;

TEST(Terminal, InclinationThenMenuThenExit) {
  if (!TmuxSession::available()) GTEST_SKIP() << "tmux is not available";
  TmuxSession term("slopeconv");
  ASSERT_TRUE(term.waitFor(" Quale=? "));
  EXPECT_EQ(term.row(3), "                      ║ Correlazione inclinazione-pendenza ║");
  EXPECT_TRUE(showsColours(term, {"\x1b[97m", "\x1b[44m"}));

  term.answer({"1"});
  ASSERT_TRUE(term.waitFor(" Inclinazione (x.xx°)=? "));
  term.answer({"45"});
  ASSERT_TRUE(term.waitFor("<u> uscita"));
  EXPECT_EQ(term.row(5), " per ottenere quella reale =   1.414214");
  EXPECT_EQ(term.row(7), " Pendenza =    1.000 valore assoluto");

  term.type("n");
  ASSERT_TRUE(term.waitFor(" <3> uscita"));
  term.answer({"3"});
  ASSERT_TRUE(endedWith(term, 0));
  EXPECT_EQ(term.row(14), " Quale=? 3");
}

}  // namespace
