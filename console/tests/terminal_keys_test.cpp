// The terminal back-end reading keys from a pseudo-terminal of its own.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <pthread.h>
#include <signal.h>
#include <stdlib.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "../src/terminal.h"
#include "console/keys.h"

namespace console::terminal {
namespace {

using namespace std::chrono_literals;

// A key's sequence cut in two, with a signal (here a resize) between the
// pieces, is still one key: the wait for the rest goes on after the signal.
TEST(TerminalKeys, SequenceCutBySignalIsStillOneKey) {
  const int master = posix_openpt(O_RDWR | O_NOCTTY);
  ASSERT_GE(master, 0);
  ASSERT_EQ(grantpt(master), 0);
  ASSERT_EQ(unlockpt(master), 0);
  const int slave = open(ptsname(master), O_RDWR | O_NOCTTY);
  ASSERT_GE(slave, 0);
  Text key;
  {
    TerminalBackend backend(slave, slave);
    ASSERT_EQ(write(master, "\x1b[", 2), 2);
    const pthread_t reader = pthread_self();
    std::thread terminal([&] {
      std::this_thread::sleep_for(5ms);
      pthread_kill(reader, SIGWINCH);
      std::this_thread::sleep_for(5ms);
      ASSERT_EQ(write(master, "D", 1), 1);
    });
    for (int polls = 0; polls < 50 && key.empty(); ++polls) key = backend.pollKey();
    terminal.join();
  }
  EXPECT_EQ(key, (Text{'\0', scan::kLeft}));
  close(slave);
  close(master);
}

}  // namespace
}  // namespace console::terminal
