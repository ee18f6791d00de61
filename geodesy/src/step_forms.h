// The forms in which one series step is computed from the same statements.
// Checked: every stored quantity is tested for a fault where it is stored, so
// that a fault report names the statement. Quick: nothing is tested; the
// caller tests the fault flags once at the step's end and, when one is
// raised, computes the step again in its checked form. Derived: quick, and
// besides the tangent and the sines of 2α and 3α are derived from the sines
// and cosines of φ and α instead of computed on their own; a quantity that
// might then be stored differently becomes NaN, and the caller computes the
// step again in the quick form.
#pragma once

#include <cmath>
#include <limits>
#include <utility>

#include "numbers/arith.h"
#include "numbers/estimate.h"
#include "geodesy/ellipsoid.h"

namespace geodesy {

using numbers::ext;
using numbers::Estimate;

// Sine and cosine of one angle in one call: the same values as sin and cos.
inline std::pair<ext, ext> sinCos(double x) {
  ext s, c;
  ::sincosl(x, &s, &c);
  return {s, c};
}

// tan φ, sin 2α and sin 3α as the library computes them.
struct LibraryTrig {
  static ext tan(double phi, ext, ext) { return std::tan(ext(phi)); }
  static std::pair<ext, ext> multipleSines(double alpha, ext, ext) {
    return {std::sin(2 * ext(alpha)), std::sin(3 * ext(alpha))};
  }
};

struct CheckedForm : LibraryTrig {
  static double store(ext value, numbers::Location where = numbers::Location::current()) {
    return numbers::store(value, where);
  }
  static Radii radii(double a, double e2, double phi, ext) {
    return radiiOfCurvature(a, e2, phi);
  }
};

struct QuickForm : LibraryTrig {
  static double store(ext value) { return static_cast<double>(value); }
  static Radii radii(double a, double e2, double, ext sinPhi) {
    return quickRadiiOfCurvature(a, e2, sinPhi);
  }
};

struct DerivedForm : QuickForm {
  // How far a value may lie from the library's own, in units of 2^-64 of the
  // value: the library's sine and cosine are taken within a unit in the last
  // place of the true values; the tangent and sin 2α derived from them lay
  // within 4.06 and 4.00 of the library's tangent and sine over 20 million
  // angles, and are given twice that.
  static constexpr ext kSineBound = 2, kTangentBound = 8, kDoubleSineBound = 8;

  using QuickForm::store;
  static double store(const Estimate& value) {
    if (!roundsAlike(value)) return std::numeric_limits<double>::quiet_NaN();
    return static_cast<double>(value.value);
  }
  static Estimate tan(double, ext sinPhi, ext cosPhi) { return {sinPhi / cosPhi, kTangentBound}; }
  // sin 3α = sin α (3 - 4 sin²α), whose bound grows near the zeros of sin 3α.
  static std::pair<Estimate, Estimate> multipleSines(double, ext sinAlpha, ext cosAlpha) {
    const Estimate s{sinAlpha, kSineBound};
    const Estimate triple = s * (3 - 4 * (s * s));
    return {{2 * sinAlpha * cosAlpha, kDoubleSineBound}, {triple.value, triple.bound + kSineBound}};
  }
};

}  // namespace geodesy
