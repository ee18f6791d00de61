#include "batch.h"

#include "geodesy/batch.h"
#include "jadanza.h"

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
  out.add(transportAzimuth(ellipsoid, in[0], in[1], in[2]).alfa2, " ###.#########°");
  return nullptr;
}

}  // namespace

const console::batch::Program batchProgram = {
    geodesy::kEllipsoidOptions,
    configure,
    compute,
    "  lat sigma alfa1 latitude of the start (-90 to 90) and azimuth there, decimal\n"
    "                  degrees, and the length of the arc, metres\n",
    "  alfa2           the azimuth at the far end, nine decimals\n",
    "  $ echo '45 100000 30' | azimuthtransport -b\n"
    "  30.457650618\n",
    columns,
};

}  // namespace azimuthtransport
