// Each value angleconv shows, declared once for its screens and its batch
// table: the masks of its results and the rule for the seconds of time. The
// whole parts and the minutes are printed in free format; the angle typed in
// takes any number.
#pragma once

#include "geodesy/angle_units.h"

namespace angleconv::shown {

// Decimal degrees, gon, radians and both mils.
inline constexpr const char* kValue = " #####.######";
// The seconds of the sexagesimal angle and of the angle in time.
inline constexpr const char* kArcSeconds = " ###.### ''";
inline constexpr const char* kTimeSeconds = " ###.### s";

// The screen of exact mils shows the seconds of time in free format.
inline bool freeTimeSeconds(geodesy::angles::Unit from) {
  return from == geodesy::angles::Unit::exactMils;
}

}  // namespace angleconv::shown
