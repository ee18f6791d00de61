#include "filter_run.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string_view>

namespace bench {

FilterRun runFilter(const std::vector<std::string>& argv, const std::string& in,
                    const std::string& out) {
  std::vector<char*> args;
  for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  FilterRun r;
  const auto start = std::chrono::steady_clock::now();
  const pid_t pid = fork();
  if (pid < 0) return r;
  if (pid == 0) {
    const int fdIn = open(in.c_str(), O_RDONLY);
    const int fdOut = open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fdIn < 0 || fdOut < 0 || dup2(fdIn, 0) < 0 || dup2(fdOut, 1) < 0) _exit(126);
    close(fdIn);
    close(fdOut);
    execvp(args[0], args.data());
    _exit(127);
  }
  int status = 0;
  rusage usage{};
  if (wait4(pid, &status, 0, &usage) != pid) return r;
  r.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  r.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  r.ok = r.status == 0;
  r.peakKiB = usage.ru_maxrss;
  const auto time = [](const timeval& t) { return double(t.tv_sec) + double(t.tv_usec) * 1e-6; };
  r.cpuSeconds = time(usage.ru_utime) + time(usage.ru_stime);
  r.userSeconds = time(usage.ru_utime);
  return r;
}

bool onPath(const std::string& program) {
  if (program.find('/') != std::string::npos) return access(program.c_str(), X_OK) == 0;
  const char* path = std::getenv("PATH");
  std::istringstream dirs(path ? path : "");
  for (std::string dir; std::getline(dirs, dir, ':');)
    if (!dir.empty() && access((dir + "/" + program).c_str(), X_OK) == 0) return true;
  return false;
}

bool readNumbers(FILE* f, std::vector<double>& numbers, bool& refused) {
  char text[4200];
  if (!std::fgets(text, sizeof text, f)) return false;
  numbers.clear();
  refused = std::string_view(text).starts_with("error");
  for (char* p = text; !refused;) {
    char* end = nullptr;
    const double x = std::strtod(p, &end);
    if (end == p) break;
    numbers.push_back(x);
    p = end;
  }
  return true;
}

}  // namespace bench
