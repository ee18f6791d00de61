// Conversion of one angle between the seven units of the program.
// Fixed ratios between the units, with the π of geodesy::piTwelveDecimals:
// they hold for any angle.
#pragma once

#include <iterator>

namespace geodesy::angles {

// The units in menu order (menu entry = value + 1).
enum class Unit { sexagesimal, decimal, centesimal, radians, hours, exactMils, conventionalMils };
inline constexpr int kUnits = 7;
// The units' names in batch use and in the Python module, in the same order.
inline constexpr const char* kUnitNames[] = {"sex",   "dec",  "cent",    "rad",
                                           "hours", "mils", "milsconv"};
static_assert(std::size(kUnitNames) == kUnits, "a name for each of the units");

// A whole part, whole minutes and seconds, each with the sign of the value.
struct Parts {
  double whole;
  double minutes;
  double seconds;
};

// One angle in every unit.
struct Angle {
  Parts sex;  // degSex, minSex, secSex
  double degDec;
  double gon;
  double rad;
  double hours;
  Parts hms;  // hh, mm, ss
  double milsExact;
  double milsConv;
};

// Splits decimal degrees or hours, truncating toward zero; no part is
// corrected, so seconds may come out as 59.999... .
Parts split(double value);
// The decimal value of three parts, each added with its own sign.
double join(const Parts& parts);

// The angle from its value in `from`; the units with parts are given by
// their three entries.
Angle fromSexagesimal(const Parts& dms);
Angle fromHours(const Parts& hms);
Angle fromValue(Unit from, double value);

// The angle as one number in `unit`: decimal degrees for sexagesimal.
double valueIn(const Angle& angle, Unit unit);

}  // namespace geodesy::angles
