// Many points on many cores: 10,000,000 random points of a job through one
// job, through -j N (one process, N threads) and through GNU parallel
// --pipepart splitting the file among N processes (--keep-order); wall and
// processor time, speed-up over one job, peak memory, and whether each
// output is the one job's, byte for byte. Prints a table; judges nothing.
// Arguments: the folder of our programs, a work folder, and optionally the
// number of points and of jobs (default: every processor, at most 15).
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "filter_run.h"
#include "proj_jobs.h"

namespace bench {
namespace {

bool sameBytes(const std::string& a, const std::string& b) {
  std::ifstream x(a, std::ios::binary), y(b, std::ios::binary);
  return std::equal(std::istreambuf_iterator<char>(x), {}, std::istreambuf_iterator<char>(y), {});
}

void printRun(const std::string& how, const FilterRun& r, double oneJobSeconds, bool same) {
  std::printf("| %s | %.2f | %.2f | %.1f | %ld | %s |\n", how.c_str(), r.seconds, r.cpuSeconds,
              oneJobSeconds / r.seconds, r.peakKiB, !r.ok ? "failed" : same ? "yes" : "NO");
  std::fflush(stdout);
}

void runJob(const Job& job, const std::string& bin, const std::filesystem::path& work, long points,
            int jobs) {
  const std::string in = (work / "points.in").string(), theirs = (work / "theirs.in").string();
  const std::string one = (work / "one.out").string(), out = (work / "other.out").string();
  writePoints(job, in, theirs, points);
  std::filesystem::remove(theirs);
  auto ours = job.ours;
  ours[0] = bin + "/" + ours[0];
  std::string command;
  for (const auto& word : job.ours) command += (command.empty() ? "" : " ") + word;

  const FilterRun single = runFilter(ours, in, one);
  printRun(command, single, single.seconds, true);
  auto threads = ours;
  threads.insert(threads.begin() + 2, {"-j", std::to_string(jobs)});
  const FilterRun withThreads = runFilter(threads, in, out);
  printRun(command + " -j " + std::to_string(jobs), withThreads, single.seconds, sameBytes(one, out));
  if (onPath("parallel")) {
    std::vector<std::string> split = {"parallel", "--pipepart", "-a", in, "--keep-order",
                                      "--block", "4M", "-j", std::to_string(jobs)};
    split.insert(split.end(), ours.begin(), ours.end());
    const FilterRun pieces = runFilter(split, in, out);
    printRun("parallel --pipepart --block 4M -j " + std::to_string(jobs) + " " + command, pieces,
             single.seconds, sameBytes(one, out));
  }
  for (const auto& name : {in, one, out}) std::filesystem::remove(name);
}

}  // namespace
}  // namespace bench

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: parallel_bench BIN_DIR WORK_DIR [POINTS [JOBS]]\n");
    return 2;
  }
  const long points = argc > 3 ? std::atol(argv[3]) : 10000000;
  const int processors = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
  const int jobs = argc > 4 ? std::atoi(argv[4]) : std::min(processors, 15);
  const std::filesystem::path work = argv[2];
  std::filesystem::create_directories(work);
  std::printf(
      "%ld random points a job, read from a file and written to one, on %d processors: one "
      "job, %d threads in one process (-j), and GNU parallel's %d processes; wall and "
      "processor seconds (user and system), the speed-up in wall time over one job, the "
      "peak resident memory of the largest process, and whether the output is one job's "
      "byte for byte.%s\n\n",
      points, processors, jobs, jobs, bench::onPath("parallel") ? "" : " (GNU parallel is not installed.)");
  std::printf("| run | wall s | CPU s | speed-up | peak KiB | same bytes |\n|---|---|---|---|---|---|\n");
  for (const auto& job : bench::projJobs()) {
    const std::string& program = job.ours[0];
    const bool gauss = program == "gaussconv" && job.ours.size() <= 5;  // direct and -r, no datum
    if (gauss || program == "pointdistance") bench::runJob(job, argv[1], work, points, jobs);
  }
  return 0;
}
