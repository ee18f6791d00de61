// The notice shown instead of the screen while the terminal is too small to
// show all of it: the size it has and the size it needs, in its middle.
#pragma once

#include <string>

namespace terminal {

// Whether a terminal of `rows` by `cols` cells shows the whole screen.
bool fitsScreen(int rows, int cols);

// The bytes that clear the terminal in its default colours, hide the cursor
// and show in its middle "Finestra di 60×20: servono almeno 80×25 caratteri",
// broken at blanks where a line does not fit and cut to the terminal's width.
std::string sizeNotice(int rows, int cols);

}  // namespace terminal
