// Our batch filters side by side with PROJ's command-line tools (Debian's
// proj-bin), and pointdistance --exact and gaussconv --exact with
// GeographicLib's GeodSolve and TransverseMercatorProj (geographiclib-tools),
// on the same 1,000,000 random points per job: time, peak memory and the
// largest difference between the two results. Prints a table; judges
// nothing. Arguments: the folder of our programs, a work folder, and
// optionally the number of points.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "filter_run.h"
#include "proj_jobs.h"

namespace bench {
namespace {

constexpr int kRounds = 2;

struct Side {
  FilterRun best;        // the timed run that took the least processor time
  double leastUser = 0;  // the least user time of the runs
  bool ok = true;
};

void keepBest(Side& side, const FilterRun& run) {
  side.ok = side.ok && run.ok;
  const long peak = std::max(side.best.peakKiB, run.peakKiB);
  if (side.best.cpuSeconds == 0 || run.cpuSeconds < side.best.cpuSeconds) side.best = run;
  side.best.peakKiB = peak;
  if (side.leastUser == 0 || run.userSeconds < side.leastUser) side.leastUser = run.userSeconds;
}

std::string differences(const Comparison& c) {
  std::string text;
  for (std::size_t i = 0; i < c.largest.size(); ++i) {
    char item[80];
    std::snprintf(item, sizeof item, "%s%s %.4g %s", i ? ", " : "", c.quantities[i].name,
                  c.largest[i], c.quantities[i].unit);
    text += item;
  }
  if (c.refused) text += " (" + std::to_string(c.refused) + " lines refused)";
  if (c.mismatched) text += " (" + std::to_string(c.mismatched) + " lines unreadable)";
  return text;
}

struct Files {
  std::string oursIn, theirsIn, oursOut, fullOut, theirsOut;
};

Files filesIn(const std::filesystem::path& work) {
  const auto at = [&](const char* name) { return (work / name).string(); };
  return {at("ours.in"), at("theirs.in"), at("ours.out"), at("ours_full.out"), at("theirs.out")};
}

void printRow(const Job& job, const Side& mine, const Side& peer, const Comparison& c,
              bool fullDigits) {
  char ratio[16] = "failed", userRatio[16] = "failed";
  if (mine.ok && peer.ok) {
    std::snprintf(ratio, sizeof ratio, "%.2f", mine.best.cpuSeconds / peer.best.cpuSeconds);
    std::snprintf(userRatio, sizeof userRatio, "%.2f", mine.leastUser / peer.leastUser);
  }
  std::string command;
  for (const auto& word : job.ours) command += (command.empty() ? "" : " ") + word;
  std::printf("| %s | %s | %.2f | %.2f | %s | %s | %ld / %ld | %s%s |\n", command.c_str(),
              job.title.c_str(), mine.best.cpuSeconds, peer.best.cpuSeconds, ratio, userRatio,
              mine.best.peakKiB, peer.best.peakKiB, differences(c).c_str(),
              fullDigits ? "" : " (our printed digits)");
  std::fflush(stdout);
}

void runJob(const Job& job, const std::string& bin, const Files& f, long points) {
  writePoints(job, f.oursIn, f.theirsIn, points);
  auto ours = job.ours;
  ours[0] = bin + "/" + ours[0];
  Side mine, peer;
  for (int r = 0; r < kRounds; ++r) {  // alternated, so that a busy moment hits both
    keepBest(mine, runFilter(ours, f.oursIn, f.oursOut));
    keepBest(peer, runFilter(job.theirs, f.theirsIn, f.theirsOut));
  }
  // The differences come from our full digits when the program offers them.
  auto full = ours;
  full.push_back("--full");
  const bool fullDigits = runFilter(full, f.oursIn, f.fullOut).ok;
  printRow(job, mine, peer, compareOutputs(job, fullDigits ? f.fullOut : f.oursOut, f.theirsOut),
           fullDigits);
  for (const auto& name : {f.oursIn, f.theirsIn, f.oursOut, f.fullOut, f.theirsOut})
    std::filesystem::remove(name);
}

}  // namespace

// A table of `jobs` beside the tools of `peer`.
void runTable(const char* peer, const std::vector<Job>& jobs, const std::string& bin,
              const Files& files, long points) {
  std::printf(
      "%ld random points per job, read from a file and written to one. Times are "
      "processor seconds (user and system), the least of %d runs alternated with "
      "%s's; the ratio is ours over %s's, the user ratio the same of the least user "
      "times (the peers' tools write once a line, so system time is mostly theirs); "
      "peak memory is the largest of the runs. Differences are taken from our --full "
      "digits.\n\n",
      points, kRounds, peer, peer);
  std::printf(
      "| ours | %s | ours CPU s | %s CPU s | ratio | user ratio | peak KiB ours / %s | largest "
      "difference |\n|---|---|---|---|---|---|---|---|\n",
      peer, peer, peer);
  for (const auto& job : jobs) runJob(job, bin, files, points);
}

}  // namespace bench

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: proj_bench BIN_DIR WORK_DIR [POINTS]\n");
    return 2;
  }
  const long points = argc > 3 ? std::atol(argv[3]) : 1000000;
  const std::filesystem::path work = argv[2];
  std::filesystem::create_directories(work);
  const auto files = bench::filesIn(work);
  bool proj = true;
  for (const char* tool : {"proj", "invproj", "cs2cs", "geod"})
    if (proj && !bench::onPath(tool)) {
      std::printf("(PROJ's %s is not installed: no comparison with PROJ)\n", tool);
      proj = false;
    }
  if (proj) bench::runTable("PROJ", bench::projJobs(), argv[1], files, points);
  if (!bench::onPath("GeodSolve") || !bench::onPath("TransverseMercatorProj")) {
    std::printf("\n(GeographicLib's tools are not installed: no comparison with them)\n");
  } else {
    std::printf("\n");
    bench::runTable("GeographicLib", bench::geographicLibJobs(), argv[1], files, points);
  }
  return 0;
}
