#include "batch.h"

#include "cartesian.h"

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

constexpr Option kOptions[] = {
    {'r', Option::flag, nullptr, "cartesian to geographic"},
};
constexpr Field kGeographic[] = {{.name = "lat", .angle = Angle::latitude},
                                 {.name = "long", .angle = Angle::longitude},
                                 {.name = "h"}};
constexpr Field kCartesian[] = {{"X"}, {"Y"}, {"Z"}};
constexpr const char* kGeographicNames[] = {"lat", "long", "h"};
constexpr const char* kCartesianNames[] = {"X", "Y", "Z"};

std::string configure(const Options& given, std::span<const Field>& fields) {
  inverse = given.has('r');
  fields = inverse ? kCartesian : kGeographic;
  return {};
}

bool allZero(std::span<const double> in) { return in[0] == 0 && in[1] == 0 && in[2] == 0; }

// Three zeros typed as cartesian coordinates are the ellipsoid's centre,
// which has no geographic coordinates: as on the entry screen nothing is
// converted and the results show zeros. Geographic zeros are a point like
// any other.
const char* compute(std::span<const double> in, Results& out) {
  if (inverse) {
    const Geographic g = allZero(in) ? Geographic{0, 0, 0} : cartesianToGeo(in[0], in[1], in[2]);
    out.add(g.lat, kDegrees);
    out.add(g.lon, kDegrees);
    out.add(g.alt, kMetres);
  } else {
    const Cartesian c = geoToCartesian(in[0], in[1], in[2]);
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
    "  lat long h      latitude and longitude (east positive), decimal degrees,\n"
    "                  and height above the ellipsoid, metres\n"
    "  with -r: X Y Z  geocentric cartesian coordinates, metres\n",
    "  X Y Z           metres, three decimals\n"
    "  with -r: lat long h  degrees with nine decimals, metres with three\n",
    "  $ echo '45 9 100' | cartconv -b\n"
    "  4462248.936 706750.800 4487499.747\n",
    columns,
};

}  // namespace cartconv
