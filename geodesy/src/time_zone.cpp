/*
 * Splits a longitude into degrees, minutes and seconds and into hours of time, both for the
 * Greenwich value and for the difference from the 15 degree meridian.
 */
#include "geodesy/time_zone.h"

#include <cmath>

#include "numbers/arith.h"

namespace geodesy {
namespace {

using numbers::ext;
using numbers::store;

constexpr double timeZoneMeridian = 15;

struct WholeAndSixtieths {
  double whole;
  double sixtieths;
  double rest;  // sixtieths of a sixtieth, with the fraction
};

// Splits a value into its whole part, whole sixtieths and the sixtieths left.
WholeAndSixtieths sexagesimal(double value) {
  // trunc cuts towards zero, so the parts of a negative value are negative or zero: -10.5 gives
  // -10, -30, 0.
  const double whole = std::trunc(value);
  const double f = store(ext(value) - whole);
  const double m = store(60 * ext(f));
  const double sixtieths = std::trunc(m);
  return {whole, sixtieths, store(60 * (ext(m) - sixtieths))};
}

LongitudeParts negated(LongitudeParts p) {
  return {-p.degrees, -p.minutes, -p.seconds, -p.hours, -p.timeMinutes, -p.timeSeconds};
}

}  // namespace

LongitudeParts splitLongitude(double value) {
  const WholeAndSixtieths arc = sexagesimal(value);
  // 15 degrees make one hour.
  const double t = store(ext(24) / 360 * value);
  const WholeAndSixtieths time = sexagesimal(t);
  return {arc.whole, arc.sixtieths, arc.rest, time.whole, time.sixtieths, time.rest};
}

TimeZoneLongitude timeZoneLongitude(double longGw) {
  TimeZoneLongitude result;
  result.longFuso15 = store(ext(longGw) - timeZoneMeridian);
  result.partsGw = splitLongitude(longGw);
  result.partsFuso15 = splitLongitude(result.longFuso15);
  // West of the meridian the parts become magnitudes and the sign stays in longFuso15 alone:
  // longGw = 9 gives -6, with parts 6 0 0 and 0 h 24 min.
  if (result.longFuso15 < 0) result.partsFuso15 = negated(result.partsFuso15);
  return result;
}

}  // namespace geodesy
