#include "batch.h"

#include <memory>

#include "ellipsoid_choice/batch.h"
#include "geodesy/ellipsoid.h"
#include "geodesy/exact_comparison.h"
#include "geodesy/jadanza.h"

namespace azimuthtransport {
namespace {

using console::batch::Field;
using console::batch::Options;
using console::batch::Results;

geodesy::Ellipsoid ellipsoid;
std::unique_ptr<const geodesy::ExactGeodesic> exact;  // with --exact

constexpr auto kOptions = geodesy::ellipsoidAndExactOptions(
    "also the exact geodesic's azimuth at the far end (GeographicLib),\n"
    "               and the series' difference from it");

constexpr Field kFields[] = {{"lat", -90, 90}, {"sigma"}, {"alfa1"}};

constexpr const char* kAngle = " ###.#########°";

// The names of the values --exact adds, after alfa2.
[[maybe_unused]] constexpr const char* kExactNames[] = {"alfa2Exact", "errAlfa2"};

std::string configure(const Options& given, std::span<const Field>& fields) {
  fields = kFields;
  return geodesy::chooseEllipsoid(given, ellipsoid, exact);
}

const char* compute(std::span<const double> in, Results& out) {
  if (geodesy::isPole(in[0])) return "lat at a pole, where the series divide by cos lat = 0";
  const double alfa2 = transportAzimuth(ellipsoid, in[0], in[1], in[2]).alfa2;
  out.add(alfa2, kAngle);
  if (exact) {
    const ExactAzimuth e = compareAzimuth(*exact, in[0], in[1], in[2], alfa2);
    out.add(e.alfa2, kAngle);
    out.add(e.errAlfa2, "#########.######");  // arc-seconds
  }
  return nullptr;
}

}  // namespace

const console::batch::Program batchProgram = {
    kOptions,
    configure,
    compute,
    "  lat sigma alfa1 latitude of the start (-90 to 90, not a pole) and azimuth\n"
    "                  there, decimal degrees, and the length of the arc, metres\n",
    "  alfa2           the azimuth at the far end, nine decimals\n"
    "  --exact adds:\n"
    "  alfa2Exact errAlfa2\n"
    "                  the exact geodesic's azimuth at the far end (nine\n"
    "                  decimals) and the series' minus it, arc-seconds (six)\n",
    "  $ echo '45 100000 30' | azimuthtransport -b\n"
    "  30.457650618\n",
};

}  // namespace azimuthtransport
