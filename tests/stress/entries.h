// Random keys for a storm: line entries as a user might type them (numbers of
// every form, answers, garbage, corrections and stray keys) and single keys
// for the key menus.
#pragma once

#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "numbers/text.h"

namespace stress {

using Random = std::mt19937_64;

// Ordinary entries are numbers of everyday size; wild ones add magnitudes up
// to the largest double.
enum class Range { ordinary, wild };

struct Entry {
  std::vector<numbers::Text> keys;  // ending with Enter
  bool wild = false;                // it reads as a magnitude beyond 1e30 or below 1e-30
};

// The keys of one line entry. `prompt` is the row the entry is typed on: a
// step count is kept small, since the transport takes time in proportion to it.
Entry lineEntry(Random& random, Range range, std::string_view prompt);

// One key for a key menu: mostly one of `letters`, else nothing waiting or a
// key the menu ignores.
numbers::Text menuKey(Random& random, std::string_view letters);

}  // namespace stress
