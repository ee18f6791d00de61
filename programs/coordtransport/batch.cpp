#include "batch.h"

#include <memory>

#include "ellipsoid_choice/batch.h"
#include "geodesy/exact_comparison.h"
#include "geodesy/legendre.h"
#include "language/language.h"
#include "coordtransport_help.h"
#include "options.h"
#include "shown.h"

namespace coordtransport {
namespace {

using batch::Column;
using batch::Field;
using batch::Options;
using batch::Results;
using batch::LineSetup;

// A line counts east, as the peers do, or west with --west as the screens
// do: the numbers are the same, their meaning mirrored.
constexpr Field kFields[] = {shown::kLat0, shown::kLong0, shown::kSigma, shown::kAlfa0,
                             shown::kNIter};
constexpr Field kFieldsWest[] = {shown::kLat0, batch::countedWest(shown::kLong0),
                                 shown::kSigma, shown::kAlfa0, shown::kNIter};
constexpr auto kDegrees = batch::Kind::degrees;
constexpr auto kMetres = batch::Kind::metres;
constexpr Column kShown[] = {{"lat1", kDegrees}, {"long1", kDegrees}, {"alfa1", kDegrees}};
constexpr Column kShownWest[] = {{"lat1", kDegrees}, {"long1W", kDegrees}, {"alfa1W", kDegrees}};
// The radii and Clairaut's constants (of the start and the end) are lengths.
constexpr Column kExtras[] = {{"latm", kDegrees}, {"sigma01", kMetres}, {"N0", kMetres},
                              {"RO0", kMetres},   {"Nm", kMetres},      {"ROm", kMetres},
                              {"N1", kMetres},    {"RO1", kMetres},     {"C0", kMetres},
                              {"C1", kMetres},    {"scarto", kMetres}};

constexpr Column kShownExact[] = {
    {"lat1", kDegrees},       {"long1", kDegrees},       {"alfa1", kDegrees},
    {"lat1Exact", kDegrees},  {"long1Exact", kDegrees},  {"alfa1Exact", kDegrees},
    {"errMeridian", kMetres}, {"errParallel", kMetres},  {"errAlfa1", batch::Kind::arcSeconds}};
constexpr Column kShownExactWest[] = {
    {"lat1", kDegrees},       {"long1W", kDegrees},       {"alfa1W", kDegrees},
    {"lat1Exact", kDegrees},  {"long1ExactW", kDegrees},  {"alfa1ExactW", kDegrees},
    {"errMeridian", kMetres}, {"errParallelW", kMetres},  {"errAlfa1", batch::Kind::arcSeconds}};

// The names of a line's first results under the options given.
std::span<const Column> shownNames(const Options& given) {
  if (given.has('x')) return given.has('w') ? kShownExactWest : kShownExact;
  return given.has('w') ? std::span<const Column>(kShownWest) : kShown;
}

// The geodesic over the whole distance, nIter × sigma, beside the series' end.
void addExact(const ellipsoid_choice::LineEllipsoid& on, std::span<const double> in, double nIter,
              const geodesy::TransportResult& r, Results& out) {
  const double distance = geodesy::transportDistance(nIter, in[2]);
  const geodesy::ExactTransport e =
      geodesy::compareTransport(*on.exact, on.ellipsoid, in[0], in[1], in[3], distance, r);
  out.add(e.lat1, shown::kAngle);
  out.add(geodesy::withinHalfTurn(e.long1), shown::kLongitude);
  out.add(e.alfa1, shown::kAngle);
  out.add(e.errMeridian, shown::kExactMetres);
  out.add(e.errParallel, shown::kExactMetres);
  out.add(e.errAlfa1, shown::kExactArcSeconds);
}

numbers::Refusal compute(const ellipsoid_choice::LineEllipsoid& on, std::span<const double> in,
                         Results& out) {
  const geodesy::Ellipsoid& ellipsoid = on.ellipsoid;
  if (geodesy::isPole(in[0]))
    return language::tr("lat0 at a pole, where the series divide by cos lat0 = 0");
  const double nIter = shown::steps(in[4]);
  // Each step is told, for the driver's progress line on a long line.
  const auto told = [&out, nIter](double step, double, double, double) {
    out.stepsDone(step, nIter);
  };
  const geodesy::TransportResult r = geodesy::transportCoordinates(
      ellipsoid, in[0], in[1], in[2], in[3], nIter, told, {}, out.wantsExtras());
  if (r.outside == geodesy::Outside::pole)
    return language::tr("a step may reach a pole, where the series mean nothing");
  if (r.outside == geodesy::Outside::beyond)
    return language::tr("a step ends beyond a pole or at a number that is not finite");
  out.add(r.lat1, shown::kAngle);
  out.add(geodesy::withinHalfTurn(r.long1), shown::kLongitude);
  out.add(r.alfa1, shown::kAngle);
  if (on.exact) addExact(on, in, nIter, r, out);
  if (!out.wantsExtras()) return nullptr;
  out.beginExtras();
  out.add(r.latm, shown::kAngle);
  out.add(r.sigma01, shown::kArc);
  for (const double radius : {r.N0, r.RO0, r.Nm, r.ROm, r.N1, r.RO1}) out.add(radius, shown::kRadius);
  out.add(r.C0, nullptr);
  out.add(r.C1, nullptr);
  out.add(r.scarto, shown::kScarto);
  return nullptr;
}

numbers::Refusal configure(const Options& given, LineSetup& setup) {
  const numbers::Refusal wrong = ellipsoid_choice::setUpOnEllipsoid(
      given, given.has('w') ? std::span<const Field>(kFieldsWest) : kFields, compute, setup);
  setup.columns = {shownNames(given), kExtras};
  return wrong;
}

}  // namespace

const batch::Program batchProgram = {
    kOptions,
    configure,
    help::kBatchUsage,
};

}  // namespace coordtransport
