// The README's way to many points: GNU parallel cuts a file into blocks of
// whole lines, runs one program on each and keeps their order. Its output
// must be byte for byte that of one run over the whole file.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "process.h"
#include "suite.h"

namespace packaging {
namespace {

TEST(GnuParallel, BlocksInOrderGiveOneRunsOutput) {
  if (!available("parallel")) GTEST_SKIP() << "GNU parallel is not installed (./test installs it)";
  const TempDir dir;
  const auto points = dir.path() / "points.txt";
  std::ofstream file(points);
  // Some 1.5 MB of points with comments, blank lines and CR LF ends, cut
  // into blocks of 64 KB.
  for (int i = 0; i < 50000; ++i) {
    file << 36 + (i % 1100) / 100.0 << ' ' << 6 + (i % 1300) / 100.0 << (i % 7 == 0 ? "\r\n" : "\n");
    if (i % 997 == 0) file << "# Comune " << i << "\n\n";
  }
  file.close();
  const std::string program = builtProgram("gaussconv") + " -b -z 2 -v";
  const Outcome one = run({"bash", "-c", program + " " + points.string()});
  ASSERT_EQ(one.status, 0) << one.err;
  const Outcome blocks = run({"bash", "-c",
                              "parallel --will-cite --pipepart -a " + points.string() +
                                  " --keep-order --block 64k -j 4 " + program});
  EXPECT_EQ(blocks.status, 0) << blocks.err;
  EXPECT_EQ(blocks.err, "");
  EXPECT_TRUE(blocks.out == one.out) << "the outputs differ (" << blocks.out.size() << " and "
                                     << one.out.size() << " bytes)";
}

}  // namespace
}  // namespace packaging
