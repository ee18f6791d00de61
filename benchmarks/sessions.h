// A scripted session of each program: the keys of one typical use, from the
// first screen to the way out, one key per byte.
#pragma once

#include <string>
#include <vector>

#include "screen/backend.h"

namespace bench {

struct Session {
  const char* program;
  console::Flow flow;
  const char* keys;
  const char* firstWait;  // what the first screen waits in: "menu" or "line"
};

const std::vector<Session>& sessions();

// The flow of the program called `program`.
console::Flow flowOf(const char* program);

}  // namespace bench
