#include <gtest/gtest.h>

#include "harness/testing_tmux.h"

namespace gaussconv {
namespace {

using harness::showsColours;
using harness::TmuxSession;
using harness::blankScreen;
using harness::endedWith;

// The built program in a real terminal: a direct conversion in yellow on blue,
// then "u" leaves a cleared light-grey-on-black screen and the terminal as it was.
TEST(GaussTerminal, DirectConversionAndExit) {
  if (!TmuxSession::available()) GTEST_SKIP() << "tmux is not available";
  TmuxSession term("gaussconv");
  ASSERT_TRUE(term.waitFor("<c>  uscita"));
  term.type("b");
  ASSERT_TRUE(term.waitFor("geografiche => gaussiane"));
  term.answer({"1", "45", "12", "n"});
  ASSERT_TRUE(term.waitFor("<u> uscita"));
  EXPECT_EQ(term.row(4), " Coordinata E=   736457.009 m");
  EXPECT_EQ(term.row(5), " Coordinata N=  4987422.440 m");
  EXPECT_EQ(term.row(18), " =  3°  0'  0.000000''");
  EXPECT_EQ(term.row(22), " <n> nuova trasformazione         <u> uscita");
  EXPECT_TRUE(showsColours(term, {"\x1b[93m", "\x1b[44m"}));
  EXPECT_FALSE(term.cursor().visible);

  term.type("u");
  ASSERT_TRUE(endedWith(term, 0));
  EXPECT_TRUE(blankScreen(term));
}

}  // namespace
}  // namespace gaussconv
