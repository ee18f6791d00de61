#include "batch.h"

#include "ellipsoid_choice/batch.h"
#include "geodesy/ellipsoid.h"
#include "geodesy/jadanza.h"

namespace azimuthtransport {
namespace {

using console::batch::Field;
using console::batch::Options;
using console::batch::Results;
using console::batch::LineSetup;

constexpr Field kFields[] = {{"lat", -90, 90}, {"sigma"}, {"alfa1"}};

const char* compute(const geodesy::Ellipsoid& ellipsoid, std::span<const double> in, Results& out) {
  if (geodesy::isPole(in[0])) return "lat at a pole, where the series divide by cos lat = 0";
  out.add(transportAzimuth(ellipsoid, in[0], in[1], in[2]).alfa2, " ###.#########°");
  return nullptr;
}

std::string configure(const Options& given, LineSetup& setup) {
  return geodesy::setUpOnEllipsoid(given, kFields, compute, setup);
}

}  // namespace

const console::batch::Program batchProgram = {
    geodesy::kEllipsoidOptions,
    configure,
    "  lat sigma alfa1 latitude of the start (-90 to 90, not a pole) and azimuth\n"
    "                  there, decimal degrees, and the length of the arc, metres\n",
    "  alfa2           the azimuth at the far end, nine decimals\n",
    "  $ echo '45 100000 30' | azimuthtransport -b\n"
    "  30.457650618\n",
};

}  // namespace azimuthtransport
