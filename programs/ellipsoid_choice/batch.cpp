#include "ellipsoid_choice/batch.h"
#include "language/language.h"

namespace geodesy {

std::string chooseEllipsoid(const console::batch::Options& given, Ellipsoid& chosen) {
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
  chosen = ellipsoidCatalogue[0];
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

std::string chooseEllipsoid(const console::batch::Options& given, Ellipsoid& chosen,
                            std::unique_ptr<const ExactGeodesic>& exact) {
  std::string wrong = chooseEllipsoid(given, chosen);
  exact.reset();
  if (wrong.empty() && given.has('x')) exact = ExactGeodesic::open(chosen.a, chosen.s, wrong);
  return wrong;
}

std::string setUpOnEllipsoid(const console::batch::Options& given,
                             std::span<const console::batch::Field> fields, ComputeOn compute,
                             console::batch::LineSetup& setup) {
  LineEllipsoid on;
  std::unique_ptr<const ExactGeodesic> exact;
  const std::string wrong = chooseEllipsoid(given, on.ellipsoid, exact);
  on.exact = std::move(exact);
  setup = {fields, [on, compute](std::span<const double> in, console::batch::Results& out) {
             return compute(on, in, out);
           }};
  return wrong;
}

}  // namespace geodesy
