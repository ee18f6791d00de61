// The built program in a real terminal: a direct conversion from the menu
// to the results, then the way out.
#include <gtest/gtest.h>

#include "harness/testing_tmux.h"

namespace {

using harness::showsColours;
using harness::TmuxSession;
using harness::blankScreen;
using harness::endedWith;

TEST(Terminal, DirectConversionThenExit) {
  if (!TmuxSession::available()) GTEST_SKIP() << "tmux is not available";
  TmuxSession term("cartconv");
  ASSERT_TRUE(term.waitFor("<c>  uscita"));
  EXPECT_EQ(term.row(3), "                      ║ TRASFORMAZIONE DI COORDINATE ║");
  EXPECT_TRUE(showsColours(term, {"\x1b[97m", "\x1b[44m"}));

  term.type("a");
  term.answer({"45", "9", "100", "x"});
  // "x" is no answer: the question comes again three rows lower.
  ASSERT_TRUE(term.waitFor("=? x\n\n\n Vuoi cambiare (s/n)=?"));
  EXPECT_EQ(term.row(5), " - latitudine  (x.xx°)=? 45");
  EXPECT_TRUE(term.cursor().visible);
  EXPECT_EQ(term.cursor().row, 15);

  term.answer({"n"});
  ASSERT_TRUE(term.waitFor("<n> nuova trasformazione"));
  EXPECT_EQ(term.row(4), " latitudine   = 45.000000000°");
  EXPECT_EQ(term.row(8), " coordinata X = 4462248.936 m");
  EXPECT_EQ(term.row(10), " coordinata Z = 4487499.747 m");
  EXPECT_FALSE(term.cursor().visible);

  term.type("u");
  ASSERT_TRUE(endedWith(term, 0));
  EXPECT_TRUE(blankScreen(term));
}

}  // namespace
