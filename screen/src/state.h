// The one console state that every operation works on: the screen model, the
// back-end that shows it, the cursor and the break flag.
#pragma once

#include <atomic>

#include "numbers/arith.h"
#include "screen/backend.h"
#include "screen/screen.h"
#include "numbers/text.h"

namespace console::detail {

struct ConsoleState {
  Screen screen;
  Backend* backend = nullptr;  // none outside runFlow: the model alone changes
  bool cursorVisible = false;
};

ConsoleState& state();

// Set by the break key; read by the printing operations.
extern std::atomic<bool> breakFlag;

// Passes the bells the model has collected to the back-end and lets it show
// the changed screen (it may postpone the update).
void changed();

// Brings the display up to date before waiting for a key.
void showNow();

// Tells the back-end that the screen, complete as it is, is about to be cleared.
void beforeClear();

// Writes every character of `text` by the model's rules, without the
// fit-on-row rule, then reports the change.
void writeText(const numbers::Text& text);

// The screens' fault handler: the fault report, then the end of the program.
[[noreturn]] void reportFault(int error, numbers::Location where);

}  // namespace numbers::detail
