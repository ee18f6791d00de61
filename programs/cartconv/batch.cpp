#include "batch.h"

#include "geodesy/cartesian.h"
#include "ellipsoid_choice/batch.h"
#include "cartconv_help.h"

namespace cartconv {
namespace {

using console::batch::Angle;
using console::batch::Columns;
using console::batch::Field;
using console::batch::Option;
using console::batch::Options;
using console::batch::Results;

// The masks of the results screen.
constexpr const char* kDegrees = "###.#########°";
constexpr const char* kMetres = "########.### m";

bool inverse = false;
Axes axes = international1924;

constexpr Option kOptions[] = {
    {'r', Option::flag, nullptr},
    geodesy::kEllipsoidOptions[0],
    geodesy::kEllipsoidOptions[1],
    geodesy::kEllipsoidOptions[2],
};
constexpr Field kGeographic[] = {{.name = "lat", .low = -90, .high = 90, .angle = Angle::latitude},
                                 {.name = "long", .angle = Angle::longitude},
                                 {.name = "h"}};
constexpr Field kCartesian[] = {{"X"}, {"Y"}, {"Z"}};
constexpr const char* kGeographicNames[] = {"lat", "long", "h"};
constexpr const char* kCartesianNames[] = {"X", "Y", "Z"};

// The ellipsoid of -e or -a and -s; the program's own constants of the
// international ellipsoid of 1924 when none is given or -e chooses it.
std::string configure(const Options& given, std::span<const Field>& fields) {
  inverse = given.has('r');
  fields = inverse ? kCartesian : kGeographic;
  geodesy::Ellipsoid chosen;
  const std::string wrong = geodesy::chooseEllipsoid(given, chosen);
  if (!wrong.empty()) return wrong;
  const bool own = given.has('a');
  axes = !own && chosen.name == geodesy::ellipsoidCatalogue[0].name ? international1924
                                                                    : axesOf(chosen.a, chosen.s);
  return {};
}

bool allZero(std::span<const double> in) { return in[0] == 0 && in[1] == 0 && in[2] == 0; }

// Three zeros typed as cartesian coordinates are the ellipsoid's centre,
// which has no geographic coordinates: as on the entry screen nothing is
// converted and the results show zeros. Geographic zeros are a point like
// any other.
const char* compute(std::span<const double> in, Results& out) {
  if (inverse) {
    const Geographic g = allZero(in) ? Geographic{0, 0, 0} : cartesianToGeo(in[0], in[1], in[2], axes);
    out.add(g.lat, kDegrees);
    out.add(g.lon, kDegrees);
    out.add(g.alt, kMetres);
  } else {
    const Cartesian c = geoToCartesian(in[0], in[1], in[2], axes);
    out.add(c.X, kMetres);
    out.add(c.Y, kMetres);
    out.add(c.Z, kMetres);
  }
  return nullptr;
}

Columns columns() {
  if (inverse) return {kGeographicNames};
  return {kCartesianNames};
}

}  // namespace

const console::batch::Program batchProgram = {
    kOptions,
    configure,
    compute,
    help::kBatchUsage,
    columns,
};

}  // namespace cartconv
