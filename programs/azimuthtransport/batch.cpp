#include "batch.h"

#include <memory>

#include "ellipsoid_choice/batch.h"
#include "azimuthtransport_help.h"
#include "geodesy/ellipsoid.h"
#include "geodesy/exact_comparison.h"
#include "geodesy/jadanza.h"
#include "language/language.h"
#include "options.h"
#include "shown.h"

namespace azimuthtransport {
namespace {

using batch::Field;
using batch::Options;
using batch::Results;
using batch::LineSetup;

constexpr Field kFields[] = {shown::kLat, shown::kSigma, shown::kAlfa1};
// Azimuths count clockwise, or through west with --west: the same numbers.
constexpr const char* kShown[] = {"alfa2"};
constexpr const char* kShownWest[] = {"alfa2W"};

constexpr const char* kShownExact[] = {"alfa2", "alfa2Exact", "errAlfa2"};
constexpr const char* kShownExactWest[] = {"alfa2W", "alfa2ExactW", "errAlfa2"};

// The names of a line's results under the options given.
std::span<const char* const> shownNames(const Options& given) {
  if (given.has('x')) return given.has('w') ? kShownExactWest : kShownExact;
  return given.has('w') ? std::span<const char* const>(kShownWest) : kShown;
}

numbers::Refusal compute(const ellipsoid_choice::LineEllipsoid& on, std::span<const double> in,
                         Results& out) {
  const geodesy::Ellipsoid& ellipsoid = on.ellipsoid;
  if (!shown::takesLatitude(in[0]))
    return language::tr("lat at a pole, where the series divide by cos lat = 0");
  if (!shown::takesArc(ellipsoid, in[0], in[1]))
    return language::tr("the arc may reach a pole, where the series mean nothing");
  const double alfa2 = geodesy::transportAzimuth(ellipsoid, in[0], in[1], in[2]).alfa2;
  out.add(alfa2, shown::kAzimuth);
  if (on.exact) {
    const geodesy::ExactAzimuth e = geodesy::compareAzimuth(*on.exact, in[0], in[1], in[2], alfa2);
    out.add(e.alfa2, shown::kAzimuth);
    out.add(e.errAlfa2, shown::kExactArcSeconds);
  }
  return nullptr;
}

numbers::Refusal configure(const Options& given, LineSetup& setup) {
  const numbers::Refusal wrong = ellipsoid_choice::setUpOnEllipsoid(given, kFields, compute, setup);
  setup.columns = {shownNames(given)};
  return wrong;
}

}  // namespace

const batch::Program batchProgram = {
    kOptions,
    configure,
    help::kBatchUsage,
};

}  // namespace azimuthtransport
