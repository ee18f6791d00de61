// How a program ends, whichever way it runs (screens, script, batch): its
// exit status. The manual pages and --help say the same.
#pragma once

namespace numbers {

inline constexpr int kExitNormal = 0;   // endProgram; batch: every line read
inline constexpr int kExitFault = 1;    // the fault report
// The program could not do what it was asked: a wrong argument or option, a
// terminal for the keys but none for the screen, a batch input that cannot
// be opened or read.
inline constexpr int kExitTrouble = 2;
inline constexpr int kExitNoInput = 3;  // script use: the keys ran out while waiting
inline constexpr int kExitRefused = 4;  // batch: some lines refused
inline constexpr int kExitNoOutput = 5;  // the final screen or the results could not be written
inline constexpr int kExitBreak = 130;   // the break key

}  // namespace numbers
