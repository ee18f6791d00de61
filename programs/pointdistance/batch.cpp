#include "batch.h"

#include "geodesy/distance.h"
#include "pointdistance_help.h"
#include "shown.h"

namespace pointdistance {
namespace {

using console::batch::Field;
using console::batch::Option;
using console::batch::Options;
using console::batch::Results;
using console::batch::LineSetup;

struct Parameters {
  double R = shown::kDefaultRadius;
  double a = shown::kDefaultEquatorialRadius;
  double s = shown::kDefaultFlattening;
};

constexpr Option kOptions[] = {
    {'R', Option::number, "RADIUS"},
    {'a', Option::number, "RADIUS"},
    {'s', Option::flattening, "FLATTENING"},
};
constexpr Field kFields[] = {shown::kLat1, shown::kLong1, shown::kLat2, shown::kLong2};

const char* compute(const Parameters& parameters, std::span<const double> in, Results& out) {
  double dSphere = 0, dEllipsoid = 0;
  if (!shown::noPoints(in[0], in[1], in[2], in[3])) {
    const Distances d =
        distances(in[0], in[1], in[2], in[3], parameters.R, parameters.a, parameters.s);
    dSphere = d.sphere, dEllipsoid = d.ellipsoid;
  }
  out.add(dSphere, shown::kDistance);
  out.add(dEllipsoid, shown::kDistance);
  return nullptr;
}

// As at the prompts: a negative value is refused, 0 stands for the default.
std::string configure(const Options& given, LineSetup& setup) {
  Parameters parameters;
  const char letters[] = {'R', 'a', 's'};
  double* values[] = {&parameters.R, &parameters.a, &parameters.s};
  for (int i = 0; i < 3; ++i) {
    const auto value = given.number(letters[i]);
    if (value && *value < 0) return std::string("-") + letters[i] + " must not be negative";
    if (value) *values[i] = shown::orDefault(*value, *values[i]);
  }
  setup = {kFields, [parameters](std::span<const double> in, Results& out) {
             return compute(parameters, in, out);
           }};
  return {};
}

}  // namespace

const console::batch::Program batchProgram = {
    kOptions,
    configure,
    help::kBatchUsage,
};

}  // namespace pointdistance
