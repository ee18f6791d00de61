// The built program in a real terminal: one problem from the parameters to
// the results, then the way out.
#include <gtest/gtest.h>

#include "harness/testing_tmux.h"

namespace {

using harness::showsColours;
using harness::TmuxSession;
using harness::blankScreen;
using harness::endedWith;

TEST(Terminal, DefaultsTwoPointsResultsThenExit) {
  if (!TmuxSession::available()) GTEST_SKIP() << "tmux is not available";
  TmuxSession term("pointdistance");
  ASSERT_TRUE(term.waitFor("DISTANZA FRA DUE PUNTI SUL GLOBO TERRESTRE"));
  EXPECT_TRUE(showsColours(term, {"\x1b[97m", "\x1b[44m"}));
  term.answer({"0", "0", "0", "45", "7", "41", "12"});
  ASSERT_TRUE(term.waitFor("<c> continuare"));
  EXPECT_EQ(term.row(16), " latitudine  1=? 45");
  EXPECT_FALSE(term.cursor().visible);

  term.type("C");  // upper case is ignored
  term.type("c");
  ASSERT_TRUE(term.waitFor("<d> nuovi dati"));
  EXPECT_EQ(term.row(8), " latitudine   punto1 e punto2 =  45.000000°  41.000000°");
  EXPECT_EQ(term.row(12), " - distanza 12 sulla sfera       =   602389.241 m");
  EXPECT_EQ(term.row(15), " - distanza 12 sull'ellissoide   =   602847.783 m");

  term.type("u");
  ASSERT_TRUE(endedWith(term, 0));
  EXPECT_TRUE(blankScreen(term));
}

}  // namespace
