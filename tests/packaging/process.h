// Running a command of the installed world (a built program, cmake, man,
// dpkg-deb) and collecting what it wrote and how it ended.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace packaging {

struct Outcome {
  int status = -1;  // exit status; 128 + n after signal n
  std::string out;  // standard output
  std::string err;  // standard error
};

// Runs `argv` (the program looked up on PATH) with `input` as its standard
// input; standard output and standard error are files, not terminals.
Outcome run(const std::vector<std::string>& argv, const std::string& input = {});

// Runs `argv` with a new pseudo-terminal as standard input, output and
// error; `out` is all that it wrote there, line ends as "\n".
Outcome runInTerminal(const std::vector<std::string>& argv);

// Whether `program` can be found on PATH.
bool available(const std::string& program);

// Whether the machine has the Italian locale (Debian's locales-all has it),
// without which the programs speak English.
bool hasItalianLocale();

// A fresh folder, removed with all it holds at the end of the scope.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

}  // namespace packaging
