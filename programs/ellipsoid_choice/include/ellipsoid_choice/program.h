// The frame both transport programs share: start-up with the title box, the
// ellipsoid selection, then the program's own work with the chosen ellipsoid.
#pragma once

#include <array>

#include "numbers/text.h"
#include "geodesy/ellipsoid.h"
#include "ellipsoid_choice/select.h"

namespace ellipsoid_choice {

struct TitleScreen {
  std::array<numbers::Text, 4> box;  // rows 2 to 5
  int boxColumn;
  numbers::Text credit;  // row 6
  int creditColumn;
};

// White on blue, a clear screen, the title box and the credit line.
void startUp(const TitleScreen& title);

// Start-up and selection, then `computeWith` until it returns (the user asks
// for another ellipsoid), over and over; a restart of the selection starts
// over too. The program ends only through console::leaveProgram.
[[noreturn]] void runTransportProgram(const TitleScreen& title, const SelectionVariant& variant,
                                      void (*computeWith)(const geodesy::Ellipsoid&));

}  // namespace ellipsoid_choice
