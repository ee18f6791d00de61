#include "batch.h"

#include <memory>

#include "ellipsoid_choice/batch.h"
#include "azimuthtransport_help.h"
#include "geodesy/ellipsoid.h"
#include "geodesy/exact_comparison.h"
#include "geodesy/jadanza.h"
#include "shown.h"

namespace azimuthtransport {
namespace {

using console::batch::Columns;
using console::batch::Field;
using console::batch::Options;
using console::batch::Results;

geodesy::Ellipsoid ellipsoid;
std::unique_ptr<const geodesy::ExactGeodesic> exact;  // with --exact

constexpr Field kFields[] = {shown::kLat, shown::kSigma, shown::kAlfa1};
constexpr const char* kShown[] = {"alfa2"};

Columns columns() { return {kShown}; }

std::string configure(const Options& given, std::span<const Field>& fields) {
  fields = kFields;
  return geodesy::chooseEllipsoid(given, ellipsoid, exact);
}

const char* compute(std::span<const double> in, Results& out) {
  if (!shown::takesLatitude(in[0])) return "lat at a pole, where the series divide by cos lat = 0";
  const double alfa2 = transportAzimuth(ellipsoid, in[0], in[1], in[2]).alfa2;
  out.add(alfa2, shown::kAzimuth);
  if (exact) {
    const ExactAzimuth e = compareAzimuth(*exact, in[0], in[1], in[2], alfa2);
    out.add(e.alfa2, shown::kAzimuth);
    out.add(e.errAlfa2, shown::kExactArcSeconds);
  }
  return nullptr;
}

}  // namespace

const console::batch::Program batchProgram = {
    geodesy::kEllipsoidAndExactOptions,
    configure,
    compute,
    help::kBatchUsage,
    columns,
};

}  // namespace azimuthtransport
