#include "batch.h"

#include <memory>

#include "ellipsoid_choice/batch.h"
#include "geodesy/distance.h"
#include "geodesy/exact_comparison.h"
#include "language/language.h"
#include "pointdistance_help.h"
#include "options.h"
#include "shown.h"

namespace pointdistance {
namespace {

using batch::Column;
using batch::Field;
using batch::Options;
using batch::Results;
using batch::LineSetup;

// The sphere and the ellipsoid of the lines: WGS84 unless -e, -a or -s
// say otherwise.
struct Parameters {
  double R = shown::kDefaultRadius;
  double a = ellipsoid_choice::batchDefaultEllipsoid().a;
  double s = ellipsoid_choice::batchDefaultEllipsoid().s;
  std::shared_ptr<const geodesy::ExactGeodesic> exact;  // with --exact
};

// A line counts east, as the peers do, or west with --west as the screens
// do: the numbers are the same, their meaning (and the azimuths') mirrored.
constexpr Field kFields[] = {shown::kLat1, shown::kLong1, shown::kLat2, shown::kLong2};
constexpr Field kFieldsWest[] = {shown::kLat1, batch::countedWest(shown::kLong1),
                                 shown::kLat2, batch::countedWest(shown::kLong2)};
constexpr auto kDegrees = batch::Kind::degrees;
constexpr auto kMetres = batch::Kind::metres;
constexpr Column kShown[] = {{"dSphere", kMetres}, {"dEllipsoid", kMetres}};

constexpr Column kShownExact[] = {{"dSphere", kMetres},      {"dEllipsoid", kMetres},
                                  {"dGeodesic", kMetres},    {"az1", kDegrees},
                                  {"az2", kDegrees},         {"errEllipsoid", kMetres},
                                  {"errSphere", kMetres}};
constexpr Column kShownExactWest[] = {{"dSphere", kMetres},      {"dEllipsoid", kMetres},
                                      {"dGeodesic", kMetres},    {"az1W", kDegrees},
                                      {"az2W", kDegrees},        {"errEllipsoid", kMetres},
                                      {"errSphere", kMetres}};

numbers::Refusal compute(const Parameters& parameters, std::span<const double> in, Results& out) {
  const geodesy::ExactGeodesic* exact = parameters.exact.get();
  double dSphere = 0, dEllipsoid = 0;
  if (!shown::noPoints(in[0], in[1], in[2], in[3])) {
    const geodesy::Distances d =
        geodesy::distances(in[0], in[1], in[2], in[3], parameters.R, parameters.a, parameters.s);
    dSphere = d.sphere, dEllipsoid = d.ellipsoid;
  }
  out.add(dSphere, shown::kDistance);
  out.add(dEllipsoid, shown::kDistance);
  if (exact) {
    const geodesy::ExactDistance e =
        geodesy::compareDistance(*exact, in[0], in[1], in[2], in[3], dSphere, dEllipsoid);
    out.add(e.dGeodesic, shown::kExactMetres);
    out.add(e.az1, shown::kExactAzimuth);
    out.add(e.az2, shown::kExactAzimuth);
    out.add(e.errEllipsoid, shown::kExactMetres);
    out.add(e.errSphere, shown::kExactMetres);
  }
  return nullptr;
}

batch::Compute computeWith(Parameters parameters) {
  return [parameters](std::span<const double> in, Results& out) {
    return compute(parameters, in, out);
  };
}

// The lines' compute with an exact geodesic of its own (one for each job of -j).
numbers::Result<batch::Compute> exactFor(Parameters parameters) {
  auto opened = geodesy::ExactGeodesic::open(parameters.a, parameters.s);
  if (!opened) return opened.refusal();
  parameters.exact = std::move(*opened);
  return computeWith(std::move(parameters));
}

// The catalogue entry of -e, or WGS84 with -a and -s over it; as at the
// prompts, a negative value is refused and 0 stands for the default.
numbers::Refusal chooseParameters(const Options& given, Parameters& parameters) {
  if (given.has('e')) {
    geodesy::Ellipsoid chosen;
    numbers::Refusal wrong = ellipsoid_choice::chooseEllipsoid(given, chosen);
    parameters.a = chosen.a, parameters.s = chosen.s;
    if (wrong) return wrong;
  }
  const char letters[] = {'R', 'a', 's'};
  double* values[] = {&parameters.R, &parameters.a, &parameters.s};
  for (int i = 0; i < 3; ++i) {
    const auto value = given.number(letters[i]);
    if (value && *value < 0)
      return language::fill(language::tr("{1} must not be negative"),
                            {std::string("-") + letters[i]});
    if (value) *values[i] = shown::orDefault(*value, *values[i]);
  }
  return {};
}

numbers::Refusal configure(const Options& given, LineSetup& setup) {
  Parameters parameters;
  if (numbers::Refusal wrong = chooseParameters(given, parameters)) return wrong;
  const bool west = given.has('w');
  setup = {west ? std::span<const Field>(kFieldsWest) : kFields, computeWith(parameters)};
  setup.columns = {given.has('x') ? (west ? kShownExactWest : kShownExact)
                                  : std::span<const Column>(kShown)};
  if (!given.has('x')) return {};
  auto opened = exactFor(parameters);
  if (!opened) return opened.refusal();
  setup.compute = std::move(*opened);
  setup.computeForJob = [parameters] { return exactFor(parameters); };
  return {};
}

}  // namespace

const batch::Program batchProgram = {
    kOptions,
    configure,
    help::kBatchUsage,
};

}  // namespace pointdistance
