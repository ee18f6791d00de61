#include "batch.h"

#include "ellipsoid_choice/batch.h"
#include "azimuthtransport_help.h"
#include "geodesy/ellipsoid.h"
#include "geodesy/jadanza.h"
#include "shown.h"

namespace azimuthtransport {
namespace {

using console::batch::Field;
using console::batch::Options;
using console::batch::Results;
using console::batch::LineSetup;

constexpr Field kFields[] = {shown::kLat, shown::kSigma, shown::kAlfa1};

const char* compute(const geodesy::Ellipsoid& ellipsoid, std::span<const double> in, Results& out) {
  if (!shown::takesLatitude(in[0])) return "lat at a pole, where the series divide by cos lat = 0";
  out.add(transportAzimuth(ellipsoid, in[0], in[1], in[2]).alfa2, shown::kAzimuth);
  return nullptr;
}

std::string configure(const Options& given, LineSetup& setup) {
  return geodesy::setUpOnEllipsoid(given, kFields, compute, setup);
}

}  // namespace

const console::batch::Program batchProgram = {
    geodesy::kEllipsoidOptions,
    configure,
    help::kBatchUsage,
};

}  // namespace azimuthtransport
