#include "batch.h"

#include "slope.h"

namespace slopeconv {
namespace {

using console::batch::Columns;
using console::batch::Field;
using console::batch::Option;
using console::batch::Options;
using console::batch::Results;

bool fromPercent = false;

constexpr Option kOptions[] = {
    {'r', Option::flag, nullptr, "slope in percent to inclination"},
};
constexpr Field kInclination[] = {{"inclination"}};
constexpr Field kSlope[] = {{"slope"}};
constexpr const char* kSlopeNames[] = {"slope", "slopePct", "slopePerMille"};
constexpr const char* kInclinationNames[] = {"inclination"};
constexpr const char* kExtras[] = {"coef"};

Columns columns() {
  if (fromPercent) return {kInclinationNames, kExtras};
  return {kSlopeNames, kExtras};
}

std::string configure(const Options& given, std::span<const Field>& fields) {
  fromPercent = given.has('r');
  fields = fromPercent ? kSlope : kInclination;
  return {};
}

// The masks of the two results screens.
const char* compute(std::span<const double> in, Results& out) {
  if (fromPercent) {
    const InclinationResult r = fromSlope(in[0]);
    out.add(r.inclOut, " ###.######°");
    out.beginExtras();
    out.add(r.coef, " ###.###### ");
  } else {
    const SlopeResult r = fromInclination(in[0]);
    out.add(r.slope, " ####.### valore assoluto");
    out.add(r.slopePct, " ####.### valore percentuale");
    out.add(r.slopePerMille, " ####.### valore millesimale");
    out.beginExtras();
    out.add(r.coef, " ###.######");
  }
  return nullptr;
}

}  // namespace

const console::batch::Program batchProgram = {
    kOptions,
    configure,
    compute,
    "  inclination     decimal degrees\n"
    "  with -r: slope  in percent\n",
    "  slope as a plain value, in percent and in per mille, three decimals\n"
    "  with -r: the inclination, decimal degrees, six decimals\n"
    "  -v adds the coefficient from topographic to real distance, six decimals\n",
    "  $ echo 45 | slopeconv -b\n"
    "  1.000 100.000 1000.000\n",
    columns,
};

}  // namespace slopeconv
