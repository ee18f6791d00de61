#include "batch.h"

#include "geodesy/distance.h"
#include "pointdistance_help.h"

namespace pointdistance {
namespace {

using console::batch::Field;
using console::batch::Option;
using console::batch::Options;
using console::batch::Results;
using console::batch::LineSetup;

struct Parameters {
  double R = 6371000, a = 6378388, s = 0.003367003367;
};

constexpr Option kOptions[] = {
    {'R', Option::number, "RADIUS"},
    {'a', Option::number, "RADIUS"},
    {'s', Option::flattening, "FLATTENING"},
};
constexpr Field kFields[] = {
    {"lat1", -90, 90}, {"long1", -180, 180}, {"lat2", -90, 90}, {"long2", -180, 180}};

const char* compute(const Parameters& parameters, std::span<const double> in, Results& out) {
  // Four zeros are no points on the entry screen: both distances are 0.
  double dSphere = 0, dEllipsoid = 0;
  if (in[0] != 0 || in[1] != 0 || in[2] != 0 || in[3] != 0) {
    dSphere = sphereDistance(in[0], in[1], in[2], in[3], parameters.R);
    dEllipsoid = ellipsoidDistance(in[0], in[1], in[2], in[3], parameters.a, parameters.s);
  }
  out.add(dSphere, "#########.### m");
  out.add(dEllipsoid, "#########.### m");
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
    if (value && *value != 0) *values[i] = *value;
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
