// The built program in a real terminal: keys typed at it, the screen it
// draws (colours included) and the terminal as it is left.
#include <gtest/gtest.h>

#include "console/testing_tmux.h"

namespace {

using console::testing::TmuxSession;
using console::testing::endedWith;

TEST(Terminal, InclinationThenMenuThenExit) {
  if (!TmuxSession::available()) GTEST_SKIP() << "tmux is not available";
  TmuxSession term("slopeconv");
  ASSERT_TRUE(term.waitFor(" Quale=? "));
  EXPECT_EQ(term.row(3), "                      ║ Correlazione inclinazione-pendenza ║");
  EXPECT_NE(term.screenWithColors().find("\x1b[97m"), std::string::npos);
  EXPECT_NE(term.screenWithColors().find("\x1b[44m"), std::string::npos);

  term.type("1");
  term.press("Enter");
  ASSERT_TRUE(term.waitFor(" Inclinazione (x.xx°)=? "));
  term.type("45");
  term.press("Enter");
  ASSERT_TRUE(term.waitFor("<u> uscita"));
  EXPECT_EQ(term.row(5), " per ottenere quella reale =   1.414214");
  EXPECT_EQ(term.row(7), " Pendenza =    1.000 valore assoluto");

  term.type("n");
  ASSERT_TRUE(term.waitFor(" <3> uscita"));
  term.type("3");
  term.press("Enter");
  ASSERT_TRUE(endedWith(term, 0));
  EXPECT_EQ(term.row(14), " Quale=? 3");
}

}  // namespace
