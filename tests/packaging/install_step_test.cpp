// The install step of ./run, ./test and .ci/run on a machine without a
// compiler, CMake or Ninja, and the arguments ./test passes on: the scripts
// run with a PATH of nothing but the basic tools and stand-ins, which record
// what they were asked and install nothing.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "process.h"
#include "suite.h"

namespace packaging {
namespace {

namespace fs = std::filesystem;

// Where `tool` is on this process's PATH.
fs::path locate(const std::string& tool) {
  std::istringstream dirs(std::getenv("PATH") ? std::getenv("PATH") : "/usr/bin:/bin");
  for (std::string dir; std::getline(dirs, dir, ':');)
    if (!dir.empty() && fs::exists(fs::path(dir) / tool)) return fs::path(dir) / tool;
  return {};
}

// A machine with nothing on its PATH but the basic tools the scripts use and
// bash stand-ins for apt-get, dpkg-query, id and sudo. apt-get writes its
// arguments to the log of calls, with "sudo " in front when the stand-in sudo
// started it, and ends with $APT_STATUS; dpkg-query knows as installed the
// packages in $INSTALLED ("*" for every one); id -u says $USER_ID; sudo -n
// runs its command when $SUDO_WORKS is "yes".
class StandInMachine {
 public:
  // `sudo` is "none" for a machine without it; `commands` are further
  // stand-ins there without their packages, which log their arguments.
  StandInMachine(const std::string& sudo, const std::vector<std::string>& commands) {
    fs::create_directory(bin());
    for (const char* tool : {"bash", "env", "sed", "tr", "dirname", "mktemp", "rm", "tail", "cat",
                             "true", "nproc"})
      fs::create_symlink(locate(tool), bin() / tool);
    standIn("apt-get",
            "[ \"${APT_STATUS:-0}\" = 0 ] || echo 'E: Unable to locate package' >&2\n"
            "echo \"${SUDO_USER:+sudo }DEBIAN_FRONTEND=$DEBIAN_FRONTEND apt-get $*\" >>\"$CALLS\"\n"
            "exit \"${APT_STATUS:-0}\"\n");
    standIn("dpkg-query",
            "case \" $INSTALLED \" in\n"
            "  *\" ${!#} \"* | ' * ') printf installed ;;\n"
            "  *) echo \"dpkg-query: no packages found matching ${!#}\" >&2; exit 1 ;;\n"
            "esac\n");
    standIn("id", "[ \"$1\" = -u ] && echo \"$USER_ID\"\n");
    if (sudo != "none")
      standIn("sudo",
              "[ \"$1\" = -n ] && [ \"$SUDO_WORKS\" = yes ] ||\n"
              "  { echo 'sudo: a password is required' >&2; exit 1; }\n"
              "shift; SUDO_USER=tester exec \"$@\"\n");
    for (const std::string& command : commands)
      standIn(command, "echo \"${0##*/} $*\" >>\"$CALLS\"\n");
  }

  // Runs the script `command[0]` of the source folder with the further
  // words of `command` as its arguments, and `settings` (NAME=VALUE) for the
  // stand-ins in its environment.
  Outcome run(const std::vector<std::string>& command,
              const std::vector<std::string>& settings) const {
    std::vector<std::string> argv = {"env", "-i", "PATH=" + bin().string(),
                                     "HOME=" + dir_.path().string(),
                                     "TMPDIR=" + dir_.path().string(), "CALLS=" + log().string()};
    argv.insert(argv.end(), settings.begin(), settings.end());
    argv.push_back((bin() / "bash").string());
    argv.push_back((kSourceDir / command[0]).string());
    argv.insert(argv.end(), command.begin() + 1, command.end());
    return packaging::run(argv);
  }

  // The calls the stand-ins logged, one a line.
  std::vector<std::string> calls() const {
    std::ifstream in(log());
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
  }

 private:
  fs::path bin() const { return dir_.path() / "bin"; }
  fs::path log() const { return dir_.path() / "calls.log"; }

  void standIn(const std::string& name, const std::string& body) const {
    std::ofstream(bin() / name) << "#!" << locate("bash").string() << "\n" << body;
    fs::permissions(bin() / name, fs::perms::owner_all);
  }

  TempDir dir_;
};

struct Case {
  const char* name;
  std::vector<std::string> command;  // the script, from the source folder, and its arguments
  std::string userId;
  const char* sudo;       // "none" (not installed), "yes" (no password asked) or "password"
  std::string installed;  // what dpkg-query knows as installed
  std::vector<std::string> onPath;  // commands there without their packages
  int aptStatus;
  std::vector<std::string> packages;  // what apt-get is asked to install, in order
  bool onlyThese;                     // and nothing else
  int status;
  std::vector<std::string> said;  // what standard error holds, each in order
};

std::ostream& operator<<(std::ostream& out, const Case& c) { return out << c.name; }

const std::string kBuild = "g++ cmake ninja-build libgeographiclib-dev libproj-dev proj-data gettext";

const Case kCases[] = {
    {"RunAsRoot", {"run", "tempconv"}, "0", "none", "", {}, 0,
     {"g++", "cmake", "ninja-build", "libgeographiclib-dev", "libproj-dev", "proj-data", "gettext"}, true, 1,
     {"./run: installing " + kBuild + " with apt-get (a minute or two)\n",
      "./run: after apt-get this machine still lacks " + kBuild + "\n"}},
    {"RunThroughSudo", {"run", "tempconv"}, "1000", "yes", "", {}, 0,
     {"g++", "cmake", "ninja-build", "libgeographiclib-dev", "libproj-dev", "proj-data", "gettext"}, true, 1,
     {"./run: installing " + kBuild + " with apt-get"}},
    {"RunWhereSudoAsksAPassword", {"run", "tempconv"}, "1000", "password", "", {}, 0, {}, true, 1,
     {"./run: this machine lacks the Debian packages " + kBuild + "\n",
      "./run: install them as root, then run ./run again: sudo apt-get install " + kBuild + "\n"}},
    {"RunWithoutSudo", {"run", "tempconv"}, "1000", "none", "", {}, 0, {}, true, 1,
     {"./run: this machine lacks the Debian packages " + kBuild + "\n",
      "sudo apt-get install " + kBuild + "\n"}},
    {"RunInstallsOnlyWhatIsMissing", {"run", "tempconv"}, "0", "none",
     "cmake libgeographiclib-dev libproj-dev proj-data gettext", {"ninja"}, 0, {"g++"}, true, 1,
     {"./run: installing g++ with apt-get", "still lacks g++\n"}},
    {"RunWhenAptGetFails", {"run", "tempconv"}, "0", "none", "", {}, 100,
     {"g++", "cmake", "ninja-build", "libgeographiclib-dev", "libproj-dev", "proj-data", "gettext"}, true, 1,
     {"E: Unable to locate package\n", "./run: apt-get failed to install " + kBuild + "\n"}},
    {"RunOfAnUnknownProgramInstallsNothing", {"run", "nonsense"}, "0", "none", "", {}, 0, {}, true,
     2, {"usage: ./run PROGRAM [ARGUMENT...]"}},
    {"TestAsRoot", {"test", "-R", "gaussconv"}, "0", "none", "", {}, 0,
     {"g++", "cmake", "ninja-build", "libgeographiclib-dev", "libproj-dev", "proj-data",
      "gettext", "libgtest-dev", "tmux", "screen", "xterm", "xvfb", "man-db", "lintian"},
     false, 1,
     {"./test: installing " + kBuild + " libgtest-dev "}},
    {"TestSanitizeThroughSudo", {"test", "--sanitize"}, "1000", "yes", kBuild, {}, 0,
     {"libgtest-dev", "tmux", "man-db"}, false, 1, {"./test: installing libgtest-dev "}},
    {"ContinuousIntegrationAddsTheFuzzers", {".ci/run"}, "0", "none", "", {}, 0,
     {"clang", "libclang-rt-dev"}, true, 1, {".ci/run: installing clang libclang-rt-dev "}},
};

class InstallStep : public ::testing::TestWithParam<Case> {};

TEST_P(InstallStep, AsksAptGetForWhatIsMissingOrSaysWhatToInstall) {
  const Case& c = GetParam();
  const StandInMachine machine(c.sudo, c.onPath);
  const Outcome outcome = machine.run(
      c.command, {"APT_STATUS=" + std::to_string(c.aptStatus), "INSTALLED=" + c.installed,
                  "USER_ID=" + c.userId, std::string("SUDO_WORKS=") + c.sudo});
  EXPECT_EQ(outcome.status, c.status) << outcome.err;
  std::size_t at = 0;
  for (const std::string& part : c.said) {
    const std::size_t found = outcome.err.find(part, at);
    EXPECT_NE(found, std::string::npos) << "no \"" << part << "\" in:\n" << outcome.err;
    if (found != std::string::npos) at = found + part.size();
  }

  const std::vector<std::string> calls = machine.calls();
  if (c.packages.empty()) {
    EXPECT_TRUE(calls.empty()) << calls.front();
    return;
  }
  const std::string via = std::string(c.sudo) == "yes" ? "sudo " : "";
  const std::string apt = via + "DEBIAN_FRONTEND=noninteractive apt-get -q ";
  ASSERT_GE(calls.size(), 1u);
  EXPECT_EQ(calls[0], apt + "-o DPkg::Lock::Timeout=600 update");
  if (c.aptStatus != 0) {
    EXPECT_EQ(calls.size(), 1u);  // a failed update stops it
    return;
  }
  ASSERT_EQ(calls.size(), 2u);
  const std::string install = apt + "-y -o DPkg::Lock::Timeout=600 install ";
  ASSERT_TRUE(calls[1].starts_with(install)) << calls[1];
  const std::string asked = " " + calls[1].substr(install.size()) + " ";
  std::size_t last = 0;
  std::string listed;
  for (const std::string& package : c.packages) {
    const std::size_t found = asked.find(" " + package + " ");
    EXPECT_TRUE(found != std::string::npos && found >= last) << package << " in" << asked;
    last = found;
    listed += " " + package;
  }
  if (c.onlyThese) {
    EXPECT_EQ(asked, listed + " ");
  }
}

std::string caseName(const ::testing::TestParamInfo<Case>& c) { return c.param.name; }

INSTANTIATE_TEST_SUITE_P(OnAMachineWithoutBuildTools, InstallStep, ::testing::ValuesIn(kCases),
                         caseName);

// With everything installed ./test configures with the tests and hands its
// further arguments, all but --sanitize, to ctest.
TEST(TestScript, PassesItsArgumentsToCtest) {
  struct Call {
    std::vector<std::string> command;
    std::string folder, ctestArguments;
  };
  const Call calls[] = {
      {{"test"}, "build", ""},
      {{"test", "-R", "gaussconv"}, "build", " -R gaussconv"},
      {{"test", "--sanitize"}, "build-sanitize", ""},
      {{"test", "--sanitize", "-R", "x", "-j", "2"}, "build-sanitize", " -R x -j 2"},
      {{"test", "-R", "x", "--sanitize"}, "build-sanitize", " -R x"},
  };
  for (const Call& call : calls) {
    const StandInMachine machine("none", {"cmake", "ctest"});
    const Outcome outcome = machine.run(call.command, {"INSTALLED=*", "USER_ID=1000"});
    EXPECT_EQ(outcome.status, 0) << outcome.err;
    const std::vector<std::string> logged = machine.calls();
    ASSERT_EQ(logged.size(), 3u) << outcome.err;
    EXPECT_TRUE(logged[0].starts_with("cmake -S . -B " + call.folder + " -G Ninja ")) << logged[0];
    EXPECT_TRUE(logged[0].ends_with(" -DGEOSUITE_TESTS=ON")) << logged[0];
    EXPECT_TRUE(logged[1].starts_with("cmake --build " + call.folder + " -j ")) << logged[1];
    const std::string ctest = "ctest --test-dir " + call.folder + " --output-on-failure -j ";
    EXPECT_TRUE(logged[2].starts_with(ctest)) << logged[2];
    EXPECT_TRUE(logged[2].ends_with(call.ctestArguments)) << logged[2];
  }
}

// ./run names every program of the suite when it is asked for none.
TEST(RunScript, UsageNamesEveryProgram) {
  const Outcome usage = run({(kSourceDir / "run").string()});
  EXPECT_EQ(usage.status, 2);
  std::string names;
  for (const std::string& name : kPrograms) names += " " + name;
  EXPECT_EQ(usage.err,
            "usage: ./run PROGRAM [ARGUMENT...]   PROGRAM is one of:" + names + "\n");
}

}  // namespace
}  // namespace packaging
