// A formula written once over its functions and evaluated by two routes: the
// quick one, whose values are Estimates (quick_trig.h), and the library's.
// The quick value is stored when its bound shows that the library's route
// stores the same double; otherwise the library's route is taken:
//
//     return storeQuickOr([&](auto m) { return m.sqrt(m.cos(x) * e + 1); });
//
// The quick route raises no fault flag of its own: it divides by no zero
// (a zero remainder or sum leaves the quick route), takes no root of a
// negative value, and its values lie within a few units of the library's;
// a value that is not finite does not round alike and is not stored.
#pragma once

#include <cmath>
#include <type_traits>

#include "numbers/arith.h"
#include "numbers/estimate.h"
#include "numbers/quick_trig.h"

namespace numbers {

struct LibraryRoute {
  Location where;
  static ext sin(ext x) { return std::sin(x); }
  static ext cos(ext x) { return std::cos(x); }
  static ext tan(ext x) { return std::tan(x); }
  static ext atan(ext x) { return std::atan(x); }
  ext sqrt(ext x) const { return numbers::sqrt(x, where); }
};

struct QuickRoute {
  // The library's arc tangent within a unit in the last place, on either
  // route; it scales a relative error of its argument by at most 1.
  static constexpr ext kLibraryArcTangent = 2;

  static Estimate sin(ext x) { return quickSin(x); }
  static Estimate cos(ext x) { return quickCos(x); }
  static Estimate tan(ext x) { return quickTan(x); }
  static Estimate atan(const Estimate& x) {
    return {std::atan(x.value), x.bound + 2 * kLibraryArcTangent};
  }
  // Correctly rounded: half the relative distance, and a rounding each.
  static Estimate sqrt(const Estimate& x) {
    if (!(x.value > 0)) return {0, INFINITY};
    return {std::sqrt(x.value), x.bound / 2 + 2};
  }
};

template <class Formula>
double storeQuickOr(Formula formula, Location where = Location::current()) {
  const Estimate quick = formula(QuickRoute{});
  if (roundsAlike(quick)) return store(quick.value, where);
  return store(formula(LibraryRoute{where}), where);
}

// Several stored quantities over shared values (the sines and cosines of a
// few angles, say): each is stored from the quick values when it rounds
// alike, else from the library's values, computed once when first needed.
template <class QuickValues, class MakeLibraryValues>
class SharedRoutes {
 public:
  SharedRoutes(const QuickValues& quick, MakeLibraryValues makeLibrary)
      : quick_(quick), makeLibrary_(makeLibrary) {}

  template <class Formula>
  double store(Formula formula, Location where = Location::current()) {
    const Estimate quick = formula(quick_);
    if (roundsAlike(quick)) return numbers::store(quick.value, where);
    if (!haveLibrary_) library_ = makeLibrary_(), haveLibrary_ = true;
    return numbers::store(formula(library_), where);
  }

 private:
  QuickValues quick_;
  MakeLibraryValues makeLibrary_;
  std::invoke_result_t<MakeLibraryValues> library_{};
  bool haveLibrary_ = false;
};

// The cosine and tangent of one angle on either route, from one quick sine
// and cosine, for the formulas that share them (with the route's functions).
struct QuickAngle : QuickRoute {
  Estimate c, t;  // cos x, tan x
};
struct LibraryAngle : LibraryRoute {
  ext c, t;
};
inline QuickAngle quickAngle(ext x) {
  const auto [s, c] = quickSinCos(x);
  return {{}, c, derivedTangent(s, c)};
}
inline auto angleRoutes(ext x, Location where = Location::current()) {
  return SharedRoutes(quickAngle(x),
                      [x, where] { return LibraryAngle{{where}, std::cos(x), std::tan(x)}; });
}

}  // namespace numbers
