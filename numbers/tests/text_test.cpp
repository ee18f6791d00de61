#include "numbers/text.h"

#include <gtest/gtest.h>

namespace numbers {
namespace {

using namespace numbers::literals;

TEST(Text, EveryCodeSurvivesTheTripThroughUtf8) {
  for (int c = 0; c < 256; ++c) {
    Text one(1, static_cast<char>(c));
    Text back = fromUtf8(toUtf8(one));
    // Code 0 is drawn as a blank, so it comes back as the blank 32.
    Text expected = c == 0 ? Text(" ") : one;
    EXPECT_EQ(back, expected) << "code " << c;
  }
}

TEST(Text, GlyphsOfTheCodesTheProgramsUse) {
  EXPECT_EQ("╔═╗║╚╝─°"_cp, "\xC9\xCD\xBB\xBA\xC8\xBC\xC4\xF8");
  EXPECT_EQ(toUtf8("\xC9\xCD\xBB\xBA\xC8\xBC\xC4\xF8"), "╔═╗║╚╝─°");
  EXPECT_EQ("àèéìòùç"_cp, "\x85\x8A\x82\x8D\x95\x97\x87");
  EXPECT_EQ(toUtf8(Text("\x01\x07\x0D\x1F\x7F", 5)), "☺•♪▼⌂");
  EXPECT_EQ(toUtf8(Text(1, '\0')), " ");
  EXPECT_EQ(cp437ToUnicode(255), U'\u00A0');
}

TEST(Text, Utf8InputKeepsAsciiAndControlsAndDropsTheRest) {
  EXPECT_EQ(fromUtf8("Gradi = 12\t\r\n"), "Gradi = 12\t\r\n");
  EXPECT_EQ(fromUtf8("a€b😀c"), "abc");                    // no glyph for these
  EXPECT_EQ(fromUtf8("a\x80" "b\xC3" "c\xE2\x95"), "abc");  // stray and cut bytes
  EXPECT_EQ(fromUtf8("\xC0\xA0" "d\xED\xA0\x80"), "d");     // overlong, surrogate
  EXPECT_EQ(unicodeToCp437(U' '), 32);
  EXPECT_FALSE(unicodeToCp437(U'€').has_value());
}

}  // namespace
}  // namespace numbers
