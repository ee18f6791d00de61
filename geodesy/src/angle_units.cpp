#include "geodesy/angle_units.h"

#include <cmath>

#include "geodesy/pi.h"
#include "numbers/arith.h"

namespace geodesy::angles {
namespace {

using numbers::ext;
using numbers::store;

// The full circle of a unit; a quotient of two circles converts between them.
ext circle(Unit unit) {
  switch (unit) {
    case Unit::sexagesimal:
    case Unit::decimal: return 360;
    case Unit::centesimal: return 400;
    case Unit::radians: return ext(piTwelveDecimals) * 2;
    case Unit::hours: return 24;
    case Unit::exactMils: return ext(piTwelveDecimals) * 2 * 1000;
    case Unit::conventionalMils: break;
  }
  return 6400;
}

// Radians and exact mils differ by the exact factor 1000, applied directly.
double convert(double value, Unit from, Unit to) {
  if (from == Unit::radians && to == Unit::exactMils) return store(ext(value) * 1000);
  if (from == Unit::exactMils && to == Unit::radians) return store(ext(value) / 1000);
  return store(circle(to) / circle(from) * value);
}

// Where the angle keeps its single value in `unit`; sexagesimal is held as degDec.
double Angle::*slot(Unit unit) {
  switch (unit) {
    case Unit::sexagesimal:
    case Unit::decimal: return &Angle::degDec;
    case Unit::centesimal: return &Angle::gon;
    case Unit::radians: return &Angle::rad;
    case Unit::hours: return &Angle::hours;
    case Unit::exactMils: return &Angle::milsExact;
    case Unit::conventionalMils: break;
  }
  return &Angle::milsConv;
}

// Every single value from `value` in `from`, in menu order, then the parts
// of the units that were not entered by parts.
Angle build(Unit from, double value, bool partsGiven) {
  Angle angle{};
  for (int u = static_cast<int>(Unit::decimal); u < kUnits; ++u) {
    const Unit to = static_cast<Unit>(u);
    angle.*slot(to) = to == from ? value : convert(value, from, to);
  }
  if (!(partsGiven && from == Unit::decimal)) angle.sex = split(angle.degDec);
  if (!(partsGiven && from == Unit::hours)) angle.hms = split(angle.hours);
  return angle;
}

}  // namespace

Parts split(double value) {
  Parts parts{};
  parts.whole = std::trunc(value);
  const double t = store(ext(value) - parts.whole);
  const double u = store(60 * ext(t));
  parts.minutes = std::trunc(u);
  const double v = store(ext(u) - parts.minutes);
  parts.seconds = store(60 * ext(v));
  return parts;
}

double join(const Parts& parts) {
  return store((ext(parts.seconds) / 3600 + ext(parts.minutes) / 60) + parts.whole);
}

Angle fromSexagesimal(const Parts& dms) {
  Angle angle = build(Unit::decimal, join(dms), true);
  angle.sex = dms;
  return angle;
}

Angle fromHours(const Parts& hms) {
  Angle angle = build(Unit::hours, join(hms), true);
  angle.hms = hms;
  return angle;
}

Angle fromValue(Unit from, double value) { return build(from, value, false); }

double valueIn(const Angle& angle, Unit unit) { return angle.*slot(unit); }

}  // namespace geodesy::angles
