// Sine, cosine and tangent of an extended argument at a fraction of the
// library's cost, each with a bound on how far it may lie from the library's
// value (an Estimate). The C library reduces every argument beyond a quarter
// of pi by a multiple of pi / 2 carried to hundreds of bits; for arguments of
// a few turns three parts of pi / 2 do. On the remainder, below a quarter of
// pi, the sine and cosine come from their Taylor series, the tangent from the
// library's own function, there its cheap one.
//
// The bounds, in units of 2^-64 of the value:
// - the remainder r = x - k pi/2 is found as ((x - k P1) - k P2) - k P3, P1 and
//   P2 of 32 bits (k times either is exact), P3 of 64 bits, their sum within
//   2^-135 of pi / 2. For k other than 0, x and k P1 lie within a factor of 2
//   of each other, so x - k P1 is exact; the second difference, the product
//   k P3 and the last difference round once each, and all three lie within
//   |r| + |k| 2^-67: r is within 2 + |k| 2^-66 / |r| units, taken as
//   2 + |k| 2^-64 / |r|;
// - sin and cos scale a relative error of r by at most 1 below a quarter of
//   pi, tan by at most pi / 2;
// - the series (to r^19 and r^20, the terms left out below 0.01 units) lie
//   within 2 units of the true sine and 3 of the true cosine: the last sum
//   rounds once, and the tail, at most 0.12 of the sine and 0.44 of the
//   cosine, carries the roundings of r^2, the products, the inner sums and
//   the coefficients (under 5 units of the sine's tail, 3.3 of the
//   cosine's); over 300,000 remainders within 1.11 and 1.58 units;
// - the library's sine and cosine lie within a unit in the last place of the
//   true values (2 units here), its tangent within two (4 units); the
//   tangent counts twice, for the value on the remainder and for the
//   library's own value.
//   Over 10 million arguments from 0.8 to 64, beyond the remainder's share,
//   the sines and cosines lay within 0.9 units of the library's (over 2
//   million below a quarter of pi within 2.0), against the 5 allowed; the
//   tangents within 4.6, against 8.
#pragma once

#include <cmath>
#include <cstdint>
#include <cstring>
#include <utility>

#include "numbers/arith.h"
#include "numbers/estimate.h"
#include "numbers/series.h"

namespace numbers {

namespace quick_trig {

// Beyond this magnitude (and for infinities and NaN) the library's reduction is used.
inline constexpr ext kReach = 64;
inline constexpr ext kQuarterPi = 0xc90fdaa22168c235p-64L;
inline constexpr ext kTwoOverPi = 0xa2f9836e4e44152ap-64L;
inline constexpr ext kHalfPi1 = 0x1.921fb544p+0L;
inline constexpr ext kHalfPi2 = 0x85a308d3p-65L;
inline constexpr ext kHalfPi3 = 0x98cc51701b839a25p-132L;
inline constexpr ext kLibrarySine = 2, kLibraryTangent = 4;
inline constexpr ext kSeries = 3;  // either series from the true sine or cosine

struct Remainder {
  ext r;
  unsigned quadrant;  // the multiple of pi / 2 taken off, modulo 4
  ext bound;  // units of 2^-64 of r
};

// x = k pi/2 + r with |r| at most a quarter of pi (and a hair), for
// a quarter of pi < |x| <= kReach; false where r is zero.
inline bool reduce(ext x, Remainder& out) {
  // The nearest whole number by adding and taking off 1.5 * 2^63: the sum
  // keeps no fraction, and its last bits are those of k (nearbyint would save
  // and restore the environment, a conversion to int switch the rounding mode).
  ext shifted = x * kTwoOverPi + 0x1.8p63L;
  detail::settle(shifted);
  std::uint64_t bits;
  std::memcpy(&bits, &shifted, sizeof bits);
  const ext k = shifted - 0x1.8p63L;
  const ext r = ((x - k * kHalfPi1) - k * kHalfPi2) - k * kHalfPi3;
  if (r == 0) return false;
  out = {r, static_cast<unsigned>(bits & 3), 2 + std::fabs(k) * 0x1p-64L / std::fabs(r)};
  return true;
}

inline bool quick(ext x) { return std::fabs(x) > kQuarterPi && std::fabs(x) <= kReach; }
inline bool small(ext x) { return std::fabs(x) <= kQuarterPi; }

// The Taylor series of sin r and cos r for |r| up to a quarter of pi (and a
// hair), in z = r^2, with the terms to r^19 and r^20.
inline constexpr ext kSineTail[] = {
    -1.0L / 6,        1.0L / 120,           -1.0L / 5040,
    1.0L / 362880,    -1.0L / 39916800,     1.0L / 6227020800,
    -1.0L / 1307674368000, 1.0L / 355687428096000, -1.0L / 121645100408832000};
inline constexpr ext kCosineTail[] = {
    -0.5L,            1.0L / 24,            -1.0L / 720,
    1.0L / 40320,     -1.0L / 3628800,      1.0L / 479001600,
    -1.0L / 87178291200, 1.0L / 20922789888000, -1.0L / 6402373705728000,
    1.0L / 2432902008176640000};
inline ext seriesSine(ext r, ext z) { return r + r * (z * series(z, kSineTail)); }
inline ext seriesCosine(ext z) { return 1 + z * series(z, kCosineTail); }

// sin(quadrant pi/2 + r) from the sine or cosine of r.
inline Estimate sineInQuadrant(unsigned quadrant, ext r, ext bound) {
  const ext z = r * r;
  switch (quadrant & 3) {
    case 0: return {seriesSine(r, z), bound};
    case 1: return {seriesCosine(z), bound};
    case 2: return {-seriesSine(r, z), bound};
    default: return {-seriesCosine(z), bound};
  }
}

}  // namespace quick_trig

// sin x and cos x as Estimates of the library's values; an infinite bound
// where the quick route does not reach.
inline std::pair<Estimate, Estimate> quickSinCos(ext x) {
  using namespace quick_trig;
  Remainder q{x, 0, 0};
  if (!small(x)) {
    if (!quick(x)) {
      ext s, c;
      ::sincosl(x, &s, &c);
      return {{s, 0}, {c, 0}};
    }
    if (!reduce(x, q)) return {{0, INFINITY}, {0, INFINITY}};
  }
  const ext z = q.r * q.r;
  const ext s = seriesSine(q.r, z), c = seriesCosine(z);
  const ext bound = q.bound + kSeries + kLibrarySine;
  switch (q.quadrant) {
    case 0: return {{s, bound}, {c, bound}};
    case 1: return {{c, bound}, {-s, bound}};
    case 2: return {{-s, bound}, {-c, bound}};
    default: return {{-c, bound}, {s, bound}};
  }
}

namespace quick_trig {
// sin(x + quarters * pi/2), or the library's `fallback` of x where the
// reduction does not reach.
inline Estimate sineQuartersOn(ext x, unsigned quarters, ext (*fallback)(ext)) {
  Remainder q{x, 0, 0};
  if (!small(x)) {
    if (!quick(x)) return {fallback(x), 0};
    if (!reduce(x, q)) return {0, INFINITY};
  }
  return sineInQuadrant(q.quadrant + quarters, q.r, q.bound + kSeries + kLibrarySine);
}
}  // namespace quick_trig

inline Estimate quickSin(ext x) {
  return quick_trig::sineQuartersOn(x, 0, [](ext v) { return std::sin(v); });
}

// cos x = sin(x + pi/2): one quadrant on.
inline Estimate quickCos(ext x) {
  return quick_trig::sineQuartersOn(x, 1, [](ext v) { return std::cos(v); });
}

// tan x = tan r for an even multiple, -1 / tan r for an odd one (one more rounding).
inline Estimate quickTan(ext x) {
  using namespace quick_trig;
  Remainder q;
  if (!quick(x)) return {std::tan(x), 0};
  if (!reduce(x, q)) return {0, INFINITY};
  const ext t = std::tan(q.r);
  const ext bound = q.bound * 1.6L + 2 * kLibraryTangent;
  if ((q.quadrant & 1) == 0) return {t, bound};
  return {-1 / t, bound + 2};
}

// Functions of an angle derived from its quick sine and cosine (tan x, sin 2x,
// sin 3x) as Estimates of the library's own function of it: each factor lies
// within its bound of the library's sine or cosine and that within 2 units of
// the true value; the library's own tangent lies within 4 units of the true
// one, its sine within 2. sin 3x = sin x (3 - 4 sin^2 x) widens near its zeros.
inline Estimate towardTruth(const Estimate& e) {
  return {e.value, e.bound + quick_trig::kLibrarySine};
}
inline Estimate derivedTangent(const Estimate& sine, const Estimate& cosine) {
  const Estimate t = towardTruth(sine) / towardTruth(cosine);
  return {t.value, t.bound + quick_trig::kLibraryTangent};
}
inline Estimate doubleAngleSine(const Estimate& sine, const Estimate& cosine) {
  const Estimate d = 2 * (towardTruth(sine) * towardTruth(cosine));
  return {d.value, d.bound + quick_trig::kLibrarySine};
}
inline Estimate tripleAngleSine(const Estimate& sine) {
  const Estimate s = towardTruth(sine);
  const Estimate t = s * (3 - 4 * (s * s));
  return {t.value, t.bound + quick_trig::kLibrarySine};
}

}  // namespace numbers
