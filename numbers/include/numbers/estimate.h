// A value reached by a cheaper route than the formula's own, with a bound on
// how far it may lie from the value the formula gives. The bound counts units
// of 2^-64 of the value (half a unit in its last place or less); each
// operation widens it by the rounding of both routes. Used where a cheaper
// route may be taken only when the result is sure to round alike.
#pragma once

#include <cmath>
#include <concepts>

#include "numbers/arith.h"

namespace numbers {

struct Estimate {
  ext value;
  ext bound;
};

// Exact operands: whole numbers, doubles and extended values.
template <class T>
concept Exact = std::integral<T> || std::floating_point<T>;

// A product or quotient keeps the relative distance of its factors; the two
// routes round it once each.
inline Estimate operator*(const Estimate& x, const Estimate& y) {
  return {x.value * y.value, x.bound + y.bound + 2};
}
inline Estimate operator/(const Estimate& x, const Estimate& y) {
  return {x.value / y.value, x.bound + y.bound + 2};
}
template <Exact T>
Estimate operator*(const Estimate& x, T c) {
  return {x.value * c, x.bound + 2};
}
template <Exact T>
Estimate operator*(T c, const Estimate& x) {
  return {c * x.value, x.bound + 2};
}
template <Exact T>
Estimate operator/(const Estimate& x, T c) {
  return {x.value / c, x.bound + 2};
}
template <Exact T>
Estimate operator/(T c, const Estimate& x) {
  return {c / x.value, x.bound + 2};
}
inline Estimate operator-(const Estimate& x) { return {-x.value, x.bound}; }

// A sum keeps the absolute distance, which grows relative to a smaller result
// (without bound for a zero result, which is not divided by: no fault flag).
inline ext sumBound(const Estimate& x, ext result) {
  if (result == 0) return INFINITY;
  return std::fabs(x.value) / std::fabs(result) * x.bound + 2;
}
inline ext sumBound(const Estimate& x, const Estimate& y, ext result) {
  if (result == 0) return INFINITY;
  return (std::fabs(x.value) * x.bound + std::fabs(y.value) * y.bound) / std::fabs(result) + 2;
}
inline Estimate operator+(const Estimate& x, const Estimate& y) {
  const ext sum = x.value + y.value;
  return {sum, sumBound(x, y, sum)};
}
inline Estimate operator-(const Estimate& x, const Estimate& y) {
  const ext difference = x.value - y.value;
  return {difference, sumBound(x, y, difference)};
}
template <Exact T>
Estimate operator+(const Estimate& x, T c) {
  const ext sum = x.value + c;
  return {sum, sumBound(x, sum)};
}
template <Exact T>
Estimate operator+(T c, const Estimate& x) {
  return x + c;
}
template <Exact T>
Estimate operator-(const Estimate& x, T c) {
  const ext difference = x.value - c;
  return {difference, sumBound(x, difference)};
}
template <Exact T>
Estimate operator-(T c, const Estimate& x) {
  const ext difference = c - x.value;
  return {difference, sumBound(x, difference)};
}

// Whether every value within the bound rounds to the same double.
inline bool roundsAlike(const Estimate& x) {
  // Compared as extended values: a conversion to int would switch the x87
  // rounding mode twice.
  return x.bound < 500 && unitsFromHalfway(x.value) > x.bound + 2;
}

}  // namespace numbers
