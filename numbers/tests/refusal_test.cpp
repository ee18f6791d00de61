// A refusal says why or nothing, whichever way it was made; a result holds
// a value or the refusal that stands for it.
#include "numbers/refusal.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace numbers {
namespace {

TEST(Refusal, SaysWhyOrNothing) {
  const struct {
    Refusal refusal;
    const char* reason;  // "" for none
  } cases[] = {
      {Refusal(), ""},
      {Refusal(nullptr), ""},
      {Refusal(""), ""},
      {Refusal(std::string()), ""},
      {Refusal("a fixed text"), "a fixed text"},
      {Refusal(std::string("a text made for the case, longer than a short string")),
       "a text made for the case, longer than a short string"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(static_cast<bool>(c.refusal), *c.reason != '\0') << c.reason;
    EXPECT_EQ(c.refusal.reason(), c.reason);
    // A copy keeps the reason after the refusal it came from is gone.
    auto copy = std::make_unique<Refusal>(c.refusal);
    const Refusal kept = *copy;
    copy.reset();
    EXPECT_EQ(kept.reason(), c.reason);
  }
}

TEST(Refusal, AResultHoldsAValueOrWhyNot) {
  const Result<int> value = 7;
  ASSERT_TRUE(value);
  EXPECT_EQ(*value, 7);
  EXPECT_FALSE(value.refusal());
  for (const Result<int>& refused : {Result<int>("no value"), Result<int>(std::string("no value")),
                                     Result<int>(Refusal("no value"))}) {
    EXPECT_FALSE(refused);
    EXPECT_EQ(refused.refusal().reason(), "no value");
  }
}

}  // namespace
}  // namespace numbers
