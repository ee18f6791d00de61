// The built program in a real terminal: a typed ellipsoid, the azimuth at the
// far end of an arc, then the way out.
#include <gtest/gtest.h>

#include "harness/testing_tmux.h"

namespace {

using harness::showsColours;
using harness::TmuxSession;
using harness::blankScreen;
using harness::endedWith;

TEST(Terminal, TypedEllipsoidThenExit) {
  if (!TmuxSession::available()) GTEST_SKIP() << "tmux is not available";
  TmuxSession term("azimuthtransport");
  ASSERT_TRUE(term.waitFor("<n>  nuovi parametri"));
  EXPECT_EQ(term.row(3), "              ║ TRASPORTO DELL'AZIMUT LUNGO UN ARCO DI GEODETICA ║");

  term.type("n");
  term.answer({"Hayford", "6378388", "0.003367003367"});
  ASSERT_TRUE(term.waitFor("<c> continuare"));
  EXPECT_EQ(term.row(7), " schiacciamento           s>0 =? 0.003367003367");
  term.type("c");
  term.answer({"45", "100000", "30"});
  ASSERT_TRUE(term.waitFor("<c> continuare"));
  term.type("c");
  ASSERT_TRUE(term.waitFor("<e> cambio ellissoide"));
  EXPECT_EQ(term.row(5), " ellissoide = Hayford");
  EXPECT_EQ(term.row(12), " azimut   alfa1 e alfa2 =  30.000000000°  30.457650618°");
  EXPECT_TRUE(showsColours(term, {"\x1b[97m", "\x1b[44m"}));
  EXPECT_FALSE(term.cursor().visible);

  term.type("u");
  ASSERT_TRUE(endedWith(term, 0));
  EXPECT_TRUE(blankScreen(term));
}

}  // namespace
