#include "ellipsoid_choice/batch.h"
#include "language/language.h"

namespace ellipsoid_choice {

using geodesy::Ellipsoid;
using geodesy::ExactGeodesic;
using geodesy::ellipsoidCatalogue;
using geodesy::formulasDefined;

numbers::Refusal chooseEllipsoid(const batch::Options& given, Ellipsoid& chosen) {
  const auto key = given.word('e');
  const auto a = given.number('a');
  const auto s = given.number('s');
  if (key && (a || s)) return language::tr("-e and -a/-s: give one ellipsoid");
  if (a || s) {
    if (!a || !s) return language::tr("an ellipsoid of your own needs both -a and -s");
    if (!formulasDefined(*a, *s)) return language::tr("the formulas cannot work on this ellipsoid");
    chosen = {"", *a, *s};
    return {};
  }
  chosen = batchDefaultEllipsoid();
  if (!key) return {};
  const char* names[ellipsoidCatalogue.size() * 2];
  std::string keys[ellipsoidCatalogue.size()];
  for (std::size_t i = 0; i < ellipsoidCatalogue.size(); ++i) {
    keys[i] = std::string(1, static_cast<char>('a' + i));
    names[i] = keys[i].c_str();
    names[ellipsoidCatalogue.size() + i] = ellipsoidCatalogue[i].name.c_str();
  }
  const auto found = batch::choose(*key, names);
  if (!found) return language::tr("-e takes a key a-h or a catalogue name");
  chosen = ellipsoidCatalogue[*found % ellipsoidCatalogue.size()];
  return {};
}

numbers::Refusal chooseEllipsoid(const batch::Options& given, Ellipsoid& chosen,
                                 std::shared_ptr<const ExactGeodesic>& exact) {
  numbers::Refusal wrong = chooseEllipsoid(given, chosen);
  exact.reset();
  if (wrong || !given.has('x')) return wrong;
  auto opened = ExactGeodesic::open(chosen.a, chosen.s);
  if (!opened) return opened.refusal();
  exact = std::move(*opened);
  return {};
}

namespace {

batch::Compute computeOn(LineEllipsoid on, ComputeOn compute) {
  return [on, compute](std::span<const double> in, batch::Results& out) {
    return compute(on, in, out);
  };
}

// Each job of -j follows the geodesic on a solver of its own.
numbers::Result<batch::Compute> computeForJob(LineEllipsoid on, ComputeOn compute) {
  auto opened = ExactGeodesic::open(on.ellipsoid.a, on.ellipsoid.s);
  if (!opened) return opened.refusal();
  on.exact = std::move(*opened);
  return computeOn(std::move(on), compute);
}

}  // namespace

numbers::Refusal setUpOnEllipsoid(const batch::Options& given,
                                  std::span<const batch::Field> fields,
                                  ComputeOn compute, batch::LineSetup& setup) {
  LineEllipsoid on;
  numbers::Refusal wrong = chooseEllipsoid(given, on.ellipsoid, on.exact);
  setup = {fields, computeOn(on, compute)};
  if (on.exact) setup.computeForJob = [on, compute] { return computeForJob(on, compute); };
  return wrong;
}

}  // namespace ellipsoid_choice
