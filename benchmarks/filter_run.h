// Running a line filter (one of ours or a peer's) with a file as standard
// input and another as standard output, timed from start to exit, with the
// peak resident memory the kernel reports for it.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

namespace bench {

struct FilterRun {
  bool ok = false;         // started and ended with exit status 0
  int status = -1;         // exit status; 128 + n after signal n
  double seconds = 0;      // wall-clock time from fork to exit
  double cpuSeconds = 0;   // processor time, user and system
  double userSeconds = 0;  // of it in user mode
  long peakKiB = 0;        // largest resident set size
};

// Runs `argv` (argv[0] looked up on PATH) with standard input from `in` and
// standard output into `out`; standard error is left as it is.
FilterRun runFilter(const std::vector<std::string>& argv, const std::string& in,
                    const std::string& out);

// The numbers of one output line of a filter; false at the end of the file.
// A line that starts with "error" gives no numbers and sets `refused`.
bool readNumbers(FILE* f, std::vector<double>& numbers, bool& refused);

// Whether `program` can be found on PATH (or is a path that can be run).
bool onPath(const std::string& program);

}  // namespace bench
