#include "batch.h"

#include "cartconv_help.h"

#include "cartesian.h"

namespace cartconv {
namespace {

using console::batch::Field;
using console::batch::Option;
using console::batch::Options;
using console::batch::Results;

// The masks of the results screen.
constexpr const char* kDegrees = "###.#########°";
constexpr const char* kMetres = "########.### m";

bool inverse = false;

constexpr Option kOptions[] = {
    {'r', Option::flag, nullptr},
};
constexpr Field kGeographic[] = {{"lat"}, {"long"}, {"h"}};
constexpr Field kCartesian[] = {{"X"}, {"Y"}, {"Z"}};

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

}  // namespace

const console::batch::Program batchProgram = {
    kOptions,
    configure,
    compute,
    help::kBatchUsage,
};

}  // namespace cartconv
