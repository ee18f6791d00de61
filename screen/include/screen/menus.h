// The chores the programs' screens repeat: a line of text, a labelled row of
// values, a wait for one of
// a few letters, a numbered menu, a yes/no question, the key line after a
// result and the way out in light grey on black. The texts, letters and
// bounds are the caller's.
#pragma once

#include <functional>
#include <initializer_list>
#include <string_view>

#include "numbers/text.h"

namespace console {

// printText, then newLine.
void printLine(const numbers::Text& text);

// A label followed directly by the values through the mask, then newLine.
void printRow(const numbers::Text& label, const numbers::Text& mask, double value);
void printRow(const numbers::Text& label, const numbers::Text& mask,
              std::initializer_list<double> values);

// Polls until a key equal to one of the one-letter texts in `keys` arrives
// and returns it; every other key, upper case and extended keys included, is
// ignored without a sound.
char awaitKey(std::string_view keys);

// Draws the menu with `draw` and reads an entry with `read` until the entry
// lies within 1 to `highest`, with a beep after each one outside; returns it
// rounded to a whole number, halves to even.
int menuEntry(const std::function<void()>& draw, const std::function<double()>& read,
              int highest);

// Asks `question` two rows lower until the answer is `yes` (true) or `no`.
bool wantsChange(const numbers::Text& question, const numbers::Text& yes, const numbers::Text& no);

// Prints `keyLine` on row 23 and waits for one of the letters in `again`
// (back to the caller) or `quit` (the end of the program, screen as it is).
void awaitNextProblem(const numbers::Text& keyLine, std::string_view again, char quit);

// Light grey on black, a clear screen, and the end of the program.
[[noreturn]] void leaveProgram();

}  // namespace console
