// Angle fields of batch lines written in degrees, minutes and seconds:
// 41°54'10.08", 41d54'10.08", 41:54:10.08, with ′ and ″ too, and for
// latitudes and longitudes a hemisphere letter before or after them.
#pragma once

#include <string_view>

#include "batch/batch.h"

namespace batch {

enum class AngleError {
  none,
  notAngle,       // not written as an angle at all
  letter,         // a hemisphere letter that does not fit the field
  sixty,          // minutes or seconds of 60 or more
  signAndLetter,  // both a sign and a hemisphere letter
};

// The angle `cell` writes, in decimal degrees with the sign of the field's
// convention. Only the last part may have decimals (a point, or a comma
// when `commaDecimal`); its mark may be left out (41°54'10.08).
AngleError readAngle(std::string_view cell, Angle kind, bool commaDecimal, double& value);

// Whether `cell` has a d or D between two digits: in an angle field that is
// the degree mark (12d01 is 12°01'), never an exponent (12 × 10^1).
bool hasDegreeLetter(std::string_view cell);

}  // namespace batch
