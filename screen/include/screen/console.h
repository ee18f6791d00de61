// The console operations that the programs call: one screen of 25 x 80 cells,
// the print position, colours, printing of texts and numbers, line input, key
// polling, the bell and the end of the program.
//
// Every operation first checks for an arithmetic fault and for a wrong
// argument (error 5); the printing operations also act on the break flag.
// `where` is filled in by the compiler with the caller's place in the source,
// which the fault report shows as its location number.
#pragma once

#include <initializer_list>
#include <optional>

#include "numbers/arith.h"
#include "numbers/format.h"
#include "numbers/text.h"

namespace console {

// Every cell of rows 1-25 becomes a blank in the current colours; the print
// position goes to row 1, column 1.
void clearScreen(numbers::Location where = numbers::Location::current());

// Foreground 0-31 (16-31: foreground - 16, blinking), background 0-15 (only
// the value modulo 8 counts); either may be omitted. Only later cells change.
void setColors(std::optional<int> foreground, std::optional<int> background,
               numbers::Location where = numbers::Location::current());

// Row 1-25 and column 1-80, either may be omitted (it keeps its value).
void locate(std::optional<int> row, std::optional<int> column = std::nullopt,
            numbers::Location where = numbers::Location::current());

// Prints a text at the print position; a text of at most 80 characters that
// does not fit on the rest of the row starts on the next row.
void printText(const numbers::Text& text, numbers::Location where = numbers::Location::current());

// Column 1 of the next row, scrolling from row 24.
void newLine(numbers::Location where = numbers::Location::current());

// The start of the next 14-column print zone (columns 1, 15, 29, 43, 57);
// from column 57 on, a new row.
void nextZone(numbers::Location where = numbers::Location::current());

// The waiting key, at once and without echo: empty, one character code, or
// code 0 followed by the PC scan code (F1 "\0;", Up "\0H", Left "\0K").
numbers::Text pollKey(numbers::Location where = numbers::Location::current());

// pollKey for a loop that polls until a key comes: the back-end may wait for
// the key rather than return the empty text.
numbers::Text pollKeyWaiting(numbers::Location where = numbers::Location::current());

// Sounds the bell tone and returns at once; tones queue.
void beep(numbers::Location where = numbers::Location::current());

// Row 25 is never reserved in this system: nothing to do but check faults.
void hideKeyLine(numbers::Location where = numbers::Location::current());

// Waits for a sounding tone, leaves the screen as it is, shows the cursor at
// the print position, gives the terminal back and ends the program.
[[noreturn]] void endProgram(numbers::Location where = numbers::Location::current());

// During long work that reprints its screen after every step, so that only the
// screens someone sees are built: whether the display wants a new picture now
// (at most about 60 a second; never on a back-end that keeps only the last
// screen), or the break key has been pressed (the next print then ends the
// program). One clock reading; no fault check. A true answer is a promise:
// build the screen, then showFrame.
bool frameDue();

// Shows the screen as it now stands, during long work, and takes the keys typed
// meanwhile (the break key among them).
void showFrame(numbers::Location where = numbers::Location::current());

// Prints formatFree(value) with printText.
void printNumber(double value, numbers::Location where = numbers::Location::current());

// Prints each value through the mask with printText: the literal prefix, the
// field and the literal suffix, repeated for every value.
void printMasked(const numbers::Text& mask, double value,
                 numbers::Location where = numbers::Location::current());
void printMasked(const numbers::Text& mask, std::initializer_list<double> values,
                 numbers::Location where = numbers::Location::current());

// Shows the prompt and "? " (unless `questionMark` is false), reads one line
// with the line editor, moves to the next row and returns the line's first
// number (0 when it is not a number) or first text item. A number beyond the
// largest double is asked again, the prompt on the next row.
double inputNumber(const numbers::Text& prompt, bool questionMark = true,
                   numbers::Location where = numbers::Location::current());
// inputNumber for a program that keeps single precision: the number rounded
// to a single; one beyond the largest single is asked again.
float inputSingle(const numbers::Text& prompt, bool questionMark = true,
                  numbers::Location where = numbers::Location::current());
numbers::Text inputText(const numbers::Text& prompt, bool questionMark = true,
               numbers::Location where = numbers::Location::current());

}  // namespace console
