#include "batch.h"

#include "geodesy/distance.h"
#include "pointdistance_help.h"

namespace pointdistance {
namespace {

using console::batch::Angle;
using console::batch::Columns;
using console::batch::Field;
using console::batch::Option;
using console::batch::Options;
using console::batch::Results;

struct Parameters {
  double R = 6371000, a = 6378388, s = 0.003367003367;
} parameters;

constexpr Option kOptions[] = {
    {'R', Option::number, "RADIUS"},
    {'a', Option::number, "RADIUS"},
    {'s', Option::flattening, "FLATTENING"},
};
// The longitude prompts count west positive.
constexpr Field kFields[] = {
    {.name = "lat1", .low = -90, .high = 90, .angle = Angle::latitude},
    {.name = "long1", .low = -180, .high = 180, .angle = Angle::longitudeWest},
    {.name = "lat2", .low = -90, .high = 90, .angle = Angle::latitude},
    {.name = "long2", .low = -180, .high = 180, .angle = Angle::longitudeWest}};
constexpr const char* kShown[] = {"dSphere", "dEllipsoid"};

Columns columns() { return {kShown}; }

// As at the prompts: a negative value is refused, 0 stands for the default.
std::string configure(const Options& given, std::span<const Field>& fields) {
  fields = kFields;
  parameters = {};
  const char letters[] = {'R', 'a', 's'};
  double* values[] = {&parameters.R, &parameters.a, &parameters.s};
  for (int i = 0; i < 3; ++i) {
    const auto value = given.number(letters[i]);
    if (value && *value < 0) return std::string("-") + letters[i] + " must not be negative";
    if (value && *value != 0) *values[i] = *value;
  }
  return {};
}

const char* compute(std::span<const double> in, Results& out) {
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

}  // namespace

const console::batch::Program batchProgram = {
    kOptions,
    configure,
    compute,
    help::kBatchUsage,
    columns,
};

}  // namespace pointdistance
