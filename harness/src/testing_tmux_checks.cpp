// Checks shared by the tests that run a program in tmux.
#include "harness/testing_tmux.h"

#include <optional>
#include <string>

namespace harness {

::testing::AssertionResult endedWith(TmuxSession& term, int status, TmuxSession::Timeout timeout) {
  if (!term.waitExit(timeout)) {
    return ::testing::AssertionFailure() << "the program has not ended; its screen:\n" << term.screen();
  }
  std::string wrong;
  const std::optional<int> ended = term.exitStatus();
  if (ended != status) {
    wrong += "exit status " + std::to_string(ended.value_or(-1)) + ", expected " +
             std::to_string(status) + "; ";
  }
  if (!term.settingsRestored()) wrong += "the terminal's settings differ from those before the start; ";
  if (wrong.empty()) return ::testing::AssertionSuccess();
  wrong.resize(wrong.size() - 2);
  return ::testing::AssertionFailure() << wrong;
}

::testing::AssertionResult showsColours(const TmuxSession& term,
                                        std::initializer_list<std::string_view> sgr) {
  const std::string screen = term.screenWithColors();
  std::string missing;
  for (std::string_view sequence : sgr) {
    if (screen.find(sequence) == std::string::npos) missing += " ESC" + std::string(sequence.substr(1));
  }
  if (missing.empty()) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "colour sequences missing:" << missing;
}

::testing::AssertionResult blankScreen(const TmuxSession& term) {
  const std::string screen = term.screen();
  if (screen.find_first_not_of("\n ") == std::string::npos) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "the screen is not blank:\n" << screen;
}

}  // namespace harness
