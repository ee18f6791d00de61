#include "batch.h"

#include "slopeconv_help.h"

#include "options.h"
#include "shown.h"
#include "geodesy/slope.h"

namespace slopeconv {
namespace {

using namespace geodesy::slope;

using batch::Column;
using batch::Field;
using batch::Options;
using batch::Results;
using batch::LineSetup;

constexpr Field kInclination[] = {{"inclination"}};
constexpr Field kSlope[] = {{"slope"}};
constexpr Column kSlopeNames[] = {{"slope", batch::Kind::ratio},
                                  {"slopePct", batch::Kind::percent},
                                  {"slopePerMille", batch::Kind::perMille}};
constexpr Column kInclinationNames[] = {{"inclination", batch::Kind::degrees}};
// The real distance over the horizontal one: a ratio of lengths.
constexpr Column kExtras[] = {{"coef"}};


// The masks of the two results screens.
numbers::Refusal compute(bool fromPercent, std::span<const double> in, Results& out) {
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

numbers::Refusal configure(const Options& given, LineSetup& setup) {
  const bool fromPercent = given.has('r');
  setup = {fromPercent ? kSlope : kInclination, [fromPercent](std::span<const double> in, Results& out) {
             return compute(fromPercent, in, out);
           }};
  setup.columns = {fromPercent ? std::span<const Column>(kInclinationNames) : std::span<const Column>(kSlopeNames), kExtras};
  return {};
}

}  // namespace

const batch::Program batchProgram = {
    kOptions,
    configure,
    help::kBatchUsage,
};

}  // namespace slopeconv
