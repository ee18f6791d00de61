// The built program in a real terminal: keys typed at it, the screen it
// draws (colours included) and the terminal as it is left.
#include <gtest/gtest.h>

#include "harness/testing_tmux.h"

namespace {

using harness::showsColours;
using harness::TmuxSession;
using harness::endedWith;

TEST(Terminal, CelsiusConversionThenExit) {
  if (!TmuxSession::available()) GTEST_SKIP() << "tmux is not available";
  TmuxSession term("tempconv");
  ASSERT_TRUE(term.waitFor("CONVERSIONI TERMOMETRICHE"));
  ASSERT_TRUE(term.waitFor(" Quale=? "));
  EXPECT_TRUE(showsColours(term, {"\x1b[97m", "\x1b[44m"}));
  EXPECT_EQ(term.cursor().row, 20);
  EXPECT_EQ(term.cursor().col, 10);
  EXPECT_TRUE(term.cursor().visible);

  term.answer({"1"});
  ASSERT_TRUE(term.waitFor(" Gradi Celsius  =? "));
  term.answer({"100"});
  ASSERT_TRUE(term.waitFor("<u> uscita"));
  EXPECT_EQ(term.row(2), " Gradi Celsius  =? 100");
  EXPECT_EQ(term.row(4), " Gradi Reaumur    =   80.000");
  EXPECT_EQ(term.row(7), " Gradi Fahrenheit =  212.000");
  // White on green, the colour of the Celsius screen; the cursor hidden.
  EXPECT_TRUE(showsColours(term, {"\x1b[97m", "\x1b[42m"}));
  EXPECT_EQ(term.screenWithColors().find("\x1b[44m"), std::string::npos);
  EXPECT_FALSE(term.cursor().visible);

  term.type("U");  // upper case is ignored
  term.type("u");
  ASSERT_TRUE(endedWith(term, 0));
  EXPECT_EQ(term.row(5), " Gradi Kelvin     =  373.150");
}

// A terminal smaller than the screen shows a notice of the size it has and
// the size it needs; the program goes on underneath and is drawn whole as
// soon as the terminal is large enough.
TEST(Terminal, TooSmallShowsANoticeUntilItGrows) {
  if (!TmuxSession::available()) GTEST_SKIP() << "tmux is not available";
  TmuxSession term("tempconv", 60, 20);
  ASSERT_TRUE(term.waitFor("Finestra di 60×20: servono almeno 80×25 caratteri"));
  EXPECT_EQ(term.row(10), "     Finestra di 60×20: servono almeno 80×25 caratteri");
  EXPECT_FALSE(term.cursor().visible);
  term.answer({"1", "100"});  // typed while the notice shows

  term.resize(80, 25);
  ASSERT_TRUE(term.waitFor("<u> uscita"));
  EXPECT_EQ(term.row(2), " Gradi Celsius  =? 100");
  EXPECT_EQ(term.row(5), " Gradi Kelvin     =  373.150");
  EXPECT_TRUE(showsColours(term, {"\x1b[97m", "\x1b[42m"}));
  EXPECT_EQ(term.screen().find("Finestra"), std::string::npos);

  term.resize(80, 24);
  ASSERT_TRUE(term.waitFor("Finestra di 80×24: servono almeno 80×25 caratteri"));
  term.type("u");  // the last screen is drawn as far as it fits
  ASSERT_TRUE(endedWith(term, 0));
  EXPECT_EQ(term.row(5), " Gradi Kelvin     =  373.150");
}

}  // namespace
