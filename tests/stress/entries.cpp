#include "entries.h"

#include <cmath>

#include "screen/keys.h"
#include "numbers/items.h"

namespace stress {
namespace {

using numbers::Text;

int uniform(Random& random, int low, int high) {
  return std::uniform_int_distribution<int>(low, high)(random);
}

bool chance(Random& random, double p) { return std::bernoulli_distribution(p)(random); }

std::string digits(Random& random, int n) {
  std::string s;
  for (int i = 0; i < n; ++i) s += static_cast<char>('0' + uniform(random, 0, 9));
  return s;
}

std::string decimal(Random& random) {
  std::string s = chance(random, 0.3) ? "-" : chance(random, 0.1) ? "+" : "";
  s += digits(random, uniform(random, 0, 6));
  if (chance(random, 0.7)) {
    s += '.';
    s += digits(random, uniform(random, 0, 9));
  }
  return s;
}

std::string withExponent(Random& random, int low, int high) {
  static constexpr char kLetters[] = "EeDd";
  std::string s = decimal(random) + kLetters[uniform(random, 0, 3)];
  if (chance(random, 0.5)) s += chance(random, 0.5) ? "-" : "+";
  return s + std::to_string(uniform(random, low, high));
}

std::string based(Random& random) {
  static constexpr const char* kBases[] = {"&H", "&h", "&B", "&O", "&Q", "&"};
  static constexpr char kDigits[] = "0123456789ABCDEFabcdefXYZ";
  std::string s = kBases[uniform(random, 0, 5)];
  for (int n = uniform(random, 0, 6); n > 0; --n) s += kDigits[uniform(random, 0, 24)];
  return s;
}

std::string garbage(Random& random, int length) {
  std::string s;
  for (int i = 0; i < length; ++i) s += static_cast<char>(uniform(random, 32, 126));
  return s;
}

std::string answer(Random& random) {
  static constexpr const char* kAnswers[] = {"s", "n", "s", "n", "S", "N", "s ", " n", "si",
                                             "\"n\"", "n,s", "y", "0"};
  return kAnswers[uniform(random, 0, 12)];
}

// What is typed before Enter, as text.
std::string typed(Random& random, Range range) {
  const int kind = uniform(random, 0, range == Range::wild ? 109 : 99);
  if (kind < 25) return std::to_string(uniform(random, 0, 10)) + (chance(random, 0.1) ? ".5" : "");
  if (kind < 37) return answer(random);
  if (kind < 70) return decimal(random);
  if (kind < 78) return withExponent(random, 0, 5);
  if (kind < 84) return based(random);
  if (kind < 91) return garbage(random, uniform(random, 1, 20));
  if (kind < 99) return "";
  if (kind < 100) return garbage(random, uniform(random, 250, 300));  // beyond 255 codes
  return kind < 106 ? withExponent(random, 30, 308) : withExponent(random, -320, -290);
}

std::string stepCount(Random& random) {
  const int kind = uniform(random, 0, 9);
  if (kind < 7) return std::to_string(uniform(random, 0, 25));
  if (kind < 8) return std::to_string(-uniform(random, 1, 5));
  if (kind < 9) return "2.5";
  return "abc";  // not a number: one step
}

// A key that edits or disturbs the entry: erasing keys, keys without a
// character (entered as code 0) and control codes that act when echoed.
Text strayKey(Random& random) {
  static const Text kKeys[] = {"\b",  "\b",   {'\0', console::scan::kLeft}, "\x1b",
                               {'\0', console::scan::kF1}, {'\0', console::scan::kUp},
                               "\t",  "\a",   "\x0b", "\x0c", "\x1c", "\x1d", "\x1e", "\x1f",
                               "\x01", "\xfe", "\xb0"};
  return kKeys[uniform(random, 0, std::size(kKeys) - 1)];
}

// The entry the keys leave, erasures made and at most 255 codes kept: what
// the program reads.
std::string edited(const std::vector<Text>& keys) {
  std::string entry;
  for (const Text& key : keys) {
    if (key == "\b" || key == Text{'\0', console::scan::kLeft}) {
      if (!entry.empty()) entry.pop_back();
    } else if (key == "\x1b") {
      entry.clear();
    } else if (key != "\r" && entry.size() < 255) {
      entry += key.size() == 1 ? key[0] : '\0';
    }
  }
  return entry;
}

}  // namespace

Entry lineEntry(Random& random, Range range, std::string_view prompt) {
  Entry entry;
  const bool steps = prompt.find("iterazioni") != std::string_view::npos;
  const std::string text = steps ? stepCount(random) : typed(random, range);
  std::vector<Text>& keys = entry.keys;
  for (char c : text) {
    if (chance(random, 0.03)) keys.push_back(strayKey(random));
    keys.push_back(Text(1, c));
  }
  // Now and then the whole entry is erased with Esc and typed again.
  if (chance(random, 0.03)) {
    keys.push_back("\x1b");
    for (char c : text) keys.push_back(Text(1, c));
  }
  keys.push_back("\r");
  const double value = std::fabs(numbers::numberItem(edited(keys)));
  entry.wild = value >= 1e30 || (value > 0 && value <= 1e-30);
  return entry;
}

Text menuKey(Random& random, std::string_view letters) {
  const int kind = uniform(random, 0, 9);
  if (kind < 3) return {};
  if (kind < 8) return Text(1, letters[uniform(random, 0, static_cast<int>(letters.size()) - 1)]);
  static const Text kIgnored[] = {"U", "N", "C", "E", "V", "S", "x", "1", "\r", "\x1b", " ",
                                  {'\0', console::scan::kF1}, {'\0', console::scan::kDown},
                                  {'\0', 30}, "\xe9"};
  return kIgnored[uniform(random, 0, std::size(kIgnored) - 1)];
}

}  // namespace stress
