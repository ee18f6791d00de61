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

using batch::Column;
using batch::Field;
using batch::Options;
using batch::Results;
using batch::LineSetup;

constexpr Field kFields[] = {shown::kLat, shown::kSigma, shown::kAlfa1};
// Azimuths count clockwise, or through west with --west: the same numbers.
constexpr auto kDegrees = batch::Kind::degrees;
constexpr Column kShown[] = {{"alfa2", kDegrees}};
constexpr Column kShownWest[] = {{"alfa2W", kDegrees}};

constexpr Column kShownExact[] = {
    {"alfa2", kDegrees}, {"alfa2Exact", kDegrees}, {"errAlfa2", batch::Kind::arcSeconds}};
constexpr Column kShownExactWest[] = {
    {"alfa2W", kDegrees}, {"alfa2ExactW", kDegrees}, {"errAlfa2", batch::Kind::arcSeconds}};

// The names of a line's results under the options given.
std::span<const Column> shownNames(const Options& given) {
  if (given.has('x')) return given.has('w') ? kShownExactWest : kShownExact;
  return given.has('w') ? std::span<const Column>(kShownWest) : kShown;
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
