// Running a built program in a real terminal for end-to-end tests: a detached
// tmux session of 80 x 25 on a private server (so tests may run in parallel),
// with keys sent to it and its screen read back.
//
//     harness::TmuxSession term("tempconv");  // $GEOSUITE_BIN/tempconv
//     ASSERT_TRUE(term.waitFor("Celsius"));
//     term.type("1");
//     term.press("Enter");
//     ASSERT_TRUE(harness::endedWith(term, 0));
//     EXPECT_TRUE(harness::blankScreen(term));
//
// In the pane the program runs under a small shell script that saves the
// terminal's settings before it starts and again after it ends; after the end
// the pane stays open, showing what the program left.
#pragma once

#include <chrono>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

namespace harness {

class TmuxSession {
 public:
  using Timeout = std::chrono::milliseconds;
  static constexpr Timeout kWait{5000};

  // Whether tmux can be run at all (tests skip themselves when it cannot).
  static bool available();

  // Starts `program`: a path, or a name of a program in the folder named by
  // the environment variable GEOSUITE_BIN (by default the folder of the test
  // executable, where the programs are built too). Throws std::runtime_error
  // if the session cannot be started.
  explicit TmuxSession(const std::string& program, int cols = 80, int rows = 25);
  ~TmuxSession();  // ends the program, the session and its server
  TmuxSession(const TmuxSession&) = delete;
  TmuxSession& operator=(const TmuxSession&) = delete;

  // Types `text` literally (UTF-8).
  void type(std::string_view text);
  // Presses keys by tmux name: "Enter", "Escape", "BSpace", "Left", "F1", "C-c", "C-z".
  void press(std::string_view keys);
  // Answers questions one after the other: types each entry, then Enter.
  void answer(std::initializer_list<std::string_view> entries);
  // Sends signal `sig` to the program.
  void signal(int sig);
  // Resizes the terminal; the program gets SIGWINCH.
  void resize(int cols, int rows);

  // Waits until the screen shows `text` (UTF-8; rows joined by '\n'; blanks
  // ending `text` also match the blank end of a row); false after `timeout`.
  bool waitFor(std::string_view text, Timeout timeout = kWait);
  // The screen as UTF-8 text, one line per row, trailing blanks removed.
  std::string screen() const;
  // The same with the colour sequences of each cell run (SGR), as tmux gives
  // them, and with the blanks that end the rows.
  std::string screenWithColors() const;
  // One row (1-25) of screen().
  std::string row(int row) const;

  struct Cursor {
    int row, col;  // from 1
    bool visible;
  };
  Cursor cursor() const;

  // Waits until the program has ended; false after `timeout`.
  bool waitExit(Timeout timeout = kWait);
  // The exit status once the program has ended (128 + n after signal n).
  std::optional<int> exitStatus() const;
  // After the end: the terminal's settings are those it had before the start.
  bool settingsRestored() const;

 private:
  std::string tmux(std::initializer_list<std::string_view> args) const;
  std::string file(const char* name) const;

  std::string socket_;
  std::string dir_;
};

// The way out once the program has been told to end: it ends within `timeout`
// with exit status `status` and leaves the terminal's settings as they were
// before the start. What went wrong, if anything, is in the message.
::testing::AssertionResult endedWith(TmuxSession& term, int status,
                                     TmuxSession::Timeout timeout = TmuxSession::kWait);
// The screen, as screenWithColors() gives it, holds each of the colour
// sequences `sgr` (e.g. "\x1b[97m" bright white text, "\x1b[44m" blue ground).
::testing::AssertionResult showsColours(const TmuxSession& term,
                                        std::initializer_list<std::string_view> sgr);
// Every row of the screen is empty, as a program leaves it when it clears on its way out.
::testing::AssertionResult blankScreen(const TmuxSession& term);

}  // namespace harness
