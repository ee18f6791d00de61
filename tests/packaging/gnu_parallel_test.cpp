// The README's way to many points: GNU parallel cuts a file into blocks of
// whole lines, runs one program on each and keeps their order. Its output
// must be byte for byte that of one run over the whole file.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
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

// A block of parallel's is a file of its own to the program, whose first
// row --header would take for a header: -j cuts a file itself and keeps
// its one header where it stands.
TEST(GnuParallel, JobsKeepTheHeaderOfAFile) {
  const TempDir dir;
  const auto sheet = dir.path() / "comuni.csv";
  std::ofstream file(sheet);
  file << "Comune;Latitudine;Longitudine\n";
  for (int i = 0; i < 40000; ++i) file << "P" << i << ";" << 36 + (i % 900) / 100.0 << ";12,5\n";
  file.close();
  const std::string program = builtProgram("gaussconv") + " -b -z 2 -d ';' -c 2,3 --header ";
  const Outcome one = run({"bash", "-c", program + sheet.string()});
  ASSERT_EQ(one.status, 0) << one.err;
  EXPECT_EQ(one.out.substr(0, one.out.find('\n')), "Comune;Latitudine;Longitudine;E;N");
  const Outcome jobs = run({"bash", "-c", program + "-j 4 " + sheet.string()});
  EXPECT_EQ(jobs.status, 0) << jobs.err;
  EXPECT_TRUE(jobs.out == one.out) << "the outputs differ";
}

// The README's recipe for other machines: a shell that ssh starts has not
// the install's bin on its PATH, so the program is named by its full path.
// Tried on this machine's loopback, with an ssh server of the test's own.
TEST(GnuParallel, OtherMachinesRunTheProgramByItsPath) {
  if (!available("parallel")) GTEST_SKIP() << "GNU parallel is not installed (./test installs it)";
  if (!std::filesystem::exists("/usr/sbin/sshd") || !available("ssh") || !available("ssh-keygen"))
    GTEST_SKIP() << "no ssh server here: /usr/sbin/sshd, ssh and ssh-keygen (Debian package "
                    "openssh-server) are needed to try parallel --sshlogin on the loopback";
  const TempDir dir;
  const std::string d = dir.path().string();
  std::ofstream(dir.path() / "points.txt") << "45 12\n41,9 12,5\n38 15\n";
  const std::string port = std::to_string(20000 + getpid() % 20000);
  const std::string ssh = "ssh -p " + port + " -i " + d + "/user -o BatchMode=yes"
                          " -o StrictHostKeyChecking=no -o UserKnownHostsFile=/dev/null -o LogLevel=ERROR";
  const std::string script =
      "set -e; cd " + d + "; ssh-keygen -q -t ed25519 -N '' -f host; ssh-keygen -q -t ed25519 -N '' -f user;"
      " cp user.pub keys; chmod 600 keys; mkdir -p /run/sshd;"
      " /usr/sbin/sshd -f /dev/null -o Port=" + port + " -o ListenAddress=127.0.0.1 -o HostKey=" + d +
      "/host -o AuthorizedKeysFile=" + d + "/keys -o StrictModes=no -o UsePAM=no -o PidFile=" + d +
      "/pid 2> sshd.err || { echo \"sshd cannot start: $(cat sshd.err)\" >&2; exit 77; };"
      " trap 'kill $(cat " + d + "/pid)' EXIT; for i in $(seq 50); do " + ssh +
      " 127.0.0.1 true 2>/dev/null && break; sleep 0.1; done;"
      " parallel --will-cite --pipepart -a points.txt --keep-order --block 10 -S 1/127.0.0.1"
      " --ssh '" + ssh + "' " + builtProgram("gaussconv") + " -b -z 2";
  const Outcome remote = run({"bash", "-c", script});
  if (remote.status == 77) GTEST_SKIP() << remote.err;
  EXPECT_EQ(remote.status, 0) << remote.err;
  EXPECT_EQ(remote.out, run({builtProgram("gaussconv"), "-b", "-z", "2", d + "/points.txt"}).out);
}

}  // namespace
}  // namespace packaging
