// Batch use inside a test: a program's table run on a given input, and the
// numbers of a results screen to compare its lines with.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "console/batch.h"
#include "console/screen.h"

namespace console::testing {

struct BatchResult {
  int status = 0;
  std::string out;  // standard output
  std::string err;  // standard error
};

// Runs `program` as "NAME ARGS..." with `input` as its standard input.
BatchResult runBatch(const batch::Program& program, const std::vector<std::string>& args,
                     std::string_view input);

// The words of a text, split at blanks.
std::vector<std::string> words(std::string_view text);

// The numbers rows `first` to `last` show after the first "=" of each row,
// as printed: "45.000000000" from " 45.000000000°", "-42" from "h-42",
// "%-145.5" for a value in the overflow form.
std::vector<std::string> screenNumbers(const Screen& screen, int first, int last);

// Whether a batch number says what a screen number says: the same text, or,
// for a screen number in the overflow form, the same value to the batch
// number's decimals.
bool sameNumber(const std::string& screen, const std::string& batch);

}  // namespace console::testing
