// The jobs that our batch filters and PROJ's tools both do: the commands on
// each side, how a random input line is made, and how the two output lines
// are compared.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "random_points.h"

namespace bench {

struct Quantity {
  const char* name;
  const char* unit;  // "m" or "arcsec"
};

struct InputLine {
  std::string ours, theirs;
};

struct Job {
  std::string title;                // PROJ's side, as the table names it
  std::vector<std::string> ours;    // our program (name only) and its options
  std::vector<std::string> theirs;  // PROJ's command, options included
  // One input line for our side and, when PROJ reads its fields in another
  // order, one for PROJ's (empty: the same line); newlines included.
  std::function<InputLine(RandomPoints&)> line;
  std::size_t oursFields, theirsFields;  // numbers on an output line of each side
  std::vector<Quantity> quantities;
  // The differences, one per quantity, between our output fields and PROJ's.
  std::function<std::vector<double>(const std::vector<double>& ours,
                                    const std::vector<double>& theirs)>
      compare;
};

const std::vector<Job>& projJobs();
// The same with GeographicLib's GeodSolve for the peer: --exact beside it.
const std::vector<Job>& geographicLibJobs();

// Writes `points` input lines of `job` into `ours` and `theirs` (the same
// lines, or PROJ's order of the fields), from a fixed seed.
void writePoints(const Job& job, const std::string& ours, const std::string& theirs, long points);

struct Comparison {
  std::vector<Quantity> quantities;
  std::vector<double> largest;  // the largest absolute difference of each quantity
  long refused = 0;             // our "error:" lines
  long mismatched = 0;          // lines missing or with too few numbers on either side
};

Comparison compareOutputs(const Job& job, const std::string& ours, const std::string& theirs);

}  // namespace bench
