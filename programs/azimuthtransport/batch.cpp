#include "batch.h"

#include "ellipsoid_choice/batch.h"
#include "azimuthtransport_help.h"
#include "geodesy/ellipsoid.h"
#include "geodesy/jadanza.h"

namespace azimuthtransport {
namespace {

using console::batch::Angle;
using console::batch::Columns;
using console::batch::Field;
using console::batch::Options;
using console::batch::Results;

geodesy::Ellipsoid ellipsoid;

constexpr Field kFields[] = {{.name = "lat", .low = -90, .high = 90, .angle = Angle::latitude},
                             {.name = "sigma"},
                             {.name = "alfa1", .angle = Angle::plain}};
constexpr const char* kShown[] = {"alfa2"};

Columns columns() { return {kShown}; }

std::string configure(const Options& given, std::span<const Field>& fields) {
  fields = kFields;
  return geodesy::chooseEllipsoid(given, ellipsoid);
}

const char* compute(std::span<const double> in, Results& out) {
  if (geodesy::isPole(in[0])) return "lat at a pole, where the series divide by cos lat = 0";
  out.add(transportAzimuth(ellipsoid, in[0], in[1], in[2]).alfa2, " ###.#########°");
  return nullptr;
}

}  // namespace

const console::batch::Program batchProgram = {
    geodesy::kEllipsoidOptions,
    configure,
    compute,
    help::kBatchUsage,
    columns,
};

}  // namespace azimuthtransport
