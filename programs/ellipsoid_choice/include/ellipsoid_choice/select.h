// The ellipsoid selection screen shared by the two transport programs: a key
// picks a catalogue entry, or the user types an ellipsoid of their own.
#pragma once

#include <string_view>

#include "numbers/text.h"
#include "geodesy/ellipsoid.h"

namespace ellipsoid_choice {

// The details in which the two programs' selection screens differ.
struct SelectionVariant {
  numbers::Text heading;         // on row 9 above the catalogue
  bool blankBeforeRadius;        // an empty row between the name and the radius prompts
  bool confirmationOnRow23;      // else one empty row below the last prompt
  numbers::Text confirmation;    // the "<v> variare ..." key line
};

extern const SelectionVariant coordTransportVariant;
extern const SelectionVariant azimuthTransportVariant;

struct Selection {
  enum Outcome { chosen, restart };
  Outcome outcome = restart;
  geodesy::Ellipsoid ellipsoid;  // meaningful when chosen
};

// Runs the selection screen below the caller's title box (white on blue,
// rows 2 to 6 drawn). On "u" the program ends through console::leaveProgram.
// `restart`: both typed parameters were zero, and the program starts over.
Selection selectEllipsoid(const SelectionVariant& variant);

// console::awaitKey, except that a "u" among `keys` ends the program through
// console::leaveProgram.
char awaitKey(std::string_view keys);

}  // namespace ellipsoid_choice
