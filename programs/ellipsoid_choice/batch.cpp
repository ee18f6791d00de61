#include "ellipsoid_choice/batch.h"
#include "language/language.h"

namespace geodesy {

console::Refusal chooseEllipsoid(const console::batch::Options& given, Ellipsoid& chosen) {
  const auto key = given.word('e');
  const auto a = given.number('a');
  const auto s = given.number('s');
  if (key && (a || s)) return console::tr("-e and -a/-s: give one ellipsoid");
  if (a || s) {
    if (!a || !s) return console::tr("an ellipsoid of your own needs both -a and -s");
    if (!formulasDefined(*a, *s)) return console::tr("the formulas cannot work on this ellipsoid");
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
  const auto found = console::batch::choose(*key, names);
  if (!found) return console::tr("-e takes a key a-h or a catalogue name");
  chosen = ellipsoidCatalogue[*found % ellipsoidCatalogue.size()];
  return {};
}

console::Refusal chooseEllipsoid(const console::batch::Options& given, Ellipsoid& chosen,
                                 std::shared_ptr<const ExactGeodesic>& exact) {
  console::Refusal wrong = chooseEllipsoid(given, chosen);
  exact.reset();
  if (wrong || !given.has('x')) return wrong;
  auto opened = ExactGeodesic::open(chosen.a, chosen.s);
  if (!opened) return opened.refusal();
  exact = std::move(*opened);
  return {};
}

namespace {

console::batch::Compute computeOn(LineEllipsoid on, ComputeOn compute) {
  return [on, compute](std::span<const double> in, console::batch::Results& out) {
    return compute(on, in, out);
  };
}

// Each job of -j follows the geodesic on a solver of its own.
console::Result<console::batch::Compute> computeForJob(LineEllipsoid on, ComputeOn compute) {
  auto opened = ExactGeodesic::open(on.ellipsoid.a, on.ellipsoid.s);
  if (!opened) return opened.refusal();
  on.exact = std::move(*opened);
  return computeOn(std::move(on), compute);
}

}  // namespace

console::Refusal setUpOnEllipsoid(const console::batch::Options& given,
                                  std::span<const console::batch::Field> fields,
                                  ComputeOn compute, console::batch::LineSetup& setup) {
  LineEllipsoid on;
  console::Refusal wrong = chooseEllipsoid(given, on.ellipsoid, on.exact);
  setup = {fields, computeOn(on, compute)};
  if (on.exact) setup.computeForJob = [on, compute] { return computeForJob(on, compute); };
  return wrong;
}

}  // namespace geodesy
