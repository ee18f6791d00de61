// The terminal back-end reading keys from a pseudo-terminal of its own.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <pthread.h>
#include <signal.h>
#include <stdlib.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "terminal/terminal.h"
#include "screen/keys.h"

namespace terminal {

using numbers::Text;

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
  EXPECT_EQ(key, (Text{'\0', console::scan::kLeft}));
  close(slave);
  close(master);
}

// A pseudo-terminal pair: the test writes at the master, the back-end reads
// the slave.
struct Pty {
  Pty() {
    master = posix_openpt(O_RDWR | O_NOCTTY);
    grantpt(master);
    unlockpt(master);
    slave = open(ptsname(master), O_RDWR | O_NOCTTY);
  }
  ~Pty() {
    close(slave);
    close(master);
  }
  int master, slave;
};

// What a terminal sends in one write, longer than one read of the back-end,
// is dropped whole: a control sequence of 400 parameter bytes, a colour
// answer; the keypad in application mode types its digits.
TEST(TerminalKeys, WhatComesInOneWriteIsDecodedWhole) {
  Pty pty;
  ASSERT_GE(pty.slave, 0);
  std::string sent = "\x1b[";
  for (int i = 0; i < 200; ++i) sent += "1;";
  sent += "1m\x1b]11;rgb:0000/0000/ffff\x1b\\\x1bOq\x1bOn\x1bOuz\x1bOM";
  std::vector<Text> keys;
  {
    TerminalBackend backend(pty.slave, pty.slave);
    ASSERT_EQ(write(pty.master, sent.data(), sent.size()), static_cast<ssize_t>(sent.size()));
    for (int polls = 0; polls < 50 && keys.size() < 5; ++polls) {
      Text key = backend.pollKey();
      if (!key.empty()) keys.push_back(key);
    }
  }
  EXPECT_EQ(keys, (std::vector<Text>{"1", ".", "5", "z", "\r"}));
}

// Guards against typing the tail of a mouse report split by a long pause (10 between 1 and 2).
// A mouse report whose rest comes well after the wait for the rest of a key
// is still dropped whole.
TEST(TerminalKeys, ReportCutByALongPauseIsNotTyped) {
  Pty pty;
  ASSERT_GE(pty.slave, 0);
  std::vector<Text> keys;
  {
    TerminalBackend backend(pty.slave, pty.slave);
    ASSERT_EQ(write(pty.master, "1\x1b[<0;1", 7), 7);
    for (int polls = 0; polls < 4; ++polls) {
      Text key = backend.pollKey();  // each waits up to the pause of a poll
      if (!key.empty()) keys.push_back(key);
    }
    ASSERT_EQ(write(pty.master, "0;10M2", 6), 6);
    for (int polls = 0; polls < 50 && keys.size() < 2; ++polls) {
      Text key = backend.pollKey();
      if (!key.empty()) keys.push_back(key);
    }
  }
  EXPECT_EQ(keys, (std::vector<Text>{"1", "2"}));
}

// What the terminal receives, read at the master until it holds `wanted`
// (empty: for the whole span) or `span` has passed.
std::string sentWithin(int master, std::chrono::milliseconds span, std::string_view wanted = {}) {
  std::string sent;
  const auto end = std::chrono::steady_clock::now() + span;
  for (;;) {
    if (!wanted.empty() && sent.find(wanted) != std::string::npos) return sent;
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        end - std::chrono::steady_clock::now());
    pollfd p{master, POLLIN, 0};
    if (left.count() <= 0 || poll(&p, 1, static_cast<int>(left.count())) <= 0) return sent;
    char buffer[4096];
    const ssize_t n = read(master, buffer, sizeof buffer);
    if (n <= 0) return sent;
    sent.append(buffer, static_cast<std::size_t>(n));
  }
}

// A wait for a key has no end of its own, yet what falls due meanwhile
// happens: the second of two tones rings when the first ends, and a resize
// redraws the terminal, both before any key.
TEST(TerminalKeys, WaitForAKeyStillRingsTonesAndRedraws) {
  Pty pty;
  ASSERT_GE(pty.slave, 0);
  TerminalBackend backend(pty.slave, pty.slave);
  sentWithin(pty.master, 50ms);  // the clear at the start
  Text key;
  std::atomic<pthread_t> reader{};
  std::thread program([&] {
    reader = pthread_self();
    backend.bell();
    backend.bell();
    key = backend.pollKeyWaiting();
  });
  EXPECT_EQ(sentWithin(pty.master, 2s, "\a\a"), "\a\a");
  pthread_kill(reader, SIGWINCH);
  EXPECT_NE(sentWithin(pty.master, 2s, "\x1b[2J").find("\x1b[2J"), std::string::npos);
  ASSERT_EQ(write(pty.master, "x", 1), 1);
  program.join();
  EXPECT_EQ(key, "x");
}

}  // namespace
}  // namespace terminal
