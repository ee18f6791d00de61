/*
 * Runs a table of patterns through fill to show which placeholders are replaced and which text is
 * kept as written, then checks that tr and Texts give the English text while no language is set.
 */
#include <gtest/gtest.h>

#include "language/language.h"

namespace language {
namespace {

TEST(Fill, PutsEachValueWhereTheTextNamesIt) {
  struct Case {
    const char* pattern;
    const char* first;
    const char* expected;
  };
  const Case cases[] = {
      {"field {1} is empty", "a", "field a is empty"},
      {"{2} before {1}", "a", "b before a"},
      {"{1}{1}", "a", "aa"},
      {"no value {3} stays", "a", "no value {3} stays"},    // beyond the values given
      {"{x} and { 1} and {1", "a", "{x} and { 1} and {1"},  // not a placeholder
      {"ends with {", "a", "ends with {"},
      {"{1} then {2}", "{2}", "{2} then b"},  // a value goes in as it is
  };
  for (const Case& c : cases) {
    // The second value is "b" in each case, so {3} has none.
    EXPECT_EQ(fill(c.pattern, {c.first, "b"}), c.expected) << c.pattern;
  }
}

TEST(Language, WithoutTheLanguageSetTheTextIsTheCodes) {
  EXPECT_STREQ(tr("field {1} is empty"), "field {1} is empty");
  // Nothing here calls useUserLanguage, so the Italian entry is passed over.
  const Texts::Translation italian[] = {{"it", "Uso: prog"}};
  EXPECT_STREQ(Texts("Usage: prog", italian).inUserLanguage(), "Usage: prog");
  EXPECT_STREQ(Texts("Usage: prog").inUserLanguage(), "Usage: prog");
}

}  // namespace
}  // namespace language
