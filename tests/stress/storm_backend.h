// A back-end that feeds a program random keys until a budget of keys runs out
// and checks, at every step, that the console stays consistent: the print
// position on the screen, the cursor shown exactly while a line is typed, and
// every end of the program one of the known ones.
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "screen/backend.h"
#include "entries.h"

namespace stress {

struct StormProfile {
  const char* letters;  // the keys of the program's key menus, the usual ones repeated
  Range range;
};

// How one run of the program ended.
struct Outcome {
  int status = 0;
  int error = 0;          // the error number of a fault report
  std::string problem;    // what was inconsistent, if anything
  bool wildTyped = false;  // an entry of wild size was typed
  std::string entries;    // every entry typed, one a line, to tell what led to a fault
};

class StormBackend : public console::Backend {
 public:
  StormBackend(const StormProfile& profile, Random& random, long& keysLeft)
      : profile_(profile), random_(random), keysLeft_(keysLeft) {}

  numbers::Text pollKey() override;
  numbers::Text waitKey() override;
  void show(const console::Screen& screen, bool cursorVisible, bool now) override;
  void bell() override {}
  void finish(const console::Screen& screen, int status) override;

  const Outcome& outcome() const { return outcome_; }

 private:
  void spend();  // one key of the budget; ends the program when none is left
  void problem(const std::string& what);
  void checkEnd(const console::Screen& screen);

  const StormProfile& profile_;
  Random& random_;
  long& keysLeft_;
  const console::Screen* screen_ = nullptr;
  bool cursorShown_ = false;
  bool upToDate_ = false;  // shown with `now` since the last change
  bool breakAsked_ = false;
  std::deque<numbers::Text> entry_;
  Outcome outcome_;
};

}  // namespace stress
