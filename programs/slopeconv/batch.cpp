#include "batch.h"

#include "slopeconv_help.h"

#include "shown.h"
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
    {'r', Option::flag, nullptr},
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

const char* compute(std::span<const double> in, Results& out) {
  if (fromPercent) {
    const InclinationResult r = fromSlope(in[0]);
    out.add(r.inclOut, shown::kInclination);
    out.beginExtras();
    out.add(r.coef, shown::kCoefficientFromSlope);
  } else {
    const SlopeResult r = fromInclination(in[0]);
    out.add(r.slope, shown::kSlope);
    out.add(r.slopePct, shown::kSlopePercent);
    out.add(r.slopePerMille, shown::kSlopePerMille);
    out.beginExtras();
    out.add(r.coef, shown::kCoefficient);
  }
  return nullptr;
}

}  // namespace

const console::batch::Program batchProgram = {
    kOptions,
    configure,
    compute,
    help::kBatchUsage,
    columns,
};

}  // namespace slopeconv
